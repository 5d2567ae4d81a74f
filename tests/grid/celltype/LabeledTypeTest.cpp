// The labeled type: the caption in its strip at the top-left corner and the text
// below it, the editor's area below the strip, the caption font's changes and the
// best size.
#include <gtest/gtest.h>

#include "grid/celltype/VekLabeledType.h"
#include "grid/model/VekCell.h"
#include "grid/themes/VekThemes.h"
#include "platform/gdi/CFont.h"
#include "support/GdiProbe.h"

namespace {

using gdiprobe::Canvas;
using gdiprobe::kWhite;

// Tests the type without a sheet: it draws on canvases and gets its rectangles and cells directly
// from the test.
class LabeledType : public ::testing::Test {
protected:
    LabeledType()
    {
        // Themes are off so that the cells are drawn in the classic look. The switch is static, so
        // it applies to more than this fixture's type.
        CVekThemes::SetUseThemes(false);
        bold.CreateFont(16, 0, 0, 0, 900, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "MS Sans Serif");
        // Has the height, weight and face of the type's own default caption font; the drawing test
        // needs this to match the caption pixel for pixel.
        caption.CreateFont(12, 0, 0, 0, FW_LIGHT, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
    }
    CVekLabeledType type;
    CFont bold, caption;
};

TEST_F(LabeledType, CaptionSitsTopLeftInItsStripAndTheTextTwelveUnitsLower)
{
    CVekCell cell;
    cell.SetText("Smith");
    cell.SetLabelText("Last");
    cell.SetFont(&bold);
    cell.SetTextColor(RGB(0, 0, 200));
    Canvas drawn(140, 50), expected(140, 50);
    RECT rect{10, 10, 111, 41};  // a 100 x 30 interior inside the grid lines
    type.OnDraw(&drawn.dc, &rect, 0, 0, &cell, 0, 0);

    // The same picture made by hand: the border, the caption clipped to the top 12
    // rows at the corner, the text in the cell's font a margin in and a pixel down.
    CVekCell empty;
    RECT border{10, 10, 111, 41};
    CVekCellType standard;
    standard.DrawBorder(&expected.dc, &border, &border, &empty);
    expected.dc.SetBkMode(TRANSPARENT);
    // The strip is 12 rows high, the default caption height: 10 + 12 = 22, which is also where the
    // text area starts.
    const RECT strip{10, 10, 110, 22};
    CFont* old = expected.dc.SelectObject(&caption);
    expected.dc.ExtTextOut(10, 10, ETO_CLIPPED, &strip, "Last", 4);
    expected.dc.SelectObject(&bold);
    expected.dc.SetTextColor(RGB(0, 0, 200));
    const RECT below{10, 22, 110, 40};
    expected.dc.ExtTextOut(10 + 4, 22 + 1, ETO_CLIPPED, &below, "Smith", 5);
    expected.dc.SelectObject(old);
    int differences = 0;
    // Goes over the whole canvas, so ink outside the cell's rectangle would count as a difference
    // too.
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 140; ++x)
            differences += drawn.At(x, y) != expected.At(x, y);
    EXPECT_EQ(differences, 0);

    // Read back: black caption ink in the strip only, blue text below it only.
    const auto blue = [](COLORREF c) { return GetBValue(c) > 120 && GetRValue(c) < 100; };
    // No pixel can count as both, since blue needs a blue part above 120 and dark one below it.
    // The text colour (0, 0, 200) is blue only, and black is dark only.
    const auto dark = [](COLORREF c) { return GetRValue(c) < 120 && GetBValue(c) < 120; };
    EXPECT_GT(drawn.Count(RECT{10, 10, 40, 22}, dark), 5);
    EXPECT_EQ(drawn.Count(RECT{10, 10, 110, 22}, blue), 0);
    EXPECT_GT(drawn.Count(RECT{10, 22, 110, 40}, blue), 20);
    EXPECT_EQ(drawn.Count(RECT{10, 22, 110, 40}, dark), 0);
}

TEST_F(LabeledType, EditorCoversOnlyThePartBelowTheCaption)
{
    struct Case {
        const char* name;
        int labelHeight;
        RECT in;
        // The expected top is the old top plus the caption height, but never past the bottom: 40 +
        // 12 = 52 and 40 + 20 = 60, while a cell ending at 48 gives 48. A negative height moves
        // nothing, so the top stays 40.
        LONG top;
    } cases[] = {
        {"default caption", 12, {5, 40, 80, 69}, 52},
        {"taller caption", 20, {5, 40, 80, 69}, 60},
        {"row lower than the caption", 12, {5, 40, 80, 48}, 48},  // never upside down
        {"caption by character height", -12, {5, 40, 80, 69}, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(type.SetLabelFont(c.labelHeight, FW_LIGHT, "Arial", 0), 0);
        // GetEditArea changes the rectangle in place, so it gets a copy and c.in remains for the
        // comparison.
        RECT r = c.in;
        EXPECT_EQ(type.GetEditArea(&r), 0);
        EXPECT_EQ(r.top, c.top);
        EXPECT_EQ(r.left, c.in.left);
        EXPECT_EQ(r.right, c.in.right);
        EXPECT_EQ(r.bottom, c.in.bottom);
    }
}

TEST_F(LabeledType, SetLabelFontReplacesFontHeightAndColour)
{
    // These first checks read the defaults, so they have to come before any call of SetLabelFont.
    EXPECT_EQ(type.m_labelHeight, 12);
    EXPECT_EQ(type.m_labelColor, RGB(0, 0, 0));
    LOGFONT lf{};
    type.m_labelFont.GetLogFont(&lf);
    EXPECT_EQ(lf.lfHeight, 12);
    EXPECT_EQ(lf.lfWeight, FW_LIGHT);
    EXPECT_STREQ(lf.lfFaceName, "Arial");

    ASSERT_EQ(type.SetLabelFont(18, FW_BOLD, "Times New Roman", RGB(200, 0, 0)), 0);
    type.m_labelFont.GetLogFont(&lf);
    EXPECT_EQ(lf.lfHeight, 18);
    EXPECT_EQ(lf.lfWeight, FW_BOLD);
    EXPECT_STREQ(lf.lfFaceName, "Times New Roman");
    EXPECT_EQ(type.m_labelHeight, 18);
    EXPECT_EQ(type.m_labelColor, RGB(200, 0, 0));
    EXPECT_EQ(type.SetLabelFont(14, FW_NORMAL, nullptr, 0), 0);  // no face: the default face
}

TEST_F(LabeledType, BestSizeIsTheWiderOfTextAndCaption)
{
    Canvas canvas(4, 4);
    // The canvas must hold the cell's font, because the expected text width is measured on it
    // further down.
    CFont* old = canvas.dc.SelectObject(&bold);
    const auto measure = [&](const char* text, const char* label) {
        CVekCell cell;
        cell.SetText(text);
        cell.SetFont(&bold);
        // With a null label the cell gets no caption at all, which gives the size to compare the
        // others with.
        if (label)
            cell.SetLabelText(label);
        SIZE size{75, 30};
        type.GetBestSize(&canvas.dc, &size, &cell);
        return size;
    };
    const SIZE plain = measure("Smith", nullptr);
    // The text's width plus 6 pixels.
    EXPECT_EQ(plain.cx, canvas.dc.GetTextExtent("Smith", 5).cx + 6);
    EXPECT_EQ(measure("Smith", "Last").cx, plain.cx) << "a narrower caption changes nothing";
    EXPECT_EQ(measure("Smith", "Last").cy, plain.cy) << "the strip is not added";
    // The caption is measured in its own font, and the cell's font is put back before the next
    // measure.
    canvas.dc.SelectObject(&caption);
    const char longCaption[] = "A caption much wider than the text";
    const int captionWidth = canvas.dc.GetTextExtent(longCaption, -1).cx;
    canvas.dc.SelectObject(&bold);
    // The wider caption sets the width by itself, without the 6 pixels that are added to the text.
    EXPECT_EQ(measure("Smith", longCaption).cx, captionWidth);
    canvas.dc.SelectObject(old);
}

} // namespace
