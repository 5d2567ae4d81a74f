// A 1920 x 1080 memory context filled with 75 x 20 cells (background, 1-pixel grid
// lines, one line of 14-pixel Arial text each): once through the device-context
// API, once with Cairo and Pango called directly, and once through the API with
// texts that change every frame (no layout re-use).
#include <benchmark/benchmark.h>

#include <cairo.h>
#include <pango/pangocairo.h>

#include <cstdio>

#include "platform/gdi/CDC.h"

namespace {

constexpr int kWidth = 1920, kHeight = 1080, kCellW = 75, kCellH = 20;

void CellText(char* buf, size_t size, int col, int row, int frame)
{
    snprintf(buf, size, "R%d C%d %d", row, col, frame);
}

COLORREF CellBack(int col, int row) { return (col + row) % 2 ? RGB(255, 255, 255) : RGB(235, 240, 250); }

void DrawWithApi(CDC& dc, CFont& font, CPen& grid, int frame)
{
    CFont* oldFont = dc.SelectObject(&font);
    CPen* oldPen = dc.SelectObject(&grid);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(RGB(0, 0, 0));
    char text[32];
    for (int y = 0, row = 0; y < kHeight; y += kCellH, ++row) {
        for (int x = 0, col = 0; x < kWidth; x += kCellW, ++col) {
            RECT cell{x, y, x + kCellW - 1, y + kCellH - 1};
            dc.FillSolidRect(&cell, CellBack(col, row));
            dc.MoveTo(x + kCellW - 1, y);
            dc.LineTo(x + kCellW - 1, y + kCellH);
            dc.MoveTo(x, y + kCellH - 1);
            dc.LineTo(x + kCellW, y + kCellH - 1);
            CellText(text, sizeof text, col, row, frame);
            dc.ExtTextOut(x + 3, y + 2, ETO_CLIPPED, &cell, text, static_cast<UINT>(strlen(text)));
        }
    }
    dc.SelectObject(oldPen);
    dc.SelectObject(oldFont);
}

struct ApiFixture {
    ApiFixture()
    {
        dc.CreateCompatibleDC(nullptr);
        bitmap.CreateBitmap(kWidth, kHeight, 1, 32, nullptr);
        old = dc.SelectObject(&bitmap);
        font.CreateFont(-14, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                        DEFAULT_QUALITY, DEFAULT_PITCH, "Arial");
        grid.CreatePen(PS_SOLID, 1, RGB(220, 220, 220));
    }
    ~ApiFixture() { dc.SelectObject(old); }
    CDC dc;
    CBitmap bitmap;
    CBitmap* old;
    CFont font;
    CPen grid;
};

void BM_DeviceContextApi(benchmark::State& state)
{
    ApiFixture f;
    for (auto _ : state)
        DrawWithApi(f.dc, f.font, f.grid, 0);
}
BENCHMARK(BM_DeviceContextApi)->Unit(benchmark::kMillisecond);

void BM_DeviceContextApiNewTexts(benchmark::State& state)
{
    ApiFixture f;
    int frame = 0;
    for (auto _ : state)
        DrawWithApi(f.dc, f.font, f.grid, ++frame);
}
BENCHMARK(BM_DeviceContextApiNewTexts)->Unit(benchmark::kMillisecond);

void SetRgb(cairo_t* cr, COLORREF c)
{
    cairo_set_source_rgb(cr, GetRValue(c) / 255.0, GetGValue(c) / 255.0, GetBValue(c) / 255.0);
}

void BM_DirectCairoPango(benchmark::State& state)
{
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight);
    cairo_t* cr = cairo_create(surface);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* desc = pango_font_description_from_string("Liberation Sans");
    pango_font_description_set_absolute_size(desc, 14 * PANGO_SCALE);
    pango_layout_set_font_description(layout, desc);
    char text[32];
    for (auto _ : state) {
        for (int y = 0, row = 0; y < kHeight; y += kCellH, ++row) {
            for (int x = 0, col = 0; x < kWidth; x += kCellW, ++col) {
                SetRgb(cr, CellBack(col, row));
                cairo_rectangle(cr, x, y, kCellW - 1, kCellH - 1);
                cairo_fill(cr);
                SetRgb(cr, RGB(220, 220, 220));
                cairo_rectangle(cr, x + kCellW - 1, y, 1, kCellH);
                cairo_rectangle(cr, x, y + kCellH - 1, kCellW, 1);
                cairo_fill(cr);
                CellText(text, sizeof text, col, row, 0);
                pango_layout_set_text(layout, text, -1);
                cairo_save(cr);
                cairo_rectangle(cr, x, y, kCellW - 1, kCellH - 1);
                cairo_clip(cr);
                cairo_set_source_rgb(cr, 0, 0, 0);
                cairo_move_to(cr, x + 3, y + 2);
                pango_cairo_show_layout(cr, layout);
                cairo_restore(cr);
            }
        }
    }
    pango_font_description_free(desc);
    g_object_unref(layout);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}
BENCHMARK(BM_DirectCairoPango)->Unit(benchmark::kMillisecond);

} // namespace
