// The control as a window on the headless host: creation with its child windows and
// set-up notifications, the layout of the child windows, and the window messages the
// control handles itself.
#include <gtest/gtest.h>

#include "platform/base/SysColors.h"
#include "platform/base/SysMetrics.h"
#include "platform/window/WindowApi.h"
#include "support/ControlSheet.h"
#include "support/HeadlessFixture.h"

namespace {

// A control that records its set-up and the messages it passes on.
class WindowCtrl : public RecordingCtrl {
public:
    // Shortens the cell area before passing the rectangles on, as an application would, so the
    // layout has to work with the changed rectangle.
    void OnAdjustComponentSizes(RECT* grid, RECT* topHdg, RECT* sideHdg, RECT* cnrBtn, RECT* vScroll, RECT* hScroll,
                                RECT* tabs) override
    {
        if (shrinkGrid)
            grid->bottom -= 50;
        RecordingCtrl::OnAdjustComponentSizes(grid, topHdg, sideHdg, cnrBtn, vScroll, hScroll, tabs);
    }
    // A FALSE from this function makes the framework give up creating the window, which lets a
    // test produce a failed creation on demand.
    BOOL PreCreateWindow(CREATESTRUCT& cs) override { return refuseCreation ? FALSE : CVekCtrl::PreCreateWindow(cs); }

    bool shrinkGrid = false;
    bool refuseCreation = false;
};

class TypeWithMessages : public CVekCellType {
public:
    // The answer depends on the argument, so a result of 42 for 21 shows that the parameter
    // arrived and the return value came back.
    LRESULT OnCtrlMessage(LPARAM param) override { return param * 2; }
    void OnSystemChange() override { ++systemChanges; }
    int systemChanges = 0;
};

class VekCtrlWindow : public HeadlessTest {
protected:
    void SetUp() override { parent = CreateFrame(CRect(0, 0, 640, 480)); }

    // Creates the control with a client area of width × height.
    void Create(int width, int height)
    {
        // The offset of 10 makes positions in the parent differ from positions in the control, so
        // a mix-up of the two would show. The style has no border or caption, so the client area
        // has the full size asked for.
        CRect rect(10, 10, 10 + width, 10 + height);
        ASSERT_TRUE(ctrl.CreateGrid(WS_CHILD | WS_VISIBLE, &rect, parent, 77));
    }
    // Where a child window lies in the control's client area.
    CRect Placed(CWnd* child)
    {
        // The window rectangle comes in screen coordinates and must be converted before it can be
        // compared with the layout's rectangles.
        CRect rect;
        child->GetWindowRect(&rect);
        ctrl.ScreenToClient(&rect);
        return rect;
    }

    CWnd* parent = nullptr;
    WindowCtrl ctrl;
};

TEST_F(VekCtrlWindow, CreateGridMakesTheChildWindowsAndRunsTheSetUp)
{
    // The first paint reads cells; only the set-up notifications count here.
    ctrl.LogOnly({"Setup", "SetupDone", "SheetSetup"});
    ctrl.calls.clear();
    Create(300, 200);
    // The order is part of the contract: the notifications for the whole control come first, then
    // the one for its first sheet.
    EXPECT_EQ(ctrl.calls, (std::vector<std::string>{"Setup", "SetupDone", "SheetSetup 0"}));
    EXPECT_TRUE(ctrl.GetStyle() & WS_CLIPCHILDREN);
    EXPECT_EQ(ctrl.GetDlgCtrlID(), 77);
    EXPECT_TRUE(ctrl.m_GI->m_paintEnabled);

    struct Child {
        CWnd* wnd;
        int id;
        // Style bits that must be present in addition to WS_CHILD; 0 asks for nothing more. Other
        // bits may be set as well.
        DWORD style;
        bool visible;
    } children[] = {
        {ctrl.m_grid, 1, 0, true},     {ctrl.m_topHdg, 2, 0, true},     {ctrl.m_sideHdg, 3, 0, true},
        {ctrl.m_cnrBtn, 4, 0, true},   {ctrl.m_tab, 5, 0, true},        {ctrl.m_vScroll, 6, 0x0001, true},
        {ctrl.m_hScroll, 7, 0, true},  {&ctrl.m_editCtrl, 123, 0x0044, false},
        {&ctrl.m_maskedEditCtrl, 124, 0x0080, false},
    };
    for (const Child& c : children) {
        ASSERT_NE(c.wnd->GetSafeHwnd(), nullptr) << c.id;
        EXPECT_EQ(ctrl.GetDlgItem(c.id), c.wnd) << c.id;
        EXPECT_EQ(c.wnd->GetParent(), &ctrl) << c.id;
        EXPECT_TRUE(c.wnd->GetStyle() & WS_CHILD) << c.id;
        // The mask picks out the bits named in the table, so further style bits do not fail the
        // comparison.
        EXPECT_EQ((c.wnd->GetStyle() & c.style), c.style) << c.id;
        EXPECT_EQ(c.wnd->IsWindowVisible() != 0, c.visible) << c.id;
    }
    ASSERT_NE(ctrl.m_hint->GetSafeHwnd(), nullptr);
    // The hint is a popup of its own and not a child, so it can reach beyond the control's area.
    // It exists from the start but stays hidden.
    EXPECT_EQ(ctrl.m_hint->GetParent(), nullptr);
    EXPECT_TRUE(ctrl.m_hint->GetStyle() & WS_POPUP);
    EXPECT_EQ(ctrl.m_hint->GetExStyle() & (WS_EX_TOPMOST | WS_EX_TOOLWINDOW), WS_EX_TOPMOST | WS_EX_TOOLWINDOW);
    EXPECT_FALSE(ctrl.m_hint->IsWindowVisible());
    EXPECT_GT(ctrl.m_hint->m_lineHeight, 0);

    // A second grid registers the hint's window class again without failing.
    CVekCtrl second;
    CRect rect(0, 300, 200, 400);
    EXPECT_TRUE(second.CreateGrid(WS_CHILD | WS_VISIBLE, &rect, parent, 78));
    EXPECT_NE(second.m_hint->GetSafeHwnd(), nullptr);
}

// A refused window must leave no trace: neither set-up notifications nor child windows.
TEST_F(VekCtrlWindow, AFailedCreationRunsNoSetUp)
{
    ctrl.refuseCreation = true;
    ctrl.calls.clear();
    CRect rect(0, 0, 300, 200);
    EXPECT_FALSE(ctrl.CreateGrid(WS_CHILD | WS_VISIBLE, &rect, parent, 1));
    EXPECT_TRUE(ctrl.calls.empty());
    EXPECT_EQ(ctrl.m_grid->GetSafeHwnd(), nullptr);
}

// Three columns of 75 pixels in a 300 × 200 client area with default headings.
TEST_F(VekCtrlWindow, LayoutOfThreeColumnsIn300By200)
{
    const int vW = GetSystemMetrics(SM_CXVSCROLL);
    const int hH = GetSystemMetrics(SM_CYHSCROLL);
    struct Case {
        // Beside the 40 pixel side heading 260 pixels remain: three columns need 225 and fit, five
        // need 375 and do not. Below the 20 pixel top heading 180 remain: five rows need 100 and
        // fit, twenty need 400 and do not. A scroll bar that is not needed gets a rectangle of
        // zero width or height.
        const char* name;
        int cols;
        long rows;
        int tabWidth;
        // With tabs and no need for a horizontal scroll bar, the tabs take the whole edge up to
        // 306 and the scroll bar starts there, past the right edge of 300. When both are needed,
        // the tabs keep their 100 pixels and the scroll bar follows.
        CRect grid, vScroll, hScroll, tabs;
    } cases[] = {
        {"rows fit", 3, 5, 0, {40, 20, 300, 200}, {300, 0, 300, 200}, {0, 200, 300, 200}, {0, 200, 0, 200}},
        {"rows do not fit", 3, 20, 0, {40, 20, 300 - vW, 200}, {300 - vW, 0, 300, 200}, {0, 200, 300 - vW, 200},
         {0, 200, 0, 200}},
        {"columns do not fit", 5, 5, 0, {40, 20, 300, 200 - hH}, {300, 0, 300, 200 - hH}, {0, 200 - hH, 300, 200},
         {0, 200 - hH, 0, 200}},
        {"tabs take the bottom edge", 3, 5, 100, {40, 20, 300, 200 - hH}, {300, 0, 300, 200 - hH},
         {306, 200 - hH, 300, 200}, {0, 200 - hH, 306, 200}},
        {"tabs beside the scroll bar", 5, 20, 100, {40, 20, 300 - vW, 200 - hH}, {300 - vW, 0, 300, 200 - hH},
         {100, 200 - hH, 300 - vW, 200}, {0, 200 - hH, 100, 200}},
    };
    Create(300, 200);
    for (const Case& c : cases) {
        GiveSheetShape(ctrl, c.cols, c.rows);
        // The tab width is set directly in the sheet, so the layout has to be run by hand
        // afterwards.
        ctrl.m_GI->m_tabWidth = c.tabWidth;
        ctrl.AdjustComponentSizes();
        CVekGridInfo* gi = ctrl.m_GI;
        EXPECT_EQ(CRect(gi->m_gridRect), c.grid) << c.name;
        EXPECT_EQ(CRect(gi->m_vScrollRect), c.vScroll) << c.name;
        EXPECT_EQ(CRect(gi->m_hScrollRect), c.hScroll) << c.name;
        EXPECT_EQ(CRect(gi->m_tabRect), c.tabs) << c.name;
        // The headings end where the cell area ends: the top heading shares its right edge and the
        // side heading its bottom edge.
        EXPECT_EQ(CRect(gi->m_topHdgRect), CRect(40, 0, c.grid.right, 20)) << c.name;
        EXPECT_EQ(CRect(gi->m_sideHdgRect), CRect(0, 20, 40, c.grid.bottom)) << c.name;
        EXPECT_EQ(CRect(gi->m_cnrBtnRect), CRect(0, 0, 40, 20)) << c.name;
        EXPECT_EQ(gi->m_gridWidth, c.grid.Width()) << c.name;
        EXPECT_EQ(gi->m_gridHeight, c.grid.Height()) << c.name;
        // Checks the windows themselves and not just the stored rectangles, which could be right
        // without anything having been moved.
        EXPECT_EQ(Placed(ctrl.m_grid), c.grid) << c.name;
        EXPECT_EQ(Placed(ctrl.m_topHdg), CRect(gi->m_topHdgRect)) << c.name;
        // Leaving out a scroll bar must not write a zero into the sheet's setting, or the bar
        // would have no width when it is needed again.
        EXPECT_EQ(gi->m_vScrollWidth, vW) << c.name << ": the sheet keeps the system width";
        EXPECT_EQ(gi->m_hScrollHeight, hH) << c.name;
        EXPECT_EQ(gi->m_tabWidth, c.tabWidth) << c.name;
    }
}

TEST_F(VekCtrlWindow, TheApplicationMayChangeTheLayout)
{
    GiveSheetShape(ctrl, 3, 5);
    Create(300, 200);
    ctrl.shrinkGrid = true;
    ctrl.AdjustComponentSizes();
    EXPECT_EQ(Placed(ctrl.m_grid), CRect(40, 20, 300, 150));
    // The shortened area runs from 20 to 150, so the stored height must be 130. It has to be
    // worked out after the application's change, not before.
    EXPECT_EQ(ctrl.m_GI->m_gridHeight, 130);
}

TEST_F(VekCtrlWindow, ResizingLaysOutAgainAndKeepsThePaintMode)
{
    GiveSheetShape(ctrl, 3, 5);
    Create(300, 200);
    for (int mode : {1, 0}) {
        ctrl.SetPaintMode(mode);
        // The width differs in each pass, 401 and then 400, so both are real changes of size. The
        // mode is tried on and off, since a layout that always left painting enabled would pass
        // with only one of them.
        ctrl.MoveWindow(10, 10, 400 + mode, 300, TRUE);
        EXPECT_EQ(ctrl.m_GI->m_gridRect.right, 400 + mode);
        EXPECT_EQ(ctrl.m_GI->m_gridRect.bottom, 300);
        EXPECT_EQ(ctrl.m_paintMode, mode);
    }
}

TEST_F(VekCtrlWindow, MessagesTheControlAnswersItself)
{
    Create(300, 200);
    TypeWithMessages type;
    ASSERT_EQ(ctrl.AddCellType(&type), 4);
    EXPECT_EQ(ctrl.SendMessage(WM_GETDLGCODE), 5);
    // A non-zero answer tells Windows that the background needs no further erasing.
    EXPECT_EQ(ctrl.SendMessage(WM_ERASEBKGND), 1);
    // The first parameter selects the cell type by index and the second is handed to it: 21
    // doubled gives 42.
    EXPECT_EQ(ctrl.SendMessage(VEK_WM_CELLTYPEMSG, 4, 21), 42);
    EXPECT_EQ(ctrl.SendMessage(VEK_WM_CELLTYPEMSG, 99, 21), 0) << "no such type: the standard one answers";

    // The section and cell of a menu are kept in the control, because the command message itself
    // carries only the command number.
    ctrl.m_menuCol = 2;
    ctrl.m_menuRow = 5;
    ctrl.m_menuSection = 1;
    ctrl.calls.clear();
    ctrl.SendMessage(WM_COMMAND, 1003, 0);
    // Command 999 must produce no notification, so the log holds only the one for 1003.
    ctrl.SendMessage(WM_COMMAND, 999, 0);
    EXPECT_EQ(ctrl.calls, (std::vector<std::string>{"MenuCommand 2 5 1 1003"}));

    // A colour that differs from the system's, so that the reset below can be seen. A change of
    // the system colours replaces what was set in the heading default and also reaches the
    // registered types.
    ctrl.m_GI->m_hdgDefaults->SetBackColor(RGB(255, 0, 0));
    ctrl.SendMessage(WM_SYSCOLORCHANGE);
    EXPECT_EQ(type.systemChanges, 1);
    EXPECT_EQ(ctrl.m_GI->m_hdgDefaults->GetBackColor(), GetSysColor(COLOR_BTNFACE));
}

TEST_F(VekCtrlWindow, FocusGoesToTheCellArea)
{
    Create(300, 200);
    ctrl.SetFocus();
    EXPECT_EQ(CWnd::GetFocus(), ctrl.m_grid);
    ctrl.SetNumberSheets(2);
    // Takes the focus away first, so that the check after the switch cannot pass on the focus left
    // over from above.
    parent->SetFocus();
    ctrl.SetSheetNumber(1);
    EXPECT_EQ(CWnd::GetFocus(), ctrl.m_grid) << "switching sheets focuses the cell area";
}

// The cell area goes with its parent window, but the hint is not a child, so the control has to
// destroy it itself.
TEST_F(VekCtrlWindow, DestroyingTheControlTakesTheHintAlong)
{
    Create(300, 200);
    ASSERT_NE(ctrl.m_hint->GetSafeHwnd(), nullptr);
    ctrl.DestroyWindow();
    EXPECT_EQ(ctrl.m_hint->GetSafeHwnd(), nullptr);
    EXPECT_EQ(ctrl.m_grid->GetSafeHwnd(), nullptr);
}

// Kept apart from the fixture above because these tests delete the control themselves and need it
// on the heap.
class VekCtrlLifetime : public HeadlessTest {};

TEST_F(VekCtrlLifetime, AControlWithALiveWindowCanBeDeleted)
{
    CWnd* parent = CreateFrame(CRect(0, 0, 100, 100));
    auto* ctrl = new CVekCtrl;
    CRect rect(0, 0, 100, 100);
    ASSERT_TRUE(ctrl->CreateGrid(WS_CHILD | WS_VISIBLE, &rect, parent, 1));
    // The handle is read beforehand, as the hint object cannot be asked once the control has been
    // deleted.
    HWND hint = ctrl->m_hint->GetSafeHwnd();
    delete ctrl;
    EXPECT_FALSE(IsWindow(hint));
    EXPECT_EQ(parent->GetDlgItem(1), nullptr);
}

// A derived control's fonts and cell types are gone by the time the base class
// destroys the windows: the cell area, losing the focus, must not paint with them.
TEST_F(VekCtrlLifetime, AFocusedControlIsDeletedWithoutPainting)
{
    struct CountingType : CVekCellType {
        void OnDraw(CDC*, RECT*, int, long, CVekCell*, int, int) override { ++draws; }
        int draws = 0;
    } type;  // outlives the control, so that a late paint is seen, not undefined
    CWnd* parent = CreateFrame(CRect(0, 0, 200, 200));
    auto* ctrl = new CVekCtrl;
    CRect rect(0, 0, 200, 200);
    ASSERT_TRUE(ctrl->CreateGrid(WS_CHILD | WS_VISIBLE, &rect, parent, 1));
    ctrl->SetNumberCols(3);
    ctrl->SetNumberRows(3);
    // Puts the counting type on cell (0, 0), which is in view, so that painting the cell area
    // raises the count.
    ctrl->QuickSetCellType(0, 0, ctrl->AddCellType(&type));
    // The focus must lie in the cell area, so that destroying the windows takes it away from
    // there.
    ctrl->m_grid->SetFocus();
    RunUntilIdle();
    // Shows that the type really is drawn. Without this, the zero at the end would prove nothing.
    ASSERT_GT(type.draws, 0);
    // Only drawing during the deletion may count from here on.
    type.draws = 0;
    delete ctrl;
    EXPECT_EQ(type.draws, 0);
}

}  // namespace
