/*
 * Paints the whole control in OnPaint: the background first, then either the stock icon or the
 * window text, chosen by the type bits of the style. Text and enabled state are read afresh at
 * each paint.
 */
#include "platform/controls/CStatic.h"

#include "platform/base/SysColors.h"
#include "platform/controls/DialogTypes.h"
#include "platform/controls/StockIcons.h"
#include "platform/controls/UiTextState.h"
#include "platform/window/CPaintDC.h"

BOOL CStatic::Create(LPCTSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CWnd::CreateEx(0, nullptr, text, style | WS_CHILD, rect, parent, id);
}

// OnPaint fills the full client area, so a separate erase would only add flicker.
BOOL CStatic::OnEraseBkgnd(CDC*) { return TRUE; }

UINT CStatic::OnGetDlgCode() { return DLGC_STATIC; }

void CStatic::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(client, GetSysColor(COLOR_BTNFACE));
    DWORD style = GetStyle();
    // The type is a number within the masked bits, not a set of flags. SS_ICON is 3, which shares
    // bits with SS_CENTER (1) and SS_RIGHT (2), so it must be compared whole.
    if ((style & SS_TYPEMASK) == SS_ICON) {
        DrawStockIcon(dc, StockIcon::Application, CRect(0, 0, 32, 32));
        return;
    }
    CString text;
    GetWindowText(text);
    UiTextState uiText(dc);
    dc.SetTextColor(GetSysColor(IsWindowEnabled() ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
    // Types other than centre and right keep the default left alignment.
    UINT format = DT_WORDBREAK | DT_EXPANDTABS;
    if ((style & SS_TYPEMASK) == SS_CENTER)
        format |= DT_CENTER;
    else if ((style & SS_TYPEMASK) == SS_RIGHT)
        format |= DT_RIGHT;
    if (style & SS_NOPREFIX)
        format |= DT_NOPREFIX;
    dc.DrawText(text, client, format);
}
