// Document windows restored, minimised, closed and sized with the mouse: the
// maximised window's buttons on the menu bar, the minimise box, the icons at the
// bottom of the client and the sizing borders.
#include <gtest/gtest.h>

#include <algorithm>

#include "TestAppFixture.h"
#include "platform/base/SysColors.h"
#include "platform/base/SysMetrics.h"
#include "platform/controls/CMenuBarCtrl.h"
#include "platform/framework/CMDIClientWnd.h"
#include "platform/window/MessageApi.h"
#include "platform/window/WindowApi.h"
#include "platform/window/WindowStyles.h"

namespace {

class MdiChildControls : public AppTest {
protected:
    // Two document windows, the front one maximised.
    void StartMaximised()
    {
        StartApp();
        Command(ID_FILE_NEW);
        ASSERT_EQ(Children().size(), 2u);
        ASSERT_TRUE(Children()[0]->IsZoomedChild());
    }
    void StartCascaded()
    {
        StartMaximised();
        Command(ID_WINDOW_CASCADE);
    }
    CMenuBarCtrl* Bar() const { return Main()->GetMenuBar(); }
    CMDIClientWnd* Client() const { return Main()->GetClient(); }
    static CRect ScreenRectOf(CWnd* wnd)
    {
        CRect r;
        wnd->GetWindowRect(&r);
        return r;
    }
    // The MDI client's area on the screen.
    CRect ClientArea() const
    {
        CRect r;
        Client()->GetClientRect(&r);
        Client()->ClientToScreen(&r);
        return r;
    }
    CPoint BarButton(int button) const
    {
        CRect r = Bar()->ChildButtonRect(button);
        Bar()->ClientToScreen(&r);
        return r.CenterPoint();
    }
    static CPoint OnScreen(CMDIChildWnd* child, CRect local)
    {
        local.OffsetRect(ScreenRectOf(child).TopLeft());
        return local.CenterPoint();
    }
    bool AnyPixelIs(CRect area, COLORREF color)
    {
        std::vector<COLORREF> pixels = Host().ScreenPixels(area);
        return std::find(pixels.begin(), pixels.end(), color) != pixels.end();
    }
    void NoDoubleClick() { Advance(GetDoubleClickTime() + 100); }
};

// The maximised window's icon and three buttons are drawn on the menu bar, and
// the bar's items start after the icon and end before the buttons.
TEST_F(MdiChildControls, TheMaximisedWindowShowsItsIconAndButtonsOnTheMenuBar)
{
    StartMaximised();
    ASSERT_EQ(Bar()->ChildControls(), Children()[0]->GetSafeHwnd());
    const CRect icon = Bar()->ChildIconRect();
    EXPECT_GE(Bar()->ItemClientRect(0).left, icon.right);
    for (int b = 0; b < CMenuBarCtrl::kChildButtons; ++b) {
        SCOPED_TRACE(b);
        CRect r = Bar()->ChildButtonRect(b);
        ASSERT_FALSE(r.IsRectEmpty());
        for (int i = 0; i < Bar()->BarCount(); ++i)
            EXPECT_LE(Bar()->ItemClientRect(i).right, r.left) << "item " << i;
        Bar()->ClientToScreen(&r);
        EXPECT_TRUE(AnyPixelIs(r, GetSysColor(COLOR_BTNTEXT))) << "a glyph";
        EXPECT_TRUE(AnyPixelIs(r, GetSysColor(COLOR_BTNSHADOW))) << "a raised edge";
    }
    CRect iconOnScreen = icon;
    Bar()->ClientToScreen(&iconOnScreen);
    EXPECT_TRUE(AnyPixelIs(iconOnScreen, GetSysColor(COLOR_WINDOW)));
    EXPECT_TRUE(AnyPixelIs(iconOnScreen, GetSysColor(COLOR_ACTIVECAPTION)));
    SaveScreenshot("mdi_maximised_buttons");
}

// Restore, minimise and close, clicked on the menu bar, act on the maximised
// window; the buttons go once nothing is maximised, and move to the next window
// when the maximised one closes.
TEST_F(MdiChildControls, TheMenuBarButtonsRestoreMinimiseAndCloseTheMaximisedWindow)
{
    for (int button : {CMenuBarCtrl::kChildRestore, CMenuBarCtrl::kChildMinimize, CMenuBarCtrl::kChildClose}) {
        SCOPED_TRACE(button);
        StartMaximised();
        CMDIChildWnd* front = Children()[0];
        CMDIChildWnd* back = Children()[1];
        const CPoint at = BarButton(button);
        Click(at.x, at.y);
        Pump();
        switch (button) {
        case CMenuBarCtrl::kChildRestore:
            EXPECT_FALSE(front->IsZoomedChild());
            EXPECT_FALSE(Client()->IsMaximized());
            EXPECT_FALSE(front->CaptionRect().IsRectEmpty());
            EXPECT_TRUE(ClientArea().PtInRect(ScreenRectOf(front).TopLeft())) << "the frame is inside the client";
            EXPECT_EQ(Bar()->ChildControls(), nullptr);
            break;
        case CMenuBarCtrl::kChildMinimize:
            EXPECT_TRUE(front->IsIconicChild());
            EXPECT_FALSE(Client()->IsMaximized());
            EXPECT_EQ(ScreenRectOf(front).bottom, ClientArea().bottom);
            EXPECT_EQ(Bar()->ChildControls(), nullptr);
            break;
        default:
            ASSERT_EQ(Children().size(), 1u);
            EXPECT_EQ(Main()->MDIGetActive(), back);
            EXPECT_TRUE(back->IsZoomedChild());
            EXPECT_EQ(Bar()->ChildControls(), back->GetSafeHwnd());
            break;
        }
        StopApp();
    }
}

// A press on a bar button released elsewhere does nothing; a double click on the
// icon closes the window.
TEST_F(MdiChildControls, AButtonActsOnlyWhenReleasedOnItAndTheIconClosesOnADoubleClick)
{
    StartMaximised();
    CMDIChildWnd* front = Children()[0];
    const CPoint restore = BarButton(CMenuBarCtrl::kChildRestore);
    Press(restore.x, restore.y);
    MoveMouse(restore.x - 100, restore.y + 200);
    Release(restore.x - 100, restore.y + 200);
    Pump();
    EXPECT_TRUE(front->IsZoomedChild());
    EXPECT_EQ(::GetCapture(), nullptr);

    NoDoubleClick();
    CRect icon = Bar()->ChildIconRect();
    Bar()->ClientToScreen(&icon);
    DoubleClick(icon.CenterPoint().x, icon.CenterPoint().y);
    Pump();
    ASSERT_EQ(Children().size(), 1u);
    EXPECT_NE(Children()[0], front);
}

// A restored window's minimise box makes it an icon: a captioned box of the icon
// size at the bottom of the client, the next one beside it. Arrange Icons lines
// moved icons up again, and a double click on an icon gives the window back its
// place.
TEST_F(MdiChildControls, MinimisedWindowsBecomeIconsThatArrangeAndRestore)
{
    StartCascaded();
    CMDIChildWnd* front = Children()[0];
    CMDIChildWnd* back = Children()[1];
    const CRect frontPlace = ScreenRectOf(front);
    const CRect area = ClientArea();
    const CSize icon = CMDIClientWnd::IconSize();

    CPoint box = OnScreen(front, front->MinimizeButtonRect());
    Click(box.x, box.y);
    Pump();
    ASSERT_TRUE(front->IsIconicChild());
    EXPECT_EQ(ScreenRectOf(front), CRect(area.left, area.bottom - icon.cy, area.left + icon.cx, area.bottom));
    const CPoint title = OnScreen(front, front->CaptionRect());
    EXPECT_NE(ScreenPixel(title.x, title.y), GetSysColor(COLOR_APPWORKSPACE)) << "the icon is drawn";

    NoDoubleClick();
    box = OnScreen(back, back->MinimizeButtonRect());
    Click(box.x, box.y);
    Pump();
    ASSERT_TRUE(back->IsIconicChild());
    EXPECT_EQ(ScreenRectOf(back).TopLeft(), CPoint(area.left + icon.cx, area.bottom - icon.cy));

    // Icons take no part in a cascade; moved away, Arrange Icons brings them back
    // in the order the windows were opened.
    Command(ID_WINDOW_CASCADE);
    EXPECT_EQ(ScreenRectOf(back).TopLeft(), CPoint(area.left + icon.cx, area.bottom - icon.cy));
    for (CMDIChildWnd* c : {front, back})
        c->MoveWindow(CRect(CPoint(300, 100), icon));
    Command(ID_WINDOW_ARRANGE);
    const std::vector<CMDIChildWnd*> opened = Client()->Opened();
    for (size_t i = 0; i < opened.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(ScreenRectOf(opened[i]).TopLeft(),
                  CPoint(area.left + static_cast<int>(i) * icon.cx, area.bottom - icon.cy));
    }

    SaveScreenshot("mdi_arranged_icons");
    NoDoubleClick();
    const CPoint frontIcon = OnScreen(front, front->CaptionRect());
    DoubleClick(frontIcon.x, frontIcon.y);
    Pump();
    EXPECT_FALSE(front->IsIconicChild());
    EXPECT_EQ(ScreenRectOf(front), frontPlace);
    EXPECT_EQ(Main()->MDIGetActive(), front);
}

// An icon chosen from the Window menu while another window is maximised comes
// back maximised, with its buttons on the menu bar.
TEST_F(MdiChildControls, AnIconActivatedBesideAMaximisedWindowIsMaximised)
{
    StartCascaded();
    CMDIChildWnd* front = Children()[0];
    CMDIChildWnd* back = Children()[1];
    const CPoint box = OnScreen(front, front->MinimizeButtonRect());
    Click(box.x, box.y);
    Pump();
    back->MDIActivate();
    back->MDIMaximize();
    Pump();
    ASSERT_TRUE(front->IsIconicChild());
    const std::vector<CMDIChildWnd*> opened = Client()->Opened();
    const auto index = std::find(opened.begin(), opened.end(), front) - opened.begin();
    Command(AFX_IDM_FIRST_MDICHILD + static_cast<UINT>(index));
    EXPECT_FALSE(front->IsIconicChild());
    EXPECT_TRUE(front->IsZoomedChild());
    EXPECT_FALSE(back->IsZoomedChild());
    EXPECT_EQ(Bar()->ChildControls(), front->GetSafeHwnd());
}

// Each border and corner shows its sizing pointer and drags its edges; the other
// edges stay. A drag past the opposite edge leaves the window its least size.
TEST_F(MdiChildControls, BordersShowSizingPointersAndSizeTheWindow)
{
    struct Case {
        const char* name;
        double fx, fy;  // where on the window, as fractions of its size (0 and 1: the edges)
        LPCTSTR cursor;
        bool left, top, right, bottom;
    };
    const Case cases[] = {
        {"left", 0, 0.5, IDC_SIZEWE, true, false, false, false},
        {"right", 1, 0.5, IDC_SIZEWE, false, false, true, false},
        {"top", 0.5, 0, IDC_SIZENS, false, true, false, false},
        {"bottom", 0.5, 1, IDC_SIZENS, false, false, false, true},
        {"top left", 0, 0, IDC_SIZENWSE, true, true, false, false},
        {"bottom right", 1, 1, IDC_SIZENWSE, false, false, true, true},
        {"top right", 1, 0, IDC_SIZENESW, false, true, true, false},
        {"bottom left", 0, 1, IDC_SIZENESW, true, false, false, true},
    };
    const CSize delta(-23, 17);  // away from the client's edges
    StartCascaded();
    CMDIChildWnd* child = Children()[0];
    const int frame = GetSystemMetrics(SM_CXFRAME);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        child->MoveWindow(CRect(100, 80, 500, 400));
        Pump();
        const CRect before = ScreenRectOf(child);
        const CPoint grab(c.fx == 0 ? before.left + frame / 2
                          : c.fx == 1 ? before.right - 1 - frame / 2
                                      : before.left + static_cast<int>(before.Width() * c.fx),
                          c.fy == 0 ? before.top + frame / 2
                          : c.fy == 1 ? before.bottom - 1 - frame / 2
                                      : before.top + static_cast<int>(before.Height() * c.fy));
        NoDoubleClick();
        MoveMouse(grab.x, grab.y);
        Pump();
        EXPECT_EQ(::GetCursor(), ::LoadCursor(nullptr, c.cursor));
        Press(grab.x, grab.y);
        MoveMouse(grab.x + delta.cx / 2, grab.y + delta.cy / 2);
        MoveMouse(grab.x + delta.cx, grab.y + delta.cy);
        Release(grab.x + delta.cx, grab.y + delta.cy);
        Pump();
        EXPECT_EQ(::GetCapture(), nullptr);
        CRect expected = before;
        if (c.left)
            expected.left += delta.cx;
        if (c.right)
            expected.right += delta.cx;
        if (c.top)
            expected.top += delta.cy;
        if (c.bottom)
            expected.bottom += delta.cy;
        const CRect after = ScreenRectOf(child);
        EXPECT_EQ(after, expected) << after.left << "," << after.top << "," << after.right << "," << after.bottom
                                   << " not " << expected.left << "," << expected.top << "," << expected.right << ","
                                   << expected.bottom;
    }

    // The left edge dragged beyond the right one.
    const CRect before = ScreenRectOf(child);
    const CPoint grab(before.left + frame / 2, before.CenterPoint().y);
    NoDoubleClick();
    Press(grab.x, grab.y);
    MoveMouse(before.right + 200, grab.y);
    Release(before.right + 200, grab.y);
    Pump();
    const CRect after = ScreenRectOf(child);
    EXPECT_EQ(after.right, before.right);
    EXPECT_GE(after.Width(), 4 * GetSystemMetrics(SM_CYCAPTION)) << "room for the caption's boxes";
    EXPECT_LT(after.Width(), before.Width());
}

} // namespace
