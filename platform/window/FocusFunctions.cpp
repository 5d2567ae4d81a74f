// The free functions on activation, focus, capture and the pointer.
#include "platform/base/Messages.h"
#include "platform/host/Host.h"
#include "platform/window/FocusState.h"
#include "platform/window/Input.h"
#include "platform/window/PointerState.h"
#include "platform/window/WindowApi.h"
#include "platform/window/WindowTree.h"

using platform::win::FocusState;
using platform::win::Window;
using platform::win::WindowTree;

HWND GetActiveWindow() { return FocusState::Get().Active(); }

HWND SetActiveWindow(HWND hwnd)
{
    Window* w = WindowTree::Get().Find(hwnd);
    // Activation applies to top-level windows, so a child handle activates the window that
    // contains it. An unknown handle changes nothing and returns null.
    Window* top = w ? platform::win::TopLevelOf(w) : nullptr;
    if (!top)
        return nullptr;
    HWND old = FocusState::Get().Active();
    FocusState::Get().Activate(top->hwnd, WA_ACTIVE);
    return old;
}

HWND GetForegroundWindow() { return FocusState::Get().Active(); }

// SetActiveWindow returns the previously active window, which is null when there was none. The
// second test tells that success from a failure.
BOOL SetForegroundWindow(HWND hwnd) { return SetActiveWindow(hwnd) || GetActiveWindow() == hwnd; }

HWND GetFocus() { return FocusState::Get().Focus(); }

HWND SetFocus(HWND hwnd) { return FocusState::Get().SetFocus(hwnd); }

HWND GetCapture() { return FocusState::Get().Capture(); }

HWND SetCapture(HWND hwnd) { return FocusState::Get().SetCapture(hwnd); }

BOOL ReleaseCapture() { return FocusState::Get().ReleaseCapture(); }

BOOL GetCursorPos(LPPOINT point)
{
    if (!point)
        return FALSE;
    *point = platform::win::CursorPosition();
    return TRUE;
}

BOOL SetCursorPos(int x, int y)
{
    POINT p{x, y};
    platform::GetHost().WarpPointer(p);
    // Handled like a move by the user: it stores the new position, so GetCursorPos agrees at once,
    // and queues a mouse move for the window there.
    platform::input::MouseMove(p);
    return TRUE;
}
