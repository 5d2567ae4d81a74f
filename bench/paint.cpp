// The cell area's paint of a 1920 x 1080 area of 75 x 20 standard text cells (one
// line of 14-pixel Arial text each, grid lines), in full and for a one-row scroll,
// next to the same picture drawn with Cairo and Pango called directly. The
// counters give the ratios: a full paint against the direct bound, a scroll
// against a full paint.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "bench/DirectCairoGrid.h"
#include "bench/RunUntilIdle.h"
#include "grid/control/VekCtrl.h"
#include "platform/base/Time.h"
#include "platform/host/HeadlessHost.h"
#include "platform/window/CClientDC.h"
#include "platform/window/WindowSystem.h"

namespace {

using bench::kHeight;
using bench::kWidth;
constexpr int kCols = 40, kRows = 200;

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

template <class F>
double MedianSeconds(int runs, F&& f)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const auto start = Clock::now();
        f();
        times.push_back(Seconds(Clock::now() - start));
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// The direct bound: white cells, grid lines and clipped Pango text per cell.
COLORREF WhiteBack(int, int) { return RGB(255, 255, 255); }
void RowColText(char* buf, size_t size, int col, int row) { snprintf(buf, size, "R%d C%d", row, col); }
constexpr bench::DirectCellLook kDirectLook{WhiteBack, RowColText, 4, 1};

// Measured next to each benchmark, so both sides see the same machine load.
double DirectBound()
{
    bench::DirectCairoGrid grid(kDirectLook);
    grid.Draw();
    return MedianSeconds(5, [&] { grid.Draw(); });
}

using bench::RunUntilIdle;

// A control whose cell area is exactly 1920 x 1080 on a headless screen, filled
// with texts through the control's operations.
class PaintedGrid {
public:
    PaintedGrid()
    {
        platform::ResetWindowSystem();
        platform::InstallHost(std::make_unique<platform::HeadlessHost>(2200, 1300));
        platform::SetManualClock(true);
        m_frame.CreateEx(0, nullptr, "frame", WS_POPUP | WS_VISIBLE, CRect(0, 0, 2100, 1250), nullptr, 0);
        const CRect rect(0, 0, 2000, 1200);
        m_ctrl.CreateGrid(WS_CHILD | WS_VISIBLE, const_cast<CRect*>(&rect), &m_frame, 1);
        m_font.CreateFont(-14, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                          DEFAULT_QUALITY, DEFAULT_PITCH, "Arial");
        m_ctrl.SetDefFont(&m_font);
        m_ctrl.SetNumberCols(kCols);
        m_ctrl.SetNumberRows(kRows);
        char text[32];
        for (long r = 0; r < kRows; ++r) {
            for (int c = 0; c < kCols; ++c) {
                snprintf(text, sizeof text, "R%ld C%d", r, c);
                m_ctrl.QuickSetText(c, r, text);
            }
        }
        const CVekGridInfo* gi = m_ctrl.m_GI;
        const CRect sized(0, 0, kWidth + gi->m_sideHdgWidth + gi->m_vScrollWidth,
                          kHeight + gi->m_topHdgHeight + gi->m_hScrollHeight);
        m_ctrl.MoveWindow(&sized, TRUE);
        RunUntilIdle();
    }
    ~PaintedGrid()
    {
        m_ctrl.DestroyWindow();
        m_frame.DestroyWindow();
        platform::ResetWindowSystem();
    }
    PaintedGrid(const PaintedGrid&) = delete;
    PaintedGrid& operator=(const PaintedGrid&) = delete;

    void FullPaint()
    {
        CVekGrid* grid = m_ctrl.m_grid;
        grid->m_drawHint.AddHint(0, 0, kCols, kRows);
        CClientDC dc(grid);
        grid->PaintCells(&dc, nullptr);
    }
    // One row down, or back up.
    void ScrollOneRow()
    {
        m_down = !m_down;
        m_ctrl.SetTopRow(m_down ? 1 : 0);
        RunUntilIdle();
    }
    // The same move seen by the cell area alone: the view fields change and the
    // cell area's Moved scrolls and paints (no headings, scroll bars or notifications).
    void ScrollCellAreaOneRow()
    {
        m_down = !m_down;
        CVekGridInfo* gi = m_ctrl.m_GI;
        gi->m_topRow = m_down ? 1 : 0;
        m_ctrl.m_grid->Moved();
        gi->m_lastTopRow = gi->m_topRow;
    }
    CVekCtrl& ctrl() { return m_ctrl; }

private:
    CWnd m_frame;
    CVekCtrl m_ctrl;
    CFont m_font;
    bool m_down = false;
};

void BM_DirectCairoPangoBound(benchmark::State& state)
{
    bench::DirectCairoGrid grid(kDirectLook);
    for (auto _ : state)
        grid.Draw();
}
BENCHMARK(BM_DirectCairoPangoBound)->Unit(benchmark::kMillisecond);

void BM_FullPaint(benchmark::State& state)
{
    PaintedGrid grid;
    const int width = grid.ctrl().m_GI->m_gridWidth, height = grid.ctrl().m_GI->m_gridHeight;
    double total = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        grid.FullPaint();
        total += Seconds(Clock::now() - start);
    }
    const double perPaint = total / static_cast<double>(state.iterations());
    state.counters["area_w"] = width;
    state.counters["area_h"] = height;
    state.counters["x_direct_bound"] = perPaint / DirectBound();
}
BENCHMARK(BM_FullPaint)->Unit(benchmark::kMillisecond);

// Times scroll() per iteration; returns seconds per scroll and sets the ratio to
// a full paint.
template <class Scroll>
double TimeScrolls(benchmark::State& state, PaintedGrid& grid, Scroll scroll)
{
    grid.FullPaint();
    const double fullPaint = MedianSeconds(5, [&] { grid.FullPaint(); });
    double total = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        scroll();
        total += Seconds(Clock::now() - start);
    }
    const double perScroll = total / static_cast<double>(state.iterations());
    state.counters["x_full_paint"] = perScroll / fullPaint;
    return perScroll;
}

void BM_OneRowScroll(benchmark::State& state)
{
    PaintedGrid grid;
    const double perScroll = TimeScrolls(state, grid, [&] { grid.ScrollOneRow(); });
    state.counters["x_direct_bound"] = perScroll / DirectBound();
}
BENCHMARK(BM_OneRowScroll)->Unit(benchmark::kMillisecond);

void BM_OneRowScrollCellAreaOnly(benchmark::State& state)
{
    PaintedGrid grid;
    TimeScrolls(state, grid, [&] { grid.ScrollCellAreaOneRow(); });
}
BENCHMARK(BM_OneRowScrollCellAreaOnly)->Unit(benchmark::kMillisecond);

}  // namespace
