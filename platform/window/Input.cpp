/*
 * Turns raw pointer, key and text events into queued window messages. Mouse moves and buttons pass
 * through Route, which picks the capture window or runs a hit test, and QueueMouse then builds the
 * client or non-client form. Wheel and key events go to the focus window, or to the active one
 * when nothing has the focus. The pointer position and key state are updated before routing, so
 * they stay right even when the event is dropped. Hit testing is the part that calls window
 * handlers at once; the resulting input waits in the queue.
 */
#include "platform/window/Input.h"

#include <cstdlib>

#include <glib.h>

#include "platform/base/Messages.h"
#include "platform/base/SysMetrics.h"
#include "platform/base/Time.h"
#include "platform/base/VirtualKeys.h"
#include "platform/window/Dispatch.h"
#include "platform/window/FocusState.h"
#include "platform/window/HitTest.h"
#include "platform/window/KeyboardState.h"
#include "platform/window/MessageApi.h"
#include "platform/window/MessageQueue.h"
#include "platform/window/PointerState.h"
#include "platform/window/WindowApi.h"
#include "platform/window/WindowTree.h"

namespace platform::input {

namespace win = platform::win;

namespace {

POINT g_cursor{0, 0};

struct LastClick {
    HWND hwnd = nullptr;
    UINT message = 0;
    DWORD time = 0;
    POINT pt{0, 0};
};
// The last press that can still become the first half of a double click; a null hwnd means there
// is none.
LastClick g_lastClick;

LPARAM Pack(int x, int y) { return MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y)); }

UINT ButtonMessage(Button b, bool down)
{
    switch (b) {
    case Button::Left: return down ? WM_LBUTTONDOWN : WM_LBUTTONUP;
    case Button::Right: return down ? WM_RBUTTONDOWN : WM_RBUTTONUP;
    default: return down ? WM_MBUTTONDOWN : WM_MBUTTONUP;
    }
}

UINT ButtonKey(Button b)
{
    switch (b) {
    case Button::Left: return VK_LBUTTON;
    case Button::Right: return VK_RBUTTON;
    default: return VK_MBUTTON;
    }
}

bool ClassWantsDoubleClicks(const win::Window* w) { return w->cls && (w->cls->wc.style & CS_DBLCLKS); }

// A second press of the same button on the same window, soon and near enough,
// is a double click; the press after a double click starts over.
UINT DoubleClickOf(UINT downMessage, const win::Window* w, POINT screen)
{
    const DWORD now = GetTickCount();
    // The unsigned subtraction survives a wrap of the tick count: from 0xFFFFFFF0 to 0x10 is 32
    // ms. The distance limits are halves because the metrics give the full width and height around
    // the first press.
    const bool isDouble = ClassWantsDoubleClicks(w) && g_lastClick.hwnd == w->hwnd &&
                          g_lastClick.message == downMessage && now - g_lastClick.time <= GetDoubleClickTime() &&
                          std::abs(screen.x - g_lastClick.pt.x) <= GetSystemMetrics(SM_CXDOUBLECLK) / 2 &&
                          std::abs(screen.y - g_lastClick.pt.y) <= GetSystemMetrics(SM_CYDOUBLECLK) / 2;
    if (isDouble) {
        g_lastClick = LastClick{};
        // Each button's double-click message is two above its press: WM_LBUTTONDOWN 0x0201 becomes
        // WM_LBUTTONDBLCLK 0x0203.
        return downMessage + 2;
    }
    // A press that comes too late, too far away or on another window becomes the first press of a
    // new pair.
    g_lastClick = LastClick{w->hwnd, downMessage, now, screen};
    return downMessage;
}

void QueueMouse(win::Window* target, int hit, UINT clientMessage, POINT screen)
{
    win::QueuedMessage entry;
    entry.hitTest = hit;
    entry.msg.hwnd = target->hwnd;
    entry.msg.time = GetTickCount();
    entry.msg.pt = screen;
    if (hit == HTCLIENT) {
        // Client messages carry positions relative to the client area: screen (120, 90) with the
        // origin at (100, 50) gives (20, 40).
        CPoint o = win::ClientOriginOnScreen(target);
        entry.msg.message = clientMessage;
        entry.msg.wParam = win::KeyboardState::Get().MouseKeyFlags();
        entry.msg.lParam = Pack(screen.x - o.x, screen.y - o.y);
    } else {
        // Both message ranges have the same order, so shifting the base is enough: 0x0201 - 0x0200
        // + 0x00A0 gives WM_NCLBUTTONDOWN, 0x00A1. These messages keep screen coordinates and
        // carry the hit code in wParam.
        entry.msg.message = clientMessage - WM_MOUSEMOVE + WM_NCMOUSEMOVE;
        entry.msg.wParam = static_cast<WPARAM>(hit);
        entry.msg.lParam = Pack(screen.x, screen.y);
    }
    win::MessageQueue::Get().PostInput(std::move(entry));
}

// The capture window (client messages whatever the position), else the window
// under the pointer with its hit-test code.
win::Window* Route(POINT screen, int& hit)
{
    hit = HTCLIENT;
    // A capture handle whose window can no longer be found falls through to the hit test.
    if (win::Window* c = win::WindowTree::Get().Find(win::FocusState::Get().Capture()))
        return c;
    return win::HitTestScreen(screen, hit);
}

// Input to a window whose top-level window is disabled (a modal loop runs for
// another window) is dropped.
bool Blocked(const win::Window* w)
{
    const win::Window* top = win::TopLevelOf(const_cast<win::Window*>(w));
    return top && (top->style & WS_DISABLED);
}

} // namespace

void MouseMove(POINT screen)
{
    g_cursor = screen;
    int hit = HTCLIENT;
    win::Window* target = Route(screen, hit);
    if (target && !Blocked(target))
        QueueMouse(target, hit, WM_MOUSEMOVE, screen);
}

void MouseButton(Button button, bool down, POINT screen)
{
    g_cursor = screen;
    // Recorded before the early returns, so a release over no window or a blocked one does not
    // leave the button down.
    win::KeyboardState::Get().SetAsync(ButtonKey(button), down);
    int hit = HTCLIENT;
    win::Window* target = Route(screen, hit);
    if (!target)
        return;
    if (Blocked(target)) {
        // The beep comes with the press alone, so one click on a blocked window sounds once.
        if (down)
            MessageBeep(0);
        return;
    }
    UINT message = ButtonMessage(button, down);
    // Done after the blocked test, so a dropped press cannot count as the first half of a double
    // click.
    if (down)
        message = DoubleClickOf(message, target, screen);
    QueueMouse(target, hit, message, screen);
}

void MouseWheel(int delta, POINT screen, bool horizontal)
{
    g_cursor = screen;
    win::FocusState& focus = win::FocusState::Get();
    win::WindowTree& tree = win::WindowTree::Get();
    win::Window* target = tree.Find(focus.Focus());
    if (!target)
        target = tree.Find(focus.Active());
    if (!target || Blocked(target))
        return;
    win::QueuedMessage entry;
    // The high word of wParam holds the signed delta, so -120 is stored as 0xFF88. The position
    // stays in screen coordinates, unlike that of client mouse messages.
    entry.msg = MSG{target->hwnd, horizontal ? WM_MOUSEHWHEEL : WM_MOUSEWHEEL,
                    MAKEWPARAM(static_cast<WORD>(win::KeyboardState::Get().MouseKeyFlags()),
                               static_cast<WORD>(static_cast<short>(delta))),
                    Pack(screen.x, screen.y), GetTickCount(), screen};
    win::MessageQueue::Get().PostInput(std::move(entry));
}

namespace {

bool IsExtendedKey(UINT vk)
{
    return (vk >= VK_PRIOR && vk <= VK_DOWN) || vk == VK_INSERT || vk == VK_DELETE || vk == VK_DIVIDE ||
           vk == VK_NUMLOCK || vk == VK_RCONTROL || vk == VK_RMENU;
}

// Builds the flag bits of a key message: bit 0 is a repeat count of 1, bit 24 an extended key, bit
// 29 Alt held, bit 30 key down before, bit 31 release. Releasing a plain key gives 0xC0000001; a
// repeat with Alt held gives 0x60000001.
LPARAM KeyLParam(UINT vk, bool down, bool repeat, bool alt)
{
    uintptr_t v = 1;
    if (IsExtendedKey(vk))
        v |= 1u << 24;
    if (alt)
        v |= 1u << 29;
    if (repeat || !down)
        v |= 1u << 30;
    if (!down)
        v |= 1u << 31;
    return static_cast<LPARAM>(v);
}

// Messages name Shift, Ctrl and Alt without a side. The side survives in rawKey and, for right
// Ctrl and right Alt, in the extended bit.
UINT GenericKey(UINT vk)
{
    if (vk == VK_LSHIFT || vk == VK_RSHIFT)
        return VK_SHIFT;
    if (vk == VK_LCONTROL || vk == VK_RCONTROL)
        return VK_CONTROL;
    if (vk == VK_LMENU || vk == VK_RMENU)
        return VK_MENU;
    return vk;
}

} // namespace

void Key(UINT virtualKey, bool down, const char* text, bool repeat)
{
    win::KeyboardState& keys = win::KeyboardState::Get();
    keys.SetAsync(virtualKey, down);
    win::FocusState& focus = win::FocusState::Get();
    win::WindowTree& tree = win::WindowTree::Get();
    win::Window* target = tree.Find(focus.Focus());
    // Without a focus window the active window gets the key, and it arrives as a system key.
    const bool noFocus = target == nullptr;
    if (!target)
        target = tree.Find(focus.Active());
    if (!target || Blocked(target))
        return;
    const UINT vk = GenericKey(virtualKey);
    // Releasing Alt itself is still a system key.
    const bool alt = GenericKey(virtualKey) == VK_MENU || keys.AsyncDown(VK_MENU);
    // Alt+F is a system key, but Ctrl+Alt+Q is an ordinary one, because AltGr is reported as
    // Ctrl+Alt and types characters. F10 is a system key even alone.
    const bool sys = noFocus || vk == VK_F10 || (alt && !keys.AsyncDown(VK_CONTROL));
    win::QueuedMessage entry;
    entry.msg = MSG{target->hwnd, sys ? (down ? WM_SYSKEYDOWN : WM_SYSKEYUP) : (down ? WM_KEYDOWN : WM_KEYUP), vk,
                    KeyLParam(virtualKey, down, repeat, alt), GetTickCount(), g_cursor};
    entry.rawKey = virtualKey;
    // Text belongs to the press; on a release it is ignored, so a key cannot type twice.
    if (down && text)
        entry.text = text;
    win::MessageQueue::Get().PostInput(std::move(entry));
}

void KeyLost(UINT virtualKey)
{
    win::KeyboardState& keys = win::KeyboardState::Get();
    // Both states are cleared directly, because no key-up is queued that could carry the change.
    keys.SetAsync(virtualKey, false);
    keys.SetSync(virtualKey, false);
}

void Text(const char* utf8)
{
    // The whole string is checked first, so invalid UTF-8 queues nothing rather than a part of the
    // text.
    if (!utf8 || !g_utf8_validate(utf8, -1, nullptr))
        return;
    // Text needs a real focus window; unlike Key, there is no fallback to the active one.
    win::Window* target = win::WindowTree::Get().Find(win::FocusState::Get().Focus());
    if (!target || Blocked(target))
        return;
    for (const char* p = utf8; *p; p = g_utf8_next_char(p)) {
        win::QueuedMessage entry;
        // One message per code point, not per UTF-16 unit: U+1F600 arrives as a single WM_CHAR
        // with wParam 0x1F600.
        entry.msg = MSG{target->hwnd, WM_CHAR, static_cast<WPARAM>(g_utf8_get_char(p)), 1, GetTickCount(), g_cursor};
        win::MessageQueue::Get().PostInput(std::move(entry));
    }
}

} // namespace platform::input

namespace platform::win {

POINT CursorPosition() { return platform::input::g_cursor; }
// Stores the position without routing it, so no mouse move is queued; input::MouseMove does both.
void SetCursorPosition(POINT p) { platform::input::g_cursor = p; }
void ResetInput()
{
    platform::input::g_cursor = POINT{0, 0};
    platform::input::g_lastClick = platform::input::LastClick{};
}

} // namespace platform::win
