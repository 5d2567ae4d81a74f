// The message queue: posting and peeking with filters, retrieval priority, quit
// in nested loops, translation of keys to characters, registered messages, and a
// local PeekMessage loop inside a handler.
#include <gtest/gtest.h>

#include "platform/base/Time.h"
#include "platform/base/VirtualKeys.h"
#include "platform/window/MessageApi.h"
#include "platform/window/WindowApi.h"
#include "support/HeadlessFixture.h"
#include "support/MessageLog.h"

namespace {

// Puts messages into the queue by posting, simulated input, timers and invalidation, and checks
// what comes out, in which order and with which return value. Some tests pull messages by hand
// with PeekMessage or GetMessage; others let RunUntilIdle or a modal loop dispatch them and then
// read the log that LoggingWnd fills. The log also records set-up traffic, so tests that compare
// whole sequences clear it just before the part under test. Script supplies a step that takes
// place while a loop is already running.
class MessageQueueTest : public HeadlessTest {
protected:
    MessageLog log;
};

TEST_F(MessageQueueTest, PeekHonoursRemoveFlagAndFilters)
{
    CWnd* a = CreateFrame(CRect(0, 0, 50, 50));
    CWnd* b = CreateFrame(CRect(60, 0, 110, 50));
    PostMessage(a->m_hWnd, WM_USER + 1, 1, 0);
    PostMessage(b->m_hWnd, WM_USER + 2, 2, 0);
    PostMessage(nullptr, WM_USER + 3, 3, 0);
    MSG msg;
    // PM_NOREMOVE has to leave the message for a in the queue, because the range filter further
    // down still fetches it with wParam 1.
    ASSERT_TRUE(PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE));
    EXPECT_EQ(msg.message, WM_USER + 1u);
    ASSERT_TRUE(PeekMessage(&msg, b->m_hWnd, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, WM_USER + 2u);
    // A window handle of -1 selects only messages posted without a window, so this passes over the
    // message for a that is still ahead in the queue.
    ASSERT_TRUE(PeekMessage(&msg, reinterpret_cast<HWND>(-1), 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, WM_USER + 3u);
    EXPECT_EQ(msg.hwnd, nullptr);
    // A filter that matches nothing must also leave the waiting message for a untouched.
    EXPECT_FALSE(PeekMessage(&msg, nullptr, WM_USER + 5, WM_USER + 9, PM_REMOVE));
    ASSERT_TRUE(PeekMessage(&msg, nullptr, WM_USER, WM_USER + 1, PM_REMOVE));
    EXPECT_EQ(msg.wParam, 1u);
    // All three posts have been removed once, and no paint of the new frames may be left over
    // either.
    EXPECT_FALSE(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));
}

TEST_F(MessageQueueTest, PostedBeforeInputBeforePaintBeforeTimer)
{
    CWnd* frame = CreateFrame(CRect(0, 0, 100, 100));
    frame->SetTimer(1, 10, nullptr);
    // The timer is due after 10, so it is ready before anything else is queued. The four sources
    // are set off in exactly the reverse of the order expected below.
    platform::AdvanceClock(20);
    frame->Invalidate(FALSE);
    KeyDown('A');
    PostMessage(frame->m_hWnd, WM_USER, 0, 0);
    std::vector<UINT> order;
    MSG msg;
    while (order.size() < 4 && PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
        order.push_back(msg.message);
        // Nothing is dispatched here, so the test validates by hand. WM_PAINT stands for an
        // invalid area, and while that remains it could be reported again ahead of the timer.
        if (msg.message == WM_PAINT)
            frame->ValidateRect(nullptr);
    }
    EXPECT_EQ(order, (std::vector<UINT>{WM_USER, WM_KEYDOWN, WM_PAINT, WM_TIMER}));
}

TEST_F(MessageQueueTest, QuitEndsNestedLoopsFromInsideOut)
{
    // The inner modal loop sees WM_QUIT, re-posts it and returns; the outer one
    // then sees it as well.
    CWnd* frame = CreateFrame(CRect(0, 0, 100, 100));
    Script([] { PostQuitMessage(7); });
    // -1 marks a loop ended by WM_QUIT; EndModalLoop would have returned its own value. The exit
    // code 7 has to survive the re-post.
    EXPECT_EQ(frame->RunModalLoop(), -1);
    MSG msg;
    EXPECT_EQ(GetMessage(&msg, nullptr, 0, 0), FALSE);
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_QUIT));
    EXPECT_EQ(msg.wParam, 7u);
}

class ModalOwner : public CWnd {
public:
    // Runs only if the modal loop itself dispatches timer messages, since no other loop is active
    // in the test.
    void OnTimer(UINT_PTR) override { EndModalLoop(42); }
};

TEST_F(MessageQueueTest, ModalLoopEndsWithItsResult)
{
    ModalOwner owner;
    ASSERT_TRUE(owner.CreateEx(0, nullptr, "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 50, 50), nullptr, 0));
    owner.SetTimer(3, 100, nullptr);
    // Moves the clock by the timer's whole interval, so that it falls due inside the modal loop.
    Script([] { platform::AdvanceClock(100); });
    EXPECT_EQ(owner.RunModalLoop(), 42);
}

TEST_F(MessageQueueTest, TranslateMessagePostsCharactersAfterTheirKey)
{
    struct Case {
        UINT vk;
        std::vector<UINT> modifiers;
        const char* text;
        UINT expected;   // 0: no character
    };
    // Text passed with a key replaces the key's own letter: C3 A9 is UTF-8 for (3 << 6) | 0x29 =
    // 0xE9. Ctrl+C gives 0x43 & 0x1F = 0x03.
    const Case cases[] = {
        {VK_RETURN, {}, nullptr, 0x0D},        {VK_ESCAPE, {}, nullptr, 0x1B},
        {VK_TAB, {}, nullptr, 0x09},           {VK_BACK, {}, nullptr, 0x08},
        {'A', {}, nullptr, 'a'},               {'A', {VK_SHIFT}, nullptr, 'A'},
        {'1', {VK_SHIFT}, nullptr, '!'},       {VK_OEM_PERIOD, {}, nullptr, '.'},
        {'C', {VK_CONTROL}, nullptr, 0x03},    {VK_RETURN, {VK_CONTROL}, nullptr, 0x0A},
        {'E', {}, "\xC3\xA9", 0xE9},           {VK_LEFT, {}, nullptr, 0},
        {VK_F2, {}, nullptr, 0},
    };
    CWnd* frame = CreateFrame(CRect(0, 0, 100, 100));
    LoggingWnd target(log, "t");
    ASSERT_TRUE(target.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), frame, 1));
    target.SetFocus();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "vk " << c.vk << " text " << (c.text ? c.text : "-"));
        for (UINT m : c.modifiers)
            KeyDown(m);
        // Handles the modifiers' key-downs first, so that clearing the log removes them.
        RunUntilIdle();
        log.Clear();
        KeyDown(c.vk, c.text);
        KeyUp(c.vk);
        for (UINT m : c.modifiers)
            KeyUp(m);
        RunUntilIdle();
        std::vector<std::string> expected{"down", "up"};
        // The key-up is already queued when the key-down is translated, so the character has to
        // overtake it. For a plain A the result is down, char 97, up.
        if (c.expected)
            expected.insert(expected.begin() + 1, "char " + std::to_string(c.expected));
        std::vector<std::string> got;
        // The modifiers' key-ups are in the log as well; comparing wParam with the tested key
        // leaves them out.
        for (const LoggedMessage& e : log.Entries()) {
            if (e.message == WM_CHAR)
                got.push_back("char " + std::to_string(e.wParam));
            else if ((e.message == WM_KEYDOWN || e.message == WM_KEYUP) && e.wParam == c.vk)
                got.push_back(e.message == WM_KEYDOWN ? "down" : "up");
        }
        EXPECT_EQ(got, expected);
    }
}

TEST_F(MessageQueueTest, AltKeysBecomeSystemKeys)
{
    CWnd* frame = CreateFrame(CRect(0, 0, 100, 100));
    LoggingWnd target(log, "t");
    ASSERT_TRUE(target.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), frame, 1));
    target.SetFocus();
    KeyDown(VK_MENU);
    KeyDown('X');
    KeyUp('X');
    KeyUp(VK_MENU);
    RunUntilIdle();
    // The entries are Alt down, X down, its character, X up and Alt up. The plain key messages are
    // in the filter so that a stray one breaks the match.
    EXPECT_EQ(log.Names({WM_SYSKEYDOWN, WM_SYSCHAR, WM_SYSKEYUP, WM_KEYDOWN, WM_KEYUP}),
              (std::vector<std::string>{"t:WM_SYSKEYDOWN", "t:WM_SYSKEYDOWN", "t:WM_SYSCHAR", "t:WM_SYSKEYUP",
                                        "t:WM_SYSKEYUP"}));
}

TEST_F(MessageQueueTest, RegisteredMessagesAreStablePerName)
{
    UINT find = RegisterWindowMessage("commdlg_FindReplace");
    // Registered messages start at 0xC000, clear of the numbers built on WM_USER. Names compare
    // without regard to case, and 0 reports failure.
    EXPECT_GE(find, 0xC000u);
    EXPECT_EQ(RegisterWindowMessage("COMMDLG_FINDREPLACE"), find);
    EXPECT_NE(RegisterWindowMessage("another"), find);
    EXPECT_EQ(RegisterWindowMessage(""), 0u);
    EXPECT_EQ(RegisterWindowMessage(nullptr), 0u);
}

// A handler that runs a local loop like the grid's drag loop: look at each
// message without removing it, stop at a mouse move or button-up (left queued),
// dispatch everything else, and wait briefly for input between passes.
class DragLoopWnd : public LoggingWnd {
public:
    using LoggingWnd::LoggingWnd;
    std::vector<UINT> stoppedAt;
    void OnLButtonDown(UINT, CPoint) override
    {
        SetCapture();
        PostMessage(WM_USER + 5);
        Invalidate(FALSE);
        MSG msg;
        // The pass limit makes the test fail on an empty stoppedAt, not hang, if no mouse message
        // arrives.
        for (int pass = 0; pass < 50; ++pass) {
            while (PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE)) {
                if (msg.message == WM_MOUSEMOVE || msg.message == WM_LBUTTONUP) {
                    stoppedAt.push_back(msg.message);
                    return;
                }
                // Takes off the message just looked at; without this the next peek would find it
                // again.
                PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE);
                TranslateMessage(&msg);
                DispatchMessage(&msg);
            }
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
        }
    }
    void OnLButtonUp(UINT, CPoint) override { ReleaseCapture(); }
};

TEST_F(MessageQueueTest, LocalPeekLoopInsideAHandler)
{
    CWnd* frame = CreateFrame(CRect(0, 0, 200, 200));
    DragLoopWnd area(log, "area");
    ASSERT_TRUE(area.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 100), frame, 1));
    RunUntilIdle();
    log.Clear();
    Press(10, 10);
    // The pointer leaves the window while the loop waits; capture keeps it coming.
    Script([this] { MoveMouse(300, 300); });
    RunUntilIdle();
    Release(300, 300);
    RunUntilIdle();
    // The posted message and the paint were handled inside the loop; the move that
    // ended it stayed queued and reached the window through the outer loop.
    EXPECT_EQ(area.stoppedAt, (std::vector<UINT>{WM_MOUSEMOVE}));
    // The first move comes from Press bringing the pointer to (10, 10), before the handler starts.
    // 0x0405 is WM_USER + 5, which the log prints as a number.
    EXPECT_EQ(log.Names({WM_LBUTTONDOWN, WM_USER + 5, WM_PAINT, WM_MOUSEMOVE, WM_LBUTTONUP}),
              (std::vector<std::string>{"area:WM_MOUSEMOVE", "area:WM_LBUTTONDOWN", "area:0x0405", "area:WM_PAINT",
                                        "area:WM_MOUSEMOVE", "area:WM_LBUTTONUP"}));
    LPARAM lastMove = 0;
    for (const LoggedMessage& e : log.Entries())
        if (e.message == WM_MOUSEMOVE)
            lastMove = e.lParam;
    EXPECT_EQ(GET_X_LPARAM(lastMove), 300);
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(MessageQueueTest, GetMessageWithoutPossibleInputQuitsInsteadOfHanging)
{
    MSG msg;
    // With no window, timer or script, nothing could ever arrive, so the call returns as it does
    // for WM_QUIT. An invalid window handle gives -1 instead, which is not FALSE.
    EXPECT_EQ(GetMessage(&msg, nullptr, 0, 0), FALSE);
    EXPECT_EQ(GetMessage(&msg, reinterpret_cast<HWND>(0x1234), 0, 0), -1);
}

} // namespace
