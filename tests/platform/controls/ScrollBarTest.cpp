// The scroll-bar control on the headless host: its state calls, the requests its
// arrows, track and thumb send to the parent (with auto-repeat on the test clock),
// disabled arrows and its classic painting.
#include <gtest/gtest.h>

#include "platform/base/SysColors.h"
#include "platform/base/SysMetrics.h"
#include "platform/controls/CScrollBar.h"
#include "platform/controls/ControlParent.h"
#include "platform/controls/ScrollBarControl.h"
#include "platform/window/WindowApi.h"
#include "support/HeadlessFixture.h"

namespace {

using platform::ctl::ScrollBarControl;

// Drives a real bar with pointer input given in the bar's own coordinates and compares what
// arrives in parent.scrolls. Make comes first in each test, since it creates the parent, the bar
// and the scroll state. The bar sends requests but does not move itself: its position stays put
// unless the test sets it or calls Follow, which lets the parent answer the requests.
class ScrollBarTest : public HeadlessTest {
protected:
    // A vertical bar of 16 x 216 at (100, 20) of the parent: arrows of 16, a track of 184.
    void Make(DWORD style = SBS_VERT, CRect rect = CRect(100, 20, 116, 236))
    {
        ASSERT_TRUE(parent.Make());
        ASSERT_TRUE(bar.Create(WS_CHILD | WS_VISIBLE | style, rect, &parent, 6));
        // Range 0 to 100 with a page of 10, so the last position is 100 - 10 + 1 = 91. The thumb
        // takes the page's share of the track: 184 * 10 / 101, about 18 pixels.
        SCROLLINFO info{sizeof(SCROLLINFO), SIF_ALL, 0, 100, 10, 0, 0};
        bar.SetScrollInfo(&info);
        RunUntilIdle();
    }
    // The point may lie outside the bar; the tests that slide off it or drag past its end depend
    // on that.
    CPoint At(int x, int y) { return ScreenPoint(&bar, CPoint(x, y)); }
    void PressAt(int x, int y)
    {
        const CPoint p = At(x, y);
        Press(p.x, p.y);
        RunUntilIdle();
    }
    void ReleaseAt(int x, int y)
    {
        const CPoint p = At(x, y);
        Release(p.x, p.y);
        RunUntilIdle();
    }
    std::vector<UINT> Codes() const
    {
        std::vector<UINT> codes;
        for (const ScrollRequest& r : parent.scrolls)
            codes.push_back(r.code);
        return codes;
    }
    // The parent moves the bar as an application does.
    void Follow()
    {
        // No limits are checked here because SetScrollPos keeps the position in range.
        // SB_THUMBTRACK is left unanswered, so during a drag the position stays where it was.
        parent.onScroll = [this](UINT code, UINT pos) {
            const int now = bar.GetScrollPos();
            if (code == SB_LINEDOWN)
                bar.SetScrollPos(now + 1);
            else if (code == SB_LINEUP)
                bar.SetScrollPos(now - 1);
            else if (code == SB_PAGEDOWN)
                bar.SetScrollPos(now + 10);
            else if (code == SB_PAGEUP)
                bar.SetScrollPos(now - 10);
            else if (code == SB_THUMBPOSITION)
                bar.SetScrollPos(static_cast<int>(pos));
        };
    }

    // Declared before bar, so that bar is destroyed first, while its parent still exists.
    ControlParent parent;
    CScrollBar bar;
};

TEST_F(ScrollBarTest, StateCallsFollowThePlatformRules)
{
    Make();
    EXPECT_EQ(bar.SetScrollPos(30), 0);   // the previous position
    // Position 500 is cut to 91 and not to 100, because the last page must still fit in the range.
    EXPECT_EQ(bar.SetScrollPos(500), 30);
    EXPECT_EQ(bar.GetScrollPos(), 91);
    EXPECT_EQ(bar.GetScrollLimit(), 91);
    // The page of 10 is kept, so the last position becomes 20 - 10 + 1 = 11 and the old 91 is
    // pulled back to it.
    bar.SetScrollRange(2, 20);
    int lo = 0, hi = 0;
    bar.GetScrollRange(&lo, &hi);
    EXPECT_EQ(lo, 2);
    EXPECT_EQ(hi, 20);
    EXPECT_EQ(bar.GetScrollPos(), 11);
    SCROLLINFO info{};
    ASSERT_TRUE(bar.GetScrollInfo(&info));
    EXPECT_EQ(info.nPage, 10u);
    EXPECT_EQ(info.nTrackPos, 11);   // not dragging: the position
    EXPECT_TRUE(parent.scrolls.empty());   // setting the state sends nothing
}

TEST_F(ScrollBarTest, ArrowsSendLineRequestsWithTheBarAndRepeatWhileHeld)
{
    Make();
    // The bar is 216 high with arrows of 16, so y = 210 lies on the down arrow, which runs from
    // 200.
    PressAt(8, 210);
    ASSERT_EQ(parent.scrolls.size(), 1u);
    EXPECT_EQ(parent.scrolls[0], (ScrollRequest{WM_VSCROLL, SB_LINEDOWN, 0, bar.m_hWnd}));
    // Stops 20 short of the first delay; the next Advance completes it and brings the second
    // request. Three repeat periods then add three more, five in all.
    Advance(ScrollBarControl::kFirstRepeat - 20);
    EXPECT_EQ(parent.scrolls.size(), 1u);   // no repeat before the first delay
    Advance(20);
    EXPECT_EQ(parent.scrolls.size(), 2u);
    Advance(ScrollBarControl::kRepeat * 3);
    EXPECT_EQ(parent.scrolls.size(), 5u);
    ReleaseAt(8, 210);
    EXPECT_EQ(parent.scrolls.back().code, SB_ENDSCROLL);
    // Nothing may come after SB_ENDSCROLL, so the count must hold still while the clock runs on.
    const size_t after = parent.scrolls.size();
    Advance(500);
    EXPECT_EQ(parent.scrolls.size(), after);
    EXPECT_EQ(::GetCapture(), nullptr);

    // Sliding off the arrow pauses the repeat.
    parent.scrolls.clear();
    PressAt(8, 4);
    EXPECT_EQ(Codes(), (std::vector<UINT>{SB_LINEUP}));
    // The bar is 16 wide, so x = 60 is well beside it. The button is still held, and the release
    // out there must still send SB_ENDSCROLL.
    const CPoint away = At(60, 100);
    MoveMouse(away.x, away.y);
    Advance(1000);
    EXPECT_EQ(Codes(), (std::vector<UINT>{SB_LINEUP}));
    ReleaseAt(60, 100);
    EXPECT_EQ(Codes(), (std::vector<UINT>{SB_LINEUP, SB_ENDSCROLL}));
}

TEST_F(ScrollBarTest, HorizontalBarsSendHorizontalRequests)
{
    Make(SBS_HORZ, CRect(20, 100, 236, 116));
    PressAt(4, 8);
    ReleaseAt(4, 8);
    // At position 0 the thumb covers 16 to 34, so 150 is on the track beyond it and asks for a
    // page.
    PressAt(150, 8);
    ReleaseAt(150, 8);
    ASSERT_EQ(parent.scrolls.size(), 4u);
    EXPECT_EQ(parent.scrolls[0].message, static_cast<UINT>(WM_HSCROLL));
    EXPECT_EQ(Codes(), (std::vector<UINT>{SB_LINELEFT, SB_ENDSCROLL, SB_PAGERIGHT, SB_ENDSCROLL}));
}

TEST_F(ScrollBarTest, PageRepeatStopsWhenTheThumbReachesThePointer)
{
    Make();
    Follow();
    // By the formula in the painting test, position 40 puts the thumb at 89 to 107, short of the
    // pointer. At 50 it is at 107 to 125 and covers y = 120, so paging stops after five requests
    // of 10.
    PressAt(8, 120);
    Advance(3000);
    ReleaseAt(8, 120);
    const std::vector<UINT> codes = Codes();
    ASSERT_GE(codes.size(), 3u);
    EXPECT_EQ(codes.back(), SB_ENDSCROLL);
    // Leaves out the last code, which is the SB_ENDSCROLL just checked.
    for (size_t i = 0; i + 1 < codes.size(); ++i)
        EXPECT_EQ(codes[i], SB_PAGEDOWN);
    // The thumb now covers the pointer rather than running to the end.
    EXPECT_LT(bar.GetScrollPos(), 91);
    EXPECT_GT(bar.GetScrollPos(), 30);
}

TEST_F(ScrollBarTest, DraggingTheThumbTracksThenPositionsThenEnds)
{
    Make();
    Follow();
    PressAt(8, 20);   // on the thumb at the top
    // The thumb can travel 184 - 18 = 166 pixels, so a drag of 83 is half the way and gives about
    // 45 of 91. The tolerance of 2 leaves room for rounding.
    const CPoint mid = At(8, 20 + 83);
    MoveMouse(mid.x, mid.y);
    RunUntilIdle();
    ASSERT_FALSE(parent.scrolls.empty());
    const ScrollRequest track = parent.scrolls.back();
    EXPECT_EQ(track.code, SB_THUMBTRACK);
    EXPECT_NEAR(static_cast<int>(track.pos), 91 / 2, 2);
    SCROLLINFO info{};
    bar.GetScrollInfo(&info, SIF_TRACKPOS | SIF_POS);
    EXPECT_EQ(info.nTrackPos, static_cast<int>(track.pos));
    EXPECT_EQ(info.nPos, 0);   // the bar does not move itself
    // Far below the bar, yet the drag goes on and the position stops at its limit of 91.
    const CPoint bottom = At(8, 400);
    MoveMouse(bottom.x, bottom.y);
    RunUntilIdle();
    EXPECT_EQ(parent.scrolls.back().pos, 91u);
    ReleaseAt(8, 400);
    const size_t n = parent.scrolls.size();
    ASSERT_GE(n, 2u);
    // The release sends the final position before the end. Follow answers that request, which is
    // what moves the bar to 91.
    EXPECT_EQ(parent.scrolls[n - 2].code, SB_THUMBPOSITION);
    EXPECT_EQ(parent.scrolls[n - 2].pos, 91u);
    EXPECT_EQ(parent.scrolls[n - 1].code, SB_ENDSCROLL);
    EXPECT_EQ(bar.GetScrollPos(), 91);

    // Losing the capture mid-drag ends without a final position.
    parent.scrolls.clear();
    // At position 91 the thumb covers 182 to 200, so this press grabs it and does not page.
    PressAt(8, 190);
    ::ReleaseCapture();
    RunUntilIdle();
    EXPECT_EQ(Codes(), (std::vector<UINT>{SB_ENDSCROLL}));
}

TEST_F(ScrollBarTest, DisabledArrowsAndHiddenBarsSendNothing)
{
    Make();
    EXPECT_TRUE(bar.EnableScrollBar(ESB_DISABLE_UP));
    PressAt(8, 4);
    ReleaseAt(8, 4);
    EXPECT_TRUE(parent.scrolls.empty());
    // Disabling one arrow leaves the other working.
    PressAt(8, 210);
    ReleaseAt(8, 210);
    EXPECT_EQ(Codes(), (std::vector<UINT>{SB_LINEDOWN, SB_ENDSCROLL}));
    parent.scrolls.clear();
    bar.EnableScrollBar(ESB_DISABLE_BOTH);
    // This point is on the track and not on an arrow: with both arrows disabled, the whole bar
    // ignores the pointer.
    PressAt(8, 150);
    ReleaseAt(8, 150);
    EXPECT_TRUE(parent.scrolls.empty());
    bar.ShowScrollBar(FALSE);
    EXPECT_FALSE(bar.IsWindowVisible());
}

TEST_F(ScrollBarTest, ClassicLookArrowsThumbTrackAndPressedPage)
{
    Make();
    bar.SetScrollPos(45);
    RunUntilIdle();
    // Counts the pixels of one colour in a rectangle, so the arrow checks do not depend on the
    // exact shape of the glyph.
    auto countIn = [&](CRect r, COLORREF c) {
        int n = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                n += PixelIn(&bar, x, y) == c;
        return n;
    };
    EXPECT_GT(countIn(CRect(3, 3, 13, 13), ::GetSysColor(COLOR_BTNTEXT)), 3);       // up arrow glyph
    EXPECT_GT(countIn(CRect(3, 203, 13, 213), ::GetSysColor(COLOR_BTNTEXT)), 3);    // down arrow glyph
    EXPECT_EQ(PixelIn(&bar, 8, 30), ::GetSysColor(COLOR_SCROLLBAR));                // track above the thumb
    // Adding 45, half of 91, rounds to the nearest pixel: (45 * 166 + 45) / 91 is 82, so the thumb
    // starts at 16 + 82 = 98 and ends at 116.
    const int thumbTop = 16 + (45 * (184 - 18) + 45) / 91;
    EXPECT_EQ(PixelIn(&bar, 8, thumbTop + 9), ::GetSysColor(COLOR_3DFACE));          // thumb face
    EXPECT_EQ(PixelIn(&bar, 8, thumbTop), ::GetSysColor(COLOR_3DLIGHT));             // its raised edge
    PressAt(8, 190);
    // Read while the button is still down, because the dark colour lasts only as long as the
    // press. Nobody answers the page request here, so the thumb stays at 98 and does not cover
    // this point.
    EXPECT_EQ(PixelIn(&bar, 8, 190), ::GetSysColor(COLOR_3DDKSHADOW));               // pressed page area
    ReleaseAt(8, 190);
    EXPECT_EQ(PixelIn(&bar, 8, 199), ::GetSysColor(COLOR_SCROLLBAR));
}

} // namespace
