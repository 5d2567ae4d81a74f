// ToolTipControl: the behaviour of the tooltip class: a topmost pop-up that never
// takes activation or the mouse, showing one text near the pointer; its maximum
// width and its three delays (initial, reshow, auto-pop). ToolTipWndProc is the
// class's window procedure. When and what it shows is decided by the tooltip
// machinery (ToolTipManager).
#pragma once

#include <string>

#include "platform/base/Geometry.h"
#include "platform/window/WindowTypes.h"

struct HFONT__;
typedef HFONT__* HFONT;

namespace platform::ctl {

LRESULT ToolTipWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

class ToolTipControl {
public:
    explicit ToolTipControl(HWND hwnd);

    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);

    // Shows text with its top-left corner near screen point, kept on the screen.
    void ShowAt(POINT screen, const std::string& text);
    void Hide();
    bool Shown() const { return m_shown; }
    bool Active() const { return m_active; }
    UINT Delay(int which) const;
    const std::string& Text() const { return m_text; }

private:
    CSize Measure() const;
    void Paint();

    HWND m_hwnd;
    std::string m_text;
    HFONT m_font = nullptr;
    int m_maxWidth = -1;
    int m_initial = -1;   // -1: the platform's default
    int m_reshow = -1;
    int m_autoPop = -1;
    bool m_active = true;
    bool m_shown = false;
};

} // namespace platform::ctl
