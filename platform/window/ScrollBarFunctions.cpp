// The free functions on scroll bars: a window's own bars (SB_HORZ, SB_VERT) are
// kept by the window layer; SB_CTL goes to the scroll bar control itself.
#include "platform/base/Messages.h"
#include "platform/window/StandardScrollBars.h"
#include "platform/window/WindowApi.h"
#include "platform/window/MessageApi.h"
#include "platform/window/WindowTree.h"

using platform::win::Window;

namespace {

// Gives a pointer into the window's own record, so it must not be kept beyond the window's life.
// Null for an unknown handle, the desktop, or a bar other than SB_HORZ and SB_VERT, whose values 0
// and 1 index the array directly.
SCROLLINFO* BarOf(HWND hwnd, int bar)
{
    Window* w = platform::win::WindowTree::Get().Find(hwnd);
    if (!w || w->isDesktop || (bar != SB_HORZ && bar != SB_VERT))
        return nullptr;
    return &w->scroll[bar];
}

void RedrawFrame(HWND hwnd) { RedrawWindow(hwnd, nullptr, nullptr, RDW_FRAME | RDW_NOCHILDREN | RDW_INVALIDATE); }

} // namespace

// Overwrites the fields named in fMask, then clamps the whole bar and returns the position that
// results. With range 0 to 99 and page 10, a request for position 95 stores and returns 90.
int SetScrollInfo(HWND hwnd, int bar, LPCSCROLLINFO info, BOOL redraw)
{
    if (!info)
        return 0;
    // For SB_CTL, hwnd is the scroll bar control itself, which keeps its own settings and answers
    // by message.
    if (bar == SB_CTL)
        return static_cast<int>(SendMessage(hwnd, SBM_SETSCROLLINFO, redraw, reinterpret_cast<LPARAM>(info)));
    SCROLLINFO* s = BarOf(hwnd, bar);
    if (!s)
        return 0;
    if (info->fMask & SIF_RANGE) {
        s->nMin = info->nMin;
        s->nMax = info->nMax;
    }
    if (info->fMask & SIF_PAGE)
        s->nPage = info->nPage;
    if (info->fMask & SIF_POS)
        s->nPos = info->nPos;
    platform::win::ClampBar(*s);
    // Copied first, so the result doesn't depend on the record after RedrawFrame.
    const int pos = s->nPos;
    if (redraw)
        RedrawFrame(hwnd);
    return pos;
}

BOOL GetScrollInfo(HWND hwnd, int bar, LPSCROLLINFO info)
{
    if (!info)
        return FALSE;
    if (bar == SB_CTL)
        return SendMessage(hwnd, SBM_GETSCROLLINFO, 0, reinterpret_cast<LPARAM>(info)) ? TRUE : FALSE;
    const SCROLLINFO* s = BarOf(hwnd, bar);
    if (!s)
        return FALSE;
    // Fields not asked for in fMask keep the caller's values.
    if (info->fMask & SIF_RANGE) {
        info->nMin = s->nMin;
        info->nMax = s->nMax;
    }
    if (info->fMask & SIF_PAGE)
        info->nPage = s->nPage;
    if (info->fMask & SIF_POS)
        info->nPos = s->nPos;
    if (info->fMask & SIF_TRACKPOS)
        info->nTrackPos = s->nPos;
    return TRUE;
}

// Returns the position before the change. Zero may also mean that the bar couldn't be read, in
// which case nothing is set.
int SetScrollPos(HWND hwnd, int bar, int pos, BOOL redraw)
{
    SCROLLINFO old{sizeof old, SIF_POS, 0, 0, 0, 0, 0};
    if (!GetScrollInfo(hwnd, bar, &old))
        return 0;
    SCROLLINFO si{sizeof si, SIF_POS, 0, 0, 0, pos, 0};
    SetScrollInfo(hwnd, bar, &si, redraw);
    return old.nPos;
}

// Zero stands both for a real position of 0 and for failure.
int GetScrollPos(HWND hwnd, int bar)
{
    SCROLLINFO si{sizeof si, SIF_POS, 0, 0, 0, 0, 0};
    return GetScrollInfo(hwnd, bar, &si) ? si.nPos : 0;
}

BOOL SetScrollRange(HWND hwnd, int bar, int minPos, int maxPos, BOOL redraw)
{
    SCROLLINFO si{sizeof si, SIF_RANGE, minPos, maxPos, 0, 0, 0};
    // SetScrollInfo returns a position and can't report a missing bar, so that is checked here. A
    // new range also clamps the stored position: with no page, position 80 drops to 50 when the
    // range shrinks to 0 to 50.
    if (bar != SB_CTL && !BarOf(hwnd, bar))
        return FALSE;
    SetScrollInfo(hwnd, bar, &si, redraw);
    return TRUE;
}

BOOL GetScrollRange(HWND hwnd, int bar, LPINT minPos, LPINT maxPos)
{
    SCROLLINFO si{sizeof si, SIF_RANGE, 0, 0, 0, 0, 0};
    // Both pointers are required, and neither is written when the bar can't be read.
    if (!minPos || !maxPos || !GetScrollInfo(hwnd, bar, &si))
        return FALSE;
    *minPos = si.nMin;
    *maxPos = si.nMax;
    return TRUE;
}

BOOL ShowScrollBar(HWND hwnd, int bar, BOOL show)
{
    if (bar == SB_CTL)
        return ShowWindow(hwnd, show ? SW_SHOW : SW_HIDE), TRUE;
    // SB_CTL lies between SB_HORZ and SB_BOTH but was handled above, so this range check admits
    // just SB_HORZ, SB_VERT and SB_BOTH.
    if (!IsWindow(hwnd) || bar < SB_HORZ || bar > SB_BOTH)
        return FALSE;
    DWORD bits = bar == SB_HORZ ? WS_HSCROLL : bar == SB_VERT ? WS_VSCROLL : (WS_HSCROLL | WS_VSCROLL);
    DWORD style = static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE));
    DWORD changed = show ? (style | bits) : (style & ~bits);
    // Changing the style bits alone doesn't move the client area; SWP_FRAMECHANGED has the frame
    // worked out again. An unchanged style skips that work.
    if (changed != style) {
        SetWindowLong(hwnd, GWL_STYLE, static_cast<LONG>(changed));
        SetWindowPos(hwnd, nullptr, 0, 0, 0, 0, SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    return TRUE;
}
