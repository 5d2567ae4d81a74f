// Map: state per window; layout metrics from the font; painting (titles, day
// names, days, today line); input; the MCM_ message table.
#include "platform/controls/MonthCalWindow.h"

#include <cstring>
#include <ctime>
#include <map>
#include <memory>

#include "platform/base/Messages.h"
#include "platform/base/VirtualKeys.h"
#include "platform/controls/MonthCalModel.h"
#include "platform/controls/SavedDC.h"
#include "platform/controls/UiFont.h"
#include "platform/gdi/CBrush.h"
#include "platform/gdi/CDC.h"
#include "platform/gdi/CFont.h"
#include "platform/gdi/CPen.h"
#include "platform/window/MessageApi.h"
#include "platform/window/WindowApi.h"

namespace {

// State of one window, from WM_NCCREATE to WM_NCDESTROY. The font handle is borrowed: nothing here
// deletes it. pressedOnDate links a press on a day with the release that sends MCN_SELECT.
struct Calendar {
    MonthCalModel model;
    HFONT font = nullptr;
    bool pressedOnDate = false;
};

std::map<HWND, std::unique_ptr<Calendar>>& Calendars()
{
    // The map is never destroyed, so a window that outlives static destruction can still be looked
    // up.
    static auto& calendars = *new std::map<HWND, std::unique_ptr<Calendar>>();
    return calendars;
}

// Null before WM_NCCREATE and after WM_NCDESTROY; MonthCalProc then leaves the message to
// DefWindowProc.
Calendar* Find(HWND hwnd)
{
    auto it = Calendars().find(hwnd);
    return it == Calendars().end() ? nullptr : it->second.get();
}

// No handle, an unknown handle or an object that is not a font all lead to the user-interface
// font, because dynamic_cast turns null into null.
CFont* FontOf(const Calendar& c)
{
    CGdiObject* object = c.font ? CGdiObject::FromHandle(reinterpret_cast<HGDIOBJ>(c.font)) : nullptr;
    auto* font = dynamic_cast<CFont*>(object);
    return font ? font : platform::UiFont();
}

void Measure(HWND hwnd, Calendar& c)
{
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    // Declared after dc and so destroyed before it, while the device context still exists.
    SavedDC saved(dc);
    dc.SelectObject(FontOf(c));
    CSize digits = dc.GetTextExtent("00", 2);
    int text = static_cast<int>(digits.cy);
    MonthCalMetrics& m = c.model.metrics;
    m.cellWidth = static_cast<int>(digits.cx) + 10;
    m.cellHeight = text + 2;
    m.titleHeight = text * 2;
    m.todayHeight = text + 2;
    CRect client;
    ::GetClientRect(hwnd, &client);
    c.model.FitPanes(client.Size());
}

CString MonthTitle(const CalendarDate& month)
{
    std::tm tm{};
    // std::tm counts years from 1900 and months from 0, so March 2024 is 124 and 2. The month name
    // follows the C locale in force.
    tm.tm_year = month.year - 1900;
    tm.tm_mon = month.month - 1;
    tm.tm_mday = 1;
    char text[64];
    size_t n = std::strftime(text, sizeof text, "%B %Y", &tm);
    return CString(text, static_cast<int>(n));
}

CString DayName(int sundayBased)
{
    std::tm tm{};
    // The weekday is the only field %a reads, so the rest can stay zero.
    tm.tm_wday = sundayBased;
    char text[32];
    size_t n = std::strftime(text, sizeof text, "%a", &tm);
    // Narrow cells hold two characters: "Mon" becomes "Mo".
    return CString(text, static_cast<int>(n > 2 ? 2 : n));
}

CString ShortDate(const CalendarDate& d)
{
    std::tm tm{};
    tm.tm_year = d.year - 1900;
    tm.tm_mon = d.month - 1;
    tm.tm_mday = d.day;
    char text[64];
    // The order and separators come from the C locale; in the "C" locale 5 March 2024 gives
    // 03/05/24.
    size_t n = std::strftime(text, sizeof text, "%x", &tm);
    return CString(text, static_cast<int>(n));
}

void DrawArrow(CDC& dc, const CRect& r, bool left, COLORREF color)
{
    int cx = r.CenterPoint().x;
    int cy = r.CenterPoint().y;
    // Builds a triangle from four one-pixel columns 1, 3, 5 and 7 high, starting at the tip; the
    // right arrow runs through the same columns in reverse.
    for (int k = 0; k < 4; ++k) {
        int x = left ? cx - 2 + k : cx + 1 - k;
        dc.FillSolidRect(x, cy - k, 1, 2 * k + 1, color);
    }
}

// Fills each area before writing on it, as later drawing covers earlier. Positions come from the
// model, so what is drawn matches what HitTest reports.
void DrawPane(CDC& dc, const Calendar& c, int pane)
{
    const MonthCalModel& m = c.model;
    CRect title = m.TitleRect(pane);
    dc.FillSolidRect(title, m.colors[MCSC_TITLEBK]);
    dc.SetTextColor(m.colors[MCSC_TITLETEXT]);
    dc.DrawText(MonthTitle(m.PaneMonth(pane)), title, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    CRect pane_ = m.PaneRect(pane);
    CRect body(pane_.left, title.bottom, pane_.right, pane_.bottom);
    dc.FillSolidRect(body, m.colors[MCSC_MONTHBK]);
    dc.SetTextColor(m.colors[MCSC_TITLEBK]);
    for (int column = 0; column < 7; ++column) {
        // The first day is Monday-based and DayName wants Sunday-based: 6 gives 0, Sunday, in the
        // first column.
        int sundayBased = (m.FirstDayOfWeek() + 1 + column) % 7;
        CRect cell = m.DayCellRect(pane, -1, column);
        dc.DrawText(DayName(sundayBased), cell, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }
    CRect line = m.DayCellRect(pane, -1, 0);
    // The line uses the gap of two pixels that DayCellRect leaves between the day names and the
    // first week.
    dc.FillSolidRect(line.left, line.bottom, 7 * m.metrics.cellWidth, 1, m.colors[MCSC_TRAILINGTEXT]);
    for (int row = 0; row < 6; ++row) {
        for (int column = 0; column < 7; ++column) {
            CalendarDate date;
            UINT kind = 0;
            if (!m.CellShown(pane, row, column, &date, &kind))
                continue;
            CRect cell = m.DayCellRect(pane, row, column);
            bool selected = date == m.Selected();
            if (selected)
                dc.FillSolidRect(cell, m.colors[MCSC_TITLEBK]);
            // Days of neighbouring months and days outside the allowed range are both dimmed.
            COLORREF color = kind == MCHT_CALENDARDATE && m.InRange(date) ? m.colors[MCSC_TEXT]
                                                                          : m.colors[MCSC_TRAILINGTEXT];
            dc.SetTextColor(selected ? m.colors[MCSC_MONTHBK] : color);
            CString text;
            text.Format("%d", date.day);
            dc.DrawText(text, cell, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
            // Drawn after the highlight and the number so that neither covers the frame.
            if (date == m.Today() && !(m.style & MCS_NOTODAYCIRCLE))
                dc.Draw3dRect(cell, RGB(255, 0, 0), RGB(255, 0, 0));
        }
        if (m.style & MCS_WEEKNUMBERS) {
            CRect first = m.DayCellRect(pane, row, 0);
            // Day column 0 already starts to the right of the week numbers, so their cell is one
            // width to its left.
            CRect week(first.left - m.metrics.cellWidth, first.top, first.left, first.bottom);
            CString text;
            // Takes the row's fourth day. In a week starting on Monday that is Thursday, the day
            // that decides the ISO week; starting on Sunday it is Wednesday, which shares its ISO
            // week with all the row's days but the Sunday.
            text.Format("%d", m.GridStart(pane).AddDays(row * 7 + 3).IsoWeek());
            dc.SetTextColor(m.colors[MCSC_TRAILINGTEXT]);
            dc.DrawText(text, week, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        }
    }
}

// BeginPaint and EndPaint stay paired even when no CDC is found; otherwise the area would remain
// invalid and WM_PAINT would keep coming.
void Paint(HWND hwnd, Calendar& c)
{
    PAINTSTRUCT ps{};
    HDC hdc = ::BeginPaint(hwnd, &ps);
    CDC* dc = CDC::FromHandle(hdc);
    if (dc) {
        CRect client;
        ::GetClientRect(hwnd, &client);
        // Covers the whole client area, because WM_ERASEBKGND leaves the erasing to this step.
        dc->FillSolidRect(client, c.model.colors[MCSC_BACKGROUND]);
        // Its scope ends before EndPaint, so it is gone while the device context is still valid.
        SavedDC saved(*dc);
        dc->SelectObject(FontOf(c));
        dc->SetBkMode(TRANSPARENT);
        for (int pane = 0; pane < c.model.PaneCount(); ++pane)
            DrawPane(*dc, c, pane);
        DrawArrow(*dc, c.model.PrevButtonRect(), true, c.model.colors[MCSC_TITLETEXT]);
        DrawArrow(*dc, c.model.NextButtonRect(), false, c.model.colors[MCSC_TITLETEXT]);
        CRect today = c.model.TodayRect();
        if (!today.IsRectEmpty()) {
            dc->SetTextColor(c.model.colors[MCSC_TEXT]);
            dc->DrawText(CString("Today: ") + ShortDate(c.model.Today()), today,
                         DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        }
    }
    ::EndPaint(hwnd, &ps);
}

// A new window style takes effect at once: week numbers and the today line change
// the layout.
void StyleChanged(HWND hwnd, Calendar& c, int index, LPARAM lParam)
{
    const auto* change = reinterpret_cast<const STYLESTRUCT*>(lParam);
    // A change of the extended style does not concern the layout.
    if (index != GWL_STYLE || !change)
        return;
    c.model.style = change->styleNew;
    Measure(hwnd, c);
    ::InvalidateRect(hwnd, nullptr, TRUE);
}

// Reports to the parent, or to the owner if there is none; with neither, nothing is sent.
// SendMessage returns after the receiver has handled the record, so it can live on the stack. Both
// dates are the single selected day.
void Notify(HWND hwnd, Calendar& c, UINT code)
{
    HWND target = ::GetParent(hwnd);
    if (!target)
        target = ::GetWindow(hwnd, GW_OWNER);
    if (!target)
        return;
    NMSELCHANGE nm{};
    nm.nmhdr.hwndFrom = hwnd;
    nm.nmhdr.idFrom = static_cast<UINT_PTR>(::GetDlgCtrlID(hwnd));
    nm.nmhdr.code = code;
    nm.stSelStart = c.model.Selected().ToSystemTime();
    nm.stSelEnd = nm.stSelStart;
    ::SendMessage(target, WM_NOTIFY, nm.nmhdr.idFrom, reinterpret_cast<LPARAM>(&nm));
}

// The path for mouse and keyboard. A date out of range causes neither repaint nor notification,
// and choosing the selected day again repaints without MCN_SELCHANGE.
void ChangeSelection(HWND hwnd, Calendar& c, const CalendarDate& date, bool scrollIntoView = true)
{
    if (!c.model.InRange(date))
        return;
    // Must be compared before Select overwrites the old date.
    bool changed = !(date == c.model.Selected());
    c.model.Select(date, scrollIntoView);
    ::InvalidateRect(hwnd, nullptr, TRUE);
    if (changed)
        Notify(hwnd, c, MCN_SELCHANGE);
}

// A press on a day selects it at once and sends MCN_SELCHANGE if it is new; MCN_SELECT waits for
// the release. The arrows scroll without touching the selection.
void ButtonDown(HWND hwnd, Calendar& c, POINT p)
{
    // Cleared first, so that releasing after an arrow click sends no MCN_SELECT.
    c.pressedOnDate = false;
    CalendarDate date;
    UINT hit = c.model.HitTest(p, &date);
    if (hit == MCHT_TITLEBTNPREV || hit == MCHT_TITLEBTNNEXT) {
        c.model.Scroll(hit == MCHT_TITLEBTNPREV ? -c.model.MonthDelta() : c.model.MonthDelta());
        ::InvalidateRect(hwnd, nullptr, TRUE);
        return;
    }
    // The mask lets through days of the previous and next month too, since their codes add a flag
    // to MCHT_CALENDARDATE.
    if ((hit & MCHT_CALENDARDATE) == MCHT_CALENDARDATE || hit == MCHT_TODAYLINK) {
        if (!c.model.InRange(date))
            return;
        // A day of a neighbouring month comes into view at the release: until then
        // the days stay where the pointer found them.
        ChangeSelection(hwnd, c, date, hit == MCHT_TODAYLINK);
        c.pressedOnDate = true;
        // The today link is finished at the press: the view has scrolled already, and clearing the
        // flag keeps the release from sending a second MCN_SELECT.
        if (hit == MCHT_TODAYLINK) {
            c.pressedOnDate = false;
            Notify(hwnd, c, MCN_SELECT);
        }
    }
}

// Moves the selection by a day, a week or a month, or to either end of the month. A step beyond
// the range is refused, not shortened: with a maximum of the 20th, down from the 15th stays on the
// 15th.
void KeyDown(HWND hwnd, Calendar& c, UINT key)
{
    CalendarDate d = c.model.Selected();
    switch (key) {
    case VK_LEFT: d = d.AddDays(-1); break;
    case VK_RIGHT: d = d.AddDays(1); break;
    case VK_UP: d = d.AddDays(-7); break;
    case VK_DOWN: d = d.AddDays(7); break;
    case VK_PRIOR: d = d.AddMonths(-1); break;
    case VK_NEXT: d = d.AddMonths(1); break;
    case VK_HOME: d.day = 1; break;
    // The year matters for February: 29 in 2024, 28 in 2023.
    case VK_END: d.day = CalendarDate::DaysInMonth(d.year, d.month); break;
    default: return;
    }
    ChangeSelection(hwnd, c, d);
}

bool ReadDate(LPARAM lParam, CalendarDate* date)
{
    const auto* st = reinterpret_cast<const SYSTEMTIME*>(lParam);
    // A null pointer counts as an unreadable date and is tested before it is followed.
    return st && CalendarDate::FromSystemTime(*st, date);
}

// Takes what HandleSettings does not recognise. A result of -1 means not handled here either, and
// MonthCalProc turns it into 0.
LRESULT HandleQuery(HWND hwnd, Calendar& c, UINT message, WPARAM wParam, LPARAM lParam)
{
    MonthCalModel& m = c.model;
    switch (message) {
    case MCM_GETCURSEL:
        if (!lParam)
            return FALSE;
        *reinterpret_cast<SYSTEMTIME*>(lParam) = m.Selected().ToSystemTime();
        return TRUE;
    case MCM_SETCURSEL: {
        CalendarDate d;
        // Goes straight to the model and not through ChangeSelection, so a selection set by the
        // program sends no notification.
        if (!ReadDate(lParam, &d) || !m.Select(d))
            return FALSE;
        ::InvalidateRect(hwnd, nullptr, TRUE);
        return TRUE;
    }
    case MCM_GETTODAY:
        if (!lParam)
            return FALSE;
        *reinterpret_cast<SYSTEMTIME*>(lParam) = m.Today().ToSystemTime();
        return TRUE;
    case MCM_SETTODAY: {
        // A null lParam goes back to the current date; an unreadable one leaves the stored day as
        // it was.
        CalendarDate d = CalendarDate::Today();
        if (lParam && !ReadDate(lParam, &d))
            return 0;
        m.SetToday(d);
        ::InvalidateRect(hwnd, nullptr, TRUE);
        return 0;
    }
    case MCM_GETMINREQRECT: {
        auto* r = reinterpret_cast<RECT*>(lParam);
        if (!r)
            return FALSE;
        CSize size = m.MinimumSize();
        *r = CRect(0, 0, size.cx, size.cy);
        return TRUE;
    }
    case MCM_GETMAXTODAYWIDTH: return m.MinimumSize().cx;
    default: break;
    }
    (void)wParam;
    return -1;
}

LRESULT HandleSettings(HWND hwnd, Calendar& c, UINT message, WPARAM wParam, LPARAM lParam)
{
    MonthCalModel& m = c.model;
    switch (message) {
    case MCM_SETCOLOR: {
        // WPARAM is unsigned, so this one comparison keeps the index inside the array.
        if (wParam > MCSC_TRAILINGTEXT)
            return static_cast<LRESULT>(CLR_INVALID);
        COLORREF previous = m.colors[wParam];
        m.colors[wParam] = static_cast<COLORREF>(lParam);
        ::InvalidateRect(hwnd, nullptr, TRUE);
        return static_cast<LRESULT>(previous);
    }
    case MCM_GETCOLOR:
        return wParam > MCSC_TRAILINGTEXT ? static_cast<LRESULT>(CLR_INVALID) : static_cast<LRESULT>(m.colors[wParam]);
    case MCM_SETFIRSTDAYOFWEEK: {
        int previous = m.SetFirstDayOfWeek(static_cast<int>(lParam));
        ::InvalidateRect(hwnd, nullptr, TRUE);
        // The previous day is in the low word and the high word is 1, so 6 comes back as
        // 0x00010006 and the caller must take the low word.
        return MAKELONG(static_cast<WORD>(previous), 1);
    }
    case MCM_GETFIRSTDAYOFWEEK: return MAKELONG(static_cast<WORD>(m.FirstDayOfWeek()), 0);
    case MCM_GETMONTHDELTA: return m.MonthDelta();
    // Returns the stored step, 0 if none was set, while MCM_GETMONTHDELTA returns the step in
    // effect.
    case MCM_SETMONTHDELTA: return m.SetMonthDelta(static_cast<int>(wParam));
    case MCM_GETRANGE: {
        auto* range = reinterpret_cast<SYSTEMTIME*>(lParam);
        CalendarDate min;
        CalendarDate max;
        DWORD flags = m.GetRange(&min, &max);
        if (range) {
            // The caller must provide room for two entries. Clearing both first makes an open side
            // come back as zeros.
            std::memset(range, 0, 2 * sizeof(SYSTEMTIME));
            if (flags & GDTR_MIN)
                range[0] = min.ToSystemTime();
            if (flags & GDTR_MAX)
                range[1] = max.ToSystemTime();
        }
        return static_cast<LRESULT>(flags);
    }
    case MCM_SETRANGE: {
        const auto* range = reinterpret_cast<const SYSTEMTIME*>(lParam);
        CalendarDate min;
        CalendarDate max;
        bool hasMin = (wParam & GDTR_MIN) != 0;
        bool hasMax = (wParam & GDTR_MAX) != 0;
        // The array is needed only when a flag is set: wParam 0 removes both bounds and may come
        // with a null lParam.
        if ((hasMin || hasMax) && !range)
            return FALSE;
        if ((hasMin && !CalendarDate::FromSystemTime(range[0], &min)) ||
            (hasMax && !CalendarDate::FromSystemTime(range[1], &max)))
            return FALSE;
        BOOL ok = m.SetRange(hasMin, min, hasMax, max) ? TRUE : FALSE;
        ::InvalidateRect(hwnd, nullptr, TRUE);
        return ok;
    }
    case MCM_HITTEST: {
        auto* info = reinterpret_cast<MCHITTESTINFO*>(lParam);
        if (!info)
            return MCHT_NOWHERE;
        CalendarDate date;
        info->uHit = m.HitTest(info->pt, &date);
        // HitTest writes the date only for a day or the today link, so other hits report an empty
        // time.
        info->st = date.IsValid() && info->uHit != MCHT_NOWHERE ? date.ToSystemTime() : SYSTEMTIME{};
        return static_cast<LRESULT>(info->uHit);
    }
    default: return HandleQuery(hwnd, c, message, wParam, lParam);
    }
}

LRESULT MonthCalProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        auto calendar = std::make_unique<Calendar>();
        auto* cs = reinterpret_cast<CREATESTRUCT*>(lParam);
        // The style has to be known before WM_CREATE, where Measure counts the columns and the
        // today line.
        calendar->model.style = cs ? static_cast<DWORD>(cs->style) : 0;
        Calendars()[hwnd] = std::move(calendar);
        return ::DefWindowProc(hwnd, message, wParam, lParam);
    }
    Calendar* c = Find(hwnd);
    if (!c)
        return ::DefWindowProc(hwnd, message, wParam, lParam);
    switch (message) {
    case WM_CREATE: Measure(hwnd, *c); return 0;
    case WM_NCDESTROY: {
        // The erase frees the state c points to, so only hwnd may be used from here on.
        Calendars().erase(hwnd);
        return ::DefWindowProc(hwnd, message, wParam, lParam);
    }
    // A new size leaves the cell metrics as they are, so fitting the panes is enough.
    case WM_SIZE: c->model.FitPanes(CSize(LOWORD(static_cast<uintptr_t>(lParam)), HIWORD(static_cast<uintptr_t>(lParam))));
        ::InvalidateRect(hwnd, nullptr, TRUE);
        return 0;
    case WM_SETFONT:
        c->font = reinterpret_cast<HFONT>(wParam);
        // The panes are refitted even when lParam asks for no redraw, so hit-testing matches the
        // new font at once.
        Measure(hwnd, *c);
        if (lParam)
            ::InvalidateRect(hwnd, nullptr, TRUE);
        return 0;
    // The font the calendar draws with, the user-interface font until one is set.
    case WM_GETFONT: return reinterpret_cast<LRESULT>(FontOf(*c)->GetSafeHandle());
    case WM_STYLECHANGED: StyleChanged(hwnd, *c, static_cast<int>(wParam), lParam); return 0;
    // Claims the background is erased; Paint fills it, which avoids a flash between the two.
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: Paint(hwnd, *c); return 0;
    case WM_LBUTTONDOWN:
    // With CS_DBLCLKS a quick second press arrives as a double click; treating it as a press makes
    // fast clicks on an arrow all count.
    case WM_LBUTTONDBLCLK: ButtonDown(hwnd, *c, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}); return 0;
    case WM_LBUTTONUP:
        if (c->pressedOnDate) {
            c->pressedOnDate = false;
            // Selecting the same date again, now with scrolling, brings its month into view, which
            // the press put off.
            c->model.Select(c->model.Selected());
            ::InvalidateRect(hwnd, nullptr, TRUE);
            Notify(hwnd, *c, MCN_SELECT);
        }
        return 0;
    case WM_KEYDOWN: KeyDown(hwnd, *c, static_cast<UINT>(wParam)); return 0;
    // Inside a dialog the arrow keys would otherwise move the focus between controls.
    case WM_GETDLGCODE: return DLGC_WANTARROWS;
    default: break;
    }
    if (message >= MCM_FIRST && message <= MCM_GETMAXTODAYWIDTH) {
        LRESULT result = HandleSettings(hwnd, *c, message, wParam, lParam);
        // A colour answer can equal -1, as CLR_INVALID does where LRESULT has 32 bits, so the
        // colour messages skip the not-handled test.
        if (result != -1 || message == MCM_SETCOLOR || message == MCM_GETCOLOR)
            return result;
        return 0;
    }
    return ::DefWindowProc(hwnd, message, wParam, lParam);
}

} // namespace

namespace platform {

BOOL RegisterMonthCalClass()
{
    WNDCLASS existing{};
    // Makes repeated calls succeed, where registering the same class twice would fail.
    if (::GetClassInfo(nullptr, MONTHCAL_CLASS, &existing))
        return TRUE;
    WNDCLASS wc{};
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = &MonthCalProc;
    wc.hCursor = ::LoadCursor(nullptr, IDC_ARROW);
    wc.lpszClassName = MONTHCAL_CLASS;
    return ::RegisterClass(&wc) != 0;
}

} // namespace platform

BOOL InitCommonControlsEx(const INITCOMMONCONTROLSEX* init)
{
    // A larger size is accepted; a smaller one means dwICC may not be there to read.
    if (!init || init->dwSize < sizeof(INITCOMMONCONTROLSEX))
        return FALSE;
    if (init->dwICC & ICC_DATE_CLASSES)
        return platform::RegisterMonthCalClass();
    return TRUE;
}
