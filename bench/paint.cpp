// The cell area's paint of a 1920 x 1080 area of 75 x 20 standard text cells (one
// line of 14-pixel Arial text each, grid lines), in full and for a one-row scroll,
// next to the same picture drawn with Cairo and Pango called directly. The
// counters give the ratios: a full paint against the direct bound, a scroll
// against a full paint.
#include <benchmark/benchmark.h>

#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "grid/control/VekCtrl.h"
#include "platform/base/Time.h"
#include "platform/host/HeadlessHost.h"
#include "platform/window/CClientDC.h"
#include "platform/window/MessageApi.h"
#include "platform/window/WindowSystem.h"

namespace {

constexpr int kWidth = 1920, kHeight = 1080, kCellW = 75, kCellH = 20;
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

// The direct bound: fills, grid lines and clipped Pango text per cell.
class DirectGrid {
public:
    DirectGrid()
        : m_surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight)), m_cr(cairo_create(m_surface)),
          m_layout(pango_cairo_create_layout(m_cr)), m_desc(pango_font_description_from_string("Liberation Sans"))
    {
        cairo_set_antialias(m_cr, CAIRO_ANTIALIAS_NONE);
        pango_font_description_set_absolute_size(m_desc, 14 * PANGO_SCALE);
        pango_layout_set_font_description(m_layout, m_desc);
    }
    ~DirectGrid()
    {
        pango_font_description_free(m_desc);
        g_object_unref(m_layout);
        cairo_destroy(m_cr);
        cairo_surface_destroy(m_surface);
    }
    DirectGrid(const DirectGrid&) = delete;
    DirectGrid& operator=(const DirectGrid&) = delete;

    void Draw()
    {
        char text[32];
        for (int y = 0, row = 0; y < kHeight; y += kCellH, ++row) {
            for (int x = 0, col = 0; x < kWidth; x += kCellW, ++col) {
                cairo_set_source_rgb(m_cr, 1, 1, 1);
                cairo_rectangle(m_cr, x, y, kCellW - 1, kCellH - 1);
                cairo_fill(m_cr);
                cairo_set_source_rgb(m_cr, 220 / 255.0, 220 / 255.0, 220 / 255.0);
                cairo_rectangle(m_cr, x + kCellW - 1, y, 1, kCellH);
                cairo_rectangle(m_cr, x, y + kCellH - 1, kCellW, 1);
                cairo_fill(m_cr);
                snprintf(text, sizeof text, "R%d C%d", row, col);
                pango_layout_set_text(m_layout, text, -1);
                cairo_save(m_cr);
                cairo_rectangle(m_cr, x, y, kCellW - 1, kCellH - 1);
                cairo_clip(m_cr);
                cairo_set_source_rgb(m_cr, 0, 0, 0);
                cairo_move_to(m_cr, x + 4, y + 1);
                pango_cairo_show_layout(m_cr, m_layout);
                cairo_restore(m_cr);
            }
        }
        cairo_surface_flush(m_surface);
    }

private:
    cairo_surface_t* m_surface;
    cairo_t* m_cr;
    PangoLayout* m_layout;
    PangoFontDescription* m_desc;
};

// Measured next to each benchmark, so both sides see the same machine load.
double DirectBound()
{
    DirectGrid grid;
    grid.Draw();
    return MedianSeconds(5, [&] { grid.Draw(); });
}

void RunUntilIdle()
{
    MSG msg;
    while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE) && msg.message != WM_QUIT) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
}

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
    DirectGrid grid;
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
