// The scroll bars a window gets from WS_VSCROLL / WS_HSCROLL: space in the frame,
// settings kept in range, the classic look, and clicks that send scroll messages.
#include <gtest/gtest.h>

#include "platform/base/SysColors.h"
#include "platform/base/Time.h"
#include "platform/base/SysMetrics.h"
#include "platform/window/MessageApi.h"
#include "platform/window/WindowApi.h"
#include "support/HeadlessFixture.h"

namespace {

class Scrolled : public CWnd {
public:
    std::vector<std::pair<UINT, UINT>> scrolls;   // (code, position)
    void OnVScroll(UINT code, UINT pos, CScrollBar* bar) override
    {
        EXPECT_EQ(bar, nullptr);
        scrolls.emplace_back(code, pos);
    }
};

class StandardScrollBarTest : public HeadlessTest {
protected:
    CWnd* frame = nullptr;
    Scrolled list;
    void SetUp() override
    {
        frame = CreateFrame(CRect(0, 0, 300, 300));
        ASSERT_TRUE(list.Create(nullptr, "", WS_CHILD | WS_VISIBLE | WS_VSCROLL, CRect(10, 10, 110, 210), frame, 1));
        SCROLLINFO si{sizeof si, SIF_RANGE | SIF_PAGE | SIF_POS, 0, 99, 20, 500, 0};
        list.SetScrollInfo(SB_VERT, &si);
        RunUntilIdle();
    }
    // Screen point of a spot on the bar, y measured from the bar's top.
    CPoint OnBar(int y) const { return CPoint(10 + 100 - 8, 10 + y); }
};

TEST_F(StandardScrollBarTest, TheBarTakesItsWidthFromTheClientAreaAndKeepsItsPositionInRange)
{
    CRect client;
    list.GetClientRect(&client);
    EXPECT_EQ(client, CRect(0, 0, 100 - GetSystemMetrics(SM_CXVSCROLL), 200));
    EXPECT_EQ(list.GetScrollPos(SB_VERT), 80);   // 99 - (20 - 1)
    SCROLLINFO si{sizeof si, 0, 0, 0, 0, 0, 0};
    ASSERT_TRUE(list.GetScrollInfo(SB_VERT, &si));
    EXPECT_EQ(si.nPage, 20u);
    EXPECT_EQ(list.SetScrollPos(SB_VERT, -4), 80);
    EXPECT_EQ(list.GetScrollPos(SB_VERT), 0);
    int lo = -1, hi = -1;
    list.GetScrollRange(SB_VERT, &lo, &hi);
    EXPECT_EQ(lo, 0);
    EXPECT_EQ(hi, 99);
    EXPECT_EQ(SendMessage(list.m_hWnd, WM_NCHITTEST, 0, MAKELPARAM(OnBar(100).x, OnBar(100).y)), HTVSCROLL);
    // Taking the bar away gives its width back to the client area.
    list.ShowScrollBar(SB_VERT, FALSE);
    list.GetClientRect(&client);
    EXPECT_EQ(client.Width(), 100);
}

TEST_F(StandardScrollBarTest, TheBarIsDrawnInTheFrame)
{
    list.SetScrollPos(SB_VERT, 0);
    RunUntilIdle();
    // Arrow button face at the top, track below the thumb.
    EXPECT_EQ(ScreenPixel(OnBar(8).x - 3, OnBar(8).y - 3), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(ScreenPixel(OnBar(150).x, OnBar(150).y), GetSysColor(COLOR_SCROLLBAR));
    EXPECT_FALSE(SaveScreenshot("standard-scroll-bar").empty());
}

TEST_F(StandardScrollBarTest, ClicksOnArrowsAndTrackSendScrollMessages)
{
    list.SetScrollPos(SB_VERT, 0);
    RunUntilIdle();
    CPoint down = OnBar(195);   // the lower arrow
    Press(down.x, down.y);
    Script([this, down] { Release(down.x, down.y); });
    RunUntilIdle();
    CPoint track = OnBar(150);  // below the thumb
    Press(track.x, track.y);
    Script([this, track] { Release(track.x, track.y); });
    RunUntilIdle();
    EXPECT_EQ(list.scrolls, (std::vector<std::pair<UINT, UINT>>{{SB_LINEDOWN, 0}, {SB_ENDSCROLL, 0}, {SB_PAGEDOWN, 0},
                                                                 {SB_ENDSCROLL, 0}}));
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(StandardScrollBarTest, AHeldArrowRepeatsItsStep)
{
    list.SetScrollPos(SB_VERT, 0);
    RunUntilIdle();
    CPoint up = OnBar(5);
    Press(up.x, up.y);
    Script([] { platform::AdvanceClock(399); });
    Script([] { platform::AdvanceClock(1); });    // the pause is over
    Script([] { platform::AdvanceClock(100); });  // two quick repeats are due; one comes
    Script([this, up] { Release(up.x, up.y); });
    RunUntilIdle();
    EXPECT_EQ(list.scrolls, (std::vector<std::pair<UINT, UINT>>{{SB_LINEUP, 0}, {SB_LINEUP, 0}, {SB_LINEUP, 0},
                                                                 {SB_ENDSCROLL, 0}}));
}

TEST_F(StandardScrollBarTest, DraggingTheThumbTracksPositions)
{
    list.SetScrollPos(SB_VERT, 0);
    RunUntilIdle();
    // The thumb starts below the 16-pixel arrow; drag it to the bottom of the track.
    CPoint grab = OnBar(20);
    Press(grab.x, grab.y);
    Script([this, grab] { MoveMouse(grab.x, grab.y + 400); });
    Script([this, grab] { Release(grab.x, grab.y + 400); });
    RunUntilIdle();
    ASSERT_GE(list.scrolls.size(), 3u);
    EXPECT_EQ(list.scrolls[list.scrolls.size() - 3], (std::pair<UINT, UINT>{SB_THUMBTRACK, 80}));
    EXPECT_EQ(list.scrolls[list.scrolls.size() - 2], (std::pair<UINT, UINT>{SB_THUMBPOSITION, 80}));
    EXPECT_EQ(list.scrolls.back(), (std::pair<UINT, UINT>{SB_ENDSCROLL, 0}));
}

} // namespace
