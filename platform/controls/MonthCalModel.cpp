/*
 * Holds the calendar's dates and computes its layout from them, with no window involved.
 * Rectangles are not stored: they are worked out on request from style, metrics and the pane
 * counts, so painting and hit-testing agree by calling the same functions. The pane counts are
 * stored, so FitPanes must run again after style or metrics change. A scroll, resize or new range
 * that takes effect ends in ClampShown, which pulls the shown months back towards the allowed
 * range.
 */
#include "platform/controls/MonthCalModel.h"

#include <algorithm>

#include "platform/base/SysColors.h"

MonthCalModel::MonthCalModel()
{
    m_today = CalendarDate::Today();
    m_selected = m_today;
    // Day 1 lets months be compared as plain dates, and it exists in every month AddMonths can
    // reach.
    m_shown = CalendarDate{m_today.year, m_today.month, 1};
    colors[MCSC_BACKGROUND] = GetSysColor(COLOR_WINDOW);
    colors[MCSC_TEXT] = GetSysColor(COLOR_WINDOWTEXT);
    colors[MCSC_TITLEBK] = GetSysColor(COLOR_ACTIVECAPTION);
    colors[MCSC_TITLETEXT] = GetSysColor(COLOR_CAPTIONTEXT);
    colors[MCSC_MONTHBK] = GetSysColor(COLOR_WINDOW);
    colors[MCSC_TRAILINGTEXT] = GetSysColor(COLOR_GRAYTEXT);
}

bool MonthCalModel::InRange(const CalendarDate& date) const
{
    if (!date.IsValid())
        return false;
    // Both bounds are inclusive: a date equal to m_min or m_max passes.
    if (m_hasMin && date < m_min)
        return false;
    return !(m_hasMax && m_max < date);
}

bool MonthCalModel::Select(const CalendarDate& date, bool scrollIntoView)
{
    if (!InRange(date))
        return false;
    m_selected = date;
    // Without scrolling, a trailing day can be selected while its own month stays out of view.
    if (!scrollIntoView)
        return true;
    CalendarDate month{date.year, date.month, 1};
    // Scrolls no further than needed. With March and April shown, choosing June makes May the
    // first month, so June lands in the last pane.
    if (month < m_shown)
        m_shown = month;
    else if (LastShown() < month)
        m_shown = month.AddMonths(-(PaneCount() - 1));
    ClampShown();
    return true;
}

bool MonthCalModel::SetRange(bool hasMin, const CalendarDate& min, bool hasMax, const CalendarDate& max)
{
    // Everything is checked before anything is stored, so a refused range leaves the old one in
    // force. Equal bounds are accepted as a one-day range.
    if ((hasMin && !min.IsValid()) || (hasMax && !max.IsValid()) || (hasMin && hasMax && max < min))
        return false;
    m_hasMin = hasMin;
    m_hasMax = hasMax;
    m_min = min;
    m_max = max;
    // The selection moves to the nearer bound, so it cannot stay outside the new range.
    if (m_hasMin && m_selected < m_min)
        m_selected = m_min;
    if (m_hasMax && m_max < m_selected)
        m_selected = m_max;
    ClampShown();
    return true;
}

// Writes only the bounds that are set; for the others the caller's variable keeps its value, so
// the returned flags must be checked.
DWORD MonthCalModel::GetRange(CalendarDate* min, CalendarDate* max) const
{
    DWORD flags = 0;
    if (m_hasMin) {
        flags |= GDTR_MIN;
        if (min)
            *min = m_min;
    }
    if (m_hasMax) {
        flags |= GDTR_MAX;
        if (max)
            *max = m_max;
    }
    return flags;
}

int MonthCalModel::SetFirstDayOfWeek(int day)
{
    int previous = m_firstDay;
    // A day outside 0 to 6 is ignored, and the caller still gets the current value.
    if (day >= 0 && day <= 6)
        m_firstDay = day;
    return previous;
}

int MonthCalModel::SetMonthDelta(int delta)
{
    int previous = m_delta;
    // Zero stands for no fixed step: MonthDelta() then answers with the number of panes.
    m_delta = std::max(0, delta);
    return previous;
}

CalendarDate MonthCalModel::LastShown() const { return m_shown.AddMonths(PaneCount() - 1); }

// The minimum is applied last and so wins when the range is shorter than the view. With three
// panes and a range of May to June, the maximum moves the first month to April and the minimum
// moves it back to May.
void MonthCalModel::ClampShown()
{
    if (m_hasMax) {
        CalendarDate lastAllowed{m_max.year, m_max.month, 1};
        if (lastAllowed < LastShown())
            m_shown = lastAllowed.AddMonths(-(PaneCount() - 1));
    }
    if (m_hasMin) {
        CalendarDate firstAllowed{m_min.year, m_min.month, 1};
        if (m_shown < firstAllowed)
            m_shown = firstAllowed;
    }
}

void MonthCalModel::Scroll(int months)
{
    CalendarDate target = m_shown.AddMonths(months);
    // Both the first and the last pane must hold a valid month, otherwise the view stays where it
    // was.
    if (!target.IsValid() || !target.AddMonths(PaneCount() - 1).IsValid())
        return;
    m_shown = target;
    ClampShown();
}

CSize MonthCalModel::PaneSize() const
{
    int columns = 7 + ((style & MCS_WEEKNUMBERS) ? 1 : 0);
    const MonthCalMetrics& m = metrics;
    // Six week rows fit any month: 31 days starting in the last column need 37 of the 42 cells.
    // The default metrics without week numbers give 176 by 146.
    return CSize(2 * m.margin + columns * m.cellWidth, m.titleHeight + m.cellHeight + 2 + 6 * m.cellHeight + m.margin);
}

CSize MonthCalModel::MinimumSize() const
{
    CSize pane = PaneSize();
    return CSize(pane.cx, pane.cy + ((style & MCS_NOTODAY) ? 0 : metrics.todayHeight));
}

void MonthCalModel::FitPanes(CSize client)
{
    CSize pane = PaneSize();
    int today = (style & MCS_NOTODAY) ? 0 : metrics.todayHeight;
    // One gap is added to the client width because n panes need only n - 1 gaps: 358 pixels hold
    // two panes of 176, as 364 / 182 = 2. The clamp keeps one pane in a client too small for it.
    m_across = std::clamp<int>((client.cx + MonthCalMetrics::kPaneGap) / (pane.cx + MonthCalMetrics::kPaneGap), 1, 12);
    m_down = std::clamp<int>((client.cy - today) / std::max<int>(pane.cy, 1), 1, 12);
    // No more than 12 months are shown, and rows are given up first: 5 across and 3 down becomes 5
    // by 2.
    while (m_across * m_down > 12)
        --m_down;
    ClampShown();
}

CRect MonthCalModel::PaneRect(int pane) const
{
    CSize size = PaneSize();
    // Panes run left to right, then down: with two across, pane 3 is the second one in the second
    // row.
    int column = pane % m_across;
    int row = pane / m_across;
    int x = column * (size.cx + MonthCalMetrics::kPaneGap);
    int y = row * size.cy;
    return CRect(x, y, x + size.cx, y + size.cy);
}

CRect MonthCalModel::TitleRect(int pane) const
{
    CRect r = PaneRect(pane);
    return CRect(r.left, r.top, r.right, r.top + metrics.titleHeight);
}

CRect MonthCalModel::PrevButtonRect() const
{
    CRect title = TitleRect(0);
    int side = metrics.titleHeight - 8;
    return CRect(title.left + 4, title.top + 4, title.left + 4 + side, title.top + 4 + side);
}

CRect MonthCalModel::NextButtonRect() const
{
    // The last pane of the top row, which is not the last pane when there are several rows.
    CRect title = TitleRect(m_across - 1);
    int side = metrics.titleHeight - 8;
    return CRect(title.right - 4 - side, title.top + 4, title.right - 4, title.top + 4 + side);
}

CRect MonthCalModel::DayCellRect(int pane, int row, int column) const
{
    CRect r = PaneRect(pane);
    int left = r.left + metrics.margin + ((style & MCS_WEEKNUMBERS) ? metrics.cellWidth : 0);
    int top = r.top + metrics.titleHeight + metrics.cellHeight + 2;
    if (row < 0)
        top -= metrics.cellHeight + 2;  // the weekday names
    else
        top += row * metrics.cellHeight;
    int x = left + column * metrics.cellWidth;
    return CRect(x, top, x + metrics.cellWidth, top + metrics.cellHeight);
}

CRect MonthCalModel::TodayRect() const
{
    // An empty rectangle contains no point, so HitTest needs no style check of its own.
    if (style & MCS_NOTODAY)
        return CRect();
    int bottom = m_down * PaneSize().cy;
    int right = PaneRect(m_across - 1).right;
    return CRect(metrics.margin, bottom, right - metrics.margin, bottom + metrics.todayHeight);
}

CalendarDate MonthCalModel::GridStart(int pane) const
{
    CalendarDate first = PaneMonth(pane);
    // Converts Monday-based numbering to Sunday-based: 6 becomes 0. The offset below is 0 to 6, so
    // day 1 falls in the top row; with Monday first and a month starting on Sunday it is (0 - 1 +
    // 7) % 7 = 6.
    int sundayBasedFirst = (m_firstDay + 1) % 7;
    int offset = (first.DayOfWeek() - sundayBasedFirst + 7) % 7;
    return first.AddDays(-offset);
}

bool MonthCalModel::CellShown(int pane, int row, int column, CalendarDate* date, UINT* kind) const
{
    CalendarDate d = GridStart(pane).AddDays(row * 7 + column);
    CalendarDate month = PaneMonth(pane);
    UINT k = MCHT_CALENDARDATE;
    if (d.year != month.year || d.month != month.month) {
        bool before = d < month;
        k = before ? MCHT_CALENDARDATEPREV : MCHT_CALENDARDATENEXT;
        // Between two panes the neighbouring days are left out, since the next pane already shows
        // them. The outputs are untouched when the cell is hidden.
        bool shown = (before && pane == 0) || (!before && pane == PaneCount() - 1);
        if (!shown)
            return false;
    }
    if (date)
        *date = d;
    if (kind)
        *kind = k;
    return true;
}

UINT MonthCalModel::HitTest(POINT point, CalendarDate* date) const
{
    CPoint p = point;
    // The buttons lie inside the title bars, so they must be tested before the titles.
    if (PrevButtonRect().PtInRect(p))
        return MCHT_TITLEBTNPREV;
    if (NextButtonRect().PtInRect(p))
        return MCHT_TITLEBTNNEXT;
    if (TodayRect().PtInRect(p)) {
        if (date)
            *date = m_today;
        return MCHT_TODAYLINK;
    }
    for (int pane = 0; pane < PaneCount(); ++pane) {
        CRect r = PaneRect(pane);
        if (!r.PtInRect(p))
            continue;
        // The title is split at its middle, whatever the width of the text drawn there.
        if (TitleRect(pane).PtInRect(p))
            return p.x < TitleRect(pane).CenterPoint().x ? MCHT_TITLEMONTH : MCHT_TITLEYEAR;
        if (DayCellRect(pane, -1, 0).top <= p.y && p.y < DayCellRect(pane, 0, 0).top)
            return MCHT_CALENDARDAY;
        for (int row = 0; row < 6; ++row) {
            for (int column = 0; column < 7; ++column) {
                if (!DayCellRect(pane, row, column).PtInRect(p))
                    continue;
                UINT kind = MCHT_CALENDARBK;
                // CellShown fills in the date for a visible cell; a hidden one counts as
                // background and leaves the caller's date alone.
                if (!CellShown(pane, row, column, date, &kind))
                    return MCHT_CALENDARBK;
                return kind;
            }
        }
        if ((style & MCS_WEEKNUMBERS) && p.x < DayCellRect(pane, 0, 0).left)
            return MCHT_CALENDARWEEKNUM;
        return MCHT_CALENDARBK;
    }
    return MCHT_NOWHERE;
}
