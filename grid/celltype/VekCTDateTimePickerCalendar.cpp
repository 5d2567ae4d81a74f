// CVekCTDateTimePicker: the calendar pop-up. ShowCalendar creates a month calendar
// as a pop-up window under the current cell, lets the application adjust its
// settings, sizes it for the months asked, keeps it on the screen and runs a modal
// loop until a day is chosen (accept), Esc or a click on another window (cancel),
// a quit request or the calendar's window going away (cancel). A click that
// closed the calendar is delivered afterwards, so it still takes effect.
#include "grid/celltype/VekCTDateTimePicker.h"

#include <cstdlib>

#include "grid/control/VekCtrl.h"
#include "grid/model/VekCell.h"
#include "platform/base/Version.h"
#include "platform/base/VirtualKeys.h"
#include "platform/controls/CMonthCalCtrl.h"
#include "platform/gdi/CFont.h"
#include "platform/window/MessageApi.h"
#include "platform/window/WindowApi.h"

namespace {

constexpr DWORD kSettingsStyleBits = MCS_WEEKNUMBERS | MCS_NOTODAYCIRCLE | MCS_NOTODAY;
constexpr int kMaxMonths = 12;
constexpr WORD kLastYear = 9999;

// A press of any button, in the client or the non-client area; the second press
// of a double click is a press too (it would move the focus away from the calendar).
bool IsButtonDown(UINT message)
{
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDBLCLK:
    case WM_NCLBUTTONDOWN:
    case WM_NCRBUTTONDOWN:
    case WM_NCMBUTTONDOWN:
    case WM_NCLBUTTONDBLCLK:
    case WM_NCRBUTTONDBLCLK:
    case WM_NCMBUTTONDBLCLK: return true;
    default: return false;
    }
}

bool ToSystemTime(const COleDateTime& date, SYSTEMTIME* st)
{
    if (date.GetStatus() != COleDateTime::valid)
        return false;
    *st = SYSTEMTIME{};
    st->wYear = static_cast<WORD>(date.GetYear());
    st->wMonth = static_cast<WORD>(date.GetMonth());
    st->wDay = static_cast<WORD>(date.GetDay());
    st->wDayOfWeek = static_cast<WORD>(date.GetDayOfWeek() - 1);
    return true;
}

COleDateTime FromSystemTime(const SYSTEMTIME& st)
{
    COleDateTime date;
    date.SetDate(st.wYear, st.wMonth, st.wDay);
    return date;
}

// The area a pop-up may use, as the platform's version allows asking for it.
CRect ScreenAreaFor(bool topmost)
{
    OSVERSIONINFO version{};
    version.dwOSVersionInfoSize = sizeof version;
    const bool monitors =
        GetVersionEx(&version) && (version.dwMajorVersion > 4 || (version.dwMajorVersion == 4 && version.dwMinorVersion > 0));
    RECT area{};
    if (monitors) {
        POINT cursor{};
        GetCursorPos(&cursor);
        MONITORINFO info{};
        info.cbSize = sizeof info;
        if (GetMonitorInfo(MonitorFromPoint(cursor, MONITOR_DEFAULTTONEAREST), &info))
            return CRect(topmost ? info.rcMonitor : info.rcWork);
    }
    if (topmost)
        GetWindowRect(GetDesktopWindow(), &area);
    else
        SystemParametersInfo(SPI_GETWORKAREA, 0, &area, 0);
    return CRect(area);
}

}  // namespace

// What one opening of the calendar carries between its steps.
struct CVekCTDateTimePicker::Popup {
    int col = 0;
    long row = 0;
    COleDateTime date;
    CFont font;  // made from the settings; outlives the calendar window
    MSG closingClick{};
    bool hasClosingClick = false;
};

void CVekCTDateTimePicker::ShowCalendar()
{
    if (m_popupOpen || !m_ctrl || !m_ctrl->m_grid || !::IsWindow(m_ctrl->GetSafeHwnd()))
        return;
    Popup popup;
    popup.col = m_ctrl->GetCurrentCol();
    popup.row = m_ctrl->GetCurrentRow();
    CVekCell cell;
    m_ctrl->GetCellIndirect(popup.col, popup.row, &cell);
    popup.date = COleDateTime(0.0);
    const CString text(cell.GetText() ? cell.GetText() : "");
    TextToDate(&text, &popup.date);
    const bool readOnly = cell.GetReadOnly() == 1;
    ConfirmDate(popup.col, popup.row);

    CMonthCalCtrl calendar;
    if (!CreateCalendar(calendar, popup.col, popup.row))
        return;
    ApplySettings(calendar, popup);
    CRect placed;
    calendar.GetWindowRect(&placed);
    KeepOnScreen(&placed);
    calendar.MoveWindow(&placed, TRUE);

    SYSTEMTIME selected{};
    if (ToSystemTime(popup.date, &selected))
        calendar.SetCurSel(&selected);
    ReleaseCapture();
    calendar.ShowWindow(SW_SHOWNA);
    calendar.SetFocus();

    bool alive = true;
    m_alive = &alive;
    m_popupOpen = TRUE;
    const HWND ctrlWnd = m_ctrl->GetSafeHwnd();
    const Outcome outcome = RunCalendarLoop(calendar, popup);
    if (!alive)
        return;  // the type went away while the calendar ran
    m_alive = nullptr;
    m_popupOpen = FALSE;
    m_btnDown = FALSE;
    if (!::IsWindow(ctrlWnd))
        return;
    if (outcome == Outcome::Accept && !readOnly)
        StoreDate(popup.col, popup.row, popup.date);
    calendar.DestroyWindow();
    m_ctrl->m_grid->SetFocus();
    if (popup.hasClosingClick)
        DispatchMessage(&popup.closingClick);
}

// Opening the calendar confirms an unconfirmed date.
void CVekCTDateTimePicker::ConfirmDate(int col, long row)
{
    CVekCell stored;
    m_ctrl->GetCell(col, row, &stored);
    if (stored.GetParam() == 0)
        return;
    stored.SetParam(0);
    m_ctrl->SetCell(col, row, &stored);
    m_ctrl->RedrawCell(col, row);
}

bool CVekCTDateTimePicker::CreateCalendar(CMonthCalCtrl& calendar, int col, long row)
{
    RECT r{};
    if (m_ctrl->GetCellRect(col, row, &r) != 0)
        return false;
    m_ctrl->m_grid->ClientToScreen(&r);
    if (!calendar.CreateEx(WS_EX_DLGMODALFRAME, MONTHCAL_CLASS, "", WS_POPUP, r.left, r.bottom + 1, 0, 0,
                           m_ctrl->GetSafeHwnd(), nullptr))
        return false;
    // Days after the last one a date text can hold are not offered.
    const SYSTEMTIME last{kLastYear, 12, 0, 31, 0, 0, 0, 0};
    calendar.SetRange(nullptr, &last);
    return true;
}

// Reads the calendar's settings into the record, lets the application change them
// and writes them back.
void CVekCTDateTimePicker::ApplySettings(CMonthCalCtrl& calendar, Popup& popup)
{
    VekDateTimeSettings s{};
    s.style = calendar.GetStyle() & kSettingsStyleBits;
    s.firstDayOfWeek = calendar.GetFirstDayOfWeek();
    s.monthDelta = calendar.GetMonthDelta();
    s.monthsAcross = 1;
    s.monthsDown = 1;
    const auto font = reinterpret_cast<HGDIOBJ>(calendar.SendMessage(WM_GETFONT));
    if (!font || GetObject(font, sizeof s.font, &s.font) != sizeof s.font)
        s.font = LOGFONT{};
    s.backColor = calendar.GetColor(MCSC_BACKGROUND);
    s.textColor = calendar.GetColor(MCSC_TEXT);
    s.monthBackColor = calendar.GetColor(MCSC_MONTHBK);
    s.titleTextColor = calendar.GetColor(MCSC_TITLETEXT);
    s.titleBackColor = calendar.GetColor(MCSC_TITLEBK);
    s.trailingTextColor = calendar.GetColor(MCSC_TRAILINGTEXT);
    s.date = popup.date;

    OnCellTypeNotify(m_ID, popup.col, popup.row, CTN_DATETIME_SETUP, reinterpret_cast<long>(&s));

    calendar.SetColor(MCSC_BACKGROUND, s.backColor);
    calendar.SetColor(MCSC_TEXT, s.textColor);
    calendar.SetColor(MCSC_MONTHBK, s.monthBackColor);
    calendar.SetColor(MCSC_TITLETEXT, s.titleTextColor);
    calendar.SetColor(MCSC_TITLEBK, s.titleBackColor);
    calendar.SetColor(MCSC_TRAILINGTEXT, s.trailingTextColor);
    calendar.SetFirstDayOfWeek(s.firstDayOfWeek);
    const DWORD style = calendar.GetStyle();
    ::SetWindowLong(calendar.GetSafeHwnd(), GWL_STYLE,
                    static_cast<LONG>((style & ~kSettingsStyleBits) | (s.style & kSettingsStyleBits)));
    calendar.SetMonthDelta(s.monthDelta);
    s.font.lfFaceName[LF_FACESIZE - 1] = '\0';
    if (popup.font.CreateFontIndirect(&s.font))
        calendar.SetFont(&popup.font, FALSE);
    SizeCalendar(calendar, s.monthsAcross, s.monthsDown, static_cast<int>(std::labs(s.font.lfHeight)));
}

// across x down months, from the size of one month with a today line: the months
// share one today line. More than twelve months (or fewer than one) gives one.
void CVekCTDateTimePicker::SizeCalendar(CMonthCalCtrl& calendar, int across, int down, int fontHeight)
{
    if (across < 1 || down < 1 || across > kMaxMonths || down > kMaxMonths || across * down > kMaxMonths)
        across = down = 1;
    const HWND hwnd = calendar.GetSafeHwnd();
    const DWORD style = calendar.GetStyle();
    ::SetWindowLong(hwnd, GWL_STYLE, static_cast<LONG>(style & ~(WS_POPUP | MCS_NOTODAY)));
    CRect one;
    const BOOL measured = calendar.GetMinReqRect(&one);
    ::SetWindowLong(hwnd, GWL_STYLE, static_cast<LONG>(style));
    if (!measured)
        return;
    const int width = across * (one.Width() + 6) - 6;
    const int height = down * one.Height() - fontHeight * (down - 1);
    CRect window(0, 0, width, height);
    ::AdjustWindowRectEx(&window, style, FALSE, calendar.GetExStyle());
    calendar.SetWindowPos(nullptr, 0, 0, window.Width(), window.Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Takes messages until one decides: a press on another window cancels (and is kept
// for later), a release on a day or the today link accepts that date, Esc cancels
// and Enter accepts the date read from the cell. Quitting, or the calendar's
// window going away, cancels.
CVekCTDateTimePicker::Outcome CVekCTDateTimePicker::RunCalendarLoop(CMonthCalCtrl& calendar, Popup& popup)
{
    const HWND hwnd = calendar.GetSafeHwnd();
    for (;;) {
        if (!::IsWindow(hwnd))
            return Outcome::Cancel;
        MSG msg{};
        const BOOL got = GetMessage(&msg, nullptr, 0, 0);
        if (got == 0) {
            PostQuitMessage(static_cast<int>(msg.wParam));
            return Outcome::Cancel;
        }
        if (got < 0)
            return Outcome::Cancel;
        if (IsButtonDown(msg.message) && msg.hwnd != hwnd) {
            popup.closingClick = msg;
            popup.hasClosingClick = true;
            return Outcome::Cancel;
        }
        bool decided = false;
        Outcome outcome = Outcome::Cancel;
        if (msg.message == WM_LBUTTONUP && msg.hwnd == hwnd) {
            MCHITTESTINFO info{};
            info.cbSize = sizeof info;
            info.pt = POINT{GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam)};
            const UINT hit = calendar.HitTest(&info);
            if ((hit & MCHT_CALENDARDATE) == MCHT_CALENDARDATE || hit == MCHT_TODAYLINK) {
                SYSTEMTIME day = info.st;
                if (hit == MCHT_TODAYLINK)
                    calendar.GetToday(&day);
                const COleDateTime chosen = FromSystemTime(day);
                // A day past the range (a trailing day after the last month) is no choice.
                if (chosen.GetStatus() == COleDateTime::valid) {
                    popup.date = chosen;
                    decided = true;
                    outcome = Outcome::Accept;
                }
            }
        } else if (msg.message == WM_KEYDOWN && msg.hwnd == hwnd &&
                   (msg.wParam == VK_ESCAPE || msg.wParam == VK_RETURN)) {
            decided = true;
            outcome = msg.wParam == VK_RETURN ? Outcome::Accept : Outcome::Cancel;
        }
        DispatchMessage(&msg);
        if (decided)
            return outcome;
    }
}

void CVekCTDateTimePicker::StoreDate(int col, long row, const COleDateTime& date)
{
    VekDateTimeResult result;
    result.date = date;
    DateToText(&date, &result.text);
    OnCellTypeNotify(m_ID, col, row, CTN_DATETIME_SELECTED, reinterpret_cast<long>(&result));
    CVekCell stored;
    m_ctrl->GetCell(col, row, &stored);
    stored.SetText(result.text);
    m_ctrl->SetCell(col, row, &stored);
    m_ctrl->RedrawCell(col, row);
}

void CVekCTDateTimePicker::KeepOnScreen(RECT* rect)
{
    if (!rect)
        return;
    const CWnd* top = m_ctrl ? m_ctrl->GetTopLevelParent() : nullptr;
    const bool topmost = top && (top->GetExStyle() & WS_EX_TOPMOST);
    const CRect area = ScreenAreaFor(topmost);
    CRect r(rect);
    if (r.left >= area.left && r.right <= area.right && r.top >= area.top && r.bottom <= area.bottom)
        return;
    if (r.right > area.right)
        r.OffsetRect(area.right - r.right, 0);
    if (r.left < area.left)
        r.OffsetRect(area.left - r.left, 0);
    if (r.bottom > area.bottom)
        r.OffsetRect(0, area.bottom - r.bottom);
    if (r.top < area.top)
        r.OffsetRect(0, area.top - r.top);
    *rect = r;
}
