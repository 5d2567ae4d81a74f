// The auto-font type: the height it finds for a text and a width, checked against
// the widths the text really has at the heights around it; the caps by the cell's
// height; widths of 0 and 1 pixel; and the drawing in the fitted font.
#include <gtest/gtest.h>

#include <string>

#include "grid/celltype/VekAutoFontType.h"
#include "grid/model/VekCell.h"
#include "grid/themes/VekThemes.h"
#include "platform/gdi/CFont.h"
#include "support/GdiProbe.h"

namespace {

using gdiprobe::Canvas;
using gdiprobe::kWhite;

class AutoFontType : public ::testing::Test {
protected:
    AutoFontType()
    {
        CVekThemes::SetUseThemes(false);
        arial.CreateFont(14, 0, 0, 0, 500, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
        old = canvas.dc.SelectObject(&arial);
    }
    ~AutoFontType() override { canvas.dc.SelectObject(old); }

    // The text's width at a height, in the fitted fonts' weight and face.
    int WidthAt(int height, const std::string& text, const char* face = "Arial")
    {
        CFont font;
        font.CreateFont(height, 0, 0, 0, FW_SEMIBOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, face);
        CFont* previous = canvas.dc.SelectObject(&font);
        const int w = canvas.dc.GetTextExtent(text.c_str(), static_cast<int>(text.size())).cx;
        canvas.dc.SelectObject(previous);
        return w;
    }
    int Fit(const RECT& r, const std::string& text)
    {
        return type.FitHeight(&canvas.dc, "Arial", &r, text.c_str(), static_cast<int>(text.size()));
    }

    CVekAutoFontType type;
    Canvas canvas{420, 140};
    CFont arial;
    CFont* old = nullptr;
};

// The search stops where the text's width crosses the cell's: at the largest
// height at which the text is narrower (growing from the first estimate), at one
// less than the largest at which it is at most as wide (shrinking), or at a height
// where it is exactly as wide. Hinting makes widths jump a little between
// heights, so the crossing is checked where the search found it.
TEST_F(AutoFontType, TextFitsItsWidthAtTheLargestSuchHeight)
{
    for (const std::string text : {"Automatic Font Sizing", "Size Me!", "W", "iiiiiiiiiiii", "Best-Fit Text"}) {
        for (int width : {196, 150, 171, 203, 240}) {
            SCOPED_TRACE(text + " in " + std::to_string(width));
            const int h = Fit(RECT{4, 0, 4 + width, 600}, text);
            ASSERT_GE(h, 1);
            const int at = WidthAt(h, text), next = WidthAt(h + 1, text), after = WidthAt(h + 2, text);
            ASSERT_LE(at, width) << "the fitted text is wider than its cell";
            const bool grown = at < width && next >= width;
            const bool shrunk = next <= width && after > width;
            EXPECT_TRUE(grown || shrunk || at == width)
                << "h " << h << ": widths " << at << ", " << next << ", " << after;
        }
    }
}

TEST_F(AutoFontType, CellHeightCapsTheFitAndDegenerateCellsNeverDivideByZero)
{
    struct Case {
        const char* name;
        RECT rect;
        const char* text;
        int height;
    } cases[] = {
        {"short text in a low cell", {0, 0, 196, 20}, "Hi", 20},
        {"one pixel high", {0, 0, 196, 1}, "Hi", 2},
        {"no height", {0, 0, 196, 0}, "Hi", 2},
        {"zero width", {10, 0, 10, 30}, "Some text", 1},
        {"one pixel wide", {10, 0, 11, 30}, "Some text", 1},
        {"negative width", {10, 0, 2, 30}, "Some text", 1},
        {"empty text", {0, 0, 196, 30}, "", 30},
        {"a blank that measures almost nothing", {0, 0, 196, 30}, " ", 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Fit(c.rect, c.text), c.height);
        // The same again comes from what was found the first time.
        EXPECT_EQ(Fit(c.rect, c.text), c.height);
        HFONT font = type.FitFont(canvas.dc, &c.rect, c.text);
        ASSERT_NE(font, nullptr);
        LOGFONT lf{};
        EXPECT_GT(GetObject(reinterpret_cast<HGDIOBJ>(font), sizeof lf, &lf), 0);
        EXPECT_EQ(lf.lfHeight, c.height);
        DeleteObject(reinterpret_cast<HGDIOBJ>(font));
    }
    EXPECT_EQ(type.FitFont(nullptr, nullptr, "x"), nullptr);
}

TEST_F(AutoFontType, FitFontIsANewSemiBoldFontInTheContextsFace)
{
    const RECT r{0, 0, 196, 300};
    HFONT font = type.FitFont(canvas.dc, &r, "Best-Fit Text");
    ASSERT_NE(font, nullptr);
    LOGFONT lf{};
    ASSERT_GT(GetObject(reinterpret_cast<HGDIOBJ>(font), sizeof lf, &lf), 0);
    EXPECT_EQ(lf.lfHeight, Fit(r, "Best-Fit Text"));
    EXPECT_EQ(lf.lfWeight, FW_SEMIBOLD);
    EXPECT_STREQ(lf.lfFaceName, "Arial");
    EXPECT_EQ(canvas.dc.GetCurrentFont(), &arial) << "the fitted font is returned, not selected";
    DeleteObject(reinterpret_cast<HGDIOBJ>(font));
}

// A 200-pixel interior with the default 4-pixel margin fits the text to 196 pixels;
// the face is the cell's font's when it has one.
TEST_F(AutoFontType, DrawsTheTextInTheFittedFontAndKeepsTheCellsFont)
{
    CFont times;
    ASSERT_TRUE(times.CreateFont(14, 0, 0, 0, 400, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Times New Roman"));
    for (CFont* cellFont : {static_cast<CFont*>(nullptr), &times}) {
        SCOPED_TRACE(cellFont ? "cell font" : "context font");
        const char* face = cellFont ? "Times New Roman" : "Arial";
        CVekCell cell;
        cell.SetText("Auto-Font");
        cell.SetTextColor(RGB(0, 0, 255));
        if (cellFont)
            cell.SetFont(cellFont);
        Canvas drawn(220, 120), expected(220, 120);
        CFont* previous = drawn.dc.SelectObject(&arial);
        RECT rect{0, 0, 201, 101};  // the grid lines take the last column and row
        type.OnDraw(&drawn.dc, &rect, 0, 0, &cell, 0, 0);
        drawn.dc.SelectObject(previous);
        EXPECT_TRUE(cell.IsPropertySet(CELLPROP_FONT) == (cellFont != nullptr));
        EXPECT_EQ(cell.GetFont(), cellFont);

        const RECT fitRect{4, 0, 200, 100};
        const int h = type.FitHeight(&canvas.dc, face, &fitRect, "Auto-Font", 9);
        EXPECT_LE(WidthAt(h, "Auto-Font", face), 196);
        CFont fitted;
        fitted.CreateFont(h, 0, 0, 0, FW_SEMIBOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, face);
        CVekCell plain;
        plain.SetText("Auto-Font");
        plain.SetTextColor(RGB(0, 0, 255));
        previous = expected.dc.SelectObject(&fitted);
        RECT same{0, 0, 201, 101};
        CVekCellType standard;
        standard.OnDraw(&expected.dc, &same, 0, 0, &plain, 0, 0);
        expected.dc.SelectObject(previous);
        int differences = 0;
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < 220; ++x)
                differences += drawn.At(x, y) != expected.At(x, y);
        EXPECT_EQ(differences, 0);
        EXPECT_GT(drawn.CountNot(RECT{0, 0, 200, 100}, kWhite), 200) << "the text was drawn";
    }
}

} // namespace
