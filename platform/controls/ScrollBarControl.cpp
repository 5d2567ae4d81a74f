/*
 * Turns mouse and timer input on a scroll bar into WM_HSCROLL or WM_VSCROLL requests to its
 * parent. Handle first offers each message to HandleState, which serves the SBM_ messages from
 * m_state, and then dispatches the rest. A press fills m_tracking, which steers moves, timer ticks
 * and painting until OnButtonUp or EndTracking resets it. The control does not move its own
 * position: arrows, page clicks and drags only notify, and the parent sets the new position
 * through an SBM_ message. Since the parent's handler runs inside Send, it may change or destroy
 * the control before Send returns.
 */
#include "platform/controls/ScrollBarControl.h"

#include <algorithm>

#include "platform/base/Messages.h"
#include "platform/controls/ControlState.h"
#include "platform/controls/ScrollBarStyles.h"
#include "platform/gdi/CDC.h"
#include "platform/window/MessageApi.h"
#include "platform/window/WindowApi.h"

namespace platform::ctl {

LRESULT ScrollBarWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return ControlWndProc<ScrollBarControl>(hwnd, message, wParam, lParam);
}

ScrollBarControl::ScrollBarControl(HWND hwnd) : m_hwnd(hwnd) {}

bool ScrollBarControl::Vertical() const { return (::GetWindowLong(m_hwnd, GWL_STYLE) & SBS_VERT) != 0; }

// Computed afresh from the current client size and state at each call. While the thumb is dragged
// it is placed at the tracking position, so it follows the pointer even if the parent has not set
// a new position.
ScrollBarGeometry ScrollBarControl::Geometry() const
{
    CRect client;
    ::GetClientRect(m_hwnd, &client);
    const bool tracking = m_tracking.part == ScrollPart::Thumb;
    const bool enabled = ::IsWindowEnabled(m_hwnd) && m_disabledArrows != ESB_DISABLE_BOTH;
    return ScrollBarGeometry(client, Vertical(), m_state, tracking ? m_state.TrackPos() : m_state.Pos(), enabled);
}

LRESULT ScrollBarControl::Handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    if (HandleState(message, wParam, lParam, &result))
        return result;
    const CPoint point(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
    switch (message) {
    case WM_LBUTTONDOWN:
    // The second press of a quick pair arrives as a double-click and must count as a press, or
    // fast clicking on an arrow would lose steps.
    case WM_LBUTTONDBLCLK:
        OnButtonDown(point);
        return 0;
    case WM_MOUSEMOVE:
        OnMouseMove(point);
        return 0;
    case WM_LBUTTONUP:
        OnButtonUp();
        return 0;
    case WM_CAPTURECHANGED:
        // lParam names the window that gains the capture. A change to this same window is no loss,
        // and with no press in progress there is nothing to end.
        if (m_tracking.part != ScrollPart::None && reinterpret_cast<HWND>(lParam) != m_hwnd)
            EndTracking();
        return 0;
    case WM_TIMER:
        if (wParam == kRepeatTimer) {
            OnTimer();
            return 0;
        }
        break;
    case WM_PAINT: {
        PAINTSTRUCT ps{};
        HDC dc = ::BeginPaint(m_hwnd, &ps);
        if (dc)
            Paint(*CDC::FromHandle(dc));
        ::EndPaint(m_hwnd, &ps);
        return 0;
    }
    case WM_ERASEBKGND:
        // Claims the erase as done so that the background is not filled before WM_PAINT.
        return 1;
    case WM_SIZE:
    case WM_ENABLE:
        ::InvalidateRect(m_hwnd, nullptr, FALSE);
        return 0;
    default:
        break;
    }
    return ::DefWindowProc(m_hwnd, message, wParam, lParam);
}

int ScrollBarControl::SetInfo(const SCROLLINFO& info, bool redraw)
{
    const int pos = m_state.Set(info);
    if (redraw)
        ::InvalidateRect(m_hwnd, nullptr, FALSE);
    return pos;
}

// Returns true when the message was a scroll-bar one, with its answer in result. The setters for
// position and range answer with the position from before the change, so it is read ahead of
// SetInfo.
bool ScrollBarControl::HandleState(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    SCROLLINFO info{sizeof(SCROLLINFO), 0, 0, 0, 0, 0, 0};
    switch (message) {
    case SBM_SETPOS:
        *result = m_state.Pos();
        info.fMask = SIF_POS;
        info.nPos = static_cast<int>(wParam);
        SetInfo(info, lParam != 0);
        return true;
    case SBM_GETPOS:
        *result = m_state.Pos();
        return true;
    case SBM_SETRANGE:
    case SBM_SETRANGEREDRAW:
        *result = m_state.Pos();
        info.fMask = SIF_RANGE;
        info.nMin = static_cast<int>(wParam);
        info.nMax = static_cast<int>(lParam);
        SetInfo(info, message == SBM_SETRANGEREDRAW);
        return true;
    case SBM_GETRANGE:
        if (wParam)
            *reinterpret_cast<int*>(wParam) = m_state.Min();
        if (lParam)
            *reinterpret_cast<int*>(lParam) = m_state.Max();
        return true;
    case SBM_SETSCROLLINFO: {
        const auto* in = reinterpret_cast<const SCROLLINFO*>(lParam);
        *result = in ? SetInfo(*in, wParam != 0) : m_state.Pos();
        return true;
    }
    case SBM_GETSCROLLINFO: {
        auto* out = reinterpret_cast<SCROLLINFO*>(lParam);
        *result = out ? m_state.Get(*out) : FALSE;
        // The tracking position has meaning only during a thumb drag; at other times the caller
        // gets the current position.
        if (out && (out->fMask & SIF_TRACKPOS) && m_tracking.part != ScrollPart::Thumb)
            out->nTrackPos = m_state.Pos();
        return true;
    }
    case SBM_ENABLE_ARROWS: {
        // Keeps only the two arrow bits. The answer tells whether the arrows' state changed.
        const UINT flags = static_cast<UINT>(wParam) & ESB_DISABLE_BOTH;
        *result = flags != m_disabledArrows;
        m_disabledArrows = flags;
        ::InvalidateRect(m_hwnd, nullptr, FALSE);
        return true;
    }
    default:
        return false;
    }
}

// Each arrow has its own disable bit, while the thumb and the page areas stop working only when
// both arrows are disabled. A disabled window blocks all parts.
bool ScrollBarControl::ArrowEnabled(ScrollPart part) const
{
    if (!::IsWindowEnabled(m_hwnd))
        return false;
    if (part == ScrollPart::ArrowUp)
        return !(m_disabledArrows & ESB_DISABLE_LTUP);
    if (part == ScrollPart::ArrowDown)
        return !(m_disabledArrows & ESB_DISABLE_RTDN);
    return m_disabledArrows != ESB_DISABLE_BOTH;
}

// The horizontal codes share these values, SB_LINELEFT being equal to SB_LINEUP, so one mapping
// serves both directions.
UINT ScrollBarControl::CodeFor(ScrollPart part) const
{
    switch (part) {
    case ScrollPart::ArrowUp:
        return SB_LINEUP;
    case ScrollPart::ArrowDown:
        return SB_LINEDOWN;
    case ScrollPart::PageUp:
        return SB_PAGEUP;
    case ScrollPart::PageDown:
        return SB_PAGEDOWN;
    default:
        return SB_ENDSCROLL;
    }
}

// The position travels in 16 bits, so 70000 arrives as 4464. During a drag the parent can read the
// full value with SBM_GETSCROLLINFO and SIF_TRACKPOS.
void ScrollBarControl::Send(UINT code, int pos)
{
    HWND parent = ::GetParent(m_hwnd);
    if (!parent)
        return;
    ::SendMessage(parent, Vertical() ? WM_VSCROLL : WM_HSCROLL,
                  MAKEWPARAM(static_cast<WORD>(code), static_cast<WORD>(pos)), reinterpret_cast<LPARAM>(m_hwnd));
}

void ScrollBarControl::OnButtonDown(CPoint point)
{
    const ScrollBarGeometry geometry = Geometry();
    const ScrollPart part = geometry.PartAt(point);
    if (part == ScrollPart::None || !ArrowEnabled(part))
        return;
    // The grab offset is the distance from the thumb's start to the pointer. With the thumb at 92
    // and a press at 100 it is 8, so a move to 110 puts the thumb's start at 102 instead of
    // jumping to the pointer.
    m_tracking = Tracking{part, true, geometry.Along(point) - geometry.ThumbStart(), m_state.Pos()};
    ::SetCapture(m_hwnd);
    if (part == ScrollPart::Thumb) {
        m_state.SetTrackPos(m_state.Pos());
        ::InvalidateRect(m_hwnd, nullptr, FALSE);
        return;
    }
    ::InvalidateRect(m_hwnd, nullptr, FALSE);
    Step();
    // The parent's handler has just run in Step and may have destroyed the window or ended the
    // tracking; a timer then must not be started.
    if (::IsWindow(m_hwnd) && m_tracking.part != ScrollPart::None)
        ::SetTimer(m_hwnd, kRepeatTimer, kFirstRepeat, nullptr);
}

// Sends the unchanged position with the code; the parent works out the step and sets the result.
void ScrollBarControl::Step()
{
    Send(CodeFor(m_tracking.part), m_state.Pos());
}

void ScrollBarControl::OnMouseMove(CPoint point)
{
    if (m_tracking.part == ScrollPart::None)
        return;
    const ScrollBarGeometry geometry = Geometry();
    if (m_tracking.part == ScrollPart::Thumb) {
        const int pos = geometry.PosForThumbAt(geometry.Along(point) - m_tracking.grab);
        // Several pixels can map to one position, and the parent hears only of real changes.
        if (pos == m_state.TrackPos())
            return;
        // Stored before Send so that a parent asking for SIF_TRACKPOS in its handler gets the new
        // value.
        m_state.SetTrackPos(pos);
        ::InvalidateRect(m_hwnd, nullptr, FALSE);
        Send(SB_THUMBTRACK, pos);
        return;
    }
    // Leaving the pressed part does not end the press: OnTimer pauses the steps and resumes them
    // when the pointer comes back.
    const bool inside = geometry.PartAt(point) == m_tracking.part;
    if (inside != m_tracking.inside) {
        m_tracking.inside = inside;
        ::InvalidateRect(m_hwnd, nullptr, FALSE);
    }
}

void ScrollBarControl::OnTimer()
{
    if (m_tracking.part == ScrollPart::None || m_tracking.part == ScrollPart::Thumb) {
        ::KillTimer(m_hwnd, kRepeatTimer);
        return;
    }
    ::SetTimer(m_hwnd, kRepeatTimer, kRepeat, nullptr);
    // A page repeat stops once the thumb has reached the pointer.
    POINT cursor{};
    ::GetCursorPos(&cursor);
    ::ScreenToClient(m_hwnd, &cursor);
    m_tracking.inside = Geometry().PartAt(cursor) == m_tracking.part;
    if (m_tracking.inside)
        Step();
}

void ScrollBarControl::OnButtonUp()
{
    if (m_tracking.part == ScrollPart::None)
        return;
    // The tracking is copied and cleared before ReleaseCapture, which sends WM_CAPTURECHANGED at
    // once. With the part still set, that message would run EndTracking and send a second
    // SB_ENDSCROLL.
    const Tracking done = m_tracking;
    const int finalPos = m_state.TrackPos();
    m_tracking = Tracking{};
    ::KillTimer(m_hwnd, kRepeatTimer);
    if (::GetCapture() == m_hwnd)
        ::ReleaseCapture();
    ::InvalidateRect(m_hwnd, nullptr, FALSE);
    if (done.part == ScrollPart::Thumb)
        Send(SB_THUMBPOSITION, finalPos);
    // The SB_THUMBPOSITION handler may have destroyed the control.
    if (::IsWindow(m_hwnd))
        Send(SB_ENDSCROLL, 0);
}

// Send comes last, after the state is cleared, so a parent that reacts by changing the control
// finds no press in progress.
void ScrollBarControl::EndTracking()
{
    // Capture taken away (a modal box, another window): stop without a position.
    m_tracking = Tracking{};
    ::KillTimer(m_hwnd, kRepeatTimer);
    ::InvalidateRect(m_hwnd, nullptr, FALSE);
    Send(SB_ENDSCROLL, 0);
}

} // namespace platform::ctl
