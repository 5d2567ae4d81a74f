// Input to pixels on the headless host with a 1,000,000-row sheet in an 800 × 600
// control: one key-down move of the current cell (the key is queued, dispatched and
// the cell area repainted), one wheel notch, and a thumb drag of the vertical bar
// from the top of its track to the bottom (press, moves, release).
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/RunUntilIdle.h"
#include "grid/control/VekCtrl.h"
#include "platform/base/SysMetrics.h"
#include "platform/base/Time.h"
#include "platform/base/VirtualKeys.h"
#include "platform/host/HeadlessHost.h"
#include "platform/window/Input.h"

namespace {
constexpr long kRows = 1000000;

using bench::RunUntilIdle;

// Windows are torn down child first: the destructor destroys the control before the frame that
// parents it, and the members, declared in the opposite order, are then destroyed in the same
// sequence.
struct Screen {
    Screen()
    {
        platform::InstallHost(std::make_unique<platform::HeadlessHost>(1024, 768));
        platform::SetManualClock(true);
        frame.CreateEx(0, nullptr, "bench", WS_POPUP | WS_VISIBLE, CRect(0, 0, 820, 620), nullptr, 0);
        CRect rect(0, 0, 800, 600);
        ctrl.CreateGrid(WS_CHILD | WS_VISIBLE, &rect, &frame, 1);
        ctrl.SetNumberCols(10);
        ctrl.SetNumberRows(kRows);
        ctrl.GotoCell(0, 0);
        // Queued keys go to the window with the focus, so the cell area must hold it before
        // BM_KeyDownMove sends any.
        ctrl.m_grid->SetFocus();
        // Creation and the first paint are worked off here, so the timed loops don't pay for them.
        RunUntilIdle();
    }
    ~Screen()
    {
        ctrl.DestroyWindow();
        frame.DestroyWindow();
    }
    CWnd frame;
    CVekCtrl ctrl;
};

void BM_KeyDownMove(benchmark::State& state)
{
    Screen screen;
    for (auto _ : state) {
        // The current row climbs from 0 to 20 and then alternates: at 20 the key is up, giving 19,
        // and at 19 it is down, giving 20. The move thus stays near the top of the sheet however
        // many iterations run.
        const UINT key = screen.ctrl.GetCurrentRow() >= 20 ? VK_UP : VK_DOWN;
        platform::input::Key(key, true);
        platform::input::Key(key, false);
        RunUntilIdle();
    }
    if (screen.ctrl.GetCurrentRow() == 0 && state.iterations() > 1)
        state.SkipWithError("the key did not move the current cell");
}
BENCHMARK(BM_KeyDownMove);

void BM_WheelNotch(benchmark::State& state)
{
    Screen screen;
    CRect grid;
    screen.ctrl.m_grid->GetWindowRect(&grid);
    const POINT at = grid.CenterPoint();
    int direction = -1;
    // A negative delta scrolls towards later rows. The direction is kept between the two limits,
    // so the view travels down to row 3000 or just past it, back to row 0, and down again.
    for (auto _ : state) {
        if (screen.ctrl.GetTopRow() >= 3000)
            direction = 1;
        else if (screen.ctrl.GetTopRow() == 0)
            direction = -1;
        platform::input::MouseWheel(direction * WHEEL_DELTA, at);
        RunUntilIdle();
    }
    if (screen.ctrl.GetTopRow() == 0 && state.iterations() > 1)
        state.SkipWithError("the wheel did not scroll");
}
BENCHMARK(BM_WheelNotch);

void BM_ThumbDragAcrossTheSheet(benchmark::State& state)
{
    Screen screen;
    CRect bar;
    screen.ctrl.m_vScroll->GetWindowRect(&bar);
    const int arrow = GetSystemMetrics(SM_CYVSCROLL);
    const int x = bar.CenterPoint().x;
    for (auto _ : state) {
        // Each drag needs the thumb at the top, where the press below expects it; this reset and
        // its repaint are part of the measured time.
        screen.ctrl.SetTopRow(0);
        RunUntilIdle();
        platform::AdvanceClock(1000);  // no double click
        // Three pixels below the arrow button is on the thumb while the top row is 0.
        platform::input::MouseButton(platform::input::Button::Left, true, POINT{x, bar.top + arrow + 3});
        RunUntilIdle();
        // The last move lies 20 to 39 pixels below the bar, so the thumb is pushed to the end of
        // its track whatever the bar's height.
        for (int y = bar.top + arrow + 3; y < bar.bottom + 40; y += 20) {
            platform::input::MouseMove(POINT{x, y});
            RunUntilIdle();
        }
        platform::input::MouseButton(platform::input::Button::Left, false, POINT{x, bar.bottom + 40});
        RunUntilIdle();
    }
    if (screen.ctrl.GetTopRow() != screen.ctrl.m_GI->m_maxTopRow)
        state.SkipWithError("the drag did not reach the last rows");
}
BENCHMARK(BM_ThumbDragAcrossTheSheet)->Unit(benchmark::kMillisecond);
}  // namespace
