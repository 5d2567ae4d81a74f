// A full paint of a 1920 x 1080 cell area of 40 x 200 cells (the screen shows
// about 25 x 54 of them) holding plain text, multi-font markup (four runs in two
// fonts and two colours), or text fitted by the auto-font type. The counter
// x_plain is the paint's time over a plain grid's, measured next to it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "bench/DirectCairoGrid.h"
#include "bench/RunUntilIdle.h"
#include "grid/celltype/VekAutoFontType.h"
#include "grid/celltype/VekMultiFontType.h"
#include "grid/control/VekCtrl.h"
#include "platform/base/Time.h"
#include "platform/host/HeadlessHost.h"
#include "platform/window/CClientDC.h"
#include "platform/window/WindowSystem.h"

namespace {

using bench::kHeight;
using bench::kWidth;
constexpr int kCols = 40, kRows = 200;

enum class Kind { Plain, MultiFont, AutoFont };

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

class TypedGrid {
public:
    // firstPaint: leave the window unpainted, so that the next full paint is the
    // first this grid's types see.
    explicit TypedGrid(Kind kind, bool firstPaint = false)
    {
        platform::ResetWindowSystem();
        platform::InstallHost(std::make_unique<platform::HeadlessHost>(2200, 1300));
        platform::SetManualClock(true);
        m_frame.CreateEx(0, nullptr, "frame", WS_POPUP | WS_VISIBLE, CRect(0, 0, 2100, 1250), nullptr, 0);
        const CRect rect(0, 0, 2000, 1200);
        m_ctrl.CreateGrid(WS_CHILD | WS_VISIBLE, const_cast<CRect*>(&rect), &m_frame, 1);
        m_font.CreateFont(14, 0, 0, 0, 500, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                          DEFAULT_QUALITY, DEFAULT_PITCH, "Arial");
        m_ctrl.SetDefFont(&m_font);
        m_ctrl.SetNumberCols(kCols);
        m_ctrl.SetNumberRows(kRows);
        const int multi = m_ctrl.AddCellType(&m_multiFont);
        const int fit = m_ctrl.AddCellType(&m_autoFont);
        char text[96];
        for (long r = 0; r < kRows; ++r) {
            for (int c = 0; c < kCols; ++c) {
                if (kind == Kind::MultiFont) {
                    snprintf(text, sizeof text, "<:F,Arial,15,800>R%ld<:C,220,0,0> <:F,Arial,13,400>C%d", r, c);
                    m_ctrl.QuickSetCellType(c, r, multi);
                } else {
                    snprintf(text, sizeof text, "R%ld C%d", r, c);
                    if (kind == Kind::AutoFont)
                        m_ctrl.QuickSetCellType(c, r, fit);
                }
                m_ctrl.QuickSetText(c, r, text);
            }
        }
        const CVekGridInfo* gi = m_ctrl.m_GI;
        const CRect sized(0, 0, kWidth + gi->m_sideHdgWidth + gi->m_vScrollWidth,
                          kHeight + gi->m_topHdgHeight + gi->m_hScrollHeight);
        m_ctrl.MoveWindow(&sized, !firstPaint);
        if (!firstPaint)
            bench::RunUntilIdle();
    }
    ~TypedGrid()
    {
        m_ctrl.DestroyWindow();
        m_frame.DestroyWindow();
        platform::ResetWindowSystem();
    }
    TypedGrid(const TypedGrid&) = delete;
    TypedGrid& operator=(const TypedGrid&) = delete;

    void FullPaint()
    {
        CVekGrid* grid = m_ctrl.m_grid;
        grid->m_drawHint.AddHint(0, 0, kCols, kRows);
        CClientDC dc(grid);
        grid->PaintCells(&dc, nullptr);
    }

private:
    CWnd m_frame;
    // The types outlive the control's windows: declared before it.
    CVekMultiFontType m_multiFont;
    CVekAutoFontType m_autoFont;
    CVekCtrl m_ctrl;
    CFont m_font;
};

double MedianPaint(Kind kind, int runs)
{
    TypedGrid grid(kind);
    grid.FullPaint();
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const auto start = Clock::now();
        grid.FullPaint();
        times.push_back(Seconds(Clock::now() - start));
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

void FullPaintOf(benchmark::State& state, Kind kind)
{
    const double plain = MedianPaint(Kind::Plain, 5);
    double total = 0;
    {
        TypedGrid grid(kind);
        grid.FullPaint();  // the first paint fits and makes the fonts; the rest repaint
        for (auto _ : state) {
            const auto start = Clock::now();
            grid.FullPaint();
            total += Seconds(Clock::now() - start);
        }
    }
    state.counters["x_plain"] = total / static_cast<double>(state.iterations()) / plain;
}

void BM_FullPaintPlain(benchmark::State& state) { FullPaintOf(state, Kind::Plain); }
void BM_FullPaintMultiFont(benchmark::State& state) { FullPaintOf(state, Kind::MultiFont); }
void BM_FullPaintAutoFont(benchmark::State& state) { FullPaintOf(state, Kind::AutoFont); }
BENCHMARK(BM_FullPaintPlain)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullPaintMultiFont)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullPaintAutoFont)->Unit(benchmark::kMillisecond);

// The first paint of auto-font cells: every cell's height is searched for and its
// fonts made (nothing remembered yet).
void BM_FirstPaintAutoFont(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        {
            TypedGrid grid(Kind::AutoFont, true);
            state.ResumeTiming();
            grid.FullPaint();
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstPaintAutoFont)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
