/*
 * Turns mouse and Space input into a pressed look and clicks, and paints the button from that
 * state. A mouse press sets m_tracking and takes the capture, moves switch m_pressed as the
 * pointer leaves and returns, and a release inside calls Click. Space follows its own path through
 * m_spaceDown. Click updates an automatic check state before it notifies the parent.
 */
#include "platform/controls/CButton.h"

#include "platform/base/SysColors.h"
#include "platform/base/VirtualKeys.h"
#include "platform/controls/DialogTypes.h"
#include "platform/controls/UiTextState.h"
#include "platform/window/CPaintDC.h"
#include "platform/window/WindowApi.h"

BOOL CButton::Create(LPCTSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CWnd::CreateEx(0, nullptr, text, style | WS_CHILD, rect, parent, id);
}

UINT CButton::GetButtonStyle() const { return GetStyle() & BS_TYPEMASK; }

void CButton::SetButtonStyle(UINT style, BOOL redraw)
{
    // Only the type bits are replaced; the window's other styles stay.
    ModifyStyle(BS_TYPEMASK, style & BS_TYPEMASK);
    if (redraw)
        Invalidate();
}

// OnPaint fills the face itself, and a group box must leave its inside alone.
BOOL CButton::OnEraseBkgnd(CDC*) { return TRUE; }

void CButton::OnPaint()
{
    CPaintDC dc(this);
    CRect r;
    GetClientRect(&r);
    // A group box lies under the items it frames: it draws only its frame and
    // caption, never its inside.
    if (GetButtonStyle() == BS_GROUPBOX) {
        PaintGroupBox(dc, r);
        return;
    }
    dc.FillSolidRect(r, GetSysColor(COLOR_BTNFACE));
    if (IsCheckBox() || IsRadioButton())
        PaintChoice(dc, r);
    else
        PaintPushButton(dc, r);
}

void CButton::PaintPushButton(CDC& dc, CRect r)
{
    if (GetButtonStyle() == BS_DEFPUSHBUTTON) {
        dc.Draw3dRect(r, GetSysColor(COLOR_WINDOWFRAME), GetSysColor(COLOR_WINDOWFRAME));
        r.DeflateRect(1, 1);
    }
    CRect face = r;
    if (m_pressed)
        dc.Draw3dRect(face, GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNSHADOW));
    else
        dc.DrawEdge(face, EDGE_RAISED, BF_RECT);
    CString text;
    GetWindowText(text);
    CRect textRect = r;
    if (m_pressed)
        textRect.OffsetRect(1, 1);
    {
        UiTextState uiText(dc);
        dc.SetTextColor(GetSysColor(IsWindowEnabled() ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
        dc.DrawText(text, textRect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
    if (::GetFocus() == m_hWnd) {
        CRect focus = r;
        focus.DeflateRect(3, 3);
        dc.DrawFocusRect(focus);
    }
}

void CButton::SetPressed(bool pressed)
{
    // Mouse moves call this repeatedly; only a real change repaints.
    if (m_pressed == pressed)
        return;
    m_pressed = pressed;
    Invalidate(FALSE);
}

// The check state changes before the send, so a handler that reads GetCheck sees the new value. A
// radio button already checked still sends BN_CLICKED.
void CButton::Click()
{
    const UINT kind = GetButtonStyle();
    if (kind == BS_AUTOCHECKBOX)
        SetCheck(m_check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED);
    else if (kind == BS_AUTORADIOBUTTON && m_check != BST_CHECKED) {
        ClearGroupRadios();
        SetCheck(BST_CHECKED);
    }
    // The send comes last, here and in the callers, because the handler may destroy this button.
    CWnd* parent = GetParent();
    HWND self = m_hWnd;
    if (parent)
        parent->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(GetDlgCtrlID()), BN_CLICKED),
                            reinterpret_cast<LPARAM>(self));
}

void CButton::OnLButtonDown(UINT, CPoint)
{
    if (GetButtonStyle() == BS_GROUPBOX)
        return;
    if (GetStyle() & WS_TABSTOP)
        SetFocus();
    m_tracking = true;
    SetCapture();
    SetPressed(true);
}

// The second press of a double click counts as an ordinary press, so two quick clicks toggle a
// check box twice.
void CButton::OnLButtonDblClk(UINT flags, CPoint point) { OnLButtonDown(flags, point); }

void CButton::OnMouseMove(UINT, CPoint point)
{
    if (!m_tracking)
        return;
    CRect r;
    GetClientRect(&r);
    SetPressed(r.PtInRect(point) != FALSE);
}

void CButton::OnLButtonUp(UINT, CPoint point)
{
    if (!m_tracking)
        return;
    // Cleared before the capture is released, so that OnCaptureChanged does not take the release
    // for a cancelled press.
    m_tracking = false;
    CRect r;
    GetClientRect(&r);
    bool inside = r.PtInRect(point) != FALSE;
    SetPressed(false);
    ::ReleaseCapture();
    if (inside)
        Click();
}

void CButton::OnCaptureChanged(CWnd*)
{
    // Losing the capture during a press cancels it without a click.
    if (m_tracking) {
        m_tracking = false;
        SetPressed(false);
    }
}

void CButton::OnKeyDown(UINT key, UINT repeat, UINT flags)
{
    if (key != VK_SPACE) {
        CWnd::OnKeyDown(key, repeat, flags);
        return;
    }
    m_spaceDown = true;
    SetPressed(true);
}

void CButton::OnKeyUp(UINT key, UINT repeat, UINT flags)
{
    // A Space release counts only if the press arrived here too, not when the focus came over with
    // the key already down.
    if (key != VK_SPACE || !m_spaceDown) {
        CWnd::OnKeyUp(key, repeat, flags);
        return;
    }
    m_spaceDown = false;
    SetPressed(false);
    Click();
}

void CButton::OnSetFocus(CWnd*) { Invalidate(FALSE); }

void CButton::OnEnable(BOOL) { Invalidate(FALSE); }

void CButton::OnKillFocus(CWnd*)
{
    m_spaceDown = false;
    // Drops a press made with Space but keeps the look of a mouse press still in progress.
    SetPressed(m_tracking && m_pressed);
    Invalidate(FALSE);
}

UINT CButton::OnGetDlgCode()
{
    if (GetButtonStyle() == BS_GROUPBOX)
        return DLGC_STATIC;
    if (IsRadioButton())
        return DLGC_BUTTON | DLGC_RADIOBUTTON;
    if (IsCheckBox())
        return DLGC_BUTTON;
    // CDialog::HandleDialogKey reads these codes: Enter clicks a focused push button, but from a
    // check box or radio button it goes to the default button.
    return DLGC_BUTTON | (GetButtonStyle() == BS_DEFPUSHBUTTON ? DLGC_DEFPUSHBUTTON : DLGC_UNDEFPUSHBUTTON);
}
