// The cell area's paint of a 1920 x 1080 area of 75 x 20 standard text cells (one
// line of 14-pixel Arial text each, grid lines), next to the same picture drawn
// with Cairo and Pango called directly:
//   BM_FullPaint               every cell, the same texts as the last frame
//   BM_FullPaintNewTexts       every cell, every text new in each frame
//   BM_DirectCairoPangoFloor   the picture direct, layouts kept between frames
//   BM_DirectCairoPangoBound   the picture direct, a new layout for every cell
//   BM_OneRowScroll            the view moved by one row (pixels scrolled, the
//                              uncovered row painted, headings and scroll bar kept up)
//   BM_CairoScrollBound        the frame's pixels moved by one row, the uncovered
//                              row drawn direct
// Each grid benchmark also measures its reference beside it and reports the ratio
// (x_floor, x_bound, x_scroll_bound), so both sides see the same machine load.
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

// The direct picture: white cells, grid lines and clipped Pango text per cell.
COLORREF WhiteBack(int, int) { return RGB(255, 255, 255); }
void RowColText(char* buf, size_t size, int col, int row, int) { snprintf(buf, size, "R%d C%d", row, col); }
// The frame's number in four digits: every frame's texts are new and as long as
// those of any other frame, so the grid and the bound shape the same amount.
int FrameTag(int frame) { return 1000 + frame % 9000; }

void FrameText(char* buf, size_t size, int col, int row, int frame)
{
    snprintf(buf, size, "R%d C%d %d", row, col, FrameTag(frame));
}
constexpr bench::DirectCellLook kSameTexts{WhiteBack, RowColText, 4, 1};
constexpr bench::DirectCellLook kNewTexts{WhiteBack, FrameText, 4, 1};

// Medians of a few frames of a reference, measured next to a grid benchmark.
double FloorSeconds()
{
    bench::DirectCairoGrid grid(kSameTexts, bench::DirectLayouts::Cached);
    grid.Draw();
    return MedianSeconds(7, [&] { grid.Draw(); });
}

double BoundSeconds()
{
    bench::DirectCairoGrid grid(kNewTexts);
    grid.Draw();
    return MedianSeconds(7, [&] { grid.Draw(); });
}

double ScrollBoundSeconds()
{
    bench::DirectCairoGrid grid(kSameTexts, bench::DirectLayouts::Cached);
    grid.Draw();
    grid.ScrollOneRow();
    grid.ScrollOneRow();
    return MedianSeconds(21, [&] { grid.ScrollOneRow(); });
}

using bench::RunUntilIdle;

// A control that, once made live, gives every cell a new text in each frame, the
// way an application showing live data answers OnGetCell.
class LiveTextCtrl : public CVekCtrl {
public:
    void MakeLive() { m_live = true; }
    void NextFrame() { ++m_frame; }
    void OnGetCell(int col, long row, CVekCell* cell) override
    {
        if (!m_live || col < 0 || row < 0)
            return;
        char text[48];
        snprintf(text, sizeof text, "R%ld C%d %d", row, col, FrameTag(m_frame));
        cell->SetText(text);
    }

private:
    bool m_live = false;
    int m_frame = 0;
};

// A control whose cell area is exactly 1920 x 1080 on a headless screen; with
// stored texts or with texts of the frame.
class PaintedGrid {
public:
    enum class Texts { Stored, Live };

    explicit PaintedGrid(Texts texts = Texts::Stored)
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
        if (texts == Texts::Live) {
            m_ctrl.MakeLive();
        } else {
            char text[32];
            for (long r = 0; r < kRows; ++r) {
                for (int c = 0; c < kCols; ++c) {
                    snprintf(text, sizeof text, "R%ld C%d", r, c);
                    m_ctrl.QuickSetText(c, r, text);
                }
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
        m_ctrl.NextFrame();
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
    LiveTextCtrl& ctrl() { return m_ctrl; }

private:
    CWnd m_frame;
    LiveTextCtrl m_ctrl;
    CFont m_font;
    bool m_down = false;
};

// Times step() per iteration; returns seconds per step.
template <class Step>
double TimePerIteration(benchmark::State& state, Step step)
{
    double total = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        step();
        total += Seconds(Clock::now() - start);
    }
    return total / static_cast<double>(state.iterations());
}

void BM_DirectCairoPangoFloor(benchmark::State& state)
{
    bench::DirectCairoGrid grid(kSameTexts, bench::DirectLayouts::Cached);
    grid.Draw();
    for (auto _ : state)
        grid.Draw();
}
BENCHMARK(BM_DirectCairoPangoFloor)->Unit(benchmark::kMillisecond);

void BM_DirectCairoPangoBound(benchmark::State& state)
{
    bench::DirectCairoGrid grid(kNewTexts);
    for (auto _ : state)
        grid.Draw();
}
BENCHMARK(BM_DirectCairoPangoBound)->Unit(benchmark::kMillisecond);

void BM_FullPaint(benchmark::State& state)
{
    PaintedGrid grid;
    const int width = grid.ctrl().m_GI->m_gridWidth, height = grid.ctrl().m_GI->m_gridHeight;
    grid.FullPaint();
    const double perPaint = TimePerIteration(state, [&] { grid.FullPaint(); });
    state.counters["area_w"] = width;
    state.counters["area_h"] = height;
    state.counters["x_floor"] = perPaint / FloorSeconds();
}
BENCHMARK(BM_FullPaint)->Unit(benchmark::kMillisecond);

void BM_FullPaintNewTexts(benchmark::State& state)
{
    PaintedGrid grid(PaintedGrid::Texts::Live);
    grid.FullPaint();
    const double perPaint = TimePerIteration(state, [&] { grid.FullPaint(); });
    state.counters["x_bound"] = perPaint / BoundSeconds();
}
BENCHMARK(BM_FullPaintNewTexts)->Unit(benchmark::kMillisecond);

void BM_CairoScrollBound(benchmark::State& state)
{
    bench::DirectCairoGrid grid(kSameTexts, bench::DirectLayouts::Cached);
    grid.Draw();
    grid.ScrollOneRow();
    grid.ScrollOneRow();
    for (auto _ : state)
        grid.ScrollOneRow();
}
BENCHMARK(BM_CairoScrollBound)->Unit(benchmark::kMillisecond);

void BM_OneRowScroll(benchmark::State& state)
{
    PaintedGrid grid;
    grid.FullPaint();
    grid.ScrollOneRow();
    grid.ScrollOneRow();
    const double perScroll = TimePerIteration(state, [&] { grid.ScrollOneRow(); });
    state.counters["x_scroll_bound"] = perScroll / ScrollBoundSeconds();
}
BENCHMARK(BM_OneRowScroll)->Unit(benchmark::kMillisecond);

void BM_OneRowScrollCellAreaOnly(benchmark::State& state)
{
    PaintedGrid grid;
    grid.FullPaint();
    const double perScroll = TimePerIteration(state, [&] { grid.ScrollCellAreaOneRow(); });
    state.counters["x_scroll_bound"] = perScroll / ScrollBoundSeconds();
}
BENCHMARK(BM_OneRowScrollCellAreaOnly)->Unit(benchmark::kMillisecond);

}  // namespace
