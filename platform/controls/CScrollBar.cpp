/*
 * Sends each query and change to the control window as a message, most of them SBM_ ones, so
 * position, range and page size are kept there and not in the object. Create registers the control
 * classes before making the window.
 */
#include "platform/controls/CScrollBar.h"

#include "platform/controls/ControlClasses.h"

BOOL CScrollBar::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    platform::RegisterControlClasses();
    return CWnd::Create("SCROLLBAR", "", style, rect, parent, id);
}

int CScrollBar::GetScrollPos() const { return static_cast<int>(SendMessage(SBM_GETPOS)); }

int CScrollBar::SetScrollPos(int pos, BOOL redraw)
{
    // Widening through a signed type keeps a negative position intact when the receiver narrows it
    // back to int.
    return static_cast<int>(SendMessage(SBM_SETPOS, static_cast<WPARAM>(static_cast<intptr_t>(pos)), redraw));
}

void CScrollBar::GetScrollRange(int* minPos, int* maxPos) const
{
    SendMessage(SBM_GETRANGE, reinterpret_cast<WPARAM>(minPos), reinterpret_cast<LPARAM>(maxPos));
}

void CScrollBar::SetScrollRange(int minPos, int maxPos, BOOL redraw)
{
    // Both message parameters are taken by the bounds, so the redraw choice is made by picking the
    // message.
    SendMessage(redraw ? SBM_SETRANGEREDRAW : SBM_SETRANGE, static_cast<WPARAM>(static_cast<intptr_t>(minPos)), maxPos);
}

BOOL CScrollBar::SetScrollInfo(LPSCROLLINFO info, BOOL redraw)
{
    if (!info)
        return FALSE;
    SendMessage(SBM_SETSCROLLINFO, static_cast<WPARAM>(redraw), reinterpret_cast<LPARAM>(info));
    return TRUE;
}

BOOL CScrollBar::GetScrollInfo(LPSCROLLINFO info, UINT mask)
{
    if (!info)
        return FALSE;
    // Size and mask are set here, so callers need not prepare the structure.
    info->cbSize = sizeof(SCROLLINFO);
    info->fMask = mask;
    return static_cast<BOOL>(SendMessage(SBM_GETSCROLLINFO, 0, reinterpret_cast<LPARAM>(info)));
}

int CScrollBar::GetScrollLimit()
{
    SCROLLINFO info{};
    if (!GetScrollInfo(&info, SIF_RANGE | SIF_PAGE))
        return 0;
    // The last reachable position leaves a full page visible: range 0 to 99 with page 10 gives 99
    // - 9 = 90. A page larger than the range would fall below nMin, so nMin is returned.
    const int limit = info.nMax - static_cast<int>(info.nPage > 0 ? info.nPage - 1 : 0);
    return limit < info.nMin ? info.nMin : limit;
}

BOOL CScrollBar::EnableScrollBar(UINT arrows) { return static_cast<BOOL>(SendMessage(SBM_ENABLE_ARROWS, arrows)); }

void CScrollBar::ShowScrollBar(BOOL show) { ShowWindow(show ? SW_SHOW : SW_HIDE); }
