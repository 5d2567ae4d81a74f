// CButton: check boxes, radio buttons and group boxes — their check state, the
// automatic radio group and their drawing (a 13-pixel box or circle with the text
// on its right; a group box's etched frame with its caption on the top edge).
#include "platform/controls/CButton.h"

#include <algorithm>
#include <vector>

#include "platform/base/SysColors.h"
#include "platform/controls/UiTextState.h"
#include "platform/gdi/CBrush.h"
#include "platform/gdi/CDC.h"
#include "platform/gdi/CPen.h"
#include "platform/window/WindowApi.h"

namespace {
constexpr int kMarkSize = 13;
constexpr int kTextGap = 4;

// The caption's rectangle right of the mark, as wide as its text.
CRect CaptionRect(CDC& dc, const CString& text, const CRect& client)
{
    CRect r(client.left + kMarkSize + kTextGap, client.top, client.right, client.bottom);
    CRect measure = r;
    dc.DrawText(text, measure, DT_SINGLELINE | DT_CALCRECT);
    const int height = measure.Height();
    r.top = client.top + (client.Height() - height) / 2;
    r.bottom = r.top + height;
    r.right = std::min<LONG>(client.right, r.left + measure.Width() + 1);
    return r;
}

void DrawTick(CDC& dc, const CRect& box, COLORREF color)
{
    CPen pen(PS_SOLID, 1, color);
    CPen* old = dc.SelectObject(&pen);
    // A tick of three strokes, three pixels thick.
    for (int dy = 0; dy < 3; ++dy) {
        dc.MoveTo(box.left + 3, box.top + 5 + dy);
        dc.LineTo(box.left + 5, box.top + 7 + dy);
        dc.LineTo(box.left + 10, box.top + 2 + dy);
    }
    dc.SelectObject(old);
}

void DrawRadio(CDC& dc, const CRect& box, bool checked, COLORREF face, COLORREF dot)
{
    CPen rim(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW));
    CBrush inside(face);
    CPen* oldPen = dc.SelectObject(&rim);
    CBrush* oldBrush = dc.SelectObject(&inside);
    dc.Ellipse(box.left, box.top, box.right - 1, box.bottom - 1);
    if (checked) {
        CPen none(PS_NULL, 0, dot);
        CBrush fill(dot);
        dc.SelectObject(&none);
        dc.SelectObject(&fill);
        dc.Ellipse(box.left + 4, box.top + 4, box.right - 4, box.bottom - 4);
        dc.SelectObject(&rim);
        dc.SelectObject(&inside);
    }
    dc.SelectObject(oldPen);
    dc.SelectObject(oldBrush);
}
}  // namespace

bool CButton::IsCheckBox() const
{
    const UINT kind = GetButtonStyle();
    return kind == BS_CHECKBOX || kind == BS_AUTOCHECKBOX;
}

bool CButton::IsRadioButton() const
{
    const UINT kind = GetButtonStyle();
    return kind == BS_RADIOBUTTON || kind == BS_AUTORADIOBUTTON;
}

void CButton::SetCheck(int check)
{
    const int state = check == BST_CHECKED ? BST_CHECKED : BST_UNCHECKED;
    if (state == m_check)
        return;
    m_check = state;
    if (m_hWnd)
        Invalidate(FALSE);
}

BOOL CButton::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (message == BM_GETCHECK) {
        *result = m_check;
        return TRUE;
    }
    if (message == BM_SETCHECK) {
        SetCheck(static_cast<int>(wParam));
        *result = 0;
        return TRUE;
    }
    return CWnd::OnWndMsg(message, wParam, lParam, result);
}

// The automatic radio buttons of this one's group, except itself, lose their check.
void CButton::ClearGroupRadios()
{
    HWND parent = ::GetParent(m_hWnd);
    if (!parent)
        return;
    // Siblings in the order they were made: a new window goes on top, so that is
    // from the bottom of the z-order up.
    HWND first = ::GetWindow(parent, GW_CHILD);
    bool inGroup = false;
    std::vector<CButton*> group;
    for (HWND child = first ? ::GetWindow(first, GW_HWNDLAST) : nullptr; child;
         child = ::GetWindow(child, GW_HWNDPREV)) {
        if (::GetWindowLong(child, GWL_STYLE) & WS_GROUP) {
            if (inGroup)
                break;
            group.clear();
        }
        if (child == m_hWnd)
            inGroup = true;
        auto* button = dynamic_cast<CButton*>(CWnd::FromHandle(child));
        if (button && button->GetButtonStyle() == BS_AUTORADIOBUTTON)
            group.push_back(button);
    }
    for (CButton* button : group) {
        if (button != this)
            button->SetCheck(BST_UNCHECKED);
    }
}

void CButton::PaintChoice(CDC& dc, CRect r)
{
    const bool enabled = IsWindowEnabled() != FALSE;
    CRect box(r.left, r.top + (r.Height() - kMarkSize) / 2, r.left + kMarkSize, 0);
    box.bottom = box.top + kMarkSize;
    // A pressed mark shows the face colour, as the platform draws it.
    const COLORREF face = m_pressed || !enabled ? GetSysColor(COLOR_BTNFACE) : GetSysColor(COLOR_WINDOW);
    const COLORREF mark = GetSysColor(enabled ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT);
    if (IsRadioButton()) {
        DrawRadio(dc, box, m_check == BST_CHECKED, face, mark);
    } else {
        dc.FillSolidRect(box, face);
        CRect edge = box;
        dc.DrawEdge(edge, EDGE_SUNKEN, BF_RECT);
        if (m_check == BST_CHECKED)
            DrawTick(dc, box, mark);
    }
    CString text;
    GetWindowText(text);
    UiTextState uiText(dc);
    dc.SetTextColor(GetSysColor(enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
    CRect caption = CaptionRect(dc, text, r);
    dc.DrawText(text, caption, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    if (::GetFocus() == m_hWnd) {
        caption.InflateRect(1, 1);
        dc.DrawFocusRect(caption);
    }
}

void CButton::PaintGroupBox(CDC& dc, CRect r)
{
    CString text;
    GetWindowText(text);
    UiTextState uiText(dc);
    CRect measure = r;
    dc.DrawText(text, measure, DT_SINGLELINE | DT_CALCRECT);
    // The frame runs through the middle of the caption line.
    CRect frame = r;
    frame.top += measure.Height() / 2;
    dc.DrawEdge(frame, EDGE_ETCHED, BF_RECT);
    if (text.IsEmpty())
        return;
    CRect caption(r.left + 8, r.top, r.left + 8 + measure.Width() + 4, r.top + measure.Height());
    dc.FillSolidRect(caption, GetSysColor(COLOR_BTNFACE));
    caption.left += 2;
    dc.SetTextColor(GetSysColor(IsWindowEnabled() ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
    dc.DrawText(text, caption, DT_LEFT | DT_SINGLELINE);
}
