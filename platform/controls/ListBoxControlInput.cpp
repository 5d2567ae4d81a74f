/*
 * Turns mouse, key and focus messages into selection changes and paints the list. HandleInput
 * sends each message it knows to its method; keys and letters select through SetCaret with a
 * notification at once. A mouse press captures the mouse and sets m_tracking, moves then change
 * the selection silently, and the release reports them with a single LBN_SELCHANGE.
 * m_selectionMoved carries that pending change from press to release, and m_focused decides
 * whether Paint draws the focus rectangle.
 */
#include <glib.h>

#include <algorithm>

#include "platform/base/Messages.h"
#include "platform/base/SysColors.h"
#include "platform/base/VirtualKeys.h"
#include "platform/controls/DCSelect.h"
#include "platform/controls/ListBoxControl.h"
#include "platform/controls/ListBoxStyles.h"
#include "platform/gdi/CDC.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/window/MessageApi.h"
#include "platform/window/WindowApi.h"

namespace platform::ctl {

// The point is unpacked for every message but means something only for the mouse ones, which carry
// client coordinates in lParam.
bool ListBoxControl::HandleInput(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    const CPoint point(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
    switch (message) {
    case WM_KEYDOWN:
        OnKeyDown(static_cast<UINT>(wParam));
        return true;
    case WM_CHAR:
        OnChar(static_cast<UINT>(wParam));
        return true;
    case WM_LBUTTONDOWN:
        if (!PressOnBar(point))
            OnButtonDown(point);
        return true;
    case WM_MOUSEMOVE:
        OnMouseMove(point);
        return true;
    case WM_LBUTTONUP:
        if (m_tracking) {
            // Cleared before the capture is released, because ReleaseCapture brings
            // WM_CAPTURECHANGED back to this window.
            m_tracking = false;
            if (::GetCapture() == m_hwnd)
                ::ReleaseCapture();
            if (m_selectionMoved)
                Notify(LBN_SELCHANGE);
        }
        return true;
    case WM_LBUTTONDBLCLK:
        if (PressOnBar(point))
            return true;
        OnButtonDown(point);   // a second press that also selects and tracks
        // A double click on blank space selects nothing and sends no LBN_DBLCLK.
        if (IndexAt(point) >= 0)
            Notify(LBN_DBLCLK);
        return true;
    // Once the capture is gone the drag is over, and later moves no longer change the selection.
    case WM_CAPTURECHANGED:
        m_tracking = false;
        return true;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        m_focused = message == WM_SETFOCUS;
        ::InvalidateRect(m_hwnd, nullptr, TRUE);
        Notify(m_focused ? LBN_SETFOCUS : LBN_KILLFOCUS);
        return true;
    // Asks a dialog to leave arrow keys and characters to the list instead of using them for
    // moving between controls.
    case WM_GETDLGCODE:
        *result = DLGC_WANTARROWS | DLGC_WANTCHARS;
        return true;
    case WM_PAINT:
        Paint();
        return true;
    // Claims the background is erased, since Paint fills the whole client area itself; erasing
    // first would flicker.
    case WM_ERASEBKGND:
        *result = 1;
        return true;
    default:
        return false;
    }
}

// A page is one row less than what is visible, so one row stays in sight: with 6 rows, Page Down
// from item 2 goes to 7. With nothing selected, Up and Down select the first visible item.
// SetCaret clamps the results and ignores an empty list.
void ListBoxControl::OnKeyDown(UINT key)
{
    const int page = std::max(1, VisibleCount() - 1);
    const int from = m_selected < 0 ? m_top : m_selected;
    switch (key) {
    case VK_UP:
        SetCaret(m_selected < 0 ? from : from - 1, true);
        break;
    case VK_DOWN:
        SetCaret(m_selected < 0 ? from : from + 1, true);
        break;
    case VK_PRIOR:
        SetCaret(from - page, true);
        break;
    case VK_NEXT:
        SetCaret(from + page, true);
        break;
    case VK_HOME:
        SetCaret(0, true);
        break;
    case VK_END:
        SetCaret(Count() - 1, true);
        break;
    default:
        break;
    }
}

void ListBoxControl::OnChar(UINT ch)
{
    // Control characters such as Enter, Escape and Tab also arrive as WM_CHAR and must not start a
    // search.
    if (ch < 0x20 || !g_unichar_validate(ch))
        return;
    // g_unichar_to_utf8 writes at most 6 bytes and no terminator; the zeroed buffer supplies it.
    char utf8[8] = {};
    g_unichar_to_utf8(ch, utf8);
    // Each press of a letter moves to the next item that starts with it.
    const int found = Find(m_selected, utf8, false);
    if (found != LB_ERR)
        SetCaret(found, true);
}

// Index of the item under the point, or -1 when ItemFromPoint sets its outside mark.
int ListBoxControl::IndexAt(CPoint point) const
{
    const LRESULT hit = ItemFromPoint(point);
    return HIWORD(static_cast<uintptr_t>(hit)) ? -1 : LOWORD(static_cast<uintptr_t>(hit));
}

bool ListBoxControl::PressOnBar(CPoint point)
{
    // With the mouse captured the list gets presses meant for its scroll bar (in
    // its frame, outside the client area); they go on to the bar.
    POINT screen = point;
    ::ClientToScreen(m_hwnd, &screen);
    // WM_NCHITTEST and WM_NCLBUTTONDOWN take screen coordinates, unlike the client point of the
    // press.
    const LPARAM at = MAKELPARAM(static_cast<WORD>(screen.x), static_cast<WORD>(screen.y));
    const LRESULT hit = ::SendMessage(m_hwnd, WM_NCHITTEST, 0, at);
    if (hit != HTVSCROLL)
        return false;
    ::SendMessage(m_hwnd, WM_NCLBUTTONDOWN, static_cast<WPARAM>(hit), at);
    return true;
}

void ListBoxControl::OnButtonDown(CPoint point)
{
    if (::GetFocus() != m_hwnd)
        ::SetFocus(m_hwnd);
    if (!::IsWindow(m_hwnd))
        return;
    m_selectionMoved = false;
    const int index = IndexAt(point);
    if (index >= 0) {
        // Compared before SetCaret, which overwrites m_selected.
        m_selectionMoved = index != m_selected;
        SetCaret(index, false);
    }
    // Tracking starts even when the press hits no item, so a drag from blank space onto an item
    // still selects it.
    m_tracking = true;
    ::SetCapture(m_hwnd);
}

void ListBoxControl::OnMouseMove(CPoint point)
{
    if (!m_tracking || Count() == 0)
        return;
    const CRect area = ItemArea();
    // The outside mark is dropped here: a drag past the side edges keeps following the nearest
    // row.
    int index = LOWORD(static_cast<uintptr_t>(ItemFromPoint(point)));
    if (point.y < area.top)
        index = m_top - 1;   // dragging above or below scrolls the list
    else if (point.y >= area.bottom)
        index = m_top + VisibleCount();
    index = std::clamp(index, 0, Count() - 1);
    if (index != m_selected) {
        m_selectionMoved = true;
        SetCaret(index, false);
    }
}

// Fills the background, then draws the rows from m_top down. The default colours are set before
// the parent gets WM_CTLCOLORLISTBOX, so that it can replace them and return its own brush;
// without a brush the window colour is used.
void ListBoxControl::Paint()
{
    PAINTSTRUCT ps{};
    HDC hdc = ::BeginPaint(m_hwnd, &ps);
    if (!hdc)
        return;
    CDC* dc = CDC::FromHandle(hdc);
    const bool enabled = ::IsWindowEnabled(m_hwnd) != 0;
    dc->SetTextColor(::GetSysColor(enabled ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
    dc->SetBkColor(::GetSysColor(COLOR_WINDOW));
    HWND parent = ::GetParent(m_hwnd);
    HBRUSH brush = parent ? reinterpret_cast<HBRUSH>(::SendMessage(parent, WM_CTLCOLORLISTBOX,
                                                                   reinterpret_cast<WPARAM>(hdc),
                                                                   reinterpret_cast<LPARAM>(m_hwnd)))
                          : nullptr;
    const CRect area = ItemArea();
    ::FillRect(hdc, &area, brush ? brush : ::GetSysColorBrush(COLOR_WINDOW));
    dc->IntersectClipRect(&area);   // the paint context ends with the paint
    // Read after the parent has answered, to pick up a text colour it may have set. Each
    // unselected row returns to it after a highlighted one.
    const COLORREF text = dc->GetTextColor();
    DCSelect font(hdc, m_font ? reinterpret_cast<HGDIOBJ>(m_font) : ::GetStockObject(DEFAULT_GUI_FONT));
    dc->SetBkMode(TRANSPARENT);
    // One row more than the whole ones, for the part row at the bottom: at a height of 100 with
    // rows of 16, the seventh starts at 96 and is clipped.
    const int last = std::min(Count(), m_top + VisibleCount() + 1);
    for (int i = m_top; i < last; ++i) {
        const int top = area.top + (i - m_top) * m_itemHeight;
        CRect row(area.left, top, area.right, top + m_itemHeight);
        const bool selected = i == m_selected;
        if (selected)
            dc->FillSolidRect(&row, ::GetSysColor(COLOR_HIGHLIGHT));
        dc->SetTextColor(selected ? ::GetSysColor(COLOR_HIGHLIGHTTEXT) : text);
        CRect label = row;
        label.left += 2;
        dc->DrawText(m_items[static_cast<size_t>(i)].text.c_str(), -1, &label,
                     DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        if (selected && m_focused)
            dc->DrawFocusRect(&row);
    }
    ::EndPaint(m_hwnd, &ps);
}

} // namespace platform::ctl
