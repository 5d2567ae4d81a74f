/*
 * Holds the active window, the focus and the capture as handles, and sends the messages that go
 * with their changes. Those messages run handlers synchronously, and a handler may destroy windows
 * or change the same state again. The code therefore stores new state before or between messages,
 * then looks handles up again and compares the state before going on. SetFocus may call Activate
 * for the target's top-level window, and Activate may call SetFocus with null to take the focus
 * off the old one.
 */
#include "platform/window/FocusState.h"

#include "platform/base/Messages.h"
#include "platform/host/Host.h"
#include "platform/window/Dispatch.h"
#include "platform/window/WindowStyles.h"
#include "platform/window/WindowTree.h"

namespace platform::win {

namespace {

Window* Find(HWND h) { return WindowTree::Get().Find(h); }

// True when h is w itself or lies below it; a handle whose window is gone counts as outside.
bool Within(HWND h, const Window* w)
{
    Window* x = Find(h);
    return x && (x == w || IsDescendant(w, x));
}

// The window that becomes active when w stops being active: its owner, else the
// topmost other visible top-level window.
HWND NextActive(const Window* w)
{
    if (w->owner && !w->owner->dead && !w->owner->destroying && IsVisibleChain(w->owner))
        return w->owner->hwnd;
    for (Window* c : WindowTree::Get().Desktop()->children) {
        if (c != w && !c->destroying && IsVisibleChain(c) && !(c->exStyle & WS_EX_NOACTIVATE) &&
            !(c->exStyle & WS_EX_TOOLWINDOW))
            return c->hwnd;
    }
    return nullptr;
}

} // namespace

FocusState& FocusState::Get()
{
    static auto* state = new FocusState;   // lives until the process ends
    return *state;
}

void FocusState::Reset()
{
    m_focus = m_active = m_capture = nullptr;
    // Also stops a SetFocus that is still waiting for its WM_KILLFOCUS to return, since its change
    // number no longer matches.
    ++m_focusChange;
}

HWND FocusState::SetFocus(HWND target)
{
    Window* t = Find(target);
    // A null target is allowed and clears the focus; a desktop, unknown or half-destroyed window
    // is refused with the focus unchanged.
    if (target && (!t || t->isDesktop || t->destroying))
        return nullptr;
    const HWND old = m_focus;
    if (target == old)
        return old;
    if (t) {
        Window* top = TopLevelOf(t);
        if (top && top->hwnd != m_active) {
            Activate(top->hwnd, WA_ACTIVE);
            // Activation ran handlers: one may have destroyed the target, or already given it the
            // focus, in which case nothing is left to send.
            if (!Find(target))
                return nullptr;
            if (m_focus == target)
                return old;
        }
    }
    const unsigned change = ++m_focusChange;
    // Read again rather than taken from old, because Activate may have cleared or moved the focus.
    const HWND losing = m_focus;
    m_focus = nullptr;
    if (losing)
        DeliverTo(losing, WM_KILLFOCUS, reinterpret_cast<WPARAM>(target), 0);
    // Example: this call took number 5 and the kill-focus handler focused another window, making
    // it 6. The numbers differ, so the newer choice stays.
    if (change != m_focusChange)
        return old;
    if (!Find(target))
        return old;
    m_focus = target;
    if (target)
        DeliverTo(target, WM_SETFOCUS, reinterpret_cast<WPARAM>(losing), 0);
    return old;
}

void FocusState::Activate(HWND top, UINT how)
{
    if (top == m_active)
        return;
    const HWND old = m_active;
    // Set before any message, so handlers see the new window as active and the later m_active ==
    // top tests reveal a nested activation.
    m_active = top;
    if (Window* o = Find(old)) {
        DeliverTo(old, WM_NCACTIVATE, FALSE, 0);
        DeliverTo(old, WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, 0), reinterpret_cast<LPARAM>(top));
        // Takes the focus off the old window unless a handler already moved it out or activated
        // something else. A null target skips the activation step in SetFocus, so this does not
        // recurse.
        if (Window* still = Find(old); still && m_focus && Within(m_focus, still) && m_active == top)
            SetFocus(nullptr);
        (void)o;
    }
    Window* t = Find(top);
    if (!t || m_active != top)
        return;
    // Moves the window to the front of the desktop's children, the order that hit testing and
    // NextActive walk. t is used before the next messages, whose handlers could destroy it.
    Unlink(t);
    LinkTop(WindowTree::Get().Desktop(), t);
    GetHost().RaiseWindow(top);
    DeliverTo(top, WM_NCACTIVATE, TRUE, 0);
    DeliverTo(top, WM_ACTIVATE, MAKEWPARAM(static_cast<WORD>(how), 0), reinterpret_cast<LPARAM>(old));
}

HWND FocusState::SetCapture(HWND target)
{
    const HWND old = m_capture;
    if (target && !Find(target))
        return old;
    m_capture = target;
    GetHost().SetMouseCapture(target != nullptr);
    if (old && old != target)
        DeliverTo(old, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(target));
    return old;
}

BOOL FocusState::ReleaseCapture()
{
    const HWND old = m_capture;
    if (!old)
        return TRUE;
    // Cleared before the message, so a handler that calls ReleaseCapture again finds no capture
    // and sends nothing.
    m_capture = nullptr;
    GetHost().SetMouseCapture(false);
    DeliverTo(old, WM_CAPTURECHANGED, 0, 0);
    return TRUE;
}

void FocusState::WindowLeaving(Window* w)
{
    // Kept because the messages below may destroy the window; the handle then tells whether its
    // record can still be found.
    const HWND self = w->hwnd;
    if (m_capture && Within(m_capture, w))
        ReleaseCapture();
    if (m_focus && Within(m_focus, w)) {
        Window* parent = Find(self) ? w->parent : nullptr;
        // The focus goes to the parent if that is a visible, living child or top-level window,
        // otherwise to nobody.
        if (parent && !parent->isDesktop && !parent->destroying && IsVisibleChain(parent))
            SetFocus(parent->hwnd);
        else
            SetFocus(nullptr);
    }
    if (Find(self) && m_active && Within(m_active, w)) {
        HWND next = NextActive(w);
        Activate(next, WA_ACTIVE);
    }
}

} // namespace platform::win
