// Input routing through the host's path: clicks with activation and cursor
// messages, double clicks, capture, focus changes, key state and the wheel.
#include <gtest/gtest.h>

#include "platform/base/Time.h"
#include "platform/base/VirtualKeys.h"
#include "platform/window/MessageApi.h"
#include "platform/window/WindowApi.h"
#include "platform/window/WindowSystem.h"
#include "support/HeadlessFixture.h"
#include "support/MessageLog.h"

namespace {

// Base for the input tests. Windows of a test share this one log, so the order of messages between
// different windows can be checked. As a member of the fixture it outlives the windows a test
// keeps as locals.
class InputTest : public HeadlessTest {
protected:
    MessageLog log;
};

TEST_F(InputTest, ClickOnAChildSendsActivateCursorAndButtonMessagesInOrder)
{
    // The frame starts at 100,100 and the child at 10,10 inside it, so the child's corner is at
    // 110,110 on the screen. The click at 150,160 is therefore 40,50 in the child, as checked
    // below.
    CWnd* frame = CreateFrame(CRect(100, 100, 400, 400));
    LoggingWnd child(log, "child");
    ASSERT_TRUE(child.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(10, 10, 110, 110), frame, 1));
    RunUntilIdle();
    // Drops the messages from creating and showing the windows, which would otherwise stand before
    // the click.
    log.Clear();
    Click(150, 160);
    RunUntilIdle();
    // A click is a move, a press and a release. All three are hit-tested before the first is
    // delivered, hence the three hit tests in front. A cursor message then comes ahead of each
    // one, and the activation question comes just before the press.
    EXPECT_EQ(log.Names({WM_NCHITTEST, WM_MOUSEACTIVATE, WM_SETCURSOR, WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP}),
              (std::vector<std::string>{"child:WM_NCHITTEST", "child:WM_NCHITTEST", "child:WM_NCHITTEST",
                                        "child:WM_SETCURSOR", "child:WM_MOUSEMOVE", "child:WM_MOUSEACTIVATE",
                                        "child:WM_SETCURSOR", "child:WM_LBUTTONDOWN", "child:WM_SETCURSOR",
                                        "child:WM_LBUTTONUP"}));
    for (const LoggedMessage& e : log.Entries()) {
        if (e.message == WM_LBUTTONDOWN) {
            EXPECT_EQ(CPoint(e.lParam), CPoint(40, 50));
            EXPECT_EQ(e.wParam, static_cast<WPARAM>(MK_LBUTTON));
        }
    }
}

// Answers the activation question by refusing both activation and the press that caused it.
class EatingWnd : public LoggingWnd {
public:
    using LoggingWnd::LoggingWnd;
    int OnMouseActivate(CWnd*, UINT, UINT) override { return MA_NOACTIVATEANDEAT; }
};

TEST_F(InputTest, MouseActivateCanSwallowTheClick)
{
    CWnd* frame = CreateFrame(CRect(0, 0, 300, 300));
    EatingWnd child(log, "child");
    ASSERT_TRUE(child.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 100), frame, 1));
    Click(10, 10);
    RunUntilIdle();
    // Only the press is swallowed; the release still arrives, so a window may see a button go up
    // that it never saw go down.
    EXPECT_EQ(log.Count("child", WM_LBUTTONDOWN), 0);
    EXPECT_EQ(log.Count("child", WM_LBUTTONUP), 1);
}

TEST_F(InputTest, DoubleClicksNeedTheClassStyleTimeAndPlace)
{
    CWnd* frame = CreateFrame(CRect(0, 0, 300, 300));
    LoggingWnd withDbl(log, "dbl");
    ASSERT_TRUE(withDbl.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 100), frame, 1));
    // Registered with style 0, so this class does not ask for double clicks and gets a second
    // plain press instead.
    LPCTSTR plain = AfxRegisterWndClass(0, LoadCursor(nullptr, IDC_ARROW));
    LoggingWnd without(log, "plain");
    ASSERT_TRUE(without.Create(plain, "", WS_CHILD | WS_VISIBLE, CRect(150, 0, 250, 100), frame, 2));

    DoubleClick(10, 10);
    DoubleClick(160, 10);
    RunUntilIdle();
    EXPECT_EQ(log.Names({WM_LBUTTONDOWN, WM_LBUTTONDBLCLK}),
              (std::vector<std::string>{"dbl:WM_LBUTTONDOWN", "dbl:WM_LBUTTONDBLCLK", "plain:WM_LBUTTONDOWN",
                                        "plain:WM_LBUTTONDOWN"}));
    log.Clear();
    Click(10, 10);
    // The test clock is moved one step past the limit, so no real time has to pass. The second
    // click then counts as a first one.
    platform::AdvanceClock(GetDoubleClickTime() + 1);
    Click(10, 10);
    Click(40, 10);   // too far from the one before
    Click(41, 10);   // near: a double click
    Click(41, 10);   // the press after a double click starts over
    RunUntilIdle();
    EXPECT_EQ(log.Names({WM_LBUTTONDOWN, WM_LBUTTONDBLCLK}),
              (std::vector<std::string>{"dbl:WM_LBUTTONDOWN", "dbl:WM_LBUTTONDOWN", "dbl:WM_LBUTTONDOWN",
                                        "dbl:WM_LBUTTONDBLCLK", "dbl:WM_LBUTTONDOWN"}));
}

// Covers three stages: input while a window holds the capture, the hand-over to another window,
// and normal routing after the release.
TEST_F(InputTest, CaptureRoutesAllMouseInputToTheCapturingWindow)
{
    CWnd* frame = CreateFrame(CRect(0, 0, 300, 300));
    LoggingWnd a(log, "a"), b(log, "b");
    ASSERT_TRUE(a.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 100), frame, 1));
    ASSERT_TRUE(b.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(150, 0, 250, 100), frame, 2));
    a.SetCapture();
    EXPECT_TRUE(Host().MouseCaptured());
    log.Clear();
    MoveMouse(200, 50);        // over b
    Press(900, 700);           // outside every window
    Release(900, 700);
    RunUntilIdle();
    // While captured, a gets the move although the pointer is over b, and neither the cursor
    // message nor the activation question is sent.
    EXPECT_EQ(log.Names({WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP, WM_SETCURSOR, WM_MOUSEACTIVATE}),
              (std::vector<std::string>{"a:WM_MOUSEMOVE", "a:WM_LBUTTONDOWN", "a:WM_LBUTTONUP"}));
    ASSERT_NE(log.Last("a", WM_LBUTTONUP), nullptr);
    // The position stays relative to the capturing window even far outside it. That window starts
    // at the screen origin, so the numbers are unchanged.
    EXPECT_EQ(CPoint(log.Last("a", WM_LBUTTONUP)->lParam), CPoint(900, 700));
    // Capture moves to b: a hears that it lost it; releasing tells b.
    log.Clear();
    b.SetCapture();
    ReleaseCapture();
    // Read without running the queue: capture changes are sent directly, not posted.
    EXPECT_EQ(log.Names({WM_CAPTURECHANGED}), (std::vector<std::string>{"a:WM_CAPTURECHANGED", "b:WM_CAPTURECHANGED"}));
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_FALSE(Host().MouseCaptured());
    MoveMouse(200, 50);
    RunUntilIdle();
    // With the capture gone, the same position leads to b again.
    EXPECT_EQ(log.Count("b", WM_MOUSEMOVE), 1);
}

// Moves the focus on from inside its own kill-focus handler, which makes the focus change nested.
class RedirectingWnd : public LoggingWnd {
public:
    using LoggingWnd::LoggingWnd;
    // Null means no redirect. The window is not owned and must outlive the focus changes.
    CWnd* redirectTo = nullptr;
    void OnKillFocus(CWnd* next) override
    {
        // The base handler comes first, so that this window's part is finished before the nested
        // change starts.
        LoggingWnd::OnKillFocus(next);
        if (redirectTo)
            redirectTo->SetFocus();
    }
};

TEST_F(InputTest, ADragKeepsComingToTheWindowThatCapturedIt)
{
    CWnd* frame = CreateFrame(CRect(0, 0, 300, 300));
    struct Dragger : LoggingWnd {
        using LoggingWnd::LoggingWnd;
        std::vector<CPoint> moves;
        // Without the capture, moves outside the 50 by 50 window would go to whatever lies under
        // the pointer.
        void OnLButtonDown(UINT, CPoint) override { SetCapture(); }
        void OnMouseMove(UINT flags, CPoint p) override
        {
            // Counts only moves with the button held, so a move that merely brings the pointer to
            // the start is left out.
            if (flags & MK_LBUTTON)
                moves.push_back(p);
        }
        void OnLButtonUp(UINT, CPoint) override { ReleaseCapture(); }
    } dragger(log, "d");
    ASSERT_TRUE(dragger.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(10, 10, 60, 60), frame, 1));
    // Two steps from 5,5 to 105,-15 advance by 50,-10 each: first 55,-5, then 105,-15. Both lie
    // outside the window, and the negative values must survive the packing into the message.
    DragClient(&dragger, CPoint(5, 5), CPoint(105, -15), 2);
    EXPECT_EQ(dragger.moves, (std::vector<CPoint>{CPoint(55, -5), CPoint(105, -15)}));
    EXPECT_EQ(GetCapture(), nullptr);
}

// The focus messages are sent during SetFocus, so the log is read without running the queue.
TEST_F(InputTest, FocusChangesSendKillThenSetAndTheLastSetFocusWins)
{
    CWnd* frame = CreateFrame(CRect(0, 0, 300, 300));
    RedirectingWnd a(log, "a");
    LoggingWnd b(log, "b"), c(log, "c");
    ASSERT_TRUE(a.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), frame, 1));
    ASSERT_TRUE(b.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), frame, 2));
    ASSERT_TRUE(c.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), frame, 3));
    a.SetFocus();
    b.SetFocus();
    EXPECT_EQ(log.Names({WM_SETFOCUS, WM_KILLFOCUS}),
              (std::vector<std::string>{"a:WM_SETFOCUS", "a:WM_KILLFOCUS", "b:WM_SETFOCUS"}));
    // The set-focus message names the window that lost the focus, here a.
    EXPECT_EQ(log.Entries().back().wParam, reinterpret_cast<WPARAM>(a.m_hWnd));

    a.SetFocus();
    // Set only now, so that the focus changes above run without a redirect.
    a.redirectTo = &c;
    log.Clear();
    // This call tells a to give up the focus, and a's handler starts a complete change to c. When
    // control returns, the outer call must notice that the focus has moved on and leave b alone.
    b.SetFocus();
    // a's kill-focus handler moved the focus on to c; b never hears of it.
    EXPECT_EQ(log.Names({WM_SETFOCUS, WM_KILLFOCUS}), (std::vector<std::string>{"a:WM_KILLFOCUS", "c:WM_SETFOCUS"}));
    EXPECT_EQ(CWnd::GetFocus(), &c);
}

TEST_F(InputTest, HidingOrDestroyingTheFocusWindowMovesFocusToItsParent)
{
    CWnd* frame = CreateFrame(CRect(0, 0, 300, 300));
    LoggingWnd parent(log, "parent");
    ASSERT_TRUE(parent.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 100), frame, 1));
    auto kid = std::make_unique<LoggingWnd>(log, "kid");
    ASSERT_TRUE(kid->Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), &parent, 2));
    kid->SetFocus();
    // A hidden window cannot keep the focus, so it passes to the parent. The window is shown again
    // before it takes the focus back.
    kid->ShowWindow(SW_HIDE);
    EXPECT_EQ(CWnd::GetFocus(), &parent);
    kid->ShowWindow(SW_SHOW);
    kid->SetFocus();
    log.Clear();
    kid->DestroyWindow();
    // The focus leaves before the destroy message, so the window still exists when it is told.
    EXPECT_EQ(log.Names({WM_KILLFOCUS, WM_SETFOCUS, WM_DESTROY}),
              (std::vector<std::string>{"kid:WM_KILLFOCUS", "parent:WM_SETFOCUS", "kid:WM_DESTROY"}));
}

TEST_F(InputTest, KeysGoToTheFocusWindowAndKeyStateFollowsRetrieval)
{
    CWnd* frame = CreateFrame(CRect(0, 0, 300, 300));
    struct StateWnd : LoggingWnd {
        using LoggingWnd::LoggingWnd;
        std::vector<int> seen;
        void OnKeyDown(UINT key, UINT, UINT) override
        {
            // A held key sets the high bit, which makes the short negative. For A the result is 1
            // with Shift and 2 with Control; other keys give -1, so the modifier presses show up
            // in the list too.
            seen.push_back(key == 'A' ? (GetKeyState(VK_SHIFT) < 0) * 1 + (GetKeyState(VK_CONTROL) < 0) * 2 : -1);
        }
    } target(log, "t");
    ASSERT_TRUE(target.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), frame, 1));
    target.SetFocus();
    KeyDown(VK_SHIFT);
    KeyDown('A');
    KeyUp('A');
    KeyUp(VK_SHIFT);
    // The left Control key is pressed, yet the handler asks for the general one, so the press of
    // one side must count for both.
    KeyDown(VK_LCONTROL);
    KeyDown('A');
    KeyUp('A');
    KeyUp(VK_LCONTROL);
    // Queued but not yet handled: GetKeyState still says up, the async state knows.
    EXPECT_GE(GetKeyState(VK_SHIFT), 0);
    // Shift is already up again, in the queue as well as on the keyboard, so both functions report
    // it as released.
    EXPECT_GE(GetAsyncKeyState(VK_SHIFT), 0);
    RunUntilIdle();
    // The keys were all released before the queue ran, yet each A sees its modifier held: the
    // state advances with each message retrieved.
    EXPECT_EQ(target.seen, (std::vector<int>{-1, 1, -1, 2}));
    EXPECT_GE(GetKeyState(VK_CONTROL), 0);
    // Lock keys toggle on each press.
    PressKey(VK_CAPITAL);
    RunUntilIdle();
    // The low bit is the toggle state, which is separate from the high bit for a held key.
    EXPECT_EQ(GetKeyState(VK_CAPITAL) & 1, 1);
    PressKey(VK_CAPITAL);
    RunUntilIdle();
    EXPECT_EQ(GetKeyState(VK_CAPITAL) & 1, 0);
    // Mouse buttons.
    Press(5, 5);
    // The press is still in the queue, so only the asynchronous state can know of it; GetKeyState
    // follows after the queue has run.
    EXPECT_LT(GetAsyncKeyState(VK_LBUTTON), 0);
    RunUntilIdle();
    EXPECT_LT(GetKeyState(VK_LBUTTON), 0);
    Release(5, 5);
    RunUntilIdle();
    EXPECT_GE(GetKeyState(VK_LBUTTON), 0);
}

TEST_F(InputTest, WheelGoesToTheFocusWindowAndBubblesToParents)
{
    CWnd* frame = CreateFrame(CRect(0, 0, 300, 300));
    LoggingWnd parent(log, "parent");
    ASSERT_TRUE(parent.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 100), frame, 1));
    LoggingWnd kid(log, "kid");
    ASSERT_TRUE(kid.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), &parent, 2));
    kid.SetFocus();
    // The pointer lies outside both the child and its parent, so the focus alone explains where
    // the wheel message goes.
    MoveMouse(200, 200);
    Wheel(-120);
    RunUntilIdle();
    // The child does not handle the message, so its default handling passes it to the parent.
    EXPECT_EQ(log.Names({WM_MOUSEWHEEL}), (std::vector<std::string>{"kid:WM_MOUSEWHEEL", "parent:WM_MOUSEWHEEL"}));
    const LoggedMessage* wheel = log.Last("kid", WM_MOUSEWHEEL);
    ASSERT_NE(wheel, nullptr);
    EXPECT_EQ(GET_WHEEL_DELTA_WPARAM(wheel->wParam), -120);
    EXPECT_EQ(CPoint(wheel->lParam), CPoint(200, 200));
}

TEST_F(InputTest, DisabledWindowsDoNotTakeInput)
{
    CWnd* frame = CreateFrame(CRect(0, 0, 300, 300));
    LoggingWnd child(log, "child");
    ASSERT_TRUE(child.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 100), frame, 1));
    child.SetFocus();
    child.EnableWindow(FALSE);
    // Disabling the focus window leaves no window with the focus, unlike hiding it, which moves
    // the focus to the parent.
    EXPECT_EQ(CWnd::GetFocus(), nullptr);
    EXPECT_EQ(log.Count("child", WM_ENABLE), 1);
    // A disabled child leaves the click to its parent; a disabled top-level window
    // takes none (a modal loop runs for another window) and beeps.
    EXPECT_EQ(CWnd::WindowFromPoint(CPoint(10, 10)), frame);
    frame->EnableWindow(FALSE);
    RunUntilIdle();
    log.Clear();
    // The counter runs on through the process, so the check compares it with its value just before
    // the click.
    const int beeps = platform::BeepCount();
    Click(10, 10);
    RunUntilIdle();
    EXPECT_EQ(platform::BeepCount(), beeps + 1);
    EXPECT_EQ(log.Names({}), std::vector<std::string>{});
}

TEST_F(InputTest, CursorsComeFromTheClassOrSetCursor)
{
    CWnd* frame = CreateFrame(CRect(0, 0, 300, 300));
    LPCTSTR beam = AfxRegisterWndClass(0, LoadCursor(nullptr, IDC_IBEAM));
    CWnd edit;
    ASSERT_TRUE(edit.Create(beam, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 100), frame, 1));
    MoveMouse(10, 10);
    RunUntilIdle();
    // 32513 is the I-beam's resource number and 32512 the arrow's. The first comes from the class
    // of the child, the second from the frame under the new position.
    EXPECT_EQ(Host().CursorShape(), 32513u);
    MoveMouse(200, 200);
    RunUntilIdle();
    EXPECT_EQ(Host().CursorShape(), 32512u);
    // Loading the same stock cursor twice gives the same handle, while a number that is no stock
    // cursor gives null.
    EXPECT_EQ(LoadCursor(nullptr, IDC_SIZEWE), LoadCursor(nullptr, IDC_SIZEWE));
    EXPECT_EQ(LoadCursor(nullptr, MAKEINTRESOURCE(1)), nullptr);
    POINT p;
    // Reports the screen position of the last simulated move.
    GetCursorPos(&p);
    EXPECT_EQ(CPoint(p), CPoint(200, 200));
}

} // namespace
