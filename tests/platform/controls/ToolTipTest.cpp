// The window tooltip machinery on the headless host: a window in the manner of a
// grid's (cells of 50 x 20, a tool per cell, text on demand) and the shared tip.
#include <gtest/gtest.h>

#include "platform/base/Time.h"
#include "platform/controls/CScrollBar.h"
#include "platform/controls/CToolTipCtrl.h"
#include "platform/controls/ControlParent.h"
#include "platform/controls/ToolTipManager.h"
#include "platform/window/MessageApi.h"
#include "platform/window/WindowApi.h"
#include "support/HeadlessFixture.h"

namespace {

using platform::ctl::ToolTipManager;

// Drives the shared tooltip with simulated mouse moves and a simulated clock. The manager
// hit-tests the window under the pointer, waits out a delay, then asks that window for its text
// through OnNotify. CellWnd remembers the last cell between those two calls and counts both kinds,
// so the tests can tell whether the machinery asked at all. The fixture places the window at
// screen (100, 100) and advances time by hand, so the delays are checked without real waiting.
class CellWnd : public CWnd {
public:
    // A tool takes two tests to be found: the first in a new cell cancels and returns -1, the next
    // in the same cell fills info. Since uId is the window for all cells, the return value tells
    // them apart: point (60, 45) is cell (1, 2) and returns 201.
    INT_PTR OnToolHitTest(CPoint point, TOOLINFO* info) const override
    {
        ++hitTests;
        const CPoint cell(point.x / 50, point.y / 20);
        if (cell != m_last) {   // a new cell: cancel and wait for the next test
            m_last = cell;
            CancelToolTips();
            return -1;
        }
        info->hwnd = m_hWnd;
        info->uId = reinterpret_cast<UINT_PTR>(m_hWnd);
        info->uFlags = TTF_IDISHWND;
        info->lpszText = LPSTR_TEXTCALLBACK;
        return cell.y * 100 + cell.x;
    }
    // The text is built from the cell of the last hit test, as the notification is not asked for a
    // position.
    BOOL OnNotify(WPARAM, LPARAM lParam, LRESULT* result) override
    {
        auto* info = reinterpret_cast<NMTTDISPINFO*>(lParam);
        if (info->hdr.code != TTN_NEEDTEXT)
            return FALSE;
        ++requests;
        if (onRequest)
            onRequest(info);
        else
            std::snprintf(info->szText, sizeof info->szText, "Col:%ld Row:%ld", static_cast<long>(m_last.x),
                          static_cast<long>(m_last.y));
        *result = 0;
        return TRUE;
    }

    mutable int hitTests = 0;
    int requests = 0;
    std::function<void(NMTTDISPINFO*)> onRequest;

private:
    // Starts outside the grid so that cell (0, 0) also counts as new on the first test.
    mutable CPoint m_last{-1, -1};
};

class ToolTipTest : public HeadlessTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(cells.CreateEx(0, WhiteWindowClass(), "cells", WS_POPUP | WS_VISIBLE, CRect(100, 100, 400, 300),
                                   nullptr, 0));
        cells.EnableToolTips(TRUE);
        // The machinery runs once any control window exists, as a grid's bars do.
        ASSERT_TRUE(bar.Create(WS_CHILD | SBS_VERT, CRect(0, 0, 16, 100), &cells, 6));
        RunUntilIdle();
    }
    // Takes client coordinates of the cell window and adds its screen origin; MoveMouse, Press and
    // Release take screen coordinates.
    void Rest(int x, int y, DWORD ms)
    {
        MoveMouse(100 + x, 100 + y);
        Advance(ms);
    }
    // May be null, which Showing allows for. TipText does not, so call it after Showing has held.
    CToolTipCtrl* Tip() { return ToolTipManager::Get().Tip(); }
    bool Showing() { return Tip() && Tip()->IsWindowVisible(); }
    std::string TipText()
    {
        CString s;
        Tip()->GetWindowText(s);
        return s.str();
    }

    CellWnd cells;
    CScrollBar bar;
};

TEST_F(ToolTipTest, ShowsTheOwnersTextAfterTheInitialDelayBelowThePointer)
{
    const HWND active = ::GetActiveWindow();
    Rest(60, 45, 150);
    EXPECT_FALSE(Showing());
    ASSERT_NE(Tip(), nullptr);
    const UINT initial = Tip()->GetDelayTime(TTDT_INITIAL);
    EXPECT_EQ(initial, ::GetDoubleClickTime());
    // This brings the clock to the initial delay counted from the move, still 100 ms short of the
    // delay counted from finding the tool. The next 100 ms make up the difference.
    Advance(initial - 150);   // the tool was found at 100 ms
    EXPECT_FALSE(Showing());
    Advance(100);
    ASSERT_TRUE(Showing());
    EXPECT_EQ(TipText(), "Col:1 Row:2");
    EXPECT_EQ(cells.requests, 1);
    CRect r;
    Tip()->GetWindowRect(&r);
    EXPECT_GE(r.top, 145);
    EXPECT_NEAR(r.left, 160, 2);
    EXPECT_TRUE(Tip()->GetExStyle() & WS_EX_TOPMOST);
    EXPECT_TRUE(Tip()->GetExStyle() & WS_EX_NOACTIVATE);
    EXPECT_EQ(::GetActiveWindow(), active);   // showing took no activation
    // The tip lets the pointer through to the window below.
    EXPECT_EQ(::WindowFromPoint(POINT{r.left + 2, r.top + 2}), cells.m_hWnd);
}

TEST_F(ToolTipTest, AnotherToolHidesTheTipAndReshowsAfterTheShortDelay)
{
    Rest(60, 45, 700);
    ASSERT_TRUE(Showing());
    Rest(160, 45, 60);   // the cell area cancels on the new cell
    EXPECT_FALSE(Showing());
    Advance(Tip()->GetDelayTime(TTDT_RESHOW) + 60);
    ASSERT_TRUE(Showing());
    EXPECT_EQ(TipText(), "Col:3 Row:2");
    // Leaving every tool hides it.
    MoveMouse(50, 50);
    Advance(100);
    EXPECT_FALSE(Showing());
}

TEST_F(ToolTipTest, AutoPopHidesForGoodUntilTheToolChanges)
{
    Rest(10, 10, 700);
    ASSERT_TRUE(Showing());
    Advance(Tip()->GetDelayTime(TTDT_AUTOPOP) + 100);
    EXPECT_FALSE(Showing());
    Advance(3000);
    EXPECT_FALSE(Showing());
    // Still one request: the tip was not silently shown again while the pointer rested.
    EXPECT_EQ(cells.requests, 1);
}

TEST_F(ToolTipTest, TheTextRequestMaySetWidthAndDelaysOnTheTip)
{
    cells.onRequest = [](NMTTDISPINFO* info) {
        CToolTipCtrl* tip = static_cast<CToolTipCtrl*>(CWnd::FromHandle(info->hdr.hwndFrom));
        tip->SetMaxTipWidth(60);
        tip->SetDelayTime(TTDT_AUTOPOP, 32767);
        tip->SetDelayTime(TTDT_INITIAL, 200);
        tip->SetDelayTime(TTDT_RESHOW, 200);
        // Static because lpszText carries a pointer, and the characters must outlive this
        // callback.
        static const char text[] = "a long text that has to wrap inside sixty pixels";
        info->lpszText = const_cast<char*>(text);
    };
    Rest(10, 10, 700);
    ASSERT_TRUE(Showing());
    EXPECT_EQ(TipText(), "a long text that has to wrap inside sixty pixels");
    CRect r;
    Tip()->GetWindowRect(&r);
    // The 60 limits the text; the extra 10 leaves room for the tip's margins and border.
    EXPECT_LE(r.Width(), 60 + 10);
    EXPECT_GT(r.Height(), 30);   // several lines
    Advance(10000);
    EXPECT_TRUE(Showing());   // the long auto-pop holds
    EXPECT_EQ(Tip()->GetDelayTime(TTDT_INITIAL), 200u);

    // An empty answer shows nothing.
    cells.onRequest = [](NMTTDISPINFO* info) { info->szText[0] = '\0'; };
    // The delays of 200 ms set by the earlier callback are still in force, so 700 ms in the new
    // cell is ample for a tip to appear.
    Rest(160, 10, 100);
    Advance(600);
    EXPECT_FALSE(Showing());
}

TEST_F(ToolTipTest, PopCancelAndButtonsHideTheTip)
{
    Rest(10, 10, 700);
    ASSERT_TRUE(Showing());
    Tip()->Pop();
    EXPECT_FALSE(Showing());
    Advance(1000);
    EXPECT_FALSE(Showing());   // popped: quiet on the same tool

    Rest(160, 10, 700);
    ASSERT_TRUE(Showing());
    CWnd::CancelToolTips();
    EXPECT_FALSE(Showing());
    Advance(700);
    EXPECT_TRUE(Showing());   // cancelled, the same tool starts over

    // Screen (260, 110) is client (160, 10), the cell whose tip is showing, so the button hides it
    // and not a change of tool.
    Press(260, 110);
    Advance(100);
    EXPECT_FALSE(Showing());
    Release(260, 110);
    Advance(1000);
    EXPECT_FALSE(Showing());
}

TEST_F(ToolTipTest, DisabledOrDestroyedWindowsAreLeftAlone)
{
    Rest(10, 10, 700);
    ASSERT_TRUE(Showing());
    cells.EnableToolTips(FALSE);
    Advance(100);
    EXPECT_FALSE(Showing());
    // A frozen count shows that a disabled window is not even hit-tested, rather than tested and
    // its answer dropped.
    const int tests = cells.hitTests;
    Advance(500);
    EXPECT_EQ(cells.hitTests, tests);

    cells.EnableToolTips(TRUE);
    Rest(60, 10, 700);
    ASSERT_TRUE(Showing());
    cells.DestroyWindow();
    Advance(200);
    EXPECT_FALSE(Showing());
}

} // namespace
