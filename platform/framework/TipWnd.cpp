/*
 * Shows a line of text in a popup sized to fit it. Show creates the window on first use and
 * afterwards moves and refills it, while Hide keeps it for the next time. The window text is the
 * one store of the tip, set by Show and read back by OnPaint.
 */
#include "platform/framework/TipWnd.h"

#include <algorithm>

#include "platform/base/SysColors.h"
#include "platform/controls/SavedDC.h"
#include "platform/controls/UiFont.h"
#include "platform/controls/UiTextState.h"
#include "platform/host/Host.h"
#include "platform/window/CPaintDC.h"
#include "platform/window/WindowApi.h"

void TipWnd::Show(LPCTSTR text, CPoint screen)
{
    // A separate memory context, because the window may not exist yet.
    CDC measure;
    measure.CreateCompatibleDC(nullptr);
    CSize size;
    {
        SavedDC saved(measure);
        measure.SelectObject(platform::UiFont());
        size = measure.GetTextExtent(CString(text));
    }
    // Leaves 4 pixels at each side and 2 above and below for the frame.
    size.cx += 8;
    size.cy += 4;
    CRect area = platform::GetHost().ScreenRect();
    // On a screen 1000 wide, a tip of 200 asked for at 900 moves to 800. A tip wider than the
    // screen keeps its left edge visible.
    int x = std::max<int>(area.left, std::min<int>(screen.x, area.right - size.cx));
    int y = std::max<int>(area.top, std::min<int>(screen.y, area.bottom - size.cy));
    if (!m_hWnd &&
        !CreateEx(WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, nullptr, text, WS_POPUP, x, y, size.cx,
                  size.cy, nullptr, nullptr))
        return;
    SetWindowText(text);
    ::SetWindowPos(m_hWnd, HWND_TOPMOST, x, y, size.cx, size.cy, SWP_NOACTIVATE | SWP_SHOWWINDOW);
    Invalidate();
}

void TipWnd::Hide()
{
    if (m_hWnd && IsWindowVisible())
        ShowWindow(SW_HIDE);
}

// OnPaint fills the whole client area, so erasing first would just flicker.
BOOL TipWnd::OnEraseBkgnd(CDC*) { return TRUE; }

int TipWnd::OnMouseActivate(CWnd*, UINT, UINT) { return MA_NOACTIVATE; }

void TipWnd::OnPaint()
{
    CPaintDC dc(this);
    CRect r;
    GetClientRect(&r);
    dc.FillSolidRect(r, GetSysColor(COLOR_INFOBK));
    dc.Draw3dRect(r, GetSysColor(COLOR_INFOTEXT), GetSysColor(COLOR_INFOTEXT));
    CString text;
    GetWindowText(text);
    UiTextState uiText(dc);
    dc.SetTextColor(GetSysColor(COLOR_INFOTEXT));
    // DT_NOPREFIX shows an ampersand as itself instead of underlining the next letter.
    dc.DrawText(text, r, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}
