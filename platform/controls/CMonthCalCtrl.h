// CMonthCalCtrl: the class library's wrapper of the month calendar window
// ("SysMonthCal32"): selection, today, range, colours, first day of the week,
// month delta, hit-testing and the minimum size of one month.
#pragma once

#include "platform/controls/MonthCalTypes.h"
#include "platform/window/CWnd.h"

class CMonthCalCtrl : public CWnd {
public:
    using CWnd::Create;
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    // A calendar whose window is at pt with its minimum size.
    BOOL Create(DWORD style, const POINT& pt, CWnd* parent, UINT id);

    BOOL GetCurSel(SYSTEMTIME* date) const;
    BOOL SetCurSel(const SYSTEMTIME* date);
    BOOL GetToday(SYSTEMTIME* date) const;
    // Null restores the real date.
    void SetToday(const SYSTEMTIME* date);
    DWORD GetRange(SYSTEMTIME* min, SYSTEMTIME* max) const;
    // A null bound is no bound.
    BOOL SetRange(const SYSTEMTIME* min, const SYSTEMTIME* max);
    COLORREF GetColor(int index) const;
    COLORREF SetColor(int index, COLORREF color);
    // 0 = Monday .. 6 = Sunday; the previous day is returned.
    int GetFirstDayOfWeek(BOOL* localeValue = nullptr) const;
    BOOL SetFirstDayOfWeek(int day, int* previous = nullptr);
    int GetMonthDelta() const;
    int SetMonthDelta(int delta);
    BOOL GetMinReqRect(RECT* rect) const;
    DWORD HitTest(PMCHITTESTINFO info);
    // Resizes the window to its minimum size.
    BOOL SizeMinReq(BOOL repaint = TRUE);
};
