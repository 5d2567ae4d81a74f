// Position, size, z-order, visibility and enabled state.
#include "platform/base/Messages.h"
#include "platform/host/Host.h"
#include "platform/window/Dispatch.h"
#include "platform/window/FocusState.h"
#include "platform/window/Painting.h"
#include "platform/window/WindowLifecycle.h"
#include "platform/window/WindowStyles.h"
#include "platform/window/WindowTree.h"

namespace platform::win {

namespace {

Window* Find(HWND h) { return WindowTree::Get().Find(h); }

// The pseudo handles -1 and -2 change the topmost bit first, because LinkAt passes them on to
// LinkTop, which reads that bit to choose the slot.
void ApplyZOrder(Window* w, HWND insertAfter)
{
    const intptr_t code = reinterpret_cast<intptr_t>(insertAfter);
    if (w->IsTopLevel()) {
        if (code == -1)
            w->exStyle |= WS_EX_TOPMOST;
        else if (code == -2)
            w->exStyle &= ~WS_EX_TOPMOST;
    }
    Window* parent = w->parent;
    // Unlink comes before LinkAt, or the list would hold the window twice. It leaves w->parent as
    // it was.
    Unlink(w);
    LinkAt(parent, w, insertAfter);
}

void Repaint(Window* w, const CRect& oldRect, bool wasVisible, UINT flags, bool zChanged)
{
    const bool nowVisible = IsVisibleChain(w);
    const bool moved = !(flags & SWP_NOMOVE);
    const bool sized = !(flags & SWP_NOSIZE);
    const bool shown = (flags & SWP_SHOWWINDOW) != 0;
    const bool top = w->IsTopLevel();
    // A top-level window that only moved keeps its picture, since its surface is its own. A child
    // draws into the surface of its top-level window, so a move or a new z-order must repaint it.
    if (nowVisible && (shown || sized || (flags & SWP_FRAMECHANGED) || (!top && (moved || zChanged))))
        InvalidateAll(w, true);
    if (!top && wasVisible && (!nowVisible || moved || sized)) {
        // What the window covered and no longer does is the parent's to repaint. A child moved
        // from (0,0,100,50) to (20,0,120,50) uncovers the strip from x = 0 to 20; a hidden one
        // uncovers its whole old rectangle.
        Region uncovered(oldRect);
        if (nowVisible)
            uncovered.Subtract(w->rect);
        InvalidateUncovered(w->parent, uncovered, w);
    }
}

void TellHost(Window* w, bool movedOrSized, bool showing, bool hiding)
{
    if (!w->IsTopLevel())
        return;
    Host& host = GetHost();
    if (movedOrSized)
        host.WindowMoved(w->hwnd, w->rect);
    if (showing || hiding)
        host.WindowShown(w->hwnd, showing);
    if (IsVisibleChain(w))
        EnsureSurface(w);
}

} // namespace

namespace {

// The request with the current values filled in for what the flags keep.
WINDOWPOS Requested(const Window* w, HWND insertAfter, int x, int y, int cx, int cy, UINT flags)
{
    // With the kept values filled in, WM_WINDOWPOSCHANGING handlers see the real position and
    // size, and SetWindowPosition can build the new rectangle without looking at the flags.
    WINDOWPOS pos{w->hwnd, insertAfter, x, y, cx, cy, flags};
    if (flags & SWP_NOMOVE) {
        pos.x = w->rect.left;
        pos.y = w->rect.top;
    }
    if (flags & SWP_NOSIZE) {
        pos.cx = w->rect.Width();
        pos.cy = w->rect.Height();
    }
    return pos;
}

// Flags for what does not change, as the changed message reports them.
void SettleFlags(WINDOWPOS& pos, const CRect& oldRect, const CRect& newRect, bool wasShown)
{
    if (newRect.TopLeft() == oldRect.TopLeft())
        pos.flags |= SWP_NOMOVE;
    if (newRect.Size() == oldRect.Size())
        pos.flags |= SWP_NOSIZE;
    // Drops the request that would change nothing: SWP_SHOWWINDOW on a shown window,
    // SWP_HIDEWINDOW on a hidden one. One of the two bits is cleared either way, so showing and
    // hiding are never both true afterwards.
    if (wasShown)
        pos.flags &= ~SWP_SHOWWINDOW;
    else
        pos.flags &= ~SWP_HIDEWINDOW;
}

// Activation of a top-level window that was moved or shown, then the changed message.
void Conclude(HWND h, WINDOWPOS& pos)
{
    Window* w = Find(h);
    if (w && w->IsTopLevel() && !(pos.flags & SWP_NOACTIVATE) && IsVisibleChain(w) &&
        !(w->exStyle & WS_EX_NOACTIVATE))
        FocusState::Get().Activate(h, WA_ACTIVE);
    // Looked up again, because the window may be gone after the activation. The message points to
    // the caller's local WINDOWPOS, which is valid only until the handler returns.
    if ((w = Find(h)))
        Deliver(w, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&pos));
}

} // namespace

BOOL SetWindowPosition(HWND h, HWND insertAfter, int x, int y, int cx, int cy, UINT flags)
{
    Window* w = Find(h);
    if (!w || w->isDesktop)
        return FALSE;
    WINDOWPOS pos = Requested(w, insertAfter, x, y, cx, cy, flags);
    if (!(flags & SWP_NOSENDCHANGING)) {
        // Handlers may rewrite pos, so everything below reads pos and not the arguments. They may
        // also destroy the window, hence the new lookup.
        Deliver(w, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&pos));
        if (!(w = Find(h)))
            return FALSE;
    }
    // Taken after the message, since a handler may itself have moved or hidden the window.
    const CRect oldRect = w->rect;
    const bool wasVisible = IsVisibleChain(w);
    // Negative sizes become empty: x = 10 with cx = -5 gives left and right both 10.
    const CRect newRect(pos.x, pos.y, pos.x + std::max(0, pos.cx), pos.y + std::max(0, pos.cy));
    SettleFlags(pos, oldRect, newRect, (w->style & WS_VISIBLE) != 0);
    const bool showing = (pos.flags & SWP_SHOWWINDOW) != 0;
    const bool hiding = (pos.flags & SWP_HIDEWINDOW) != 0;
    const bool zChanged = !(pos.flags & SWP_NOZORDER);
    if (zChanged)
        ApplyZOrder(w, pos.hwndInsertAfter);
    w->rect = newRect;
    if (!(pos.flags & SWP_NOSIZE) || (pos.flags & SWP_FRAMECHANGED)) {
        RecalcClient(w);
        if (!(w = Find(h)))
            return FALSE;
    }
    // The visible bit changes before TellHost and Repaint, as both ask IsVisibleChain for the new
    // state; wasVisible keeps the old one.
    if (showing)
        w->style |= WS_VISIBLE;
    if (hiding)
        w->style &= ~WS_VISIBLE;
    TellHost(w, !(pos.flags & SWP_NOMOVE) || !(pos.flags & SWP_NOSIZE), showing, hiding);
    if (!(pos.flags & SWP_NOREDRAW))
        Repaint(w, oldRect, wasVisible, pos.flags, zChanged);
    if (hiding)
        FocusState::Get().WindowLeaving(w);
    Conclude(h, pos);
    return TRUE;
}

namespace {

// For a child, the parent's client area grown by the child's own frame. With a 400 by 300 parent
// client and insets of 4, 23, 4 and 4 the result is (-4, -23, 404, 304), so the child's client
// area covers the parent's exactly.
CRect MaximizedRect(const Window* w)
{
    if (w->IsTopLevel())
        return GetHost().WorkArea();
    CRect r = ClientRectLocal(w->parent);
    // The frame goes outside the parent's client area, as a maximized child's does.
    const CRect insets(w->client.left, w->client.top, w->rect.Width() - w->client.right,
                       w->rect.Height() - w->client.bottom);
    r.InflateRect(insets.left, insets.top, insets.right, insets.bottom);
    return r;
}

// Leaves the rectangle and WS_VISIBLE alone; IsVisibleChain counts the window as hidden through
// the minimized field. Repeating the call on a minimized window sends nothing.
BOOL Minimize(HWND h, Window* w, bool wasShown)
{
    if (!w->minimized) {
        w->minimized = true;
        w->style |= WS_MINIMIZE;
        if (w->IsTopLevel())
            GetHost().WindowShown(h, false);
        else if (wasShown)
            InvalidateUncovered(w->parent, Region(w->rect), w);
        FocusState::Get().WindowLeaving(w);
        DeliverTo(h, WM_SIZE, SIZE_MINIMIZED, 0);
    }
    return wasShown;
}

} // namespace

// Returns whether the window was visible before, not whether the call succeeded.
BOOL ShowWindowAs(HWND h, int command)
{
    Window* w = Find(h);
    if (!w || w->isDesktop)
        return FALSE;
    const bool wasShown = (w->style & WS_VISIBLE) != 0;
    if (command == SW_HIDE) {
        if (!wasShown)
            return FALSE;
        Deliver(w, WM_SHOWWINDOW, FALSE, 0);
        SetWindowPosition(h, nullptr, 0, 0, 0, 0, SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        return TRUE;
    }
    if (command == SW_MINIMIZE || command == SW_SHOWMINIMIZED || command == SW_SHOWMINNOACTIVE)
        return Minimize(h, w, wasShown);

    UINT flags = SWP_SHOWWINDOW | SWP_NOMOVE | SWP_NOSIZE;
    CRect target = w->rect;
    if (w->minimized) {
        w->minimized = false;
        w->style &= ~WS_MINIMIZE;
        flags |= SWP_FRAMECHANGED;
        // The host must be told here: WS_VISIBLE stayed set while minimized, so SettleFlags will
        // drop SWP_SHOWWINDOW and TellHost will not report a show.
        if (w->IsTopLevel() && wasShown)
            GetHost().WindowShown(h, true);
    }
    if (command == SW_MAXIMIZE) {
        // The restore rectangle is saved only on the first maximize; a second one would overwrite
        // it with the maximized rectangle.
        if (!w->maximized) {
            w->restoreRect = w->rect;
            w->maximized = true;
            w->style |= WS_MAXIMIZE;
        }
        target = MaximizedRect(w);
        flags &= ~(SWP_NOMOVE | SWP_NOSIZE);
    } else if ((command == SW_RESTORE || command == SW_SHOWNORMAL) && w->maximized) {
        // Only these two commands undo a maximize. SW_SHOW, for one, leaves the window maximized.
        w->maximized = false;
        w->style &= ~WS_MAXIMIZE;
        target = w->restoreRect;
        flags &= ~(SWP_NOMOVE | SWP_NOSIZE);
    }
    const bool noActivate = command == SW_SHOWNA || command == SW_SHOWNOACTIVATE || !w->IsTopLevel();
    if (noActivate)
        flags |= SWP_NOACTIVATE | SWP_NOZORDER;
    if (!wasShown) {
        Deliver(w, WM_SHOWWINDOW, TRUE, 0);
        if (!Find(h))
            return FALSE;
    }
    SetWindowPosition(h, HWND_TOP, target.left, target.top, target.Width(), target.Height(), flags);
    return wasShown;
}

BOOL EnableWindowAs(HWND h, BOOL enable)
{
    Window* w = Find(h);
    if (!w || w->isDesktop)
        return FALSE;
    const bool wasDisabled = (w->style & WS_DISABLED) != 0;
    // Already in the wanted state: a disabled window with enable FALSE compares true with true and
    // returns without a message.
    if (wasDisabled == !enable)
        return wasDisabled;
    if (enable) {
        w->style &= ~WS_DISABLED;
    } else {
        Deliver(w, WM_CANCELMODE, 0, 0);
        if (!(w = Find(h)))
            return wasDisabled;
        w->style |= WS_DISABLED;
        FocusState& focus = FocusState::Get();
        // A disabled window must not keep the focus, nor may a window inside it. IsDescendant does
        // not count the window itself, so that is compared separately.
        Window* f = Find(focus.Focus());
        if (f && (f == w || IsDescendant(w, f)))
            focus.SetFocus(nullptr);
        Window* c = Find(focus.Capture());
        if (c && (c == w || IsDescendant(w, c)))
            focus.ReleaseCapture();
    }
    DeliverTo(h, WM_ENABLE, enable ? TRUE : FALSE, 0);
    return wasDisabled;
}

} // namespace platform::win
