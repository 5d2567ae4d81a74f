// The demonstration grid on the headless host: start-up (creating the control and
// its 111-row catalogue sheet) to its first painted frame, and a full repaint of
// the cell area with the view at the top, in the middle and at the end of the
// sheet, in the classic look and both visual styles.
#include <benchmark/benchmark.h>

#include <memory>

#include "RunUntilIdle.h"
#include "app/AppResources.h"
#include "app/CCellTypeDemoGrid.h"
#include "grid/themes/VekThemes.h"
#include "platform/host/HeadlessHost.h"
#include "platform/window/WindowSystem.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 1000;

void UseLook(int look)
{
    CVekThemes::SetUseThemes(look != 0);
    CVekThemes::SetThemeStyle(look == 2 ? 1 : 0);
}

struct Screen {
    Screen()
    {
        platform::ResetWindowSystem();
        platform::InstallHost(std::make_unique<platform::HeadlessHost>(kWidth, kHeight));
        RegisterZorvelResources();
        frame.CreateEx(0, nullptr, "demo", WS_POPUP | WS_VISIBLE, CRect(0, 0, kWidth, kHeight), nullptr, 0);
    }
    ~Screen()
    {
        frame.DestroyWindow();
        CVekThemes::SetUseThemes(false);
        CVekThemes::ReleaseThemes();
    }
    CWnd frame;
};

// look: 0 classic, 1 Style1, 2 Style2.
void BM_StartupToFirstFrame(benchmark::State& state)
{
    Screen screen;
    UseLook(static_cast<int>(state.range(0)));
    RECT r{0, 0, kWidth, kHeight};
    for (auto _ : state) {
        auto grid = std::make_unique<CCellTypeDemoGrid>();
        grid->CreateGrid(WS_CHILD | WS_VISIBLE, &r, &screen.frame, 1);
        bench::RunUntilIdle();
        state.PauseTiming();
        grid.reset();
        bench::RunUntilIdle();
        state.ResumeTiming();
    }
}

// range(0): look; range(1): the top row.
void BM_FullRepaint(benchmark::State& state)
{
    Screen screen;
    UseLook(static_cast<int>(state.range(0)));
    RECT r{0, 0, kWidth, kHeight};
    CCellTypeDemoGrid grid;
    grid.CreateGrid(WS_CHILD | WS_VISIBLE, &r, &screen.frame, 1);
    grid.SetTopRow(static_cast<long>(state.range(1)));
    bench::RunUntilIdle();
    for (auto _ : state) {
        grid.RedrawAll();
        bench::RunUntilIdle();
    }
    grid.DestroyWindow();
}

} // namespace

BENCHMARK(BM_StartupToFirstFrame)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullRepaint)
    ->ArgsProduct({{0, 1, 2}, {0, 54, 99}})
    ->Unit(benchmark::kMillisecond);
