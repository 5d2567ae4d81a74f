// The sheet tab strip on a real control on the headless host, driven by injected
// clicks and drags: picking tabs (which the test control turns into sheet
// switches, as an application does), scrolling the tabs, resizing the strip,
// the 64-tab limit, the pop-up menu for section 7 and the tab operations.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grid/control/VekCtrl.h"
#include "platform/base/SysColors.h"
#include "platform/base/VirtualKeys.h"
#include "support/HeadlessFixture.h"
#include "support/RecordingCtrl.h"
#include "support/ZoomPicture.h"

namespace {

// Logs the menu notifications; picking a tab shows its sheet.
class TabCtrl : public RecordingCtrl {
public:
    TabCtrl() { LogOnly({"MenuStart", "MenuCommand"}); }
    void OnSheetSetup(int) override
    {
        SetNumberCols(6, FALSE);
        SetNumberRows(30, FALSE);
    }
    void OnTabSelected(int tabId) override
    {
        picked.push_back(tabId);
        if (tabId >= 0 && tabId < m_numberSheets)
            SetSheetNumber(tabId);
    }
    int OnMenuStart(int col, long row, int section) override
    {
        const int answer = RecordingCtrl::OnMenuStart(col, row, section);
        EmptyMenu();
        AddMenuItem(1000, "Rename");
        return answer;
    }
    std::vector<int> picked;
};

class TabTest : public HeadlessTest {
protected:
    // A 400 x 300 control, 6 x 30 cells on each of three sheets (both scroll bars
    // shown), a 250-pixel strip with the tabs "One", "Two", "Three" (ids 0-2).
    void SetUp() override
    {
        frame = CreateFrame(CRect(0, 0, 420, 320));
        CRect rect(0, 0, 400, 300);
        ASSERT_TRUE(ctrl.CreateGrid(WS_CHILD | WS_VISIBLE, &rect, frame, 1));
        ctrl.SetNumberSheets(3);
        for (int i = 0; i < 3; ++i)
            ASSERT_EQ(ctrl.AddTab(names[i], i), 0);
        ctrl.SetTabWidth(250);
        RunUntilIdle();
    }
    CVekTab* Tab() { return ctrl.m_tab; }
    // A point inside tab index, below its slanted edges.
    CPoint TabPoint(int index) { return CPoint(Tab()->TabLeft(index) + Tab()->m_tabWidth[index] / 2, 8); }
    // The tab's fill colour, right of its label (the tab on its left may overlap
    // its left end).
    COLORREF TabFill(int index)
    {
        return PixelIn(Tab(), Tab()->TabLeft(index) + Tab()->m_tabWidth[index] - 4, 7);
    }
    void ClickTab(int index)
    {
        ClickClient(Tab(), TabPoint(index));
        RunUntilIdle();
    }
    // The tab strip's scroll bar: its left or right arrow.
    void ClickArrow(bool right, int times = 1)
    {
        for (int i = 0; i < times; ++i) {
            ClickClient(&Tab()->m_scrollBar, CPoint(right ? 24 : 8, 7));
            RunUntilIdle();
        }
    }
    void DragEdgeTo(int x)
    {
        CRect client;
        Tab()->GetClientRect(&client);
        DragClient(Tab(), CPoint(client.right - 3, 8), CPoint(x, 8));
        RunUntilIdle();
    }
    // The right-button press on the strip; the menu's first item is chosen.
    void RightClickStrip(int x)
    {
        const CPoint at = ScreenPoint(Tab(), CPoint(x, 8));
        Script([this, at] {
            Release(at.x, at.y, platform::input::Button::Right);
            PressKey(VK_DOWN);
            PressKey(VK_RETURN);
        });
        MoveMouse(at.x, at.y);
        Press(at.x, at.y, platform::input::Button::Right);
        RunUntilIdle();
    }
    int StripWidth()
    {
        CRect r;
        Tab()->GetWindowRect(&r);
        return r.Width();
    }

    const char* names[3] = {"One", "Two", "Three"};
    CWnd* frame = nullptr;
    TabCtrl ctrl;
};

TEST_F(TabTest, WidthZeroHidesTheStripAndGivesItsRoomToTheScrollBar)
{
    const int vW = ctrl.GetVScrollWidth();
    EXPECT_EQ(StripWidth(), 250);
    EXPECT_EQ(ctrl.m_GI->m_hScrollRect.left, 250);
    ctrl.SetTabWidth(0);
    RunUntilIdle();
    EXPECT_EQ(StripWidth(), 0);
    EXPECT_EQ(CRect(ctrl.m_GI->m_hScrollRect), CRect(0, 300 - ctrl.GetHScrollHeight(), 400 - vW, 300));
    EXPECT_EQ(CRect(ctrl.m_GI->m_gridRect), CRect(40, 20, 400 - vW, 300 - ctrl.GetHScrollHeight()));
    ctrl.SetTabWidth(-5);
    EXPECT_EQ(ctrl.GetTabWidth(), 0) << "a negative width hides the strip too";
}

// The strip is shared; what each sheet shows stays with the sheet.
TEST_F(TabTest, PickingATabSwitchesSheetsAndEachSheetKeepsItsState)
{
    struct SheetState {
        int width1;
        int col;
        long row;
        long top;
        const char* text;
    };
    const SheetState states[2] = {{120, 2, 5, 3, "zero"}, {50, 4, 20, 12, "one"}};
    auto apply = [this](const SheetState& s) {
        ctrl.SetColWidth(1, s.width1);
        ctrl.GotoCell(s.col, s.row);
        ctrl.SetTopRow(s.top);
        ctrl.QuickSetText(0, 0, s.text);
    };
    auto check = [this](const SheetState& s, int sheet) {
        EXPECT_EQ(ctrl.GetSheetNumber(), sheet);
        EXPECT_EQ(ctrl.GetColWidth(1), s.width1) << sheet;
        EXPECT_EQ(ctrl.GetCurrentCol(), s.col) << sheet;
        EXPECT_EQ(ctrl.GetCurrentRow(), s.row) << sheet;
        EXPECT_EQ(ctrl.GetTopRow(), s.top) << sheet;
        EXPECT_STREQ(ctrl.QuickGetText(0, 0), s.text) << sheet;
    };
    apply(states[0]);
    ClickTab(1);
    EXPECT_EQ(ctrl.picked, std::vector<int>{1});
    EXPECT_EQ(ctrl.GetSheetNumber(), 1);
    EXPECT_EQ(ctrl.QuickGetText(0, 0), nullptr) << "a sheet of its own";
    apply(states[1]);
    ClickTab(0);
    check(states[0], 0);
    ClickTab(1);
    check(states[1], 1);
    EXPECT_EQ(ctrl.picked, (std::vector<int>{1, 0, 1}));
    // The current tab is drawn in its own colours, the others in theirs.
    EXPECT_EQ(TabFill(1), GetSysColor(COLOR_WINDOW));
    EXPECT_EQ(TabFill(2), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(Tab()->m_currentTab, 1);
}

// Five pixels per arrow click; right stops short of the limit, left at 0.
TEST_F(TabTest, TheScrollBarMovesTheTabs)
{
    for (int i = 3; i < 12; ++i)
        ctrl.AddTab(("Sheet " + std::to_string(i)).c_str(), i);
    RunUntilIdle();
    const int max = Tab()->m_maxScrollOffset;
    ASSERT_GT(max, 20);
    const int leftBefore = Tab()->TabLeft(2);
    ClickArrow(true, 2);
    EXPECT_EQ(Tab()->m_scrollOffset, 10);
    EXPECT_EQ(Tab()->TabLeft(2), leftBefore - 10);
    ClickTab(3);
    EXPECT_FALSE(SaveScreenshot("tab_strip_scrolled").empty());
    CRect strip;
    Tab()->GetClientRect(&strip);
    EXPECT_FALSE(SaveZoomedPicture(Tab(), strip, 4, "tab_strip_zoomed").empty());
    ClickArrow(true, max);
    EXPECT_GE(Tab()->m_scrollOffset, max - 5);
    EXPECT_LE(Tab()->m_scrollOffset, max);
    EXPECT_EQ(Tab()->m_scrollOffset % 5, 0);
    ClickArrow(false, max);
    EXPECT_EQ(Tab()->m_scrollOffset, 0);

    // Tabs that fit do not scroll.
    while (Tab()->GetTabCount() > 1)
        ctrl.DeleteTab(Tab()->m_tabId[Tab()->GetTabCount() - 1]);
    EXPECT_EQ(Tab()->m_maxScrollOffset, 0);
    ClickArrow(true);
    EXPECT_EQ(Tab()->m_scrollOffset, 0);
}

// A tab half under the scroll bar comes out 5 pixels right of it; one cut off on
// the right moves in until its edge plus 19 pixels meets the strip's end.
TEST_F(TabTest, PickingAPartlyHiddenTabScrollsItIntoView)
{
    for (int i = 3; i < 8; ++i)
        ctrl.AddTab(("Sheet " + std::to_string(i)).c_str(), i);
    RunUntilIdle();
    const int bar = Tab()->m_scrollWidth;
    CRect client;
    Tab()->GetClientRect(&client);

    // Tab 1 scrolled until its left edge is 10 pixels under the bar.
    ClickArrow(true, (Tab()->m_tabWidth[0] + 10) / 5);
    ASSERT_LT(Tab()->TabLeft(1), bar);
    ClickClient(Tab(), CPoint(bar + 3, 8));
    RunUntilIdle();
    EXPECT_EQ(ctrl.picked.back(), 1);
    EXPECT_EQ(Tab()->TabLeft(1), bar + 5);

    // The first tab whose right part is cut off.
    int cut = 0;
    while (Tab()->TabLeft(cut) + Tab()->m_tabWidth[cut] + 19 <= client.right)
        ++cut;
    ClickClient(Tab(), CPoint(Tab()->TabLeft(cut) + 6, 8));
    RunUntilIdle();
    EXPECT_EQ(ctrl.picked.back(), cut);
    EXPECT_EQ(Tab()->TabLeft(cut) + Tab()->m_tabWidth[cut] + 19, client.right);
}

TEST_F(TabTest, DraggingTheEdgeResizesTheStripWithinItsRoom)
{
    const int vW = ctrl.GetVScrollWidth();
    // The horizontal bar keeps the side heading's width and the vertical bar's.
    const int room = 400 - 40 - 2 * vW;
    struct Case {
        int to;
        int width;
    };
    const Case cases[] = {{220, 220}, {90, 90}, {10, 40}, {-30, 40}, {900, room}, {100, 100}};
    for (const Case& c : cases) {
        DragEdgeTo(c.to);
        EXPECT_EQ(StripWidth(), c.width) << "dragged to " << c.to;
        EXPECT_EQ(ctrl.GetTabWidth(), c.width) << "dragged to " << c.to;
        EXPECT_EQ(ctrl.m_GI->m_hScrollRect.left, c.width);
        EXPECT_EQ(Tab()->m_isSizing, 0);
    }
    EXPECT_EQ(ctrl.m_tabSizing, 0);
    EXPECT_TRUE(ctrl.picked.empty()) << "the grip is not a tab";
}

TEST_F(TabTest, AtMost64Tabs)
{
    for (int id = 3; id < CVekTab::kMaxTabs; ++id)
        ASSERT_EQ(ctrl.AddTab("t", id), 0) << id;
    ASSERT_EQ(ctrl.GetTabCount(), 64);
    ClickArrow(true, 3);
    const int offset = Tab()->m_scrollOffset;
    const int max = Tab()->m_maxScrollOffset;
    EXPECT_EQ(ctrl.AddTab("the 65th", 64), 1);
    EXPECT_EQ(ctrl.GetTabCount(), 64);
    EXPECT_EQ(Tab()->m_scrollOffset, offset);
    EXPECT_EQ(Tab()->m_maxScrollOffset, max);
    EXPECT_EQ(Tab()->FindTab(64), -1);
    EXPECT_STREQ(Tab()->m_tabLabel[63], "t");
    EXPECT_EQ(ctrl.AddTab("again", 1), 1) << "ids are unique";
}

TEST_F(TabTest, RightClickOnATabOpensTheMenuForSection7)
{
    ctrl.EnableMenu(TRUE);
    RightClickStrip(TabPoint(2).x);
    RightClickStrip(StripWidth() - 20);  // past the last tab
    EXPECT_EQ(ctrl.calls, (std::vector<std::string>{"MenuStart 2 0 7", "MenuCommand 2 0 7 1000", "MenuStart -1 0 7",
                                                    "MenuCommand -1 0 7 1000"}));
    EXPECT_TRUE(ctrl.picked.empty()) << "the right button picks no tab";
    ctrl.calls.clear();
    ctrl.EnableMenu(FALSE);
    RightClickStrip(TabPoint(0).x);
    EXPECT_TRUE(ctrl.calls.empty());
}

// Removing the current tab hands over to the tab that took its place (or the new
// last one) as a pick would; removing another keeps the current one.
TEST_F(TabTest, RemovingTabs)
{
    ClickTab(1);
    ASSERT_EQ(ctrl.GetSheetNumber(), 1);
    ctrl.picked.clear();
    EXPECT_EQ(ctrl.DeleteTab(0), 0);
    EXPECT_EQ(Tab()->m_tabId[Tab()->m_currentTab], 1) << "the current tab stays current";
    EXPECT_TRUE(ctrl.picked.empty());
    EXPECT_EQ(ctrl.DeleteTab(1), 0);
    EXPECT_EQ(ctrl.picked, std::vector<int>{2});
    EXPECT_EQ(ctrl.GetSheetNumber(), 2);
    EXPECT_EQ(ctrl.DeleteTab(2), 0);
    EXPECT_EQ(ctrl.GetTabCount(), 0);
    EXPECT_EQ(ctrl.picked, std::vector<int>{2}) << "no tab left to report";
    RunUntilIdle();
    ClickClient(Tab(), CPoint(60, 8));
    RunUntilIdle();
    EXPECT_EQ(ctrl.picked.size(), 1u) << "an empty strip picks nothing";
    EXPECT_EQ(ctrl.DeleteTab(2), 1) << "gone already";
}

// Labels of any length and content: the tab is sized to them within limits, and
// the strip paints; a tab that does not exist is refused.
TEST_F(TabTest, LabelsAndMissingTabs)
{
    struct Case {
        const char* name;
        std::string label;
        int minWidth, maxWidth;
    };
    const Case cases[] = {
        {"empty", "", 30, 30},
        {"1,000 characters", std::string(1000, 'W'), 240, 240},
        {"invalid UTF-8", "\xff\xfe\xc3", 30, 80},
        {"ordinary", "Budget 2026", 60, 120},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(ctrl.RenameTab(1, c.label.c_str()), 0) << c.name;
        RunUntilIdle();
        EXPECT_GE(Tab()->m_tabWidth[1], c.minWidth) << c.name;
        EXPECT_LE(Tab()->m_tabWidth[1], c.maxWidth) << c.name;
        EXPECT_EQ(Tab()->TabLeft(2), Tab()->TabLeft(1) + Tab()->m_tabWidth[1]) << c.name;
    }
    EXPECT_EQ(ctrl.RenameTab(7, "x"), 1);
    EXPECT_EQ(ctrl.SetTabColor(7, 0, 0), 1);
    EXPECT_EQ(ctrl.SetCurTabColor(7, 0, 0), 1);
    EXPECT_EQ(ctrl.SetCurrentTab(7), 1);
    EXPECT_EQ(ctrl.DeleteTab(7), 1);
    EXPECT_EQ(ctrl.GetTabCount(), 3);
}

TEST_F(TabTest, TabColours)
{
    ctrl.SetTabColor(2, RGB(255, 255, 255), RGB(200, 0, 0));
    ctrl.SetCurTabColor(0, RGB(0, 0, 0), RGB(0, 160, 0));
    RunUntilIdle();
    EXPECT_EQ(TabFill(2), RGB(200, 0, 0));
    EXPECT_EQ(TabFill(0), RGB(0, 160, 0));
    ctrl.SetCurrentTab(2);
    RunUntilIdle();
    EXPECT_TRUE(ctrl.picked.empty()) << "set by the application: no notification";
    EXPECT_EQ(TabFill(2), GetSysColor(COLOR_WINDOW));
    EXPECT_EQ(TabFill(0), GetSysColor(COLOR_BTNFACE));
}

}  // namespace
