// Document windows inside the MDI client as a user handles them: what a closed
// or hidden window leaves on the screen and which window takes over.
#include <gtest/gtest.h>

#include <algorithm>

#include "TestAppFixture.h"
#include "platform/base/SysColors.h"
#include "platform/base/VirtualKeys.h"
#include "platform/framework/CMDIClientWnd.h"
#include "platform/window/MessageApi.h"
#include "platform/window/WindowApi.h"

namespace {

class MdiWindows : public AppTest {
protected:
    // Two cascaded document windows; the front one is active.
    void StartCascaded()
    {
        StartApp();
        Command(ID_FILE_NEW);
        Command(ID_WINDOW_CASCADE);
        ASSERT_EQ(Children().size(), 2u);
    }
    static CRect ScreenRectOf(CWnd* wnd)
    {
        CRect r;
        wnd->GetWindowRect(&r);
        return r;
    }
    // A rectangle in window coordinates of child, on the screen.
    static CRect OnScreen(CMDIChildWnd* child, CRect local)
    {
        local.OffsetRect(ScreenRectOf(child).TopLeft());
        return local;
    }
};

// Closing the front window by its close box, or hiding it, repaints everything it
// covered (the window behind, the view inside it and the empty client) and
// activates the window behind, all before the loop is idle again.
TEST_F(MdiWindows, AClosedOrHiddenWindowLeavesNothingAndTheNextOneIsActive)
{
    for (bool hide : {false, true}) {
        SCOPED_TRACE(hide ? "hidden" : "closed by its close box");
        StartCascaded();
        CMDIChildWnd* front = Children()[0];
        CMDIChildWnd* back = Children()[1];
        const CRect frontRect = ScreenRectOf(front);
        const CRect backRect = ScreenRectOf(back);
        const CPoint frontCaption = OnScreen(front, front->CaptionRect()).CenterPoint();
        ASSERT_EQ(ScreenPixel(frontCaption.x, frontCaption.y), GetSysColor(COLOR_ACTIVECAPTION));
        if (hide) {
            front->ShowWindow(SW_HIDE);
        } else {
            const CPoint close = OnScreen(front, front->CloseButtonRect()).CenterPoint();
            Click(close.x, close.y);
        }
        Pump();
        ASSERT_EQ(Children().size(), hide ? 2u : 1u);
        EXPECT_EQ(Main()->MDIGetActive(), back);
        EXPECT_EQ(::GetFocus(), back->GetActiveView()->GetSafeHwnd()) << "the next window's view has the keyboard";
        EXPECT_EQ(WindowText(Main()), "Zorvel - Zorvel1");
        // The window behind shows its caption active and its view where the front
        // window's caption was; the client's background where only the front was.
        const CPoint backCaption = OnScreen(back, back->CaptionRect()).CenterPoint();
        EXPECT_EQ(ScreenPixel(backCaption.x, backCaption.y), GetSysColor(COLOR_ACTIVECAPTION));
        EXPECT_EQ(ScreenPixel(frontCaption.x, frontCaption.y), RGB(255, 255, 255));
        ASSERT_GT(frontRect.right, backRect.right);
        EXPECT_EQ(ScreenPixel(frontRect.right - 3, frontRect.bottom - 3), GetSysColor(COLOR_APPWORKSPACE));
        StopApp();
    }
}

} // namespace

namespace {

// Hiding the tool bar and the status bar grows the MDI client over their place:
// its sunken edge is drawn again there, whole, with nothing of the bars left in
// it, although the maximised document window's frame lies over the edge.
TEST_F(MdiWindows, HiddenBarsLeaveNothingInTheEdgeOfTheGrownClient)
{
    StartApp();
    ASSERT_TRUE(Children()[0]->IsZoomedChild());
    Command(ID_VIEW_TOOLBAR);
    Command(ID_VIEW_STATUS_BAR);
    const CRect client = ScreenRectOf(Main()->GetClient());
    auto row = [&](int y) { return Host().ScreenPixels(CRect(client.left + 2, y, client.right - 2, y + 1)); };
    auto uniform = [](const std::vector<COLORREF>& pixels) {
        return !pixels.empty() && std::count(pixels.begin(), pixels.end(), pixels[0]) == std::ssize(pixels);
    };
    for (int y : {client.top, client.top + 1, client.bottom - 2, client.bottom - 1}) {
        SCOPED_TRACE(y - client.top);
        EXPECT_TRUE(uniform(row(y)));
    }
    EXPECT_EQ(row(client.bottom - 1)[0], GetSysColor(COLOR_BTNHIGHLIGHT));
    EXPECT_EQ(row(client.bottom - 2)[0], GetSysColor(COLOR_BTNFACE));
}

} // namespace

namespace {

// A press and a release on a document window's caption that arrive together
// end the move with the release: the window stays where it is and no longer
// follows the pointer. Press, moves and release queued together move it once.
TEST_F(MdiWindows, AReleaseAlwaysEndsACaptionMove)
{
    StartCascaded();
    CMDIChildWnd* child = Children()[0];
    const CRect before = ScreenRectOf(child);
    const CPoint grab = OnScreen(child, child->CaptionRect()).CenterPoint();
    Click(grab.x, grab.y);
    Pump();
    MoveMouse(grab.x + 40, grab.y + 25);
    Pump();
    EXPECT_EQ(ScreenRectOf(child), before) << "the window follows the pointer after the click";
    EXPECT_EQ(::GetCapture(), nullptr);
    MSG msg;
    ASSERT_FALSE(::PeekMessage(&msg, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE)) << "the move loop waited in vain";

    Advance(GetDoubleClickTime() + 100);   // no double click
    Press(grab.x, grab.y);
    MoveMouse(grab.x + 10, grab.y + 5);
    MoveMouse(grab.x + 30, grab.y + 20);
    Release(grab.x + 30, grab.y + 20);
    MoveMouse(grab.x + 90, grab.y + 90);
    Pump();
    EXPECT_EQ(ScreenRectOf(child).TopLeft(), before.TopLeft() + CPoint(30, 20));
    EXPECT_EQ(::GetCapture(), nullptr);
    EXPECT_FALSE(::PeekMessage(&msg, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE)) << "the move loop waited in vain";
}

} // namespace
