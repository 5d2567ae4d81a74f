// CVekNoteTypeEWnd: creating the note pop-up, sizing it to its text and painting it.
#include "grid/celltype/VekNoteTypeEWnd.h"

#include <algorithm>
#include <string>

#include "grid/celltype/VekSelectedObject.h"
#include "platform/controls/ControlClasses.h"
#include "platform/gdi/CDC.h"
#include "platform/window/CClientDC.h"
#include "platform/window/CPaintDC.h"
#include "platform/window/WindowApi.h"

namespace {

constexpr int kTextLeft = 4;  // where the text starts inside the window
constexpr int kTextTop = 6;
constexpr UINT kTextFormat = DT_WORDBREAK | DT_NOPREFIX;

// Keeps rect inside work, cutting off what does not fit (a note of thousands of
// lines ends at the work area's bottom).
void CapTo(CRect& rect, const RECT& work)
{
    if (work.right <= work.left || work.bottom <= work.top)
        return;
    rect.right = std::min<LONG>(rect.right, work.right);
    rect.bottom = std::min<LONG>(rect.bottom, work.bottom);
    rect.right = std::max(rect.right, rect.left);
    rect.bottom = std::max(rect.bottom, rect.top);
}

// The work area of the monitor the window is on; empty when unknown.
RECT WorkAreaOf(HWND hwnd)
{
    MONITORINFO info{};
    info.cbSize = sizeof info;
    if (!GetMonitorInfo(MonitorFromWindow(hwnd, MONITOR_DEFAULTTONEAREST), &info))
        return RECT{0, 0, 0, 0};
    return info.rcWork;
}

// The start of text that can show at all: no more lines than the work area holds
// and no more bytes than such lines hold, cut between two characters. Laying out
// the rest of a note of many thousand lines would take seconds, and none of it
// would be seen.
std::string ShownPart(const char* text, int maxLines)
{
    if (!text)
        return std::string();
    constexpr size_t kBytesPerLine = 256;  // more than a line of the narrowest glyphs
    const size_t maxBytes = static_cast<size_t>(maxLines) * kBytesPerLine;
    size_t n = 0;
    int lines = 1;
    for (; text[n] && n < maxBytes; ++n) {
        if (text[n] == '\n' && ++lines > maxLines)
            break;
    }
    while (n > 0 && text[n] && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80)
        --n;
    return std::string(text, n);
}

}  // namespace

BOOL CVekNoteTypeEWnd::CreateNote(CWnd* owner)
{
    platform::RegisterControlClasses();
    return CreateEx(WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_NOACTIVATE, "EDIT", "",
                    WS_POPUP | WS_BORDER | ES_MULTILINE | ES_READONLY, CRect(0, 0, 0, 0), owner, 0);
}

int CVekNoteTypeEWnd::OnCreate(LPCREATESTRUCT cs)
{
    if (CEdit::OnCreate(cs) == -1)
        return -1;
    m_brush.CreateSolidBrush(kBackColor);
    m_font.CreateFont(14, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                      CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, "Arial");
    SetFont(&m_font, TRUE);
    return 0;
}

void CVekNoteTypeEWnd::ShowNote(const CRect& rect, const char* text)
{
    if (!GetSafeHwnd())
        return;
    m_wrapWidth = std::max(1, rect.Width() - kMargin);
    SetWindowPos(&CWnd::wndTopMost, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    MoveWindow(&rect, TRUE);
    int lineHeight = 0;
    {
        CClientDC dc(this);
        const CVekSelectedObject<CFont> font(&dc, &m_font);
        lineHeight = dc.GetTextExtent("X", 1).cy;
    }
    const RECT work = WorkAreaOf(m_hWnd);
    const int room = work.bottom > work.top ? work.bottom - work.top : 2000;
    SetWindowText(ShownPart(text, room / std::max(1, lineHeight) + 1).c_str());
    ShowWindow(SW_SHOWNOACTIVATE);
}

// The text with one blank after it (an empty note keeps one line), wrapped at the
// placed width; the window grows or shrinks to it plus the margin each way.
void CVekNoteTypeEWnd::SizeToText()
{
    if (!GetSafeHwnd())
        return;
    CString text;
    GetWindowText(text);
    text += " ";
    CRect measured(0, 0, m_wrapWidth, 0);
    {
        CClientDC dc(this);
        const CVekSelectedObject<CFont> font(&dc, GetFont());
        dc.DrawText(text, &measured, DT_CALCRECT | kTextFormat);
    }
    CRect window;
    GetWindowRect(&window);
    CRect sized(window.left, window.top, window.left + measured.Width() + kMargin,
                window.top + measured.Height() + kMargin);
    CapTo(sized, WorkAreaOf(m_hWnd));
    if (sized != window)
        MoveWindow(&sized, TRUE);
}

BOOL CVekNoteTypeEWnd::OnEraseBkgnd(CDC*)
{
    return TRUE;  // the paint fills the whole client area
}

// The background, then the text wrapped where SizeToText measured it, in the
// context's default (black) text colour.
void CVekNoteTypeEWnd::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillRect(&client, &m_brush);
    CString text;
    GetWindowText(text);
    CRect r(client.left + kTextLeft, client.top + kTextTop, client.left + kTextLeft + m_wrapWidth, client.bottom);
    const CVekSelectedObject<CFont> font(&dc, GetFont());
    dc.SetBkMode(TRANSPARENT);
    dc.DrawText(text, &r, kTextFormat);
}

void CVekNoteTypeEWnd::OnShowWindow(BOOL show, UINT status)
{
    CEdit::OnShowWindow(show, status);
    if (show)
        SizeToText();
}

BOOL CVekNoteTypeEWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (message == WM_COMMAND && HIWORD(wParam) == EN_UPDATE) {
        if (IsWindowVisible())
            SizeToText();
        *result = 0;
        return TRUE;
    }
    return CEdit::OnChildNotify(message, wParam, lParam, result);
}

int CVekNoteTypeEWnd::OnMouseActivate(CWnd*, UINT, UINT)
{
    return MA_NOACTIVATE;
}

void CVekNoteTypeEWnd::OnLButtonDown(UINT, CPoint) {}
void CVekNoteTypeEWnd::OnLButtonDblClk(UINT, CPoint) {}
void CVekNoteTypeEWnd::OnRButtonDown(UINT, CPoint) {}
