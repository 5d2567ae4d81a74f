// A 1920 x 1080 memory context filled with 75 x 20 cells (background, 1-pixel grid
// lines, one line of 14-pixel Arial text each): once through the device-context
// API, once with Cairo and Pango called directly, and once through the API with
// texts that change every frame (no layout re-use).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>

#include "bench/DirectCairoGrid.h"
#include "platform/gdi/CDC.h"

namespace {

using bench::kCellH;
using bench::kCellW;
using bench::kHeight;
using bench::kWidth;

// The frame number is part of the text, so a new frame changes the string in every cell, while a
// fixed frame gives the same strings on each pass. Row 3, column 5 in frame 2 reads "R3 C5 2".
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
    // The loops go on while a cell's top left corner is inside the picture: 54 rows, and 26
    // columns, the last of which starts at x = 1875 and is cut off by the edge at 1920.
    for (int y = 0, row = 0; y < kHeight; y += kCellH, ++row) {
        for (int x = 0, col = 0; x < kWidth; x += kCellW, ++col) {
            // The right and bottom edges are exclusive and stop one pixel short of the next cell,
            // leaving room for the grid lines. With x = 75 the fill covers 75 to 148 and the line
            // is at 149.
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
        // A negative height asks for the character height rather than the line height, which
        // corresponds to the absolute size of 14 set in DirectCairoGrid.
        font.CreateFont(-14, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                        DEFAULT_QUALITY, DEFAULT_PITCH, "Arial");
        grid.CreatePen(PS_SOLID, 1, RGB(220, 220, 220));
    }
    // The bitmap is selected out first because the members are destroyed in reverse order, the
    // bitmap before the context that would still hold it.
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

// DirectCairoGrid raises its frame count on every Draw. Dropping it here keeps the texts equal to
// those BM_DeviceContextApi draws with frame 0.
void FirstFrameText(char* buf, size_t size, int col, int row, int) { CellText(buf, size, col, row, 0); }

void BM_DirectCairoPango(benchmark::State& state)
{
    bench::DirectCairoGrid grid({CellBack, FirstFrameText, 3, 2});
    for (auto _ : state)
        grid.Draw();
}
BENCHMARK(BM_DirectCairoPango)->Unit(benchmark::kMillisecond);

} // namespace
