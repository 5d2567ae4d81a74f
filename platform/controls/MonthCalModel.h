// MonthCalModel: everything the month calendar knows apart from its window — the
// selected date, today, the allowed range, the first day of the week, the months
// shown and their layout for given cell sizes, hit-testing and scrolling.
#pragma once

#include "platform/base/Geometry.h"
#include "platform/controls/CalendarDate.h"

struct MonthCalMetrics {
    int cellWidth = 24;
    int cellHeight = 16;
    int titleHeight = 28;
    int todayHeight = 14;
    int margin = 4;
    static constexpr int kPaneGap = 6;
};

class MonthCalModel {
public:
    MonthCalModel();

    DWORD style = 0;
    MonthCalMetrics metrics;
    COLORREF colors[6] = {};

    const CalendarDate& Selected() const { return m_selected; }
    const CalendarDate& Today() const { return m_today; }
    const CalendarDate& FirstShown() const { return m_shown; }
    int Across() const { return m_across; }
    int Down() const { return m_down; }
    int PaneCount() const { return m_across * m_down; }

    // Selects a date inside the range and (unless told not to) scrolls it into
    // view; false otherwise.
    bool Select(const CalendarDate& date, bool scrollIntoView = true);
    void SetToday(const CalendarDate& date) { m_today = date; }
    // No minimum / maximum when the flag is off. False for an empty range.
    bool SetRange(bool hasMin, const CalendarDate& min, bool hasMax, const CalendarDate& max);
    DWORD GetRange(CalendarDate* min, CalendarDate* max) const;
    bool InRange(const CalendarDate& date) const;
    // 0 = Monday .. 6 = Sunday, as the platform numbers it.
    int FirstDayOfWeek() const { return m_firstDay; }
    int SetFirstDayOfWeek(int day);
    int MonthDelta() const { return m_delta > 0 ? m_delta : PaneCount(); }
    int SetMonthDelta(int delta);
    // Moves the months shown, no further than the range allows.
    void Scroll(int months);

    // Layout.
    CSize PaneSize() const;
    // One month with the today line: the smallest useful size.
    CSize MinimumSize() const;
    void FitPanes(CSize client);
    CRect PaneRect(int pane) const;
    CRect TitleRect(int pane) const;
    CRect PrevButtonRect() const;
    CRect NextButtonRect() const;
    CRect DayCellRect(int pane, int row, int column) const;
    CRect TodayRect() const;
    // The date in the first cell of a pane's grid.
    CalendarDate GridStart(int pane) const;
    CalendarDate PaneMonth(int pane) const { return m_shown.AddMonths(pane); }
    // Whether a cell of a pane is drawn: its own month, or trailing days of the
    // first and last panes.
    bool CellShown(int pane, int row, int column, CalendarDate* date, UINT* kind) const;
    UINT HitTest(POINT point, CalendarDate* date) const;
    CalendarDate LastShown() const;

private:
    void ClampShown();

    CalendarDate m_selected;
    CalendarDate m_today;
    CalendarDate m_shown;     // the first month shown, day 1
    bool m_hasMin = false;
    bool m_hasMax = false;
    CalendarDate m_min;
    CalendarDate m_max;
    int m_firstDay = 6;
    int m_delta = 0;
    int m_across = 1;
    int m_down = 1;
};
