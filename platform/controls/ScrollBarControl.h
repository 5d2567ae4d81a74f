// ScrollBarControl: the behaviour of the platform's scroll-bar class ("SCROLLBAR"):
// its scroll state, the SBM_ messages, mouse tracking of arrows, track and thumb
// with auto-repeat on timers, the scroll requests it sends to its parent, and its
// classic look. ScrollBarWndProc is the class's window procedure.
#pragma once

#include "platform/base/Geometry.h"
#include "platform/controls/ScrollBarGeometry.h"
#include "platform/controls/ScrollState.h"
#include "platform/window/WindowTypes.h"

class CDC;

namespace platform::ctl {

LRESULT ScrollBarWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

class ScrollBarControl {
public:
    explicit ScrollBarControl(HWND hwnd);

    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);

    // Delays of the auto-repeat, milliseconds.
    static constexpr UINT kFirstRepeat = 400;
    static constexpr UINT kRepeat = 50;
    static constexpr UINT_PTR kRepeatTimer = 0x5C01;

private:
    // What a press is doing until the button comes up; reset in one place.
    struct Tracking {
        ScrollPart part = ScrollPart::None;
        bool inside = false;     // the pointer is over the pressed part
        int grab = 0;            // pointer offset inside the thumb
        int startPos = 0;
    };

    bool Vertical() const;
    ScrollBarGeometry Geometry() const;
    bool HandleState(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
    int SetInfo(const SCROLLINFO& info, bool redraw);
    bool ArrowEnabled(ScrollPart part) const;
    void Send(UINT code, int pos);
    void OnButtonDown(CPoint point);
    void OnMouseMove(CPoint point);
    void OnButtonUp();
    void OnTimer();
    void Step();
    void EndTracking();
    UINT CodeFor(ScrollPart part) const;

    // The classic look, all drawn here.
    void Paint(CDC& dc);
    void PaintArrow(CDC& dc, const CRect& rect, bool up, bool pressed, bool enabled) const;

    HWND m_hwnd;
    ScrollState m_state;
    UINT m_disabledArrows = 0;
    Tracking m_tracking;
};

} // namespace platform::ctl
