// The cost of themed drawing per painted element: the availability test every
// themed drawer makes, and a cell background drawn through the visual-style module.
#include <benchmark/benchmark.h>

#include "grid/themes/VekThemes.h"
#include "platform/gdi/CDC.h"

namespace {

void BM_ThemesActive(benchmark::State& state)
{
    CVekThemes::SetUseThemes(true);
    bool active = false;
    for (auto _ : state) {
        active = CVekThemes::ThemesActive();
        benchmark::DoNotOptimize(active);
    }
    state.counters["active"] = active ? 1 : 0;
    CVekThemes::ReleaseThemes();
}
BENCHMARK(BM_ThemesActive);

void BM_DrawThemedCell(benchmark::State& state)
{
    CDC dc;
    CBitmap bitmap;
    dc.CreateCompatibleDC(nullptr);
    bitmap.CreateBitmap(80, 24, 1, 32, nullptr);
    CBitmap* old = dc.SelectObject(&bitmap);
    CVekThemes::SetUseThemes(true);
    const RECT rect{0, 0, 75, 20};
    bool drawn = false;
    for (auto _ : state) {
        drawn = CVekThemes::ThemesActive() && CVekThemes::DrawThemePart(nullptr, dc.GetSafeHdc(), ThemeCell,
                                                                      ThemeStateSelected, &rect, nullptr);
        benchmark::DoNotOptimize(drawn);
    }
    state.counters["drawn"] = drawn ? 1 : 0;
    CVekThemes::ReleaseThemes();
    dc.SelectObject(old);
}
BENCHMARK(BM_DrawThemedCell);

} // namespace
