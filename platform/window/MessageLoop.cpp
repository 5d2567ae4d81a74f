// The message loop calls: posting, sending, retrieval with its side effects
// (key state, mouse activation, cursor), translation and dispatch.
#include <cstdio>
#include <map>
#include <string>

#include <glib.h>

#include "platform/base/Messages.h"
#include "platform/base/Time.h"
#include "platform/base/VirtualKeys.h"
#include "platform/host/Host.h"
#include "platform/window/Dispatch.h"
#include "platform/window/FocusState.h"
#include "platform/window/KeyTranslation.h"
#include "platform/window/KeyboardState.h"
#include "platform/window/LoopState.h"
#include "platform/window/MessageApi.h"
#include "platform/window/MessageQueue.h"
#include "platform/window/Painting.h"
#include "platform/window/PointerState.h"
#include "platform/window/TimerTable.h"
#include "platform/window/WindowTree.h"

namespace platform::win {

namespace {

MSG g_lastRetrieved{};
QueuedMessage g_lastKeyDown;

// The character messages lie inside this numeric range but carry a character, not a key, in
// wParam, so they must not reach the key state.
bool IsKeyMessage(UINT m) { return m >= WM_KEYDOWN && m <= WM_SYSCHAR && m != WM_CHAR && m != WM_SYSCHAR; }
bool IsMouseMessage(UINT m) { return (m >= WM_MOUSEFIRST && m <= WM_MOUSELAST) || (m >= WM_NCMOUSEMOVE && m <= WM_NCMBUTTONDBLCLK); }

bool IsButtonDown(UINT m)
{
    switch (m) {
    case WM_LBUTTONDOWN: case WM_LBUTTONDBLCLK: case WM_RBUTTONDOWN: case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDOWN: case WM_MBUTTONDBLCLK: case WM_NCLBUTTONDOWN: case WM_NCLBUTTONDBLCLK:
    case WM_NCRBUTTONDOWN: case WM_NCRBUTTONDBLCLK: case WM_NCMBUTTONDOWN: case WM_NCMBUTTONDBLCLK:
        return true;
    default:
        return false;
    }
}

void TrackButtons(UINT m)
{
    KeyboardState& keys = KeyboardState::Get();
    // The non-client button messages run in the same order as the client ones, so one switch
    // serves both after a shift: WM_NCLBUTTONDOWN is one past WM_NCMOUSEMOVE and becomes
    // WM_LBUTTONDOWN, one past WM_MOUSEMOVE.
    const UINT client = m >= WM_NCMOUSEMOVE && m <= WM_NCMBUTTONDBLCLK ? m - WM_NCMOUSEMOVE + WM_MOUSEMOVE : m;
    switch (client) {
    case WM_LBUTTONDOWN: case WM_LBUTTONDBLCLK: keys.SetSync(VK_LBUTTON, true); break;
    case WM_LBUTTONUP: keys.SetSync(VK_LBUTTON, false); break;
    case WM_RBUTTONDOWN: case WM_RBUTTONDBLCLK: keys.SetSync(VK_RBUTTON, true); break;
    case WM_RBUTTONUP: keys.SetSync(VK_RBUTTON, false); break;
    case WM_MBUTTONDOWN: case WM_MBUTTONDBLCLK: keys.SetSync(VK_MBUTTON, true); break;
    case WM_MBUTTONUP: keys.SetSync(VK_MBUTTON, false); break;
    default: break;
    }
}

// Mouse activation before a press on a window that is not the active one: the
// answer may activate its top-level window and may swallow the press.
bool MouseActivate(const QueuedMessage& e)
{
    WindowTree& tree = WindowTree::Get();
    FocusState& focus = FocusState::Get();
    Window* w = tree.Find(e.msg.hwnd);
    Window* top = w ? TopLevelOf(w) : nullptr;
    // The comparison is with the pressed window itself, not its top-level window, so a press on a
    // child asks even when the two handles share an active top level.
    if (!w || !top || e.msg.hwnd == focus.Active())
        return true;
    const HWND topHandle = top->hwnd;
    LRESULT r = Deliver(w, WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(topHandle),
                        MAKELPARAM(static_cast<WORD>(e.hitTest), static_cast<WORD>(e.msg.message)));
    // The handler may have destroyed the top-level window, so it is looked up again by handle
    // before its style is read.
    Window* t = tree.Find(topHandle);
    if ((r == MA_ACTIVATE || r == MA_ACTIVATEANDEAT) && t && !(t->exStyle & WS_EX_NOACTIVATE))
        focus.Activate(topHandle, WA_CLICKACTIVE);
    return r != MA_ACTIVATEANDEAT && r != MA_NOACTIVATEANDEAT;
}

// Side effects of taking an input message; false when the message was swallowed.
bool Retrieved(const QueuedMessage& e)
{
    const UINT m = e.msg.message;
    if (IsKeyMessage(m)) {
        // The raw key keeps left and right apart, and setting it also sets the generic key, so a
        // left Shift shows up under both VK_LSHIFT and VK_SHIFT. wParam serves only when no raw
        // key was recorded.
        KeyboardState::Get().SetSync(e.rawKey ? e.rawKey : static_cast<UINT>(e.msg.wParam),
                                     m == WM_KEYDOWN || m == WM_SYSKEYDOWN);
        // The whole entry is kept because the MSG handed to the caller has no room for the key's
        // text; TranslateMessage picks it up from here.
        if (m == WM_KEYDOWN || m == WM_SYSKEYDOWN)
            g_lastKeyDown = e;
        return true;
    }
    if (!IsMouseMessage(m))
        return true;
    // Recorded before activation is asked about, so a press that is then swallowed still counts as
    // down and handlers that call GetKeyState see the button.
    TrackButtons(m);
    const bool captured = FocusState::Get().Capture() != nullptr;
    if (IsButtonDown(m) && !captured && !MouseActivate(e))
        return false;
    if (!captured && WindowTree::Get().Find(e.msg.hwnd))
        DeliverTo(e.msg.hwnd, WM_SETCURSOR, reinterpret_cast<WPARAM>(e.msg.hwnd),
                  MAKELPARAM(static_cast<WORD>(e.hitTest), static_cast<WORD>(m)));
    // The activation and cursor handlers can destroy the target; a mouse message for a window that
    // is gone is treated as swallowed.
    return WindowTree::Get().Find(e.msg.hwnd) != nullptr;
}

MSG Synthesized(HWND hwnd, UINT message)
{
    return MSG{hwnd, message, 0, 0, GetTickCount(), CursorPosition()};
}

// Tries the sources in their fixed order and returns the first match. When a removed input message
// is swallowed, the loop starts again from the posted messages, since the handlers that ran may
// have posted some or asked to quit. Without remove, the input side effects are left out, so
// merely looking changes neither key state nor activation.
bool PeekOnce(LPMSG msg, HWND hwnd, UINT min, UINT max, bool remove)
{
    MessageQueue& queue = MessageQueue::Get();
    for (;;) {
        if (auto p = queue.TakePosted(hwnd, min, max, remove)) {
            *msg = p->msg;
            return true;
        }
        if (auto q = queue.TakeQuit(remove)) {
            *msg = *q;
            return true;
        }
        if (auto in = queue.TakeInput(hwnd, min, max, remove)) {
            if (remove && !Retrieved(*in))
                continue;
            *msg = in->msg;
            return true;
        }
        break;
    }
    if (InRange(WM_PAINT, min, max)) {
        // WM_PAINT is never stored: it is made up anew on each call for as long as a window's
        // update region stays non-empty, whether or not remove is set.
        if (Window* w = FindWindowToPaint(hwnd)) {
            *msg = Synthesized(w->hwnd, WM_PAINT);
            return true;
        }
    }
    if (InRange(WM_TIMER, min, max)) {
        if (auto t = TimerTable::Get().Due(hwnd, remove)) {
            *msg = *t;
            msg->pt = CursorPosition();
            return true;
        }
    }
    return false;
}

// Tells a waiting loop whether retrieval could yield something. Looking for a window to paint can
// itself send WM_NCPAINT, so window procedures may run from here.
bool SomethingWaiting()
{
    if (MessageQueue::Get().HasPending())
        return true;
    auto next = TimerTable::Get().UntilNext();
    if (next && *next == 0)
        return true;
    return FindWindowToPaint(nullptr) != nullptr;
}

// With the manual clock only a scripted step can bring input. Pending timers may
// still move a waiting loop on (a delay, a repeat), but only for this long since
// the last step: a loop with nothing but timers to wait for (a tooltip's poll
// never stops) would otherwise advance the clock for ever.
constexpr DWORD kIdleTimersBudgetMs = 10000;
DWORD g_idleAdvanced = 0;
uint64_t g_idleClock = 0;

// Moves the manual clock on by timeout for a loop that waits with nothing but
// time to wait for; false once the budget since the last input is spent.
bool AdvanceIdleClock(DWORD timeout)
{
    // The clock moved since this loop last advanced it: a new wait begins.
    if (platform::ClockMilliseconds() != g_idleClock)
        g_idleAdvanced = 0;
    // With a timer due every 500 ms and no input, twenty waits add up to 10000 and the next one
    // returns false. The count is cleared then, so a later loop starts with a full budget.
    if (g_idleAdvanced >= kIdleTimersBudgetMs) {
        g_idleAdvanced = 0;
        return false;
    }
    platform::AdvanceClock(timeout);
    g_idleAdvanced += timeout;
    g_idleClock = platform::ClockMilliseconds();
    return true;
}

// Waits for the host; when no input can ever arrive the loop is ended with a
// quit rather than hanging.
void WaitForHost(DWORD limit)
{
    // The wait is cut short at the next timer, so that the caller's loop comes round in time to
    // retrieve its WM_TIMER.
    auto next = TimerTable::Get().UntilNext();
    DWORD timeout = limit;
    if (next && *next < timeout)
        timeout = static_cast<DWORD>(*next);
    // Input refills the idle budget. Otherwise the manual clock may be moved on to the next timer;
    // failing that, WM_QUIT is posted so the loop can end.
    if (GetHost().WaitEvents(timeout)) {
        g_idleAdvanced = 0;
        return;
    }
    if (timeout != INFINITE && platform::IsManualClock()) {
        if (AdvanceIdleClock(timeout))
            return;
        std::fprintf(stderr, "window layer: only timers are pending and no input can arrive; posting WM_QUIT\n");
    } else {
        std::fprintf(stderr, "window layer: waiting for input that cannot arrive; posting WM_QUIT\n");
    }
    MessageQueue::Get().PostQuit(0);
}

std::map<std::string, UINT>& RegisteredMessages()
{
    static std::map<std::string, UINT> names;
    return names;
}

} // namespace

const MSG& LastRetrieved() { return g_lastRetrieved; }

void ResetMessageLoop()
{
    g_lastRetrieved = MSG{};
    g_lastKeyDown = QueuedMessage{};
}


} // namespace platform::win

using namespace platform::win;

LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DeliverTo(hwnd, message, wParam, lParam);
}

BOOL PostMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // A null window is allowed and makes a thread message; a handle that no longer names a window
    // is refused here.
    if (hwnd && !WindowTree::Get().Find(hwnd))
        return FALSE;
    MessageQueue::Get().Post(MSG{hwnd, message, wParam, lParam, GetTickCount(), CursorPosition()});
    return TRUE;
}

void PostQuitMessage(int exitCode) { MessageQueue::Get().PostQuit(exitCode); }

BOOL PeekMessage(LPMSG msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT removeFlags)
{
    if (!msg)
        return FALSE;
    platform::GetHost().PumpEvents();
    if (PeekOnce(msg, hwnd, filterMin, filterMax, (removeFlags & PM_REMOVE) != 0)) {
        // Only a removed message counts as retrieved, so a plain look leaves GetMessagePos and
        // GetMessageTime unchanged.
        if (removeFlags & PM_REMOVE)
            g_lastRetrieved = *msg;
        return TRUE;
    }
    // Drawing is shown once no matching message is left, so a burst of paints reaches the screen
    // together instead of window by window.
    PresentDirty();
    return FALSE;
}

BOOL GetMessage(LPMSG msg, HWND hwnd, UINT filterMin, UINT filterMax)
{
    // The handle -1 asks for thread messages and names no window, so it is exempt from the lookup
    // that returns -1 for a dead filter.
    if (!msg || (hwnd && hwnd != reinterpret_cast<HWND>(-1) && !WindowTree::Get().Find(hwnd)))
        return -1;
    for (;;) {
        if (PeekMessage(msg, hwnd, filterMin, filterMax, PM_REMOVE))
            return msg->message != WM_QUIT;
        WaitForHost(INFINITE);
    }
}

BOOL WaitMessage()
{
    for (;;) {
        platform::GetHost().PumpEvents();
        if (SomethingWaiting())
            return TRUE;
        PresentDirty();
        WaitForHost(INFINITE);
    }
}

DWORD MsgWaitForMultipleObjects(DWORD count, const void*, BOOL, DWORD timeout, DWORD)
{
    if (count != 0)
        return 0xFFFFFFFF;
    platform::GetHost().PumpEvents();
    if (SomethingWaiting())
        return WAIT_OBJECT_0;
    PresentDirty();
    const uint64_t start = platform::ClockMilliseconds();
    if (platform::GetHost().WaitEvents(timeout)) {
        g_idleAdvanced = 0;
    } else if (timeout != INFINITE && platform::IsManualClock()) {
        // A loop polling with a timeout (a drag) ends like any other loop once
        // only time has passed for a while.
        const auto waited = std::min<uint64_t>(timeout, platform::ClockMilliseconds() - start);
        // The host may already have moved the clock during the wait, so only the remainder is
        // added: with a timeout of 50 and 20 already passed, 30. Capping the waited time at the
        // timeout keeps the unsigned subtraction from wrapping.
        if (!AdvanceIdleClock(static_cast<DWORD>(timeout - waited))) {
            std::fprintf(stderr, "window layer: a polling loop waits for input that cannot arrive; posting WM_QUIT\n");
            MessageQueue::Get().PostQuit(0);
        }
    }
    // Pumped again so that input which ended the wait is in the queue before the result is
    // decided.
    platform::GetHost().PumpEvents();
    return SomethingWaiting() ? WAIT_OBJECT_0 : WAIT_TIMEOUT;
}

BOOL TranslateMessage(const MSG* msg)
{
    if (!msg || (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN))
        return FALSE;
    const QueuedMessage& last = g_lastKeyDown;
    // The remembered text belongs to this message only if window, key, lParam and time all agree.
    // For any other key-down the text stays empty and the character comes from the keyboard layout
    // instead.
    const bool sameKey = last.msg.hwnd == msg->hwnd && last.msg.wParam == msg->wParam &&
                         last.msg.lParam == msg->lParam && last.msg.time == msg->time;
    std::vector<UINT> chars = CharactersOf(static_cast<UINT>(msg->wParam), sameKey ? last.text : std::string());
    const UINT charMessage = msg->message == WM_SYSKEYDOWN ? WM_SYSCHAR : WM_CHAR;
    // Posted messages are retrieved ahead of input, so these characters arrive before the next
    // key-down even if that key is already queued. They carry the key-down's time and position.
    for (UINT ch : chars)
        MessageQueue::Get().Post(MSG{msg->hwnd, charMessage, ch, msg->lParam, msg->time, msg->pt});
    return chars.empty() ? FALSE : TRUE;
}

LRESULT DispatchMessage(const MSG* msg)
{
    if (!msg)
        return 0;
    if (msg->message == WM_TIMER && msg->lParam) {
        auto proc = reinterpret_cast<TIMERPROC>(msg->lParam);
        // A timer can be killed or replaced after its message was retrieved; the callback in
        // lParam runs only if the table still holds that timer with that callback.
        if (TimerTable::Get().Matches(msg->hwnd, msg->wParam, proc))
            proc(msg->hwnd, WM_TIMER, msg->wParam, GetTickCount());
        return 0;
    }
    // Painting needs the bookkeeping around the handler: without it, a procedure that never
    // validates would be sent WM_PAINT again and again.
    if (msg->message == WM_PAINT)
        return DeliverPaint(msg->hwnd);
    return DeliverTo(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

UINT RegisterWindowMessage(LPCTSTR name)
{
    if (!name || !*name)
        return 0;
    // Names are compared without regard to case, so "Refresh" and "REFRESH" share one number.
    gchar* folded = g_utf8_casefold(name, -1);
    std::string key(folded ? folded : name);
    g_free(folded);
    auto& names = RegisteredMessages();
    auto it = names.find(key);
    if (it != names.end())
        return it->second;
    // Entries are not removed, so the count gives the next free number: the first name gets
    // 0xC000, the second 0xC001. After 16384 names the range up to 0xFFFF is full and new names
    // get 0.
    const UINT id = 0xC000 + static_cast<UINT>(names.size());
    if (id > 0xFFFF)
        return 0;
    names[key] = id;
    return id;
}

DWORD GetMessagePos()
{
    const MSG& m = LastRetrieved();
    // x goes in the low word and y in the high word, each cut to 16 bits: (-5, 10) becomes
    // 0x000AFFFB, so callers must read the halves as signed.
    return MAKELONG(static_cast<WORD>(m.pt.x), static_cast<WORD>(m.pt.y));
}

LONG GetMessageTime() { return static_cast<LONG>(LastRetrieved().time); }
