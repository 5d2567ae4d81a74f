// Moves on a sheet of 1,000,000 rows in an 800 × 600 cell area, with one uniform
// row height (argument 0) and with individual heights (argument 1): GotoRow to the
// last row, page down, and hit-testing a point at the bottom of the view. The last
// group measures the walks that are linear in the rows they pass when rows are
// hidden (height 0): the largest top row and the view adjustment.
#include <benchmark/benchmark.h>

#include <memory>

#include "grid/control/VekCtrl.h"

namespace {
constexpr long kRows = 1000000;

std::unique_ptr<CVekCtrl> Sheet(bool individual)
{
    auto ctrl = std::make_unique<CVekCtrl>();
    ctrl->m_GI->m_gridWidth = 800;
    ctrl->m_GI->m_gridHeight = 600;
    ctrl->SetNumberCols(10, FALSE);
    ctrl->SetNumberRows(kRows, FALSE);  // many rows: uniform height
    if (individual) {
        ctrl->SetUniformRowHeight(0);
        for (long row = 0; row < kRows; row += 7)
            ctrl->SetRowHeight(row, 31);
    }
    ctrl->CalcMaxTopRow();
    return ctrl;
}

// Puts the current cell and the view back without a move.
void Reset(CVekCtrl& ctrl, long row, long top)
{
    CVekGridInfo* gi = ctrl.m_GI;
    gi->m_currentRow = gi->m_dragRow = gi->m_lastRow = row;
    gi->m_topRow = gi->m_lastTopRow = top;
}

void BM_GotoLastRow(benchmark::State& state)
{
    auto ctrl = Sheet(state.range(0) != 0);
    for (auto _ : state) {
        Reset(*ctrl, 0, 0);
        benchmark::DoNotOptimize(ctrl->GotoRow(kRows - 1));
    }
    if (ctrl->GetCurrentRow() != kRows - 1)
        state.SkipWithError("did not reach the last row");
}
BENCHMARK(BM_GotoLastRow)->Arg(0)->Arg(1);

void BM_PageDown(benchmark::State& state)
{
    auto ctrl = Sheet(state.range(0) != 0);
    for (auto _ : state) {
        Reset(*ctrl, kRows / 2, kRows / 2);
        benchmark::DoNotOptimize(ctrl->MoveCurrentRow(3));
    }
    if (ctrl->GetCurrentRow() <= kRows / 2)
        state.SkipWithError("page down did not move");
}
BENCHMARK(BM_PageDown)->Arg(0)->Arg(1);

void BM_CellFromPoint(benchmark::State& state)
{
    auto ctrl = Sheet(state.range(0) != 0);
    ctrl->SetTopRow(kRows / 2);
    int col = 0;
    long row = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ctrl->GetCellFromPoint(700, 595, &col, &row));
        benchmark::DoNotOptimize(row);
    }
    if (row < kRows / 2)
        state.SkipWithError("no hit");
}
BENCHMARK(BM_CellFromPoint)->Arg(0)->Arg(1);

// Every row hidden but the first: the largest top row walks all of them, and a
// move to the last row walks back over all of them to find the top row.
std::unique_ptr<CVekCtrl> HiddenSheet()
{
    auto ctrl = Sheet(true);
    for (long row = 1; row < kRows; ++row)
        ctrl->m_GI->m_rowHeights[static_cast<size_t>(row)] = 0;
    return ctrl;
}

void BM_MaxTopRowAllHidden(benchmark::State& state)
{
    auto ctrl = HiddenSheet();
    for (auto _ : state) {
        ctrl->CalcMaxTopRow();
        benchmark::DoNotOptimize(ctrl->m_GI->m_maxTopRow);
    }
}
BENCHMARK(BM_MaxTopRowAllHidden)->Unit(benchmark::kMillisecond);

void BM_GotoLastRowAllHidden(benchmark::State& state)
{
    auto ctrl = HiddenSheet();
    for (auto _ : state) {
        Reset(*ctrl, 0, 0);
        benchmark::DoNotOptimize(ctrl->GotoRow(kRows - 1));
    }
}
BENCHMARK(BM_GotoLastRowAllHidden)->Unit(benchmark::kMillisecond);

}  // namespace
