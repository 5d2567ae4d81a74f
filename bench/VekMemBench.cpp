// The memory data source at 100,000 and 1,000,000 rows: filling, reading in order
// and at random, the row count, a search that finds nothing, sorting a text and a
// number column, and the heap bytes each stored cell costs.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cstdio>
#include <memory>
#include <random>
#include <vector>

#include "grid/model/VekCell.h"
#include "grid/model/VekMem.h"

namespace {

std::unique_ptr<CVekMem> FilledTexts(long rows)
{
    auto mem = std::make_unique<CVekMem>();
    CVekCell cell;
    char text[32];
    for (long row = 0; row < rows; ++row) {
        std::snprintf(text, sizeof text, "row %ld", row);
        cell.SetText(text);
        mem->SetCell(0, row, &cell);
    }
    return mem;
}

void RandomKeys(CVekMem& mem, long rows, bool numbers, unsigned seed)
{
    std::mt19937 rng(seed);
    CVekCell cell;
    char text[32];
    for (long row = 0; row < rows; ++row) {
        const unsigned value = rng() % 1000000u;
        if (numbers) {
            cell.SetNumber(value / 7.0);
        } else {
            std::snprintf(text, sizeof text, "k%06u", value);
            cell.SetText(text);
        }
        mem.SetCell(1, row, &cell);
    }
}

void BM_FillOneColumn(benchmark::State& state)
{
    const long rows = state.range(0);
    for (auto _ : state) {
        auto mem = FilledTexts(rows);
        benchmark::DoNotOptimize(mem.get());
        state.PauseTiming();
        mem.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * rows);
}

void BM_GetCellSequential(benchmark::State& state)
{
    const long rows = state.range(0);
    auto mem = FilledTexts(rows);
    CVekCell cell;
    for (auto _ : state) {
        for (long row = 0; row < rows; ++row) {
            cell.SetPropertyFlags(0);
            benchmark::DoNotOptimize(mem->GetCell(0, row, &cell));
        }
    }
    state.SetItemsProcessed(state.iterations() * rows);
}

void BM_GetCellRandom(benchmark::State& state)
{
    const long rows = state.range(0);
    auto mem = FilledTexts(rows);
    std::mt19937 rng(7);
    std::vector<long> order(static_cast<size_t>(rows));
    for (long& row : order)
        row = static_cast<long>(rng() % static_cast<unsigned>(rows));
    CVekCell cell;
    for (auto _ : state) {
        for (long row : order) {
            cell.SetPropertyFlags(0);
            benchmark::DoNotOptimize(mem->GetCell(0, row, &cell));
        }
    }
    state.SetItemsProcessed(state.iterations() * rows);
}

void BM_GetNumRows(benchmark::State& state)
{
    auto mem = FilledTexts(state.range(0));
    CVekCell cell;
    for (auto _ : state) {
        mem->GetCell(0, 0, &cell);  // the cursor starts far from the end
        benchmark::DoNotOptimize(mem->GetNumRows());
    }
}

void BM_FindMissingText(benchmark::State& state)
{
    const long rows = state.range(0);
    auto mem = FilledTexts(rows);
    CString text("not there");
    for (auto _ : state) {
        int col = 0;
        long row = 0;
        benchmark::DoNotOptimize(mem->FindFirst(&text, &col, &row, 0));
    }
    state.SetItemsProcessed(state.iterations() * rows);
}

void SortColumn(benchmark::State& state, bool numbers)
{
    const long rows = state.range(0);
    auto mem = FilledTexts(rows);
    unsigned seed = 1;
    for (auto _ : state) {
        state.PauseTiming();
        RandomKeys(*mem, rows, numbers, seed++);
        state.ResumeTiming();
        benchmark::DoNotOptimize(mem->SortBy(1, 0));
    }
    state.SetItemsProcessed(state.iterations() * rows);
}

void BM_SortTextColumn(benchmark::State& state) { SortColumn(state, false); }
void BM_SortNumberColumn(benchmark::State& state) { SortColumn(state, true); }

// Heap bytes per stored cell: one text cell per row in one column.
void BM_BytesPerCell(benchmark::State& state)
{
    const long rows = state.range(0);
    double perCell = 0;
    for (auto _ : state) {
        const size_t before = mallinfo2().uordblks;
        auto mem = FilledTexts(rows);
        const size_t after = mallinfo2().uordblks;
        perCell = static_cast<double>(after - before) / static_cast<double>(rows);
        state.PauseTiming();
        mem.reset();
        state.ResumeTiming();
    }
    state.counters["bytes_per_cell"] = perCell;
}

}  // namespace

BENCHMARK(BM_FillOneColumn)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GetCellSequential)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GetCellRandom)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GetNumRows)->Arg(100000)->Arg(1000000);
BENCHMARK(BM_FindMissingText)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortTextColumn)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortNumberColumn)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BytesPerCell)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);
