// Standard cell type operations called directly on a memory context: best size,
// DIB packing, scaled drawing, print drawing and the themed-text refusal.
#include <gtest/gtest.h>

#include <cstring>

#include "grid/control/VekCtrl.h"
#include "grid/themes/VekThemeCodes.h"
#include "platform/gdi/GlobalMemory.h"
#include "support/GdiProbe.h"
#include "support/PaintSheet.h"

namespace {

class CellTypeOperations : public ::testing::Test {
protected:
    CellTypeOperations() { GiveSheet(); }
    void GiveSheet()
    {
        ctrl.SetNumberCols(4);
        ctrl.SetNumberRows(4);
    }
    PaintCtrl ctrl;
    gdiprobe::Canvas canvas{300, 100};
};

TEST_F(CellTypeOperations, BestSizeIsTheTextPlusSixByTheTextPlusTwo)
{
    CVekCell cell;
    cell.SetText("abc");
    const CSize text = canvas.dc.GetTextExtent("abc", 3);
    SIZE size{75, 20};
    ctrl.m_normalType.GetBestSize(&canvas.dc, &size, &cell);
    EXPECT_EQ(size.cx, text.cx + 6);
    EXPECT_EQ(size.cy, text.cy + 2);
}

TEST_F(CellTypeOperations, BitmapPacksIntoADibWithItsPixels)
{
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&canvas.dc, 3, 2));
    {
        CDC mem;
        ASSERT_TRUE(mem.CreateCompatibleDC(&canvas.dc));
        CBitmap* old = mem.SelectObject(&bitmap);
        const CRect all(0, 0, 3, 2);
        mem.FillSolidRect(&all, RGB(10, 20, 30));
        mem.SetPixel(0, 0, RGB(200, 100, 50));  // top-left
        mem.SelectObject(old);
    }
    HGLOBAL block = ctrl.m_normalType.BitmapToDIB(bitmap, nullptr);
    ASSERT_NE(block, nullptr);
    const auto* info = static_cast<const BITMAPINFO*>(GlobalLock(block));
    ASSERT_NE(info, nullptr);
    const BITMAPINFOHEADER& h = info->bmiHeader;
    EXPECT_EQ(h.biSize, sizeof(BITMAPINFOHEADER));
    EXPECT_EQ(h.biWidth, 3);
    EXPECT_EQ(h.biHeight, 2);
    EXPECT_EQ(h.biPlanes, 1);
    EXPECT_EQ(h.biCompression, BI_RGB);
    const size_t stride = ((3 * static_cast<size_t>(h.biBitCount) + 31) / 32) * 4;
    ASSERT_GE(GlobalSize(block), h.biSize + stride * 2);
    // Bottom-up rows: the top-left pixel starts the second row, blue first.
    const auto* bits = reinterpret_cast<const BYTE*>(info) + h.biSize;
    const BYTE* topLeft = bits + stride;
    EXPECT_EQ(topLeft[0], 50);
    EXPECT_EQ(topLeft[1], 100);
    EXPECT_EQ(topLeft[2], 200);
    EXPECT_EQ(bits[0], 30);
    GlobalUnlock(block);
    GlobalFree(block);
    EXPECT_EQ(ctrl.m_normalType.BitmapToDIB(nullptr, nullptr), nullptr);
}

TEST_F(CellTypeOperations, ScaledDrawingScalesTheFontAndGivesTheCellItsOwnFontBack)
{
    CFont font;
    ASSERT_TRUE(font.CreateFont(-10, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0, "Arial"));
    CVekCell cell;
    cell.SetText("Scaled");
    cell.SetFont(&font);
    RECT rect{0, 0, 200, 40};  // twice the default row height
    ctrl.m_normalType.DrawScaled(&canvas.dc, &rect, 0, 1, &cell);
    EXPECT_DOUBLE_EQ(ctrl.m_normalType.m_scaleFactor, 2.0);
    EXPECT_EQ(cell.GetFont(), &font);
    // The text was drawn about twice as tall as the 10-pixel font.
    const RECT ink = canvas.InkBox();
    EXPECT_GT(ink.bottom - ink.top, 14);
    // Without a font anywhere the cell is drawn as it is and keeps having none.
    CVekCell plain;
    plain.SetText("x");
    ctrl.m_normalType.DrawScaled(&canvas.dc, &rect, 0, 1, &plain);
    EXPECT_FALSE(plain.IsPropertySet(CELLPROP_FONT));
}

TEST_F(CellTypeOperations, PrintDrawingSpreadsTextOverThePagesEmptyColumns)
{
    ASSERT_NE(ctrl.m_print, nullptr);
    ctrl.m_print->m_pageColRects = {{0, 0, 50, 20}, {50, 0, 100, 20}, {100, 0, 150, 20}, {150, 0, 200, 20}};
    for (int c = 0; c < 4; ++c)
        ctrl.SetColWidth(c, 50);
    ctrl.QuickSetText(0, 0, "A long printed text that needs room");
    ctrl.QuickSetText(3, 0, "stop");
    CVekCell cell;
    ctrl.GetCellIndirect(0, 0, &cell);
    RECT rect{0, 0, 50, 20};
    ctrl.recorder.OnPrintDraw(&canvas.dc, &rect, 0, 0, &cell, 0, 0);
    ASSERT_EQ(ctrl.recorder.texts.size(), 1u);
    // Widened over columns 1 and 2, stopped by the text in column 3; grid lines
    // take one pixel on the right and bottom.
    EXPECT_EQ(ctrl.recorder.texts[0].rect, CRect(0, 0, 149, 19));
    // An empty cell the text reaches draws nothing of its own.
    CVekCell empty;
    ctrl.GetCellIndirect(1, 0, &empty);
    RECT second{50, 0, 100, 20};
    ctrl.recorder.texts.clear();
    ctrl.recorder.OnPrintDraw(&canvas.dc, &second, 1, 0, &empty, 0, 0);
    EXPECT_TRUE(ctrl.recorder.texts.empty());
}

TEST_F(CellTypeOperations, ThemedTextIsRefusedWithoutActiveStyles)
{
    RECT rect{0, 0, 100, 20};
    EXPECT_FALSE(ctrl.m_normalType.DrawThemedText(canvas.dc.GetSafeHdc(), 4, 1, &rect, "x", 1, DT_NOPREFIX,
                                                   ThemeCell, ThemeStateNormal));
    EXPECT_EQ(canvas.CountNot(rect, gdiprobe::kWhite), 0);
}

}  // namespace
