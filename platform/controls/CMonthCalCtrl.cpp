/*
 * Translates typed calls into MCM_ messages, so the selection, range, colours and other settings
 * live in the calendar window and not in this object. The window must therefore exist before the
 * accessors are of use. Creation registers the window class first, and the overload taking a point
 * creates an empty window that SizeMinReq then enlarges.
 */
#include "platform/controls/CMonthCalCtrl.h"

#include "platform/controls/MonthCalWindow.h"
#include "platform/window/WindowApi.h"

BOOL CMonthCalCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    // CreateEx can find the class by name only once it is registered.
    if (!platform::RegisterMonthCalClass())
        return FALSE;
    return CreateEx(0, MONTHCAL_CLASS, "", style, rect, parent, id);
}

BOOL CMonthCalCtrl::Create(DWORD style, const POINT& pt, CWnd* parent, UINT id)
{
    if (!Create(style, CRect(pt.x, pt.y, pt.x, pt.y), parent, id))
        return FALSE;
    // The result is that of the resize, which runs after the window has been created.
    return SizeMinReq();
}

BOOL CMonthCalCtrl::GetCurSel(SYSTEMTIME* date) const
{
    return static_cast<BOOL>(SendMessage(MCM_GETCURSEL, 0, reinterpret_cast<LPARAM>(date)));
}

BOOL CMonthCalCtrl::SetCurSel(const SYSTEMTIME* date)
{
    return static_cast<BOOL>(SendMessage(MCM_SETCURSEL, 0, reinterpret_cast<LPARAM>(date)));
}

BOOL CMonthCalCtrl::GetToday(SYSTEMTIME* date) const
{
    return static_cast<BOOL>(SendMessage(MCM_GETTODAY, 0, reinterpret_cast<LPARAM>(date)));
}

void CMonthCalCtrl::SetToday(const SYSTEMTIME* date) { SendMessage(MCM_SETTODAY, 0, reinterpret_cast<LPARAM>(date)); }

// The message fills a pair with the minimum first and the maximum second. Test the returned
// GDTR_MIN and GDTR_MAX flags before using a bound, because an unset one carries no limit. Either
// pointer may be null.
DWORD CMonthCalCtrl::GetRange(SYSTEMTIME* min, SYSTEMTIME* max) const
{
    SYSTEMTIME range[2] = {};
    DWORD flags = static_cast<DWORD>(SendMessage(MCM_GETRANGE, 0, reinterpret_cast<LPARAM>(range)));
    if (min)
        *min = range[0];
    if (max)
        *max = range[1];
    return flags;
}

BOOL CMonthCalCtrl::SetRange(const SYSTEMTIME* min, const SYSTEMTIME* max)
{
    SYSTEMTIME range[2] = {};
    // The flags say which half of the pair counts. With only min given, GDTR_MIN is sent and the
    // zeroed second entry is no limit; with both null, no bound is set.
    DWORD flags = 0;
    if (min) {
        range[0] = *min;
        flags |= GDTR_MIN;
    }
    if (max) {
        range[1] = *max;
        flags |= GDTR_MAX;
    }
    return static_cast<BOOL>(SendMessage(MCM_SETRANGE, flags, reinterpret_cast<LPARAM>(range)));
}

COLORREF CMonthCalCtrl::GetColor(int index) const
{
    return static_cast<COLORREF>(SendMessage(MCM_GETCOLOR, static_cast<WPARAM>(index), 0));
}

COLORREF CMonthCalCtrl::SetColor(int index, COLORREF color)
{
    return static_cast<COLORREF>(SendMessage(MCM_SETCOLOR, static_cast<WPARAM>(index), static_cast<LPARAM>(color)));
}

// The low word is the day and a nonzero high word means it differs from the locale's. A result of
// 0x00010006 gives day 6, Sunday, and sets localeValue to FALSE.
int CMonthCalCtrl::GetFirstDayOfWeek(BOOL* localeValue) const
{
    LRESULT result = SendMessage(MCM_GETFIRSTDAYOFWEEK);
    if (localeValue)
        *localeValue = HIWORD(static_cast<uintptr_t>(result)) == 0;
    return LOWORD(static_cast<uintptr_t>(result));
}

BOOL CMonthCalCtrl::SetFirstDayOfWeek(int day, int* previous)
{
    // An invalid day is refused before anything is sent, leaving both the calendar and *previous
    // unchanged.
    if (day < 0 || day > 6)
        return FALSE;
    LRESULT result = SendMessage(MCM_SETFIRSTDAYOFWEEK, 0, day);
    if (previous)
        *previous = LOWORD(static_cast<uintptr_t>(result));
    return TRUE;
}

int CMonthCalCtrl::GetMonthDelta() const { return static_cast<int>(SendMessage(MCM_GETMONTHDELTA)); }

int CMonthCalCtrl::SetMonthDelta(int delta)
{
    return static_cast<int>(SendMessage(MCM_SETMONTHDELTA, static_cast<WPARAM>(delta)));
}

BOOL CMonthCalCtrl::GetMinReqRect(RECT* rect) const
{
    return static_cast<BOOL>(SendMessage(MCM_GETMINREQRECT, 0, reinterpret_cast<LPARAM>(rect)));
}

DWORD CMonthCalCtrl::HitTest(PMCHITTESTINFO info)
{
    return static_cast<DWORD>(SendMessage(MCM_HITTEST, 0, reinterpret_cast<LPARAM>(info)));
}

BOOL CMonthCalCtrl::SizeMinReq(BOOL repaint)
{
    CRect r;
    if (!GetMinReqRect(&r))
        return FALSE;
    CRect window;
    GetWindowRect(&window);
    CRect client;
    GetClientRect(&client);
    // The required rectangle covers the client area only, so the frame's thickness is added. A
    // required width of 220 with a window 204 wide and a client area 200 wide gives 220 + 204 -
    // 200 = 224.
    int cx = r.Width() + window.Width() - client.Width();
    int cy = r.Height() + window.Height() - client.Height();
    return SetWindowPos(nullptr, 0, 0, cx, cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0 : 0x0008));
}
