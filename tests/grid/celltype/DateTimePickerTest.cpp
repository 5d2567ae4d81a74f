// The date-time picker cell type on a small grid of the headless host: its text
// conversions in several locales, opening the calendar by button and keys, picking
// days and the today link, cancelling, the modal loop's ends, the settings record
// and the sizing and placing of the calendar, and its drawing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "grid/celltype/VekCTDateTimePicker.h"
#include "grid/control/VekCtrl.h"
#include "platform/base/SysColors.h"
#include "platform/base/SysMetrics.h"
#include "platform/base/Version.h"
#include "platform/base/VirtualKeys.h"
#include "platform/controls/CMonthCalCtrl.h"
#include "platform/controls/CalendarDate.h"
#include "platform/gdi/CDC.h"
#include "platform/host/HeadlessHost.h"
#include "platform/window/MessageApi.h"
#include "platform/window/WindowApi.h"
#include "support/HeadlessFixture.h"
#include "support/LocaleTables.h"

namespace {

// The log entries spell this cell out as "(1,2)", so changing either constant means changing the
// expected strings in the tests as well.
constexpr int kCol = 1;
constexpr long kRow = 2;

// A grid with one picker type that logs the notifications and clicks it receives.
class PickerCtrl : public CVekCtrl {
public:
    // The window has to go while the picker member still exists: members are destroyed after this
    // body, and the base class after them. A grid with no window is left alone.
    ~PickerCtrl() override
    {
        if (GetSafeHwnd())
            DestroyWindow();
    }
    // The grid is given the address of the member, so the picker must live as long as the grid
    // uses it. The number returned is what SetDate assigns to cells and what OnCellTypeNotify
    // compares with typeId.
    void OnSetup() override { index = AddCellType(&picker); }
    // What param points to depends on msg: a settings record for the setup notification, a result
    // record for the selected one. The callbacks run before the entry is logged, and the answer is
    // 1 in every case.
    int OnCellTypeNotify(long typeId, int col, long row, long msg, long param) override
    {
        std::string entry = std::to_string(msg) + " (" + std::to_string(col) + "," + std::to_string(row) + ")";
        if (msg == CTN_DATETIME_SETUP && onSetup)
            onSetup(reinterpret_cast<VekDateTimeSettings*>(param));
        if (msg == CTN_DATETIME_SELECTED) {
            auto* result = reinterpret_cast<VekDateTimeResult*>(param);
            // The proposed text is copied into the entry before onSelected runs, so the log shows
            // what the picker offered even when the callback then replaces it. An entry reads, for
            // example, "200 (1,2) '12/09/2026'".
            entry += " '" + std::string(result->text) + "'";
            if (onSelected)
                onSelected(result);
        }
        if (typeId == index)
            log.push_back(entry);
        return 1;
    }
    void OnLClicked(int col, long row, int updn, RECT*, POINT*, int) override
    {
        // A call with updn 0 leaves no entry, which is why the expected logs hold one "click" for
        // a click and not two.
        if (updn)
            log.push_back("click (" + std::to_string(col) + "," + std::to_string(row) + ")");
    }
    void OnDClicked(int, long, RECT*, POINT*, int processed) override { doubleClickProcessed = processed; }

    CVekCTDateTimePicker picker;
    // Stays -1 until OnSetup has registered the picker, so no cell can be given the type before
    // that.
    int index = -1;
    std::vector<std::string> log;
    // Changes made through the pointer reach the picker, because it is its own record that is
    // passed. Left empty, the settings go back as they came.
    std::function<void(VekDateTimeSettings*)> onSetup;
    std::function<void(VekDateTimeResult*)> onSelected;
    // Starts at -1, so that a double click that was not reported can be told from one reported
    // with 0.
    int doubleClickProcessed = -1;
};

class DateTimePickerTest : public HeadlessTest {
protected:
    // The order matters. The locale comes first because dates are read and written by it, the grid
    // must exist before SetDate uses its type number, and the cell must be current with the focus
    // on the cell area for Enter and Ctrl+Down to reach the picker.
    void SetUp() override
    {
        platform::InstallUserLocale(testlocale::English());
        frame = CreateFrame(CRect(0, 0, 600, 420));
        RECT r{0, 0, 600, 420};
        ASSERT_TRUE(grid.CreateGrid(WS_CHILD | WS_VISIBLE, &r, frame, 1));
        grid.SetNumberCols(5);
        grid.SetNumberRows(20);
        grid.SetColWidth(kCol, 110);
        SetDate(kCol, kRow, "12/22/2026");
        grid.GotoCell(kCol, kRow);
        grid.m_grid->SetFocus();
        RunUntilIdle();
    }
    // Some tests install another locale or report an older system version. Both are process-wide
    // settings, and undoing them here works even when a fatal assertion has ended the test early.
    void TearDown() override
    {
        platform::ReloadUserLocale();
        platform::ResetReportedVersion();
    }

    void SetDate(int col, long row, const char* text)
    {
        grid.QuickSetCellType(col, row, grid.index);
        grid.QuickSetText(col, row, text);
    }
    // A cell without text may give a null pointer, from which a std::string must not be built, so
    // null is turned into an empty string.
    std::string Text(int col = kCol, long row = kRow) { return grid.QuickGetText(col, row) ? grid.QuickGetText(col, row) : ""; }
    CRect Cell(int col = kCol, long row = kRow)
    {
        RECT r{};
        EXPECT_EQ(grid.GetCellRect(col, row, &r), 0);
        return CRect(r);
    }
    // Opening the calendar runs a modal loop inside this call, which returns after the calendar
    // has closed. Whatever a test wants to do with the open calendar must therefore be queued with
    // Script beforehand.
    void ClickButton(int col = kCol, long row = kRow)
    {
        const CRect r = Cell(col, row);
        // Five pixels in from the right edge lies on the button, which is as wide as a vertical
        // scroll bar and ends one pixel before the cell does.
        ClickClient(grid.m_grid, CPoint(r.right - 5, r.top + 8));
        RunUntilIdle();
    }
    // Relies on the open calendar having the keyboard focus. The cast is not checked, so call this
    // from a script while the calendar is open; at other times the focus is on some other kind of
    // window.
    static CMonthCalCtrl* Calendar() { return static_cast<CMonthCalCtrl*>(CWnd::GetFocus()); }
    // A client point of the calendar with the hit-test code, on the date when given.
    static CPoint Find(CMonthCalCtrl* calendar, UINT code, int year = 0, int month = 0, int day = 0)
    {
        CRect client;
        calendar->GetClientRect(&client);
        // Tries every second pixel, row by row, and the first match wins. The point returned lies
        // one pixel further right and down, away from the edge of the place found: a match at
        // (41,87) gives (42,88).
        for (int y = 1; y < client.bottom; y += 2) {
            for (int x = 1; x < client.right; x += 2) {
                MCHITTESTINFO info{sizeof info, {x, y}, 0, {}};
                if (calendar->HitTest(&info) != code)
                    continue;
                // Year 0 accepts the first point with the right code, which is what places without
                // a date of their own need, such as the today link or a title button.
                if (year == 0 || (info.st.wYear == year && info.st.wMonth == month && info.st.wDay == day))
                    return CPoint(x + 1, y + 1);
            }
        }
        // A negative x is the sign for "not found". ClickCalendar asserts on it, and other tests
        // compare x with 0 to ask whether something is shown.
        return CPoint(-1, -1);
    }
    // Clicks the calendar at a client point found by Find.
    void ClickCalendar(CMonthCalCtrl* calendar, CPoint p)
    {
        // A failed assertion leaves this helper without clicking, but the script that called it
        // carries on with its next line.
        ASSERT_GE(p.x, 0) << "no such place on the calendar";
        ClickClient(calendar, p);
    }

    CWnd* frame = nullptr;
    PickerCtrl grid;
};

TEST_F(DateTimePickerTest, TextAndDatesConvertInTheUserLocale)
{
    struct Case {
        const char* locale;
        const char* text;
        int year, month, day;  // 0: not a date
        const char* formatted;
    };
    // A copy of the English settings with just the date order, pattern and separator changed, so a
    // different result from "en" can come from nothing else.
    platform::LocaleSettings iso = testlocale::English();
    iso.dateOrder = platform::DateOrder::YearMonthDay;
    iso.shortDateFormat = "%Y-%m-%d";
    iso.dateSeparator = "-";
    // The accepted and refused years mark the limits: 0100 is a date and 0050 is not, and a year
    // of 10000 is too late. A two-digit 26 is read as 2026. Text left over after a date, as in
    // "22/12/2026 x", is refused too.
    const Case cases[] = {
        {"en", "12/22/2026", 2026, 12, 22, "12/22/2026"},
        {"en", "Dec 22, 26", 2026, 12, 22, "12/22/2026"},
        {"de", "22.12.2026", 2026, 12, 22, "22.12.2026"},
        {"iso", "2026-12-22", 2026, 12, 22, "2026-12-22"},
        {"iso", "0100-01-01", 100, 1, 1, "0100-01-01"},
        {"en", "", 0, 0, 0, nullptr},
        {"en", "soon", 0, 0, 0, nullptr},
        {"en", "13/45/2026", 0, 0, 0, nullptr},
        {"en", "1/1/0050", 0, 0, 0, nullptr},
        {"en", "1/1/10000", 0, 0, 0, nullptr},
        {"de", "22/12/2026 x", 0, 0, 0, nullptr},
    };
    CVekCTDateTimePicker& picker = grid.picker;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.locale << " '" << c.text << "'");
        const std::string name = c.locale;
        // Installed anew for each case, because the same picker object has to follow the locale in
        // force at the time of the call.
        platform::InstallUserLocale(name == "de" ? testlocale::German() : name == "iso" ? iso : testlocale::English());
        const CString text(c.text);
        // Begins as a valid date, so the invalid status expected after a failure must have been
        // set by TextToDate.
        COleDateTime date(1.0);
        const bool parsed = picker.TextToDate(&text, &date);
        EXPECT_EQ(parsed, c.year != 0);
        if (!parsed) {
            EXPECT_EQ(date.GetStatus(), COleDateTime::invalid);
            CString shown;
            picker.DateToText(&date, &shown);
            EXPECT_STREQ(shown, "Invalid DateTime");
            continue;
        }
        EXPECT_EQ(date.GetYear(), c.year);
        EXPECT_EQ(date.GetMonth(), c.month);
        EXPECT_EQ(date.GetDay(), c.day);
        CString shown;
        picker.DateToText(&date, &shown);
        EXPECT_STREQ(shown, c.formatted);
    }
    COleDateTime none;
    none.SetStatus(COleDateTime::null);
    // Filled beforehand, so that an empty result shows DateToText cleared the string and did not
    // just leave it untouched.
    CString shown("x");
    picker.DateToText(&none, &shown);
    EXPECT_STREQ(shown, "") << "a null date has no text";
}

// A day of the shown month, a leading day of the next month and the today link:
// each is stored in the short date form, after 201 and then 200.
TEST_F(DateTimePickerTest, ClickingADayOrTheTodayLinkStoresItAfterBothNotifications)
{
    // Worked out at run time in the date-only form of the user locale, since the today link stores
    // whatever day the test runs on.
    const CString today = COleDateTime::GetCurrentTime().Format(VAR_DATEVALUEONLY, LOCALE_USER_DEFAULT);
    struct Case {
        UINT code;
        int year, month, day;
        std::string expected;
    };
    const Case cases[] = {
        {MCHT_CALENDARDATE, 2026, 12, 9, "12/09/2026"},
        {MCHT_CALENDARDATENEXT, 2027, 1, 2, "01/02/2027"},
        {MCHT_TODAYLINK, 0, 0, 0, std::string(today)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        // The previous case stored another date, and the script below expects the calendar to open
        // on the 22nd.
        grid.QuickSetText(kCol, kRow, "12/22/2026");
        grid.log.clear();
        // This is queued here and runs inside ClickButton, so the locals it captures by reference
        // are still alive at that point.
        Script([&] {
            CMonthCalCtrl* calendar = Calendar();
            SYSTEMTIME selected{};
            ASSERT_TRUE(calendar->GetCurSel(&selected));
            EXPECT_EQ(selected.wDay, 22) << "the calendar opens on the cell's date";
            ClickCalendar(calendar, Find(calendar, c.code, c.year, c.month, c.day));
        });
        ClickButton();
        EXPECT_EQ(Text(), c.expected);
        // The click comes last because the press that opened the calendar is not finished until
        // the modal loop has ended, by which time both notifications have been sent.
        const std::vector<std::string> expected = {"201 (1,2)", "200 (1,2) '" + c.expected + "'", "click (1,2)"};
        EXPECT_EQ(grid.log, expected);
        EXPECT_FALSE(grid.picker.IsCalendarOpen());
        EXPECT_EQ(CWnd::GetFocus(), grid.m_grid) << "the focus returns to the cell area";
    }
}

TEST_F(DateTimePickerTest, EnterOpensAndEnterAgainRewritesTheDateReadFromTheCell)
{
    struct Case {
        const char* before;
        const char* after;
    };
    // The cell is rewritten even though no other day was picked: "Dec 5, 2026" becomes
    // "12/05/2026". For 1/1/1500 the calendar shows today, yet 1500 is stored, so the result comes
    // from the date read from the cell and not from the day displayed.
    const Case cases[] = {
        {"2026-12-22", "12/22/2026"},
        {"Dec 5, 2026", "12/05/2026"},
        {"next week", "Invalid DateTime"},
        {"1/1/1500", "01/01/1500"},  // before the calendar's first day: it opens on today
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        grid.QuickSetText(kCol, kRow, c.before);
        grid.log.clear();
        // The second Enter, queued before the first is pressed. It goes to the calendar, which has
        // the focus by then.
        Script([&] { PressKey(VK_RETURN); });
        PressKey(VK_RETURN);
        RunUntilIdle();
        EXPECT_EQ(Text(), c.after);
        // Opened with a key, so there is no click entry: just the setup and selected
        // notifications. The assertion is fatal because the next line indexes the log.
        ASSERT_EQ(grid.log.size(), 2u);
        EXPECT_EQ(grid.log[0], "201 (1,2)");
    }
}

TEST_F(DateTimePickerTest, CtrlDownOpensTheCalendarAndDownAloneMoves)
{
    bool opened = false;
    Script([&] {
        // Both conditions are recorded while the calendar is up, as neither can be seen once the
        // modal loop has returned.
        opened = CWnd::GetFocus() != grid.m_grid && grid.picker.IsCalendarOpen();
        PressKey(VK_ESCAPE);
    });
    KeyDown(VK_CONTROL);
    PressKey(VK_DOWN);
    KeyUp(VK_CONTROL);
    RunUntilIdle();
    EXPECT_TRUE(opened);
    EXPECT_EQ(grid.GetCurrentRow(), kRow);
    EXPECT_EQ(Text(), "12/22/2026") << "Esc changes nothing";
    // Without a 200 entry the application was not told of any choice, which is how a cancel
    // differs from picking the same day again.
    EXPECT_EQ(grid.log, std::vector<std::string>{"201 (1,2)"});

    PressKey(VK_DOWN);
    RunUntilIdle();
    // Down moved from row 2 to row 3. The Control key has to be released by now, or this would
    // open the calendar again.
    EXPECT_EQ(grid.GetCurrentRow(), kRow + 1);
    EXPECT_EQ(grid.log.size(), 1u) << "no calendar for Down alone";
}

// The click that closes the calendar is not lost: the other cell becomes current.
TEST_F(DateTimePickerTest, AClickOnAnotherCellClosesTheCalendarAndStillCounts)
{
    Script([&] {
        const CRect other = Cell(3, 6);
        // Sent to the cell area and not to the calendar, while the modal loop is still running. It
        // acts as a cancel for the picker, so the text stays and no 200 is logged.
        ClickClient(grid.m_grid, other.CenterPoint());
    });
    ClickButton();
    EXPECT_EQ(Text(), "12/22/2026");
    EXPECT_EQ(grid.GetCurrentCol(), 3);
    EXPECT_EQ(grid.GetCurrentRow(), 6);
    const std::vector<std::string> expected = {"201 (1,2)", "click (3,6)", "click (1,2)"};
    EXPECT_EQ(grid.log, expected) << "the closing click arrives while the opening press is being handled";
    EXPECT_FALSE(grid.picker.IsCalendarOpen());
}

TEST_F(DateTimePickerTest, TheModalLoopIsNotEnteredTwice)
{
    int calendarsSeen = 0;
    Script([&] {
        CWnd* first = Calendar();
        // Two ways back in are tried: a direct call and the Enter key sent to the cell area. Both
        // run to their end before the next line, so the focus can be compared straight afterwards.
        grid.picker.ShowCalendar();
        grid.m_grid->SendMessage(WM_KEYDOWN, VK_RETURN, 0);
        // A second calendar would have taken the focus, so finding the same window there means no
        // other was opened. The single 201 entry in the log confirms it.
        calendarsSeen = Calendar() == first ? 1 : 2;
        PressKey(VK_ESCAPE);
    });
    ClickButton();
    EXPECT_EQ(calendarsSeen, 1);
    EXPECT_EQ(grid.log, (std::vector<std::string>{"201 (1,2)", "click (1,2)"}));
}

// A quit request ends the calendar (as a cancel) and is passed on to the outer
// loop; a calendar window that goes away ends it as well.
TEST_F(DateTimePickerTest, QuitOrALostCalendarWindowEndsTheLoop)
{
    Script([] { PostQuitMessage(7); });
    grid.picker.ShowCalendar();
    MSG msg{};
    // The modal loop takes WM_QUIT from the queue to end itself, so finding it here, with its exit
    // code 7 intact, shows that it was posted again for the outer loop.
    ASSERT_TRUE(PeekMessage(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(msg.wParam, 7u);
    EXPECT_FALSE(grid.picker.IsCalendarOpen());

    // The handle is kept because the focus no longer leads to the calendar after it is destroyed,
    // and the check below needs something to ask about.
    HWND gone = nullptr;
    Script([&] {
        gone = Calendar()->GetSafeHwnd();
        ::DestroyWindow(gone);
    });
    grid.picker.ShowCalendar();
    EXPECT_FALSE(::IsWindow(gone));
    EXPECT_FALSE(grid.picker.IsCalendarOpen());
    EXPECT_EQ(Text(), "12/22/2026");
    // One setup notification for each ShowCalendar call. There are no click entries, as no mouse
    // press opened the calendar, and no 200, as neither ending is a choice.
    EXPECT_EQ(grid.log, (std::vector<std::string>{"201 (1,2)", "201 (1,2)"}));
    // Losing the window must not leave a quit request behind, which would end the application's
    // own message loop.
    EXPECT_FALSE(PeekMessage(&msg, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE));
}

// The calendar ends with the last day a date text can hold: the days after it are
// shown but are no choice.
TEST_F(DateTimePickerTest, DaysPastTheLastDateAreNoChoice)
{
    grid.QuickSetText(kCol, kRow, "12/20/9999");
    bool stayedOpen = false;
    Script([&] {
        CMonthCalCtrl* calendar = Calendar();
        ClickCalendar(calendar, Find(calendar, MCHT_TITLEBTNNEXT));
        // Finding 1 January 10000 as a day after the shown month also proves that the click on the
        // title button left December 9999 on display.
        ClickCalendar(calendar, Find(calendar, MCHT_CALENDARDATENEXT, 10000, 1, 1));
    });
    // Kept as a second script so that the clicks of the first have been dealt with before
    // stayedOpen is read. ClickButton below runs both.
    Script([&] {
        stayedOpen = grid.picker.IsCalendarOpen();
        CMonthCalCtrl* calendar = Calendar();
        ClickCalendar(calendar, Find(calendar, MCHT_CALENDARDATE, 9999, 12, 31));
    });
    ClickButton();
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(Text(), "12/31/9999");
}

TEST_F(DateTimePickerTest, OpeningConfirmsTheDateAndAReadOnlyCellKeepsItsText)
{
    CVekCell cell;
    grid.GetCell(kCol, kRow, &cell);
    // A nonzero parameter marks the date as unconfirmed. Opening the calendar sets it back to 0,
    // and does so even in a read-only cell.
    cell.SetParam(5);
    cell.SetReadOnly(1);
    grid.SetCell(kCol, kRow, &cell);
    Script([&] {
        CMonthCalCtrl* calendar = Calendar();
        // A read-only cell still opens its calendar, but the day picked there is dropped: the text
        // stays and no selected notification is sent.
        ClickCalendar(calendar, Find(calendar, MCHT_CALENDARDATE, 2026, 12, 9));
    });
    ClickButton();
    grid.GetCell(kCol, kRow, &cell);
    EXPECT_EQ(cell.GetParam(), 0);
    EXPECT_EQ(Text(), "12/22/2026");
    EXPECT_EQ(grid.log, (std::vector<std::string>{"201 (1,2)", "click (1,2)"}));
}

TEST_F(DateTimePickerTest, TheApplicationMayReplaceOrClearTheStoredText)
{
    for (const char* replacement : {"picked", ""}) {
        SCOPED_TRACE(replacement);
        grid.QuickSetText(kCol, kRow, "12/22/2026");
        grid.onSelected = [&](VekDateTimeResult* result) {
            EXPECT_EQ(result->date.GetDay(), 22);
            // The cell receives whatever the record holds when the notification returns. An empty
            // string is a valid answer and empties the cell; it does not mean "keep the date".
            result->text = replacement;
        };
        Script([&] { PressKey(VK_RETURN); });
        PressKey(VK_RETURN);
        RunUntilIdle();
        EXPECT_EQ(Text(), replacement);
    }
}

// What 201 reports is the calendar's, and what the application leaves is applied:
// only the three style bits, the first day, the month delta, six colours and the font.
TEST_F(DateTimePickerTest, SettingsRecordReportsAndChangesTheCalendar)
{
    grid.onSetup = [](VekDateTimeSettings* s) {
        EXPECT_EQ(s->style, 0u);
        EXPECT_EQ(s->monthsAcross, 1);
        EXPECT_EQ(s->monthsDown, 1);
        EXPECT_EQ(s->monthDelta, 1);
        EXPECT_EQ(s->textColor, GetSysColor(COLOR_WINDOWTEXT));
        EXPECT_EQ(s->titleBackColor, GetSysColor(COLOR_ACTIVECAPTION));
        EXPECT_NE(s->font.lfHeight, 0) << "the calendar's own font is reported";
        EXPECT_EQ(s->date.GetStatus(), COleDateTime::valid);
        EXPECT_EQ(s->date.GetDay(), 22);
        s->style = MCS_WEEKNUMBERS | MCS_MULTISELECT;
        s->firstDayOfWeek = 0;
        s->monthDelta = 3;
        // The six colours all differ, so two of them swapped on their way to the calendar would
        // fail the check by number below.
        s->backColor = RGB(1, 2, 3);
        s->textColor = RGB(4, 5, 6);
        s->monthBackColor = RGB(7, 8, 9);
        s->titleTextColor = RGB(10, 11, 12);
        s->titleBackColor = RGB(13, 14, 15);
        s->trailingTextColor = RGB(16, 17, 18);
        s->font.lfHeight = -16;
    };
    Script([&] {
        CMonthCalCtrl* calendar = Calendar();
        // MCS_MULTISELECT is 0x02 and MCS_WEEKNUMBERS 0x04; of the requested 0x06 the mask 0x1C
        // lets 0x04 through. Comparing with 0x1F includes the two low bits, so a multiple
        // selection that slipped in would be noticed.
        EXPECT_EQ(calendar->GetStyle() & 0x1F, MCS_WEEKNUMBERS) << "bits outside 0x1C are not taken";
        EXPECT_EQ(calendar->GetFirstDayOfWeek(), 0);
        EXPECT_EQ(calendar->GetMonthDelta(), 3);
        // In the calendar's numbering: background, text, title background, title
        // text, month background, trailing text.
        const COLORREF colors[6] = {RGB(1, 2, 3),    RGB(4, 5, 6), RGB(13, 14, 15),
                                    RGB(10, 11, 12), RGB(7, 8, 9), RGB(16, 17, 18)};
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(calendar->GetColor(i), colors[i]) << "colour " << i;
        LOGFONT lf{};
        GetObject(reinterpret_cast<HGDIOBJ>(calendar->SendMessage(WM_GETFONT)), sizeof lf, &lf);
        EXPECT_EQ(lf.lfHeight, -16);
        EXPECT_GE(Find(calendar, MCHT_CALENDARWEEKNUM).x, 0) << "week numbers shown";
        PressKey(VK_ESCAPE);
    });
    ClickButton();
    EXPECT_EQ(grid.log.front(), "201 (1,2)");
}

// across x down months fit their panes exactly; an impossible request shows one.
TEST_F(DateTimePickerTest, MonthsAcrossAndDownSizeTheCalendar)
{
    struct Case {
        int across, down;
        int shownAcross, shownDown;
    };
    // 4 x 4 asks for sixteen months and 0 x 3 for none. Both fall back to a single month, not to
    // the nearest size that would work.
    const Case cases[] = {{2, 2, 2, 2}, {1, 2, 1, 2}, {3, 1, 3, 1}, {4, 4, 1, 1}, {0, 3, 1, 1}};
    // The calendar must fit below the cell on this screen.
    Host().SetWorkArea(CRect(0, 0, 1024, 768));
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.across << " x " << c.down);
        grid.onSetup = [&](VekDateTimeSettings* s) {
            s->monthsAcross = c.across;
            s->monthsDown = c.down;
        };
        CRect client, one;
        LOGFONT font{};
        // Both start with the value that fails the test, so a script that did not run cannot pass
        // for a good result.
        bool lastShown = false, pastLastShown = true;
        Script([&] {
            CMonthCalCtrl* calendar = Calendar();
            calendar->GetClientRect(&client);
            calendar->GetMinReqRect(&one);
            GetObject(reinterpret_cast<HGDIOBJ>(calendar->SendMessage(WM_GETFONT)), sizeof font, &font);
            // December 2026 first; the last pane shows its own month.
            const int last = c.shownAcross * c.shownDown - 1;
            // For 2 x 2 the last pane is number 3, counted from 0, so March 2027 must be found and
            // April must not. The 15th is used because it cannot appear among the leading or
            // trailing days of a neighbouring month.
            const CalendarDate lastMonth = CalendarDate{2026, 12, 15}.AddMonths(last);
            const CalendarDate after = lastMonth.AddMonths(1);
            lastShown = Find(calendar, MCHT_CALENDARDATE, lastMonth.year, lastMonth.month, 15).x >= 0;
            pastLastShown = Find(calendar, MCHT_CALENDARDATE, after.year, after.month, 15).x >= 0;
            PressKey(VK_ESCAPE);
        });
        ClickButton();
        // Months side by side are 6 pixels apart, with no gap after the last: two across take 2 *
        // (w + 6) - 6 = 2w + 6.
        EXPECT_EQ(client.Width(), c.shownAcross * (one.Width() + 6) - 6);
        // The months share one today line, a font height high.
        EXPECT_EQ(client.Height(), c.shownDown * one.Height() - std::abs(font.lfHeight) * (c.shownDown - 1));
        EXPECT_TRUE(lastShown);
        EXPECT_FALSE(pastLastShown);
    }
}

TEST_F(DateTimePickerTest, KeepOnScreenShiftsARectangleIntoTheArea)
{
    Host().SetWorkArea(CRect(0, 0, 1024, 700));
    struct Case {
        CRect in;
        CRect out;
    };
    // The rectangle is moved and keeps its size. In the second case the right edge, 1100, is 76
    // past 1024, so left goes from 900 to 824; the third is moved along both axes, 50 right and
    // 100 up.
    const Case cases[] = {
        {CRect(100, 100, 300, 300), CRect(100, 100, 300, 300)},
        {CRect(900, 100, 1100, 300), CRect(824, 100, 1024, 300)},
        {CRect(-50, 600, 150, 800), CRect(0, 500, 200, 700)},
        {CRect(100, -20, 300, 180), CRect(100, 0, 300, 200)},
        {CRect(-10, -10, 2000, 50), CRect(0, 0, 2010, 60)},  // too wide: the left edge wins
    };
    for (const Case& c : cases) {
        RECT r = c.in;
        grid.picker.KeepOnScreen(&r);
        EXPECT_EQ(CRect(r), c.out) << c.in.left << "," << c.in.top;
    }
    // A top-most application may use the whole monitor; an old system reports the
    // same areas without monitors.
    for (bool oldSystem : {false, true}) {
        SCOPED_TRACE(oldSystem ? "4.0" : "5.1");
        if (oldSystem)
            platform::SetReportedVersion(4, 0, 1381);
        // The bottom is 50 pixels below the work area, so the rectangle moves up to 600. Once the
        // frame is top-most the same rectangle stays where it is.
        RECT r = CRect(100, 650, 300, 750);
        grid.picker.KeepOnScreen(&r);
        EXPECT_EQ(CRect(r), CRect(100, 600, 300, 700));
        frame->ModifyStyleEx(0, WS_EX_TOPMOST);
        r = CRect(100, 650, 300, 750);
        grid.picker.KeepOnScreen(&r);
        EXPECT_EQ(CRect(r), CRect(100, 650, 300, 750)) << "inside the screen";
        // Takes the style off again, since the second round also begins with a window that is not
        // top-most.
        frame->ModifyStyleEx(WS_EX_TOPMOST, 0);
    }
}

// A 2 x 2 calendar for a cell near the bottom right of the work area is moved
// fully onto it.
TEST_F(DateTimePickerTest, ACalendarNearTheEdgeIsMovedOntoTheWorkArea)
{
    const CRect work(0, 0, 640, 400);
    Host().SetWorkArea(work);
    // The frame now reaches to 900 x 570 on the screen, well past the 640 x 400 work area, so a
    // calendar placed simply below the cell would stick out.
    frame->MoveWindow(300, 150, 600, 420);
    SetDate(4, 10, "12/22/2026");
    grid.GotoCell(4, 10);
    RunUntilIdle();
    grid.onSetup = [](VekDateTimeSettings* s) { s->monthsAcross = s->monthsDown = 2; };
    CRect placed;
    Script([&] {
        Calendar()->GetWindowRect(&placed);
        PressKey(VK_ESCAPE);
    });
    ClickButton(4, 10);
    // Still empty if the script did not run. An empty rectangle at the origin would pass the
    // bounds check below, so it has to be caught first.
    ASSERT_FALSE(placed.IsRectEmpty());
    EXPECT_GT(placed.Width(), 300);
    EXPECT_TRUE(placed.left >= work.left && placed.right <= work.right && placed.top >= work.top &&
                placed.bottom <= work.bottom)
        << placed.left << "," << placed.top << " - " << placed.right << "," << placed.bottom;
}

TEST_F(DateTimePickerTest, ButtonIsRaisedAndPressedWhileTheCalendarIsOpen)
{
    const CRect r = Cell();
    const int button = GetSystemMetrics(SM_CXVSCROLL);
    // The arrow is 5 pixels wide and 3 high, centred in the button; the 1 taken off is the grid
    // line. With a 16 pixel button it starts (16 - 5) / 2 = 5 pixels in. Its top row runs from x
    // to x + 4 and its tip is at (x + 2, y + 2).
    const CPoint arrow(r.right - 1 - button + (button - 5) / 2, r.top + (r.Height() - 1 - 3) / 2);
    EXPECT_EQ(PixelIn(grid.m_grid, arrow.x, arrow.y), RGB(0, 0, 0));
    EXPECT_EQ(PixelIn(grid.m_grid, arrow.x + 4, arrow.y), RGB(0, 0, 0));
    EXPECT_EQ(PixelIn(grid.m_grid, arrow.x + 2, arrow.y + 2), RGB(0, 0, 0));
    EXPECT_EQ(PixelIn(grid.m_grid, arrow.x + 2, arrow.y + 4), GetSysColor(COLOR_BTNFACE));
    // The top left pixel of the button's edge tells the two states apart: highlight colour when
    // raised, shadow colour when pressed.
    const CPoint corner(r.right - 1 - button, r.top);
    EXPECT_EQ(PixelIn(grid.m_grid, corner.x, corner.y), GetSysColor(COLOR_BTNHIGHLIGHT));
    COLORREF pressed = 0;
    Script([&] {
        // Read from within the script, because the button is raised again by the time ClickButton
        // returns.
        pressed = PixelIn(grid.m_grid, corner.x, corner.y);
        PressKey(VK_ESCAPE);
    });
    ClickButton();
    EXPECT_EQ(pressed, GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(PixelIn(grid.m_grid, corner.x, corner.y), GetSysColor(COLOR_BTNHIGHLIGHT));
}

// Only the current cell shows the button; an unconfirmed date is grey elsewhere.
TEST_F(DateTimePickerTest, CurrentOnlyCellsAndUnconfirmedDates)
{
    // The current cell is still (1,2), so this one is drawn as a cell that is not current.
    SetDate(2, 4, "12/22/2026");
    grid.QuickSetCellTypeEx(2, 4, DATETIME_CURRENTONLY);
    CVekCell cell;
    grid.GetCell(2, 4, &cell);
    cell.SetParam(1);
    grid.SetCell(2, 4, &cell);
    grid.RedrawAll();
    RunUntilIdle();
    const CRect r = Cell(2, 4);
    // Counts the pixels of one exact colour, leaving out the last column and row, where the grid
    // lines are.
    const auto count = [&](COLORREF color) {
        int n = 0;
        for (int y = r.top; y < r.bottom - 1; ++y)
            for (int x = r.left; x < r.right - 1; ++x)
                n += PixelIn(grid.m_grid, x, y) == color;
        return n;
    };
    EXPECT_EQ(count(GetSysColor(COLOR_BTNFACE)), 0) << "no button on another cell";
    EXPECT_GT(count(GetSysColor(COLOR_GRAYTEXT)), 5) << "grey text";
    EXPECT_EQ(count(RGB(0, 0, 0)), 0);
    grid.GotoCell(2, 4);
    RunUntilIdle();
    EXPECT_GT(count(GetSysColor(COLOR_BTNFACE)), 50) << "the current cell has its button";

    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    // Both sizes start out equal, so the difference checked below comes from GetBestSize alone: a
    // plain picker cell asks for room for its button, a current-only one does not.
    SIZE plain{10, 10};
    SIZE currentOnly{10, 10};
    grid.GetCellIndirect(kCol, kRow, &cell);
    grid.picker.GetBestSize(&dc, &plain, &cell);
    grid.GetCellIndirect(2, 4, &cell);
    grid.picker.GetBestSize(&dc, &currentOnly, &cell);
    EXPECT_EQ(plain.cx - currentOnly.cx, grid.picker.m_btnWidth);
    RECT edit{0, 0, 100, 20};
    EXPECT_EQ(grid.picker.GetEditArea(&edit), 1);
    // The editor's area stops one pixel short of the button, so typing does not cover it.
    EXPECT_EQ(edit.right, 100 - grid.picker.m_btnWidth - 1);
}

// The second press of a double click on the button closes the calendar the first
// opened and opens it again; it is reported handled, so no editor opens under it.
// Elsewhere in the cell a double click is not the type's.
TEST_F(DateTimePickerTest, DoubleClickOnTheButtonIsHandled)
{
    const CRect r = Cell();
    bool focused = false;
    Script([&] {
        focused = grid.picker.IsCalendarOpen() && CWnd::GetFocus() != grid.m_grid;
        PressKey(VK_ESCAPE);
    });
    DoubleClickClient(grid.m_grid, CPoint(r.right - 5, r.top + 8));
    RunUntilIdle();
    EXPECT_TRUE(focused) << "the reopened calendar has the keyboard";
    // Two setup notifications, one for each opening, but a single click entry, because the second
    // press is reported as a double click.
    EXPECT_EQ(grid.log, (std::vector<std::string>{"201 (1,2)", "201 (1,2)", "click (1,2)"}));
    EXPECT_FALSE(grid.picker.IsCalendarOpen());
    EXPECT_EQ(grid.doubleClickProcessed, 1);
    // Ten pixels from the left edge is on the text. The flag must change from 1 to 0 here, so a
    // value left from the first double click cannot pass.
    DoubleClickClient(grid.m_grid, CPoint(r.left + 10, r.top + 8));
    RunUntilIdle();
    EXPECT_EQ(grid.doubleClickProcessed, 0);
}

}  // namespace
