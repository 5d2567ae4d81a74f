// CVekHint: creating the pop-up, placing it beside a point of the control and
// painting its one line of text.
#include "grid/windows/VekHint.h"

#include <algorithm>

#include "grid/celltype/VekSavedDC.h"
#include "grid/celltype/VekSelectedObject.h"
#include "grid/control/VekCtrl.h"
#include "platform/base/SysColors.h"
#include "platform/gdi/CBrush.h"
#include "platform/gdi/CDC.h"
#include "platform/window/CClientDC.h"
#include "platform/window/WindowApi.h"

namespace {
constexpr const char* kClassName = "HintWnd";
}

bool CVekHint::Create(CWnd*, HBRUSH background)
{
    WNDCLASS wc{};
    wc.style = CS_SAVEBITS | CS_DBLCLKS;
    wc.lpfnWndProc = ::DefWindowProc;
    wc.hInstance = AfxGetInstanceHandle();
    wc.hCursor = nullptr;
    // A class brush given as a system colour must be the colour index plus one, so that index 0 is
    // not taken for no brush.
    wc.hbrBackground = background ? background : reinterpret_cast<HBRUSH>(static_cast<uintptr_t>(COLOR_INFOBK + 1));
    wc.lpszClassName = kClassName;
    // Registering the class again (a second grid) keeps the first registration.
    if (!AfxRegisterClass(&wc))
        return false;
    // The pop-up starts hidden and without size; MoveHintWindow measures, places and shows it.
    if (!CreateEx(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, kClassName, "", WS_POPUP | WS_BORDER, CRect(0, 0, 0, 0),
                  nullptr, 0))
        return false;
    m_text.Empty();
    m_textColor = RGB(0, 0, 0);
    m_backColor = RGB(255, 255, 224);
    m_windowAlign = 1;
    m_font = nullptr;
    // m_font is still null here, so the height comes from the font the fresh DC carries.
    // MoveHintWindow uses it as the height of the hint.
    if (CDC* dc = GetDC()) {
        m_lineHeight = dc->GetTextExtent("X", 1).cy;
        ReleaseDC(dc);
    }
    return true;
}

int CVekHint::SetWindowAlign(int flags)
{
    m_windowAlign = flags;
    return 0;
}

int CVekHint::SetText(const char* text, bool update)
{
    m_text = text ? text : "";
    if (update && GetSafeHwnd())
        Invalidate(TRUE);
    return 0;
}

int CVekHint::TextWidth()
{
    CDC* dc = GetDC();
    if (!dc)
        return 0;
    int width = 0;
    {
        // The inner block ends the font's selection before the DC is released.
        const CVekSelectedObject<CFont> font(dc, m_font);
        width = dc->GetTextExtent(m_text, m_text.GetLength()).cx;
    }
    ReleaseDC(dc);
    return width;
}

namespace {
// Moves [lo, hi) by whole pixels so that it lies inside [0, limit) where it fits;
// the start wins when it does not fit.
void ShiftInside(LONG* lo, LONG* hi, int limit)
{
    // The far end is handled first and the start last, which is why the start wins. With limit
    // 100, 90..130 moves by 30 to 60..100; 0..130 becomes -30..100 and then returns to 0..130.
    if (*hi > limit) {
        const LONG d = *hi - limit;
        *lo -= d;
        *hi -= d;
    }
    if (*lo < 0) {
        const LONG d = -*lo;
        *lo += d;
        *hi += d;
    }
}
}  // namespace

int CVekHint::MoveHintWindow(int x, int y, int minWidth)
{
    if (!GetSafeHwnd())
        return 0;
    const int w = std::max(minWidth, TextWidth() + 4);
    const int h = m_lineHeight;
    CRect rect;
    // Centring is tested first, so it wins when both horizontal flags are set; the vertical flags
    // work alike. For x = 100 and w = 40 the left edge is 80 centred, 60 right-aligned and 100
    // otherwise.
    if (m_windowAlign & kAlignCenter)
        rect.left = x - w / 2;
    else if (m_windowAlign & kAlignRight)
        rect.left = x - w;
    else
        rect.left = x;
    if (m_windowAlign & kAlignVCenter)
        rect.top = y - h / 2;
    else if (m_windowAlign & kAlignBottom)
        rect.top = y - h;
    else
        rect.top = y;
    rect.right = rect.left + w;
    rect.bottom = rect.top + h;
    // The shift compares with the client size, so it must come before the conversion to the screen
    // coordinates a pop-up is placed in. Without a control window the point is used unchanged.
    if (m_ctrl && m_ctrl->GetSafeHwnd()) {
        CRect client;
        m_ctrl->GetClientRect(&client);
        ShiftInside(&rect.left, &rect.right, client.Width());
        ShiftInside(&rect.top, &rect.bottom, client.Height());
        m_ctrl->ClientToScreen(&rect);
    }
    // Hiding first keeps the old text from showing at the new place; UpdateWindow then paints at
    // once instead of waiting for the message queue.
    ShowWindow(SW_HIDE);
    MoveWindow(&rect, FALSE);
    ShowWindow(SW_SHOWNOACTIVATE);
    Invalidate(TRUE);
    UpdateWindow();
    return 0;
}

int CVekHint::Show()
{
    // After MoveHintWindow the window is already visible and this does nothing.
    if (GetSafeHwnd() && !IsWindowVisible())
        ShowWindow(SW_SHOWNOACTIVATE);
    return 0;
}

int CVekHint::Hide()
{
    if (GetSafeHwnd())
        ShowWindow(SW_HIDE);
    return 0;
}

// The whole client area takes the background colour, the text sits centred on it.
void CVekHint::OnPaint()
{
    if (!m_ctrl || !m_ctrl->m_GI || !m_ctrl->m_GI->m_paintEnabled)
        return;
    // A client DC does not validate the update region as a paint DC would, so the ValidateRect at
    // the end is what stops further paint messages.
    CClientDC dc(this);
    CRect client;
    GetClientRect(&client);
    {
        const CVekSavedDC saved(&dc);
        const CVekSelectedObject<CFont> font(&dc, m_font);
        CBrush back(m_backColor);
        dc.FillRect(&client, &back);
        dc.SetTextColor(m_textColor);
        dc.SetBkColor(m_backColor);
        dc.SetBkMode(OPAQUE);
        dc.DrawText(m_text, &client, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
    ValidateRect(nullptr);
}

int CVekHint::OnMouseActivate(CWnd*, UINT, UINT)
{
    // The click is still delivered to the hint, since this answer does not discard the mouse
    // message.
    return MA_NOACTIVATE;
}
