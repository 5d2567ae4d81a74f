// Window creation, geometry, relations, z-order and destruction order.
#include <gtest/gtest.h>

#include "support/HeadlessFixture.h"
#include "support/MessageLog.h"
#include "platform/base/SysMetrics.h"
#include "platform/window/MessageApi.h"
#include "platform/window/WindowApi.h"

namespace {

// Builds small window trees, changes them through CWnd methods or plain handle calls, and checks
// rectangles, relations, stacking and the messages sent. Child rectangles are given relative to
// the parent's client area, while GetWindowRect answers in screen coordinates, so many expected
// numbers are the frame's origin plus an offset. LoggingWnd objects write into the fixture's
// shared log. Tests that look at one step clear it just before that step and then filter it by
// message, so creation traffic and unrelated messages do not count.
class WindowTreeTest : public HeadlessTest {
protected:
    MessageLog log;
};

// This is a filter, not the expected order. It includes the two destruction messages so that a
// window torn down during creation would show up in the comparison.
const std::vector<UINT> kLifecycle = {WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE, WM_SIZE, WM_MOVE, WM_SHOWWINDOW,
                                      WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED, WM_DESTROY, WM_NCDESTROY};

TEST_F(WindowTreeTest, CreatingAVisibleChildSendsTheDocumentedSequence)
{
    CWnd* frame = CreateFrame(CRect(100, 100, 500, 400));
    LoggingWnd child(log, "child");
    ASSERT_TRUE(child.Create(nullptr, "c", WS_CHILD | WS_VISIBLE, CRect(10, 20, 110, 70), frame, 7));
    EXPECT_EQ(log.Names(kLifecycle),
              (std::vector<std::string>{"child:WM_NCCREATE", "child:WM_NCCALCSIZE", "child:WM_CREATE", "child:WM_SIZE",
                                        "child:WM_MOVE", "child:WM_SHOWWINDOW", "child:WM_WINDOWPOSCHANGING",
                                        "child:WM_WINDOWPOSCHANGED"}));
    // WS_VISIBLE is not set yet while WM_CREATE runs, and the size carries the client size.
    const LoggedMessage& size = log.Entries()[3];
    // The entry is picked by index from the unfiltered log, so this check makes sure that the two
    // sizes below are read from the right message.
    EXPECT_EQ(size.message, WM_SIZE);
    // The low word is the width, 110 - 10 = 100, and the high word the height, 70 - 20 = 50.
    // Without a border the client area is as large as the window.
    EXPECT_EQ(LOWORD(static_cast<uintptr_t>(size.lParam)), 100);
    EXPECT_EQ(HIWORD(static_cast<uintptr_t>(size.lParam)), 50);
    EXPECT_EQ(child.GetDlgCtrlID(), 7);
    EXPECT_EQ(frame->GetDlgItem(7), &child);
}

class FailingCreate : public CWnd {
public:
    // Returning -1 from the WM_CREATE handler refuses the window, and the Create call that started
    // it reports failure.
    int OnCreate(LPCREATESTRUCT) override { return -1; }
};

TEST_F(WindowTreeTest, CreationFailsCleanly)
{
    CWnd* frame = CreateFrame(CRect(0, 0, 200, 200));
    FailingCreate refuses;
    EXPECT_FALSE(refuses.Create(nullptr, "", WS_CHILD, CRect(0, 0, 10, 10), frame, 1));
    // The object had a handle while OnCreate ran; after the refusal it must be empty again.
    EXPECT_EQ(refuses.m_hWnd, nullptr);
    CWnd noParent;
    // WS_CHILD without a parent has nowhere to go and is refused.
    EXPECT_FALSE(noParent.CreateEx(0, nullptr, "", WS_CHILD, CRect(0, 0, 10, 10), nullptr, 1));
    CWnd unknownClass;
    EXPECT_FALSE(unknownClass.CreateEx(0, "NoSuchClass", "", WS_CHILD, CRect(0, 0, 10, 10), frame, 1));
    // None of the failed attempts may leave a window behind in the frame's child list.
    EXPECT_EQ(frame->GetWindow(GW_CHILD), nullptr);
}

TEST_F(WindowTreeTest, GeometryOfBorderedChildAndCoordinateMapping)
{
    CWnd* frame = CreateFrame(CRect(100, 50, 500, 450));
    CWnd child;
    ASSERT_TRUE(child.Create(nullptr, "", WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(10, 20, 60, 60), frame, 1));
    CRect client, window;
    child.GetClientRect(&client);
    child.GetWindowRect(&window);
    // The window is 50 by 40, and the border takes one pixel on each side, leaving 48 by 38.
    EXPECT_EQ(client, CRect(0, 0, 48, 38));
    // Frame origin (100, 50) plus child position (10, 20) gives (110, 70). The client origin
    // checked below lies one border pixel further in, at (111, 71).
    EXPECT_EQ(window, CRect(110, 70, 160, 110));
    CPoint p(0, 0);
    child.ClientToScreen(&p);
    EXPECT_EQ(p, CPoint(111, 71));
    child.ScreenToClient(&p);
    EXPECT_EQ(p, CPoint(0, 0));
    CRect r(0, 0, 5, 5);
    child.MapWindowPoints(frame, &r);
    // Mapping to the frame leaves out the frame's own origin: position 10 plus border 1 gives 11,
    // and 20 plus 1 gives 21.
    EXPECT_EQ(r, CRect(11, 21, 16, 26));
    // The arguments are position and size, not two corners: the window goes from (100 + 30, 50 +
    // 40) to 20 further right and 10 further down.
    child.MoveWindow(30, 40, 20, 10);
    child.GetWindowRect(&window);
    EXPECT_EQ(window, CRect(130, 90, 150, 100));
}

// The window rectangle for a client rectangle is what a window of those styles
// really gets around that client area (scroll bars are not counted).
TEST_F(WindowTreeTest, AdjustWindowRectMatchesTheFramesWindowsGet)
{
    struct Case {
        DWORD style;
        DWORD exStyle;
    };
    const Case cases[] = {
        {WS_POPUP, 0},
        {WS_POPUP, WS_EX_DLGMODALFRAME},
        {WS_POPUP | WS_BORDER, WS_EX_CLIENTEDGE},
        {WS_CHILD | WS_BORDER, 0},
        {WS_CHILD | WS_CAPTION, WS_EX_STATICEDGE},
        {WS_CHILD | WS_THICKFRAME | WS_VSCROLL, 0},
    };
    CWnd* frame = CreateFrame(CRect(0, 0, 600, 400));
    for (const Case& c : cases) {
        // Prints the row's styles in hex with a failure, since the loop reports the same source
        // line for each row.
        SCOPED_TRACE(testing::Message() << std::hex << c.style << " " << c.exStyle);
        CWnd wnd;
        // Each window is 200 by 150 on the outside. Pop-up rows get no parent, child rows need the
        // frame.
        ASSERT_TRUE(wnd.CreateEx(c.exStyle, nullptr, "", c.style, CRect(10, 10, 210, 160),
                                 (c.style & WS_CHILD) ? frame : nullptr, 0));
        CRect client;
        wnd.GetClientRect(&client);
        // The client area has lost the bar's width, but AdjustWindowRectEx does not add it back,
        // so it is restored by hand before the call.
        if (c.style & WS_VSCROLL)
            client.right += GetSystemMetrics(SM_CXVSCROLL);
        ASSERT_TRUE(AdjustWindowRectEx(&client, c.style, FALSE, c.exStyle));
        // Only sizes are compared: the client rectangle starts at (0, 0), so growing it by the
        // frame can move its corner to negative coordinates.
        EXPECT_EQ(client.Size(), CSize(200, 150));
    }
    CRect menu(0, 0, 100, 100);
    ASSERT_TRUE(AdjustWindowRectEx(&menu, WS_POPUP, TRUE, 0));
    // A menu adds its height above the client area, so the top moves from 0 to a negative value.
    EXPECT_EQ(menu.top, -GetSystemMetrics(SM_CYMENU));
    EXPECT_FALSE(AdjustWindowRectEx(nullptr, WS_POPUP, FALSE, 0));
}

TEST_F(WindowTreeTest, RelationsAndTopLevelParent)
{
    CWnd* frame = CreateFrame(CRect(0, 0, 300, 300));
    CWnd a, b, grandchild, popup;
    ASSERT_TRUE(a.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 50), frame, 1));
    ASSERT_TRUE(b.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 50), frame, 2));
    ASSERT_TRUE(grandchild.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 5, 5), &a, 3));
    // The window passed here is a child, not a top-level window, which is what makes the owner
    // lookup below worth checking.
    ASSERT_TRUE(popup.CreateEx(WS_EX_TOOLWINDOW, nullptr, "", WS_POPUP, CRect(0, 0, 10, 10), &a, 0));
    EXPECT_EQ(grandchild.GetParent(), &a);
    EXPECT_EQ(grandchild.GetTopLevelParent(), frame);
    EXPECT_TRUE(frame->IsChild(&grandchild));
    EXPECT_FALSE(a.IsChild(&b));
    // A pop-up's parent is its owner, the top-level window of the window given.
    EXPECT_EQ(popup.GetParent(), frame);
    // IsChild follows parents and not owners, so an owned pop-up is no child of its owner and is
    // its own top-level parent.
    EXPECT_FALSE(frame->IsChild(&popup));
    EXPECT_EQ(popup.GetTopLevelParent(), &popup);
    EXPECT_EQ(frame->GetParent(), nullptr);
    // The desktop is visible and has an object of its own.
    CWnd* desktop = CWnd::GetDesktopWindow();
    EXPECT_EQ(CWnd::FromHandle(GetDesktopWindow()), desktop);
    EXPECT_TRUE(desktop->IsWindowVisible());
    // The pop-up was created after the frame and so lies above it, although it is not visible.
    EXPECT_EQ(desktop->GetWindow(GW_CHILD), &popup);
}

TEST_F(WindowTreeTest, ZOrderWalkAndSetWindowPos)
{
    CWnd* frame = CreateFrame(CRect(0, 0, 300, 300));
    CWnd first, second, third;
    for (CWnd* w : {&first, &second, &third})
        ASSERT_TRUE(w->Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), frame, 0));
    // Each new child goes on top.
    EXPECT_EQ(frame->GetWindow(GW_CHILD), &third);
    EXPECT_EQ(first.GetWindow(GW_HWNDPREV), &second);
    EXPECT_EQ(second.GetWindow(GW_HWNDPREV), &third);
    EXPECT_EQ(third.GetWindow(GW_HWNDPREV), nullptr);
    EXPECT_EQ(third.GetWindow(GW_HWNDNEXT), &second);

    // The four zeros are ignored because of SWP_NOMOVE and SWP_NOSIZE; only the stacking changes.
    // From top to bottom it is now first, third, second.
    first.SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_EQ(frame->GetWindow(GW_CHILD), &first);
    // The window given is the one to go behind, so the order becomes third, first, second.
    first.SetWindowPos(&third, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_EQ(third.GetWindow(GW_HWNDNEXT), &first);
    // The order ends as third, second, first. GW_HWNDLAST, asked of the top sibling, then finds
    // first.
    first.SetWindowPos(&CWnd::wndBottom, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_EQ(frame->GetWindow(GW_CHILD)->GetWindow(GW_HWNDLAST), &first);
}

TEST_F(WindowTreeTest, ResizingSendsPositionMessagesThenSizeAndMove)
{
    CWnd* frame = CreateFrame(CRect(0, 0, 300, 300));
    LoggingWnd child(log, "child");
    ASSERT_TRUE(child.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 50), frame, 1));
    const std::vector<UINT> positions = {WM_WINDOWPOSCHANGING, WM_NCCALCSIZE, WM_WINDOWPOSCHANGED, WM_SIZE, WM_MOVE};
    log.Clear();
    // Position and size both change here, so all five messages are due, with the size and move
    // messages after WM_WINDOWPOSCHANGED.
    child.MoveWindow(10, 10, 80, 40);
    EXPECT_EQ(log.Names(positions),
              (std::vector<std::string>{"child:WM_WINDOWPOSCHANGING", "child:WM_NCCALCSIZE", "child:WM_WINDOWPOSCHANGED",
                                        "child:WM_SIZE", "child:WM_MOVE"}));
    // Moving only: no size message; the same place again: neither.
    log.Clear();
    // The size stays 80 by 40 and only x goes from 10 to 20.
    child.MoveWindow(20, 10, 80, 40);
    EXPECT_EQ(log.Count("child", WM_SIZE), 0);
    EXPECT_EQ(log.Count("child", WM_MOVE), 1);
    log.Clear();
    child.MoveWindow(20, 10, 80, 40);
    EXPECT_EQ(log.Count("child", WM_SIZE) + log.Count("child", WM_MOVE), 0);
    // A handler of the changing message may alter the position.
    struct Clamped : CWnd {
        // The structure is read again after the handler returns, so a changed field takes effect:
        // the requested width 100 becomes min(100, 30) = 30, while the height stays 100.
        void OnWindowPosChanging(WINDOWPOS* pos) override { pos->cx = std::min(pos->cx, 30); }
    } clamped;
    ASSERT_TRUE(clamped.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), frame, 2));
    clamped.MoveWindow(0, 0, 100, 100);
    CRect r;
    clamped.GetClientRect(&r);
    EXPECT_EQ(r, CRect(0, 0, 30, 100));
}

TEST_F(WindowTreeTest, AnObjectCanTakeOverAWindowMadeWithoutOne)
{
    CWnd* frame = CreateFrame(CRect(0, 0, 300, 300));
    HWND made = CreateWindowEx(0, nullptr, "", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, frame->m_hWnd,
                               reinterpret_cast<HMENU>(12), nullptr, nullptr);
    ASSERT_NE(made, nullptr);
    LoggingWnd taker(log, "taker");
    // The window is looked up by its id, 12, among the frame's children, and from then on its
    // messages go to this object.
    ASSERT_TRUE(taker.SubclassDlgItem(12, frame));
    EXPECT_EQ(CWnd::FromHandle(made), &taker);
    SendMessage(made, WM_USER + 3, 0, 0);
    EXPECT_EQ(log.Count("taker", WM_USER + 3), 1);
    // The object already holds this window, so attaching again is refused.
    EXPECT_FALSE(taker.Attach(made));
    // Detach hands the handle back without destroying the window.
    EXPECT_EQ(taker.Detach(), made);
    EXPECT_TRUE(IsWindow(made));
    // A live window still has an object after Detach, but the count staying at 1 below shows that
    // messages no longer reach taker.
    EXPECT_NE(CWnd::FromHandle(made), nullptr);
    SendMessage(made, WM_USER + 3, 0, 0);
    EXPECT_EQ(log.Count("taker", WM_USER + 3), 1);
}

TEST_F(WindowTreeTest, TopmostWindowsStayAboveOthers)
{
    CWnd* normal = CreateFrame(CRect(0, 0, 100, 100));
    CWnd* topmost = CreateFrame(CRect(0, 0, 50, 50), WS_POPUP | WS_VISIBLE, WS_EX_TOPMOST);
    // Created last, yet it goes only to the top of the ordinary windows: the order is topmost,
    // later, normal.
    CWnd* later = CreateFrame(CRect(0, 0, 80, 80));
    HWND top = GetTopWindow(nullptr);
    EXPECT_EQ(top, topmost->m_hWnd);
    EXPECT_EQ(GetWindow(top, GW_HWNDNEXT), later->m_hWnd);
    EXPECT_EQ(GetWindow(later->m_hWnd, GW_HWNDNEXT), normal->m_hWnd);
    // Besides moving the window, this gives it the topmost style, and it lands above the window
    // that was topmost before.
    normal->SetWindowPos(&CWnd::wndTopMost, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_TRUE(normal->GetExStyle() & WS_EX_TOPMOST);
    EXPECT_EQ(GetTopWindow(nullptr), normal->m_hWnd);
}

TEST_F(WindowTreeTest, ShowHideAndVisibilityFollowAncestors)
{
    CWnd* frame = CreateFrame(CRect(0, 0, 300, 300));
    LoggingWnd child(log, "child");
    ASSERT_TRUE(child.Create(nullptr, "", WS_CHILD, CRect(0, 0, 10, 10), frame, 1));
    EXPECT_FALSE(child.IsWindowVisible());
    log.Clear();
    // The result is the visibility before the call: FALSE the first time, TRUE the second. The
    // second call changes nothing, so only one WM_SHOWWINDOW is logged.
    EXPECT_FALSE(child.ShowWindow(SW_SHOW));
    EXPECT_TRUE(child.ShowWindow(SW_SHOW));
    EXPECT_EQ(log.Count("child", WM_SHOWWINDOW), 1);
    frame->ShowWindow(SW_HIDE);
    EXPECT_FALSE(child.IsWindowVisible());
    // Hiding the frame leaves the child's own style bit set; IsWindowVisible also looks at the
    // ancestors. Showing the frame is therefore enough to bring the child back.
    EXPECT_TRUE(child.GetStyle() & WS_VISIBLE);
    frame->ShowWindow(SW_SHOW);
    EXPECT_TRUE(child.IsWindowVisible());
}

TEST_F(WindowTreeTest, DestroySendsDestroyTopDownAndNcDestroyBottomUp)
{
    CWnd* frame = CreateFrame(CRect(0, 0, 300, 300));
    auto parent = std::make_unique<LoggingWnd>(log, "parent");
    LoggingWnd kid(log, "kid");
    ASSERT_TRUE(parent->Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 100), frame, 1));
    ASSERT_TRUE(kid.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), parent.get(), 2));
    log.Clear();
    // Saved beforehand because the object's own handle is cleared when its window dies with the
    // parent.
    HWND kidHandle = kid.m_hWnd;
    EXPECT_TRUE(parent->DestroyWindow());
    // The parent hears WM_DESTROY while its child still exists, and gets WM_NCDESTROY only after
    // the child is completely gone.
    EXPECT_EQ(log.Names({WM_DESTROY, WM_NCDESTROY}),
              (std::vector<std::string>{"parent:WM_DESTROY", "kid:WM_DESTROY", "kid:WM_NCDESTROY", "parent:WM_NCDESTROY"}));
    EXPECT_EQ(kid.m_hWnd, nullptr);
    EXPECT_FALSE(IsWindow(kidHandle));
    // The object is still there but has no window any more, so a second call has nothing to
    // destroy.
    EXPECT_FALSE(parent->DestroyWindow());
}

TEST_F(WindowTreeTest, WindowTextAndStyles)
{
    CWnd* frame = CreateFrame(CRect(0, 0, 300, 300));
    CString text;
    frame->GetWindowText(text);
    EXPECT_EQ(text, CString("frame"));
    frame->SetWindowText("Zorvel – grid");
    frame->GetWindowText(text);
    EXPECT_EQ(text, CString("Zorvel – grid"));
    char small[4];
    // The size 4 includes the terminating zero, so three characters are copied, and the result
    // counts them without it.
    EXPECT_EQ(frame->GetWindowText(small, 4), 3);
    EXPECT_STREQ(small, "Zor");
    // The result tells whether the style changed, so setting the same bit again below gives FALSE.
    EXPECT_TRUE(frame->ModifyStyle(0, WS_CLIPCHILDREN));
    EXPECT_TRUE(frame->GetStyle() & WS_CLIPCHILDREN);
    EXPECT_FALSE(frame->ModifyStyle(0, WS_CLIPCHILDREN));
}

TEST_F(WindowTreeTest, RegisteringAClassTwiceIsNotAnError)
{
    WNDCLASS wc{};
    wc.style = CS_SAVEBITS | CS_DBLCLKS;
    wc.lpfnWndProc = DefWindowProc;
    wc.lpszClassName = "HintLikeClass";
    ATOM first = RegisterClass(&wc);
    EXPECT_NE(first, 0);
    // Changed between the two registrations so that the lookup below can tell which one was kept:
    // the first, with its original style.
    wc.style = 0;
    EXPECT_EQ(RegisterClass(&wc), first);
    EXPECT_TRUE(AfxRegisterClass(&wc));
    WNDCLASS got{};
    // The name is given in lower case on purpose: class names are compared without regard to case.
    ASSERT_TRUE(GetClassInfo(nullptr, "hintlikeclass", &got));
    EXPECT_EQ(got.style, static_cast<UINT>(CS_SAVEBITS | CS_DBLCLKS));
    wc.lpszClassName = "";
    EXPECT_EQ(RegisterClass(&wc), 0);
}

TEST_F(WindowTreeTest, CallsOnDeadOrNullHandlesFail)
{
    CWnd* frame = CreateFrame(CRect(0, 0, 100, 100));
    // Kept before the window is destroyed, so that the calls below use a handle that was once
    // valid.
    HWND dead = frame->m_hWnd;
    frame->DestroyWindow();
    RECT r{1, 2, 3, 4};
    EXPECT_FALSE(GetClientRect(dead, &r));
    EXPECT_FALSE(ShowWindow(dead, SW_SHOW));
    EXPECT_FALSE(MoveWindow(dead, 0, 0, 1, 1, TRUE));
    EXPECT_FALSE(InvalidateRect(dead, nullptr, TRUE));
    EXPECT_EQ(SendMessage(dead, WM_USER, 1, 2), 0);
    EXPECT_FALSE(PostMessage(dead, WM_USER, 1, 2));
    EXPECT_EQ(GetDC(dead), nullptr);
    // SetFocus returns the window that had the focus before; null here also stands for failure.
    EXPECT_EQ(SetFocus(dead), nullptr);
    EXPECT_EQ(GetParent(nullptr), nullptr);
    EXPECT_FALSE(GetWindowRect(nullptr, &r));
    EXPECT_EQ(CWnd::FromHandle(dead), nullptr);
    // Absurd sizes are refused or clamped, never a crash.
    CWnd* huge = CreateFrame(CRect(0, 0, 100, 100));
    // The negative height ends up as 0. The invalidation and idle run that follow check that
    // painting copes with such a size.
    huge->MoveWindow(0, 0, 1 << 30, -5);
    huge->GetWindowRect(&r);
    EXPECT_EQ(CRect(r).Height(), 0);
    huge->Invalidate();
    RunUntilIdle();
    CWnd child;
    // Negative sizes do not make creation fail, and the child is needed for the SetParent call
    // below.
    EXPECT_TRUE(child.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, -10, -10), huge, 1));
    EXPECT_EQ(SetParent(huge->m_hWnd, child.m_hWnd), nullptr);   // a window cannot go under its own child
}

} // namespace
