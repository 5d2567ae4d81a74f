// The date-time picker on a real X server (Xvfb) through the SDL host: a real click
// on the cell's button opens the calendar as a borderless pop-up window of its own,
// the server shows it under the cell, and a real click on a day stores that day.
// The calendar runs a modal loop, so the steps inside it are driven by a timer.
#include <gtest/gtest.h>

#include <string>

#include "grid/celltype/VekCTDateTimePicker.h"
#include "grid/control/VekCtrl.h"
#include "platform/controls/CMonthCalCtrl.h"
#include "platform/host/Host.h"
#include "platform/host/SdlHost.h"
#include "platform/window/MessageApi.h"
#include "platform/window/WindowApi.h"
#include "support/LocaleTables.h"
#include "support/RealScreen.h"

namespace {

class PickerGrid : public CVekCtrl {
public:
    ~PickerGrid() override
    {
        if (GetSafeHwnd())
            DestroyWindow();
    }
    void OnSetup() override { index = AddCellType(&picker); }
    CVekCTDateTimePicker picker;
    int index = -1;
};

// What the timer sees and does while the calendar is open, one step per tick.
struct CalendarRun {
    RealScreen* screen = nullptr;
    PickerGrid* grid = nullptr;
    HWND calendar = nullptr;
    int step = 0;
    int ticks = 0;
    bool ownWindow = false;
    bool borderless = false;
    bool topLevelOwnedByGrid = false;
    CRect placed;
    bool shownByServer = false;
    CPoint day{-1, -1};
};
CalendarRun* g_run = nullptr;

CPoint ScreenPointOf(CMonthCalCtrl* calendar, int year, int month, int dayOfMonth)
{
    CRect client;
    calendar->GetClientRect(&client);
    for (int y = 1; y < client.bottom; y += 2) {
        for (int x = 1; x < client.right; x += 2) {
            MCHITTESTINFO info{sizeof info, {x, y}, 0, {}};
            if (calendar->HitTest(&info) == MCHT_CALENDARDATE && info.st.wYear == year && info.st.wMonth == month &&
                info.st.wDay == dayOfMonth) {
                CPoint p(x + 2, y + 2);
                calendar->ClientToScreen(&p);
                return p;
            }
        }
    }
    return CPoint(-1, -1);
}

void FindCalendar(CalendarRun& run)
{
    if (!run.grid->picker.IsCalendarOpen())
        return;
    auto* calendar = static_cast<CMonthCalCtrl*>(CWnd::GetFocus());
    run.calendar = calendar->GetSafeHwnd();
    // Owned, as the platform does it, by the grid's top-level window.
    run.topLevelOwnedByGrid = ::GetAncestor(run.calendar, GA_ROOT) == run.calendar &&
                              ::GetWindow(run.calendar, GW_OWNER) == run.grid->GetTopLevelParent()->GetSafeHwnd() &&
                              (calendar->GetStyle() & WS_POPUP) != 0;
    auto* sdl = dynamic_cast<platform::SdlHost*>(&platform::GetHost());
    run.ownWindow = sdl && sdl->HasNativeWindow(run.calendar);
    run.borderless = sdl && sdl->IsBorderlessPopup(run.calendar);
    calendar->GetWindowRect(&run.placed);
    run.day = ScreenPointOf(calendar, 2026, 12, 9);
    run.step = 1;
}

// The server shows the calendar when its title colour is where its title is.
void WaitUntilShown(CalendarRun& run)
{
    auto* calendar = static_cast<CMonthCalCtrl*>(CWnd::FromHandle(run.calendar));
    CPoint title(3, 3);
    calendar->ClientToScreen(&title);
    COLORREF seen = 0;
    if (run.screen->Pixel(title.x, title.y, seen) && seen == calendar->GetColor(MCSC_TITLEBK)) {
        run.shownByServer = true;
        run.step = 2;
    }
}

void Tick(HWND, UINT, UINT_PTR id, DWORD)
{
    CalendarRun& run = *g_run;
    if (++run.ticks > 100) {  // about five seconds: give up, closing the calendar
        KillTimer(nullptr, id);
        if (run.calendar && ::IsWindow(run.calendar))
            ::DestroyWindow(run.calendar);
        return;
    }
    switch (run.step) {
    case 0: FindCalendar(run); break;
    case 1: WaitUntilShown(run); break;
    case 2:
        if (run.day.x < 0) {
            ::DestroyWindow(run.calendar);
            run.step = 5;
            break;
        }
        run.screen->MovePointer(run.day.x, run.day.y);
        run.step = 3;
        break;
    case 3:
        run.screen->Button(1, true);
        run.step = 4;
        break;
    case 4:
        run.screen->Button(1, false);
        run.step = 5;
        break;
    default: break;
    }
}

TEST(DateTimePickerRealWindowTest, TheCalendarIsABorderlessPopUpAndARealClickPicksADay)
{
    RealScreen screen;
    if (!screen.Start())
        GTEST_SKIP() << "this real-window test needs Xvfb and the X test extension: " << screen.error;
    platform::InstallUserLocale(testlocale::English());
    {
        CWnd frame;
        ASSERT_TRUE(frame.CreateEx(0, nullptr, "picker", WS_POPUP | WS_VISIBLE, CRect(100, 100, 560, 460), nullptr, 0));
        PickerGrid grid;
        CRect rect(0, 0, 460, 360);
        ASSERT_TRUE(grid.CreateGrid(WS_CHILD | WS_VISIBLE, &rect, &frame, 1));
        grid.SetNumberCols(4);
        grid.SetNumberRows(10);
        grid.SetColWidth(1, 110);
        grid.QuickSetCellType(1, 1, grid.index);
        grid.QuickSetText(1, 1, "12/22/2026");
        grid.RedrawAll();
        screen.Pump(300);

        RECT cell{};
        ASSERT_EQ(grid.GetCellRect(1, 1, &cell), 0);
        CPoint button(cell.right - 5, cell.top + 8);
        grid.m_grid->ClientToScreen(&button);
        CPoint cellBottomLeft(cell.left, cell.bottom);
        grid.m_grid->ClientToScreen(&cellBottomLeft);

        CalendarRun run;
        run.screen = &screen;
        run.grid = &grid;
        g_run = &run;
        ASSERT_NE(SetTimer(nullptr, 0, 50, &Tick), 0u);
        screen.MovePointer(button.x, button.y);
        screen.Pump(100);
        screen.Button(1, true);
        screen.Button(1, false);
        for (int i = 0; i < 60 && run.step < 5; ++i)
            screen.Pump(100);  // the press opens the calendar inside this pump
        screen.Pump(200);
        g_run = nullptr;

        EXPECT_TRUE(run.topLevelOwnedByGrid) << "a pop-up of its own, owned by the grid's window";
        EXPECT_TRUE(run.ownWindow) << "the SDL host gave the calendar its own window";
        EXPECT_TRUE(run.borderless) << "a borderless pop-up";
        EXPECT_EQ(run.placed.left, cellBottomLeft.x);
        EXPECT_EQ(run.placed.top, cellBottomLeft.y + 1) << "just under the cell";
        EXPECT_TRUE(run.shownByServer) << "the X server shows the calendar";
        EXPECT_GE(run.day.x, 0);
        EXPECT_STREQ(grid.QuickGetText(1, 1), "12/09/2026");
        EXPECT_FALSE(grid.picker.IsCalendarOpen());
        EXPECT_FALSE(::IsWindow(run.calendar));
    }
    platform::ReloadUserLocale();
}

}  // namespace
