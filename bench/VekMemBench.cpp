// The memory data source at a million rows, each case beside the plain standard
// library doing the same job (BM_Std…): filling a column, sorting a text and a
// number column, a search that finds nothing, emptying after a sort, reading at
// random and the heap bytes a stored cell costs.
//
// The standard baselines: a column is a std::vector<std::string> (or of double);
// sorting is std::stable_sort of a row index by the column's values.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "grid/model/VekCell.h"
#include "grid/model/VekMem.h"

namespace {

constexpr long kRows = 1000000;

// Writes "row 0", "row 1" and so on into column 0 through one reused cell, and hands the filled
// source to the caller. StdTexts formats the same strings, so both sides of a comparison hold
// equal data.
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

// No capacity is reserved, so the cost of the vector growing as rows arrive belongs to the fill
// time, and its spare capacity to the bytes counted by BM_StdBytesPerCell.
std::vector<std::string> StdTexts(long rows)
{
    std::vector<std::string> column;
    char text[32];
    for (long row = 0; row < rows; ++row) {
        std::snprintf(text, sizeof text, "row %ld", row);
        column.emplace_back(text);
    }
    return column;
}

// The sort keys of one run: random texts "k012345" or numbers.
std::vector<unsigned> RandomValues(long rows, unsigned seed)
{
    // The generator is seeded explicitly, so a given seed yields the same values on every run.
    // Values lie between 0 and 999999 and may repeat, so a sort also meets equal keys.
    std::mt19937 rng(seed);
    std::vector<unsigned> values(static_cast<size_t>(rows));
    for (unsigned& value : values)
        value = rng() % 1000000u;
    return values;
}

// The zero padding makes text order agree with number order: 42 becomes "k000042", which sorts
// before "k012345". Without it "k42" would come after "k12345".
std::string KeyText(unsigned value)
{
    char text[16];
    std::snprintf(text, sizeof text, "k%06u", value);
    return text;
}

// Puts values[i] into column 1 of row i, replacing any earlier key there. Column 0 keeps its
// texts, so the source that gets sorted has two filled columns.
void StoreKeys(CVekMem& mem, const std::vector<unsigned>& values, bool numbers)
{
    CVekCell cell;
    for (size_t row = 0; row < values.size(); ++row) {
        // Dividing by 7 gives mostly fractional numbers without changing their order; 10 becomes
        // about 1.43. BM_StdSortNumberColumn derives its keys the same way.
        if (numbers)
            cell.SetNumber(values[row] / 7.0);
        else
            cell.SetText(KeyText(values[row]).c_str());
        mem.SetCell(1, static_cast<long>(row), &cell);
    }
}

// ---------------------------------------------------------------------------
// Fill

void BM_FillOneColumn(benchmark::State& state)
{
    const long rows = state.range(0);
    for (auto _ : state) {
        auto mem = FilledTexts(rows);
        benchmark::DoNotOptimize(mem.get());
        state.PauseTiming();
        // Freed explicitly while the timer is stopped. Left to the end of the loop body, the
        // destructor would run after ResumeTiming and count as filling.
        mem.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * rows);
}

void BM_StdFillOneColumn(benchmark::State& state)
{
    const long rows = state.range(0);
    for (auto _ : state) {
        // The vector sits behind a unique_ptr so that reset can release it inside the pause, as
        // BM_FillOneColumn does with its source.
        auto column = std::make_unique<std::vector<std::string>>(StdTexts(rows));
        benchmark::DoNotOptimize(column.get());
        state.PauseTiming();
        column.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * rows);
}

// ---------------------------------------------------------------------------
// Sort

void SortColumn(benchmark::State& state, bool numbers)
{
    // Shared by the text and number cases. The source is filled once and then reused by all
    // iterations; only the keys in column 1 are replaced between sorts, outside the measured time.
    const long rows = state.range(0);
    auto mem = FilledTexts(rows);
    unsigned seed = 1;
    for (auto _ : state) {
        state.PauseTiming();
        // Every iteration needs fresh keys, because the previous one left the column sorted. Seeds
        // run 1, 2, 3 and so on, as in the standard versions, so the nth iteration sorts the same
        // values on both sides.
        StoreKeys(*mem, RandomValues(rows, seed++), numbers);
        state.ResumeTiming();
        benchmark::DoNotOptimize(mem->SortBy(1, 0));
    }
    state.SetItemsProcessed(state.iterations() * rows);
}

void BM_SortTextColumn(benchmark::State& state) { SortColumn(state, false); }
void BM_SortNumberColumn(benchmark::State& state) { SortColumn(state, true); }

void BM_StdSortTextColumn(benchmark::State& state)
{
    const long rows = state.range(0);
    unsigned seed = 1;
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<std::string> keys;
        keys.reserve(static_cast<size_t>(rows));
        for (unsigned value : RandomValues(rows, seed++))
            keys.push_back(KeyText(value));
        std::vector<unsigned> order(static_cast<size_t>(rows));
        std::iota(order.begin(), order.end(), 0u);
        state.ResumeTiming();
        // Only the row indexes move; the keys stay in place and are looked up for each comparison.
        // With keys {"k000007", "k000002"} the order {0, 1} becomes {1, 0}. Equal keys keep their
        // row order because the sort is stable.
        std::stable_sort(order.begin(), order.end(), [&](unsigned a, unsigned b) { return keys[a] < keys[b]; });
        benchmark::DoNotOptimize(order.data());
    }
    state.SetItemsProcessed(state.iterations() * rows);
}

void BM_StdSortNumberColumn(benchmark::State& state)
{
    const long rows = state.range(0);
    unsigned seed = 1;
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<double> keys;
        keys.reserve(static_cast<size_t>(rows));
        for (unsigned value : RandomValues(rows, seed++))
            keys.push_back(value / 7.0);
        std::vector<unsigned> order(static_cast<size_t>(rows));
        std::iota(order.begin(), order.end(), 0u);
        state.ResumeTiming();
        std::stable_sort(order.begin(), order.end(), [&](unsigned a, unsigned b) { return keys[a] < keys[b]; });
        benchmark::DoNotOptimize(order.data());
    }
    state.SetItemsProcessed(state.iterations() * rows);
}

// ---------------------------------------------------------------------------
// Find: a whole text and a part of a text that no cell holds.

void FindMissing(benchmark::State& state, int flags)
{
    const long rows = state.range(0);
    auto mem = FilledTexts(rows);
    CString text("not there");
    for (auto _ : state) {
        // The position is passed by address, so it is set back to column 0, row 0 for each search
        // instead of carrying over what the last call left there.
        int col = 0;
        long row = 0;
        benchmark::DoNotOptimize(mem->FindFirst(&text, &col, &row, flags));
    }
    state.SetItemsProcessed(state.iterations() * rows);
}

void BM_FindMissingText(benchmark::State& state) { FindMissing(state, 0); }
void BM_FindMissingSubstring(benchmark::State& state) { FindMissing(state, 1); }

void BM_StdFindMissingText(benchmark::State& state)
{
    const long rows = state.range(0);
    const std::vector<std::string> column = StdTexts(rows);
    const std::string text("not there");
    // Rows 10000 to 99999 have texts of nine characters, as long as the search text, so there a
    // length check alone cannot rule out a match; the first character does.
    for (auto _ : state)
        benchmark::DoNotOptimize(std::find(column.begin(), column.end(), text));
    state.SetItemsProcessed(state.iterations() * rows);
}

void BM_StdFindMissingSubstring(benchmark::State& state)
{
    const long rows = state.range(0);
    const std::vector<std::string> column = StdTexts(rows);
    const std::string text("not there");
    for (auto _ : state) {
        benchmark::DoNotOptimize(std::find_if(column.begin(), column.end(), [&](const std::string& cell) {
            return cell.find(text) != std::string::npos;
        }));
    }
    state.SetItemsProcessed(state.iterations() * rows);
}

// ---------------------------------------------------------------------------
// Teardown after a sort put the rows in random order.

void BM_EmptyAfterSort(benchmark::State& state)
{
    const long rows = state.range(0);
    for (auto _ : state) {
        state.PauseTiming();
        // Emptying uses the data up, so each iteration builds and sorts a new source while the
        // timer is stopped. The constant seed 3 gives each one the same row order.
        auto mem = FilledTexts(rows);
        StoreKeys(*mem, RandomValues(rows, 3), true);
        mem->SortBy(1, 0);
        state.ResumeTiming();
        // The timer is still running when mem leaves scope, so the time covers destroying the
        // emptied source as well as the call to Empty.
        benchmark::DoNotOptimize(mem->Empty());
    }
}

// ---------------------------------------------------------------------------
// Reading

void BM_GetCellSequential(benchmark::State& state)
{
    const long rows = state.range(0);
    auto mem = FilledTexts(rows);
    CVekCell cell;
    for (auto _ : state) {
        for (long row = 0; row < rows; ++row) {
            // One cell object receives every read, so its property flags are cleared first and
            // each read starts from the same flags.
            cell.SetPropertyFlags(0);
            benchmark::DoNotOptimize(mem->GetCell(0, row, &cell));
        }
    }
    // The flags multiply the row count by the iterations, divide by the elapsed time and invert
    // the result, which gives seconds per cell. A pass over 1,000,000 rows that takes 50 ms is
    // reported as 50 nanoseconds.
    state.counters["time_per_cell"] =
        benchmark::Counter(static_cast<double>(rows), benchmark::Counter::kIsIterationInvariantRate |
                                                                  benchmark::Counter::kInvert);
}

void BM_GetCellRandom(benchmark::State& state)
{
    const long rows = state.range(0);
    auto mem = FilledTexts(rows);
    // The row numbers are drawn before the timed loop, so generating them costs the reads nothing.
    // Some rows come up several times and others not at all, but a pass still makes as many reads
    // as there are rows, which time_per_cell relies on. The remainder needs rows to be above zero.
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
    state.counters["time_per_cell"] =
        benchmark::Counter(static_cast<double>(rows), benchmark::Counter::kIsIterationInvariantRate |
                                                                  benchmark::Counter::kInvert);
}

void BM_GetNumRows(benchmark::State& state)
{
    auto mem = FilledTexts(state.range(0));
    CVekCell cell;
    for (auto _ : state) {
        // The read is inside the timed loop, so the figure is for a GetCell followed by
        // GetNumRows, not for the row count alone.
        mem->GetCell(0, 0, &cell);
        benchmark::DoNotOptimize(mem->GetNumRows());
    }
}

// ---------------------------------------------------------------------------
// Heap bytes per stored cell: one cell per row in one column.

size_t HeapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    // glibc counts blocks it maps directly from the system apart from those in its arenas. A large
    // vector buffer is usually mapped, so the first field alone would miss it.
    return info.uordblks + info.hblkhd;  // small blocks and mapped ones
}

// Takes the heap in use before and after one fill and divides the growth by the rows: 32,000,000
// more bytes for 1,000,000 rows is 32 per cell. The growth includes allocator overhead and spare
// capacity. The fill must return an owning pointer with reset, and its result must still be alive
// at the second reading.
template <class Fill>
void BytesPerCell(benchmark::State& state, Fill fill)
{
    const long rows = state.range(0);
    double perCell = 0;
    for (auto _ : state) {
        const size_t before = HeapInUse();
        auto filled = fill(rows);
        perCell = static_cast<double>(HeapInUse() - before) / static_cast<double>(rows);
        state.PauseTiming();
        // Released before the next iteration takes its starting figure, so that one does not begin
        // with this fill's memory in use.
        filled.reset();
        state.ResumeTiming();
    }
    state.counters["bytes_per_cell"] = perCell;
}

void BM_BytesPerCell(benchmark::State& state) { BytesPerCell(state, FilledTexts); }

void BM_BytesPerNumberCell(benchmark::State& state)
{
    // The same one-column fill as FilledTexts but with numbers, so the two results show how the
    // cost of a cell depends on the kind of value it holds.
    BytesPerCell(state, [](long rows) {
        auto mem = std::make_unique<CVekMem>();
        CVekCell cell;
        for (long row = 0; row < rows; ++row) {
            cell.SetNumber(row / 7.0);
            mem->SetCell(0, row, &cell);
        }
        return mem;
    });
}

void BM_StdBytesPerCell(benchmark::State& state)
{
    // The vector is moved into a heap object only to supply the reset that BytesPerCell calls; the
    // few bytes of that object vanish when divided by a million rows.
    BytesPerCell(state, [](long rows) { return std::make_unique<std::vector<std::string>>(StdTexts(rows)); });
}

}  // namespace

// The argument given here is what state.range(0) returns in the functions above, so the row count
// of a case is changed here and not in its body.
BENCHMARK(BM_FillOneColumn)->Arg(kRows)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StdFillOneColumn)->Arg(kRows)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortTextColumn)->Arg(kRows)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StdSortTextColumn)->Arg(kRows)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortNumberColumn)->Arg(kRows)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StdSortNumberColumn)->Arg(kRows)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindMissingText)->Arg(kRows)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StdFindMissingText)->Arg(kRows)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindMissingSubstring)->Arg(kRows)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StdFindMissingSubstring)->Arg(kRows)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EmptyAfterSort)->Arg(kRows)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GetCellSequential)->Arg(kRows)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GetCellRandom)->Arg(kRows)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GetNumRows)->Arg(kRows);
// The byte cases run once: the result is a size rather than an averaged time, and each further
// iteration would just overwrite perCell.
BENCHMARK(BM_BytesPerCell)->Arg(kRows)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_BytesPerNumberCell)->Arg(kRows)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_StdBytesPerCell)->Arg(kRows)->Unit(benchmark::kMillisecond)->Iterations(1);
