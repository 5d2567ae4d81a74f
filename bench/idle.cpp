// The demonstration grid left alone for ten seconds of real time on the headless
// host, its message loop waiting as the program's does: with the "Marquee"
// section in view its four texts scroll twenty pixels a second; with the sheet's
// first rows in view nothing moves. The counter is the CPU time the process used
// in that time, in per cent of one core.
#include <benchmark/benchmark.h>

#include <time.h>

#include <memory>

#include "app/AppResources.h"
#include "app/CCellTypeDemoGrid.h"
#include "grid/themes/VekThemes.h"
#include "platform/base/Time.h"
#include "platform/host/HeadlessHost.h"
#include "platform/window/MessageApi.h"
#include "platform/window/WindowSystem.h"

namespace {

constexpr DWORD kIdleMs = 10000;

double Now(clockid_t clock)
{
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void QuitLoop(HWND, UINT, UINT_PTR id, DWORD)
{
    ::KillTimer(nullptr, id);
    PostQuitMessage(0);
}

// Runs the loop as the program does until a thread timer ends it after ms.
void IdleFor(DWORD ms)
{
    ::SetTimer(nullptr, 0, ms, QuitLoop);
    MSG msg;
    while (GetMessage(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
}

// look: 0 classic, 1 Style1, 2 Style2.
void Idle(benchmark::State& state, long topRow, int look)
{
    platform::ResetWindowSystem();
    platform::InstallHost(std::make_unique<platform::HeadlessHost>(1280, 1024));
    platform::SetManualClock(false);
    RegisterZorvelResources();
    CVekThemes::SetUseThemes(look != 0);
    CVekThemes::SetThemeStyle(look == 2 ? 1 : 0);
    double percent = 0;
    {
        CWnd frame;
        frame.CreateEx(0, nullptr, "idle", WS_POPUP | WS_VISIBLE, CRect(0, 0, 1000, 700), nullptr, 0);
        CCellTypeDemoGrid grid;
        RECT r{0, 0, 1000, 700};
        grid.CreateGrid(WS_CHILD | WS_VISIBLE, &r, &frame, 1);
        grid.SetTopRow(topRow);
        IdleFor(500);  // painted, timers running
        for (auto _ : state) {
            const double cpu = Now(CLOCK_PROCESS_CPUTIME_ID);
            const double wall = Now(CLOCK_MONOTONIC);
            IdleFor(kIdleMs);
            percent = 100.0 * (Now(CLOCK_PROCESS_CPUTIME_ID) - cpu) / (Now(CLOCK_MONOTONIC) - wall);
        }
        grid.DestroyWindow();
        frame.DestroyWindow();
    }
    state.counters["cpu_percent_of_core"] = percent;
    CVekThemes::SetUseThemes(false);
    CVekThemes::ReleaseThemes();
}

void BM_IdleMarqueeSection(benchmark::State& state) { Idle(state, 99, static_cast<int>(state.range(0))); }
void BM_IdleStandardSection(benchmark::State& state) { Idle(state, 0, 0); }

}  // namespace

BENCHMARK(BM_IdleMarqueeSection)->Arg(0)->Arg(1)->Arg(2)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_IdleStandardSection)->Iterations(1)->Unit(benchmark::kSecond);
