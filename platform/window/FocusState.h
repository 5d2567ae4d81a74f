// FocusState: the active top-level window, the keyboard focus and the mouse
// capture, with the platform's message order for their changes.
#pragma once

#include "platform/window/WindowRecord.h"

namespace platform::win {

class FocusState {
public:
    static FocusState& Get();

    HWND Focus() const { return m_focus; }
    HWND Active() const { return m_active; }
    HWND Capture() const { return m_capture; }

    // Kill-focus to the old window, then set-focus to the new one. A SetFocus made
    // inside either handler wins; the outer change then stops (no stale set-focus).
    HWND SetFocus(HWND target);
    // Deactivates the old top-level window and activates top (null: none).
    void Activate(HWND top, UINT how);
    HWND SetCapture(HWND target);
    BOOL ReleaseCapture();
    // A window is going away or hiding: move focus, activation and capture off it
    // and off its descendants.
    void WindowLeaving(Window* w);
    void Reset();

private:
    HWND m_focus = nullptr;
    HWND m_active = nullptr;
    HWND m_capture = nullptr;
    unsigned m_focusChange = 0;
};

} // namespace platform::win
