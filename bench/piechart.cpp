// The pie chart type's paint of one 200 x 200 chart cell: over a four-cell range,
// over 10,000 stored cells (10 columns of 1,000 rows), and over a range text naming
// 10^9 rows of a sheet of 2,000,000 rows (cut to the sheet, then to the cells the
// type reads at most). The counter cells_read says how many values each paint read.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

#include "bench/RunUntilIdle.h"
#include "grid/celltype/VekPieChartType.h"
#include "grid/control/VekCtrl.h"
#include "grid/model/VekCell.h"
#include "platform/base/Time.h"
#include "platform/gdi/CDC.h"
#include "platform/host/HeadlessHost.h"
#include "platform/window/WindowSystem.h"

namespace {

constexpr int kSize = 200;
constexpr int kChartCol = 11;

class ChartGrid {
public:
    ChartGrid(long rows, int filledCols, long filledRows)
    {
        platform::ResetWindowSystem();
        platform::InstallHost(std::make_unique<platform::HeadlessHost>(800, 600));
        platform::SetManualClock(true);
        m_frame.CreateEx(0, nullptr, "frame", WS_POPUP | WS_VISIBLE, CRect(0, 0, 700, 500), nullptr, 0);
        const CRect rect(0, 0, 600, 400);
        m_ctrl.CreateGrid(WS_CHILD | WS_VISIBLE, const_cast<CRect*>(&rect), &m_frame, 1);
        m_index = m_ctrl.AddCellType(&m_pie);
        m_ctrl.SetNumberCols(kChartCol + 1);
        m_ctrl.SetNumberRows(rows);
        for (int c = 0; c < filledCols; ++c) {
            for (long r = 0; r < filledRows; ++r) {
                CVekCell cell;
                cell.SetNumber(filledRows == 360 ? 1 : 1 + (c * 7 + r) % 13);
                cell.SetHBackColor(RGB((r * 40) % 256, (c * 70) % 256, 128));
                m_ctrl.SetCell(c, r, &cell);
            }
        }
        bench::RunUntilIdle();
        m_dc.CreateCompatibleDC(nullptr);
        m_bitmap.CreateBitmap(kSize, kSize, 1, 32, nullptr);
        m_old = m_dc.SelectObject(&m_bitmap);
    }
    ~ChartGrid()
    {
        m_dc.SelectObject(m_old);
        m_ctrl.DestroyWindow();
        m_frame.DestroyWindow();
        platform::ResetWindowSystem();
    }
    ChartGrid(const ChartGrid&) = delete;
    ChartGrid& operator=(const ChartGrid&) = delete;

    void Paint(const char* range)
    {
        CVekCell cell;
        cell.SetText(range);
        cell.SetCellType(m_index);
        cell.SetUseThemes(false);
        RECT r{0, 0, kSize, kSize};
        m_pie.OnDraw(&m_dc, &r, kChartCol, 0, &cell, 0, 0);
    }

private:
    CWnd m_frame;
    CVekCtrl m_ctrl;
    CVekPieChartType m_pie;
    int m_index = -1;
    CDC m_dc;
    CBitmap m_bitmap;
    CBitmap* m_old = nullptr;
};

void Run(benchmark::State& state, long rows, int cols, long filledRows, const char* range, long cellsRead)
{
    ChartGrid grid(rows, cols, filledRows);
    for (auto _ : state)
        grid.Paint(range);
    state.counters["cells_read"] = static_cast<double>(cellsRead);
}

void BM_PieFourCells(benchmark::State& state)
{
    Run(state, 100, 1, 4, "0\n0\n0\n3\n", 4);
}
BENCHMARK(BM_PieFourCells)->Unit(benchmark::kMicrosecond);

void BM_PieTenThousandCells(benchmark::State& state)
{
    Run(state, 1000, 10, 1000, "0\n0\n9\n999\n", std::min(10000L, CVekPieChartType::kMaxSliceCells));
}
BENCHMARK(BM_PieTenThousandCells)->Unit(benchmark::kMicrosecond);

// The most slices a chart can show: 360 equal values, one degree each.
void BM_PieThreeHundredSixtySlices(benchmark::State& state)
{
    Run(state, 1000, 1, 360, "0\n0\n0\n359\n", 360);
}
BENCHMARK(BM_PieThreeHundredSixtySlices)->Unit(benchmark::kMicrosecond);

void BM_PieBillionRowRange(benchmark::State& state)
{
    Run(state, 2000000, 1, 1000, "0\n0\n0\n1000000000\n", CVekPieChartType::kMaxSliceCells);
}
BENCHMARK(BM_PieBillionRowRange)->Unit(benchmark::kMicrosecond);

} // namespace
