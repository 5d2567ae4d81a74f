// The month calendar: date arithmetic, layout and hit-testing of the model, and
// the "SysMonthCal32" window with its messages, mouse input and notifications.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "support/HeadlessFixture.h"
#include "platform/base/VirtualKeys.h"
#include "platform/controls/CMonthCalCtrl.h"
#include "platform/controls/CalendarDate.h"
#include "platform/controls/MonthCalModel.h"
#include "platform/gdi/CFont.h"
#include "platform/window/MessageApi.h"
#include "platform/window/WindowApi.h"
#include "support/TestSeed.h"

namespace {

// Fixed cases cover the corners of the calendar, such as leap years, clamped days and weeks that
// belong to the year before. Random serial numbers then check that conversion in both directions
// agrees and that weekdays follow each other without a gap. The model and window tests further
// down build their expected days with the same CalendarDate arithmetic.
TEST(CalendarDate, ArithmeticMatchesTheCalendar)
{
    struct Case {
        CalendarDate date;
        int dayOfWeek;  // 0 = Sunday
        int isoWeek;
    };
    // The last two cases have an ISO week that belongs to the previous year: 3 January 2021 is
    // still in week 53 of 2020, and 1 January 2027 in week 53 of 2026.
    const Case cases[] = {
        {{2026, 12, 22}, 2, 52}, {{2024, 2, 29}, 4, 9}, {{1601, 1, 1}, 1, 1},
        {{2000, 3, 1}, 3, 9},    {{2021, 1, 3}, 0, 53}, {{2027, 1, 1}, 5, 53},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.date.DayOfWeek(), c.dayOfWeek) << c.date.year << "-" << c.date.month << "-" << c.date.day;
        EXPECT_EQ(c.date.IsoWeek(), c.isoWeek) << c.date.year << "-" << c.date.month << "-" << c.date.day;
    }
    // 2000 is a leap year because 400 divides it; 1900 is not, being divisible by 100 but not by
    // 400.
    EXPECT_EQ(CalendarDate::DaysInMonth(2000, 2), 29);
    EXPECT_EQ(CalendarDate::DaysInMonth(1900, 2), 28);
    EXPECT_EQ(CalendarDate::DaysInMonth(2024, 2), 29);
    // A month outside 1 to 12 has 0 days, so no day number can be valid in it.
    EXPECT_EQ(CalendarDate::DaysInMonth(2023, 13), 0);
    EXPECT_EQ((CalendarDate{2024, 1, 31}.AddMonths(1)), (CalendarDate{2024, 2, 29})) << "the day is clamped";
    // Going back 12 months gives January 2023, and one more crosses the year to December 2022.
    EXPECT_EQ((CalendarDate{2024, 1, 15}.AddMonths(-13)), (CalendarDate{2022, 12, 15}));
    EXPECT_EQ((CalendarDate{2024, 12, 31}.AddDays(1)), (CalendarDate{2025, 1, 1}));
    EXPECT_FALSE((CalendarDate{2023, 2, 29}.IsValid()));
    // The third field of SYSTEMTIME is the day of the week and the fourth the day, so this is 30
    // February. The null output pointer asks just whether the date is valid.
    SYSTEMTIME bad{2023, 2, 0, 30, 0, 0, 0, 0};
    EXPECT_FALSE(CalendarDate::FromSystemTime(bad, nullptr));

    unsigned seed = testsupport::TestSeed("month calendar dates");
    std::mt19937 random(seed);
    // Three million days are a little over 8,200 years, so the samples meet many century and
    // leap-year rules.
    std::uniform_int_distribution<long long> serials(0, 3000000);
    for (int i = 0; i < 2000; ++i) {
        long long serial = serials(random);
        CalendarDate d = CalendarDate::FromSerial(serial);
        ASSERT_TRUE(d.IsValid()) << "seed " << seed;
        ASSERT_EQ(d.Serial(), serial) << "seed " << seed;
        // The remainder wraps Saturday, 6, round to Sunday, 0.
        ASSERT_EQ(d.AddDays(1).DayOfWeek(), (d.DayOfWeek() + 1) % 7) << "seed " << seed;
    }
}

// Tests the model without a window. Today and the selection are set to a fixed date, so nothing
// depends on the real clock, and December 2026 is the month shown at the start.
struct ModelFixture : ::testing::Test {
    MonthCalModel model;
    void SetUp() override
    {
        model.SetToday({2026, 12, 22});
        model.Select({2026, 12, 22});
    }
};

TEST_F(ModelFixture, GridStartsOnTheFirstDayOfTheWeek)
{
    // December 2026 begins on a Tuesday.
    model.SetFirstDayOfWeek(6);  // Sunday
    // The grid goes back from the 1st to the nearest first day of the week: two days for Sunday,
    // one for Monday, none for Tuesday. SetFirstDayOfWeek counts from Monday as 0, unlike
    // DayOfWeek, where 0 is Sunday.
    EXPECT_EQ(model.GridStart(0), (CalendarDate{2026, 11, 29}));
    model.SetFirstDayOfWeek(0);  // Monday
    EXPECT_EQ(model.GridStart(0), (CalendarDate{2026, 11, 30}));
    model.SetFirstDayOfWeek(1);  // Tuesday: the month starts the grid
    EXPECT_EQ(model.GridStart(0), (CalendarDate{2026, 12, 1}));
    // The call returns the first day that was set before. A refused value thus gives back the 1
    // that stays in force.
    EXPECT_EQ(model.SetFirstDayOfWeek(9), 1) << "out-of-range days change nothing";
    EXPECT_EQ(model.FirstDayOfWeek(), 1);
}

TEST_F(ModelFixture, HitTestFindsEveryShownDayAndTheControls)
{
    // The minimum size has room for exactly one month, so pane 0 is the only one.
    model.FitPanes(model.MinimumSize());
    ASSERT_EQ(model.PaneCount(), 1);
    for (int row = 0; row < 6; ++row) {
        for (int column = 0; column < 7; ++column) {
            // The 42 cells run on day by day, seven to a row: row 2, column 3 lies 2 * 7 + 3 = 17
            // days after the grid's start.
            CalendarDate expected = model.GridStart(0).AddDays(row * 7 + column);
            CalendarDate got;
            UINT hit = model.HitTest(model.DayCellRect(0, row, column).CenterPoint(), &got);
            ASSERT_EQ(got, expected) << row << "," << column;
            // Leading and trailing days are told apart by comparing whole dates. Month numbers
            // would mislead, since January is 1 and yet comes after December.
            UINT kind = expected.month == 12 ? MCHT_CALENDARDATE
                        : expected < CalendarDate{2026, 12, 1} ? MCHT_CALENDARDATEPREV
                                                               : MCHT_CALENDARDATENEXT;
            EXPECT_EQ(hit, kind) << row << "," << column;
        }
    }
    CalendarDate date;
    EXPECT_EQ(model.HitTest(model.PrevButtonRect().CenterPoint(), nullptr), MCHT_TITLEBTNPREV);
    EXPECT_EQ(model.HitTest(model.NextButtonRect().CenterPoint(), nullptr), MCHT_TITLEBTNNEXT);
    EXPECT_EQ(model.HitTest(model.TodayRect().CenterPoint(), &date), MCHT_TODAYLINK);
    EXPECT_EQ(date, (CalendarDate{2026, 12, 22}));
    // Row -1 is the line of weekday names above the first row of days.
    EXPECT_EQ(model.HitTest(model.DayCellRect(0, -1, 3).CenterPoint(), nullptr), MCHT_CALENDARDAY);
    EXPECT_EQ(model.HitTest(CPoint(5000, 5000), nullptr), MCHT_NOWHERE);
}

TEST_F(ModelFixture, SeveralMonthsShowTrailingDaysOnlyAtTheEnds)
{
    // Panes side by side have a gap of 6 between them, and all rows share one today line. With a
    // width of 160 for one month, two need 2 * (160 + 6) - 6 = 326; two rows need twice the height
    // less one today line.
    CSize one = model.MinimumSize();
    // Two by two months, sized as the date-time picker sizes them.
    model.FitPanes(CSize(2 * (one.cx + 6) - 6, 2 * one.cy - model.metrics.todayHeight));
    ASSERT_EQ(model.Across(), 2);
    ASSERT_EQ(model.Down(), 2);
    // Panes count from 0, and pane 0 shows December 2026, so pane 3 is three months later.
    EXPECT_EQ(model.PaneMonth(3), (CalendarDate{2027, 3, 1}));
    CalendarDate date;
    UINT kind = 0;
    // Pane 1 (January 2027) does not show the December days before it.
    EXPECT_FALSE(model.CellShown(1, 0, 0, &date, &kind) && kind != MCHT_CALENDARDATE);
    // The first pane has no earlier month beside it, so it does show the days that lead up to its
    // 1st.
    EXPECT_TRUE(model.CellShown(0, 0, 0, &date, &kind));
    EXPECT_EQ(kind, MCHT_CALENDARDATEPREV);
    // The pane count never exceeds twelve, however large the window.
    model.FitPanes(CSize(one.cx * 40, one.cy * 40));
    // Forty times the size each way would hold far more than twelve months, so it is the cap that
    // decides here.
    EXPECT_LE(model.PaneCount(), 12);
    EXPECT_EQ(model.MonthDelta(), model.PaneCount()) << "by default a click scrolls all shown months";
}

TEST_F(ModelFixture, RangeLimitsSelectionAndScrolling)
{
    model.FitPanes(model.MinimumSize());
    EXPECT_FALSE(model.SetRange(true, {2026, 12, 10}, true, {2026, 12, 1})) << "an empty range is refused";
    ASSERT_TRUE(model.SetRange(true, {2026, 11, 15}, true, {2027, 1, 20}));
    // One day past either limit is refused, while the limit itself can be selected.
    EXPECT_FALSE(model.Select({2027, 1, 21}));
    EXPECT_FALSE(model.Select({2026, 11, 14}));
    EXPECT_TRUE(model.Select({2027, 1, 20}));
    EXPECT_EQ(model.FirstShown(), (CalendarDate{2027, 1, 1})) << "selecting scrolls the month into view";
    model.Scroll(5);
    EXPECT_EQ(model.FirstShown(), (CalendarDate{2027, 1, 1})) << "scrolling stops at the range";
    // Seven months back from January would be June; the scroll stops at November 2026. That month
    // is shown from its 1st, although the range starts on the 15th.
    model.Scroll(-7);
    EXPECT_EQ(model.FirstShown(), (CalendarDate{2026, 11, 1}));
    CalendarDate min;
    CalendarDate max;
    // The return value tells which limits are set, one bit for each.
    EXPECT_EQ(model.GetRange(&min, &max), GDTR_MIN | GDTR_MAX);
    EXPECT_EQ(max, (CalendarDate{2027, 1, 20}));
    // Narrowing the range moves a selection that falls outside it.
    ASSERT_TRUE(model.SetRange(false, {}, true, {2026, 12, 31}));
    // The call above also dropped the lower limit. The selection was 20 January 2027, beyond the
    // new maximum, and moves to that maximum.
    EXPECT_EQ(model.Selected(), (CalendarDate{2026, 12, 31}));
}

// An owner that records the calendar's notifications.
class CalendarOwner : public CWnd {
public:
    std::vector<std::pair<UINT, SYSTEMTIME>> notes;
    // Copies the code and the start of the selection, because the sender's structure need not
    // outlive the call. Tests compare the order and the number of the entries as well as their
    // content.
    BOOL OnNotify(WPARAM, LPARAM lParam, LRESULT* result) override
    {
        auto* nm = reinterpret_cast<NMSELCHANGE*>(lParam);
        notes.emplace_back(nm->nmhdr.code, nm->stSelStart);
        *result = 0;
        // TRUE marks the notification as handled, so the value in result is the answer.
        return TRUE;
    }
};

// Runs the real control as a child of an owner that records what it sends. owner is declared
// before calendar, so the calendar object is destroyed first.
class MonthCalWindowTest : public HeadlessTest {
protected:
    CalendarOwner owner;
    CMonthCalCtrl calendar;
    void SetUp() override
    {
        ASSERT_TRUE(owner.CreateEx(0, WhiteWindowClass(), "Owner", WS_POPUP | WS_VISIBLE, 0, 0, 800, 600, nullptr,
                                   nullptr));
        ASSERT_TRUE(calendar.Create(WS_CHILD | WS_VISIBLE, CPoint(20, 20), &owner, 77));
        SYSTEMTIME today = CalendarDate{2026, 12, 22}.ToSystemTime();
        calendar.SetToday(&today);
        // Selecting from code sends no notification: the click test below finds just the two
        // entries of its own click.
        ASSERT_TRUE(calendar.SetCurSel(&today));
        RunUntilIdle();
    }
    // Finds a day by asking the control itself, trying a grid of points three pixels apart, so
    // tests need no knowledge of the cell layout. The result lies one pixel inside the first point
    // that hit. A day that is not on the page gives (-1, -1), which is why tests read x < 0 as
    // "not shown".
    CPoint DayPoint(const CalendarDate& date)
    {
        MCHITTESTINFO info{sizeof info, {}, 0, {}};
        CRect client;
        calendar.GetClientRect(&client);
        for (int y = 0; y < client.bottom; y += 3)
            for (int x = 0; x < client.right; x += 3) {
                info.pt = CPoint(x, y);
                calendar.HitTest(&info);
                CalendarDate got;
                // The codes for days of the previous and next month contain all bits of
                // MCHT_CALENDARDATE plus one of their own. Comparing under the mask finds those
                // days too; a plain == would miss them.
                if ((info.uHit & MCHT_CALENDARDATE) == MCHT_CALENDARDATE &&
                    CalendarDate::FromSystemTime(info.st, &got) && got == date)
                    return CPoint(x + 1, y + 1);
            }
        return CPoint(-1, -1);
    }
};

TEST_F(MonthCalWindowTest, ClickingADaySelectsItAndNotifiesTheParent)
{
    CPoint p = DayPoint({2026, 12, 9});
    ASSERT_GE(p.x, 0);
    ClickClient(&calendar, p);
    RunUntilIdle();
    // One click gives two notifications in a fixed order: first that the selection changed, then
    // that the user chose it.
    ASSERT_EQ(owner.notes.size(), 2u);
    EXPECT_EQ(owner.notes[0].first, MCN_SELCHANGE);
    EXPECT_EQ(owner.notes[1].first, MCN_SELECT);
    EXPECT_EQ(owner.notes[1].second.wDay, 9);
    // 9 December 2026 is a Wednesday, so the day of the week is filled in along with the date.
    EXPECT_EQ(owner.notes[1].second.wDayOfWeek, 3);
    SYSTEMTIME sel{};
    ASSERT_TRUE(calendar.GetCurSel(&sel));
    EXPECT_EQ(sel.wDay, 9);
    // The selected day is painted in the title colour.
    EXPECT_EQ(PixelIn(&calendar, p.x - 1, p.y - 1), calendar.GetColor(MCSC_TITLEBK));

    // A leading day of the next month selects it too; keys move the selection.
    owner.notes.clear();
    ClickClient(&calendar, DayPoint({2027, 1, 2}));
    RunUntilIdle();
    ASSERT_TRUE(calendar.GetCurSel(&sel));
    EXPECT_EQ(sel.wMonth, 1);
    // Keys go to the window with the focus, so the calendar must have it before they are pressed.
    calendar.SetFocus();
    // Left goes from 2 to 1 January 2027, and Up goes a week back to 25 December 2026, across both
    // month and year.
    PressKey(VK_LEFT);
    PressKey(VK_UP);
    RunUntilIdle();
    ASSERT_TRUE(calendar.GetCurSel(&sel));
    EXPECT_EQ(sel.wMonth, 12);
    EXPECT_EQ(sel.wDay, 25);
}

TEST_F(MonthCalWindowTest, ArrowsScrollAndTheTodayLinkSelectsToday)
{
    RECT min{};
    ASSERT_TRUE(calendar.GetMinReqRect(&min));
    CRect client;
    calendar.GetClientRect(&client);
    EXPECT_EQ(client.Width(), min.right - min.left) << "created at its minimum size";
    MCHITTESTINFO info{sizeof info, {}, 0, {}};
    // Eight pixels in from the top right corner lies on the next button. The hit test confirms
    // that before the click, so a change of layout fails here and not in a later check.
    info.pt = CPoint(client.Width() - 8, 8);
    ASSERT_EQ(calendar.HitTest(&info), MCHT_TITLEBTNNEXT);
    ClickClient(&calendar, info.pt);
    RunUntilIdle();
    // January's page may start with the last days of December, but the 22nd is too early to be
    // among them.
    EXPECT_LT(DayPoint({2026, 12, 22}).x, 0) << "December scrolled away";
    EXPECT_GE(DayPoint({2027, 1, 15}).x, 0);
    // Today link.
    info.pt = CPoint(10, client.Height() - 4);
    ASSERT_EQ(calendar.HitTest(&info), MCHT_TODAYLINK);
    ClickClient(&calendar, info.pt);
    RunUntilIdle();
    ASSERT_FALSE(owner.notes.empty());
    EXPECT_EQ(owner.notes.back().first, MCN_SELECT);
    EXPECT_EQ(owner.notes.back().second.wDay, 22);
    EXPECT_GE(DayPoint({2026, 12, 22}).x, 0) << "back to today's month";
}

// A press on a day of the next month selects it where it is; the month scrolls
// into view at the release, so what the pointer hit stays under it meanwhile.
TEST_F(MonthCalWindowTest, ADayOfTheNextMonthScrollsIntoViewAtTheRelease)
{
    // Worked out once and kept in screen coordinates, so press and release happen at the same spot
    // even though the page changes at the release.
    const CPoint p = ScreenPoint(&calendar, DayPoint({2027, 1, 2}));
    Press(p.x, p.y);
    RunUntilIdle();
    SYSTEMTIME sel{};
    ASSERT_TRUE(calendar.GetCurSel(&sel));
    EXPECT_EQ(sel.wMonth, 1);
    // DayPoint searches the page as it is now. Finding 2 January as a day of the next month proves
    // that the page has not scrolled.
    MCHITTESTINFO info{sizeof info, DayPoint({2027, 1, 2}), 0, {}};
    EXPECT_EQ(calendar.HitTest(&info), MCHT_CALENDARDATENEXT) << "still December's page";
    Release(p.x, p.y);
    RunUntilIdle();
    // The 22nd has left the page and 2 January is still on it, so the page did move to January.
    EXPECT_LT(DayPoint({2026, 12, 22}).x, 0) << "January shown";
    EXPECT_GE(DayPoint({2027, 1, 2}).x, 0);
    ASSERT_FALSE(owner.notes.empty());
    EXPECT_EQ(owner.notes.back().first, MCN_SELECT);
}

// The calendar reports the font it draws with (the user-interface font until one is
// set), and a style change through the window's style takes effect at once.
TEST_F(MonthCalWindowTest, FontAndStyleChangesTakeEffect)
{
    LOGFONT lf{};
    // GetObject returns the number of bytes it filled in, so a full LOGFONT proves that the
    // calendar gave a usable font handle before any was set.
    ASSERT_EQ(GetObject(reinterpret_cast<HGDIOBJ>(calendar.SendMessage(WM_GETFONT)), sizeof lf, &lf),
              static_cast<int>(sizeof lf));
    EXPECT_NE(lf.lfHeight, 0);
    CFont large;
    // A negative height asks for the height of the characters themselves, here 20 pixels, without
    // the space above them.
    ASSERT_TRUE(large.CreateFont(-20, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0, "Arial"));
    RECT small{};
    calendar.GetMinReqRect(&small);
    calendar.SetFont(&large);
    EXPECT_EQ(calendar.SendMessage(WM_GETFONT), reinterpret_cast<LRESULT>(large.GetSafeHandle()));
    RECT big{};
    calendar.GetMinReqRect(&big);
    EXPECT_GT(big.right, small.right) << "a larger font needs a larger calendar";

    // Both style changes start from this saved value. Setting MCS_WEEKNUMBERS therefore takes
    // MCS_NOTODAY away again, which is why the height returns to that of big.
    const DWORD style = calendar.GetStyle();
    ::SetWindowLong(calendar.GetSafeHwnd(), GWL_STYLE, static_cast<LONG>(style | MCS_NOTODAY));
    RECT noToday{};
    calendar.GetMinReqRect(&noToday);
    EXPECT_LT(noToday.bottom, big.bottom);
    ::SetWindowLong(calendar.GetSafeHwnd(), GWL_STYLE, static_cast<LONG>(style | MCS_WEEKNUMBERS));
    RECT weeks{};
    calendar.GetMinReqRect(&weeks);
    EXPECT_GT(weeks.right, big.right);
    EXPECT_EQ(weeks.bottom, big.bottom);
    // The font object ends with this test body, before the calendar does, so the calendar must let
    // go of its handle first.
    calendar.SetFont(nullptr);
}

TEST_F(MonthCalWindowTest, SettingsRoundTripAndBadValuesAreRefused)
{
    // SetColor returns the colour it replaces; CLR_INVALID means that the index was refused, as
    // with 9 below.
    EXPECT_NE(calendar.SetColor(MCSC_MONTHBK, RGB(1, 2, 3)), CLR_INVALID);
    EXPECT_EQ(calendar.GetColor(MCSC_MONTHBK), RGB(1, 2, 3));
    EXPECT_EQ(calendar.SetColor(9, RGB(1, 2, 3)), CLR_INVALID);
    // Starts at a value that is no weekday, so the check for 6, Sunday, proves that the call wrote
    // it.
    int previous = -1;
    EXPECT_TRUE(calendar.SetFirstDayOfWeek(0, &previous));
    EXPECT_EQ(previous, 6);
    EXPECT_EQ(calendar.GetFirstDayOfWeek(), 0);
    EXPECT_FALSE(calendar.SetFirstDayOfWeek(7));
    // The previous value 0 means that no step had been set.
    EXPECT_EQ(calendar.SetMonthDelta(3), 0);
    EXPECT_EQ(calendar.GetMonthDelta(), 3);
    SYSTEMTIME min = CalendarDate{2026, 12, 1}.ToSystemTime();
    SYSTEMTIME max = CalendarDate{2026, 11, 1}.ToSystemTime();
    EXPECT_FALSE(calendar.SetRange(&min, &max));
    // A null pointer leaves that side open, so GetRange further down reports GDTR_MIN alone.
    EXPECT_TRUE(calendar.SetRange(&min, nullptr));
    SYSTEMTIME early = CalendarDate{2026, 11, 30}.ToSystemTime();
    EXPECT_FALSE(calendar.SetCurSel(&early));
    SYSTEMTIME invalid{2026, 2, 0, 30, 0, 0, 0, 0};
    EXPECT_FALSE(calendar.SetCurSel(&invalid));
    EXPECT_EQ(calendar.GetRange(nullptr, nullptr), GDTR_MIN);
    EXPECT_FALSE(calendar.GetCurSel(nullptr));
    // The class can be made by name, as a pop-up owned by another window.
    INITCOMMONCONTROLSEX init{sizeof init, ICC_DATE_CLASSES};
    EXPECT_TRUE(InitCommonControlsEx(&init));
    // Created without a size. The owner of such a pop-up asks for the space it needs with
    // MCM_GETMINREQRECT, which must work at 0 by 0 too.
    HWND popup = ::CreateWindowEx(WS_EX_DLGMODALFRAME, MONTHCAL_CLASS, "", WS_POPUP, 100, 100, 0, 0,
                                  owner.GetSafeHwnd(), nullptr, nullptr, nullptr);
    ASSERT_NE(popup, nullptr);
    RECT r{};
    EXPECT_TRUE(::SendMessage(popup, MCM_GETMINREQRECT, 0, reinterpret_cast<LPARAM>(&r)));
    EXPECT_GT(r.right, 100);
    // No CWnd object owns this window, so the test destroys it itself.
    EXPECT_TRUE(::DestroyWindow(popup));
}

} // namespace
