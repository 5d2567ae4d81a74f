/*
 * Tooltips take two steps here: VekToolHit names the whole window as the tool once the same cell
 * is asked about twice running, and VekAnswerToolText supplies the text when it is requested. The
 * remembered cell and text are globals shared by all callers.
 */
#include "grid/windows/VekToolCell.h"

#include "platform/controls/ToolTipTypes.h"
#include "platform/window/CWnd.h"
#include "platform/window/WindowApi.h"

namespace {
int g_col = -1;
long g_row = -1;
CString g_text;  // the answered text lives until the next request
}  // namespace

INT_PTR VekToolHit(const CWnd* wnd, int col, long row, TOOLINFO* info)
{
    if (col != g_col || row != g_row) {
        g_col = col;
        g_row = row;
        CWnd::CancelToolTips();
        return -1;
    }
    const HWND hwnd = wnd->GetSafeHwnd();
    if (info) {
        info->hwnd = hwnd;
        info->uId = reinterpret_cast<UINT_PTR>(hwnd);
        info->uFlags = TTF_IDISHWND;
        // Makes the tooltip control send TTN_NEEDTEXT, which VekIsToolTextRequest recognises.
        info->lpszText = LPSTR_TEXTCALLBACK;
    }
    return reinterpret_cast<INT_PTR>(hwnd);
}

bool VekIsToolTextRequest(LPARAM lParam)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    return header && header->code == TTN_NEEDTEXT;
}

CPoint VekCursorIn(const CWnd* wnd)
{
    CPoint point;
    ::GetCursorPos(&point);
    wnd->ScreenToClient(&point);
    return point;
}

void VekAnswerToolText(LPARAM lParam, const CString& text, bool show)
{
    auto* request = reinterpret_cast<NMTTDISPINFO*>(lParam);
    g_text = show ? text : CString();
    // The emptied buffer serves as the answer when show is false.
    request->szText[0] = '\0';
    request->lpszText = show ? const_cast<LPTSTR>(static_cast<LPCTSTR>(g_text)) : request->szText;
}
