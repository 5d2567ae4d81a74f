// The progress type as the cell area paints it: how far the bar fills for values
// of every kind, the text it shows and its best size, where the colours change,
// the themed bar, and text that stays inside its cell.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "BarArrowSheet.h"
#include "platform/window/CClientDC.h"

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kFill = RGB(200, 0, 0);
constexpr COLORREF kFillInk = RGB(255, 255, 0);

class ProgressType : public BarArrowTest {
protected:
    // A progress cell at (1,1) with the fill colours above, stored and painted.
    void SetBar(int width, long style, short alignment, const std::function<void(CVekCell&)>& value)
    {
        ctrl.SetColWidth(1, width);
        ctrl.SetRowHeight(1, 30);
        CVekCell cell;
        cell.SetCellType(ctrl.progressIndex);
        cell.SetHBackColor(kFill);
        cell.SetHTextColor(kFillInk);
        cell.SetBackColor(kWhite);
        cell.SetTextColor(kBlack);
        if (style >= 0)
            cell.SetCellTypeEx(style);
        if (alignment)
            cell.SetAlignment(alignment);
        value(cell);
        ctrl.SetCell(1, 1, &cell);
        Repaint();
    }
    // The bar's last row: below any text, above the free pixel at the bottom.
    int FilledPixels()
    {
        const CRect inner = Inner(1, 1);
        return CountOf(CRect(inner.left, inner.bottom - 2, inner.right, inner.bottom - 1), kFill);
    }
};

std::function<void(CVekCell&)> Text(const char* text)
{
    return [text](CVekCell& cell) { cell.SetText(text); };
}

std::function<void(CVekCell&)> Number(double number)
{
    return [number](CVekCell& cell) { cell.SetNumber(number); };
}

TEST_F(ProgressType, FillFollowsTheValueTruncatedAndClampedToAPercentage)
{
    constexpr double kInf = std::numeric_limits<double>::infinity();
    const struct Case {
        const char* what;
        std::function<void(CVekCell&)> value;
        int width;  // the column; the bar is one pixel narrower (grid line)
        int filled;
    } cases[] = {
        {"150", Text("150"), 101, 100},
        {"-5", Text("-5"), 101, 0},
        {"42.9", Text("42.9"), 101, 42},
        {"number 42.9", Number(42.9), 101, 42},
        {"no value", [](CVekCell&) {}, 101, 0},
        {"text that is no number", Text("abc"), 101, 0},
        {"NaN", Number(std::nan("")), 101, 0},
        {"infinity", Number(kInf), 101, 100},
        {"minus infinity", Number(-kInf), 101, 0},
        {"huge", Number(1e300), 101, 100},
        {"10-pixel bar at 55", Text("55"), 11, 5},
        {"10-pixel bar at 100", Text("100"), 11, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetBar(c.width, -1, 0, c.value);
        EXPECT_EQ(FilledPixels(), c.filled);
        // One free pixel above the bar, and nothing of it beyond the cell.
        const CRect inner = Inner(1, 1);
        EXPECT_EQ(CountOf(CRect(inner.left, inner.top, inner.right, inner.top + 1), kFill), 0);
        EXPECT_EQ(CountOf(Inner(2, 1), kFill), 0);
    }
}

TEST_F(ProgressType, BestSizeIsThatOfTheShownTextAndTheCellKeepsItsOwn)
{
    const struct Case {
        const char* what;
        const char* text;  // the cell's own text, null for none
        long style;
        const char* label;
        const char* shown;  // what the best size is measured on
    } cases[] = {
        {"no value", nullptr, -1, nullptr, "% 0"},
        {"fraction", "42.9", -1, nullptr, "% 42"},
        {"above 100", "150", -1, nullptr, "% 100"},
        {"label style", "42", 2, "Progress", "Progress"},
        {"label style without a label", "42", 2, nullptr, nullptr},
        {"other style", "42", 3, "Progress", "% 42"},
    };
    CClientDC dc(ctrl.m_grid);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CVekCell cell;
        if (c.text)
            cell.SetText(c.text);
        if (c.style >= 0)
            cell.SetCellTypeEx(c.style);
        if (c.label)
            cell.SetLabelText(c.label);
        SIZE size{75, 20};
        ctrl.progress.GetBestSize(&dc, &size, &cell);

        CVekCell shown;
        if (c.shown)
            shown.SetText(c.shown);
        SIZE expected{75, 20};
        ctrl.m_normalType.GetBestSize(&dc, &expected, &shown);
        EXPECT_EQ(size.cx, expected.cx);
        EXPECT_EQ(size.cy, expected.cy);
        EXPECT_STREQ(cell.GetText(), c.text);
    }
}

TEST_F(ProgressType, OnlyTheWholeStyleTwoShowsTheLabelInsteadOfThePercentage)
{
    const struct Case {
        const char* what;
        long style;
        const char* label;
        bool ink;
    } cases[] = {
        {"no style", -1, nullptr, true},
        {"style 2 without a label", 2, nullptr, false},
        {"style 2 with a label", 2, "Progress", true},
        {"style 3", 3, nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetBar(101, c.style, 0, [&c](CVekCell& cell) {
            cell.SetText("0");
            if (c.label)
                cell.SetLabelText(c.label);
        });
        EXPECT_EQ(CountOf(Inner(1, 1), kWhite) < Inner(1, 1).Width() * Inner(1, 1).Height(), c.ink);
    }
}

// Classic drawing writes the text twice, each time clipped to one part.
TEST_F(ProgressType, ClassicTextChangesColourExactlyAtTheFillEdge)
{
    SetBar(101, -1, ALIGN_CENTER | ALIGN_VCENTER, Text("50"));
    const CRect inner = Inner(1, 1);
    const CRect filled(inner.left, inner.top + 1, inner.left + 50, inner.bottom - 1);
    const CRect rest(inner.left + 50, inner.top + 1, inner.right, inner.bottom - 1);
    ASSERT_GT(CountNear(filled, kFillInk, 40), 0) << "the text starts over the filled part";
    ASSERT_GT(CountNear(rest, kBlack, 60), 0) << "and ends over the rest";
    EXPECT_EQ(CountNear(filled, kBlack, 60), 0);
    EXPECT_EQ(CountNear(rest, kFillInk, 60), 0);
    EXPECT_EQ(CountOf(rest, kFill), 0);
}

TEST_F(ProgressType, ThemedBarDrawsTheStylesPartsAndSplitsTheTextAtTheFillEdge)
{
    // The text colours the visual-style module gives the empty bar in each style.
    const COLORREF barInk[] = {0, RGB(31, 41, 55), RGB(30, 58, 138)};
    for (int look = 1; look <= 2; ++look) {
        SCOPED_TRACE(look);
        UseLook(look);
        SetBar(101, -1, ALIGN_CENTER | ALIGN_VCENTER, Text("50"));
        const CRect inner = Inner(1, 1);
        const CRect filled(inner.left, inner.top + 2, inner.left + 50, inner.bottom - 2);
        const CRect rest(inner.left + 50, inner.top + 2, inner.right, inner.bottom - 2);
        EXPECT_EQ(CountOf(filled, kFill), 0) << "the style's chunk, not the cell's colour";
        EXPECT_GT(CountNear(filled, kWhite, 40), 0) << "light text over the chunk";
        EXPECT_GT(CountNear(rest, barInk[look], 40), 0) << "dark text over the empty bar";
        EXPECT_EQ(CountNear(filled, barInk[look], 40), 0) << "and none of it over the chunk";
        // A cell that asks for no styles keeps the classic bar.
        SetBar(101, -1, 0, [](CVekCell& cell) {
            cell.SetText("50");
            cell.SetUseThemes(false);
        });
        EXPECT_EQ(FilledPixels(), 50);
    }
}

// A left-aligned bar would let its text reach into the empty neighbour if the
// type allowed overlap; the text stays inside in every look.
TEST_F(ProgressType, TextNeverReachesIntoTheEmptyNeighbour)
{
    for (int look = 0; look <= 2; ++look) {
        SCOPED_TRACE(look);
        UseLook(look);
        SetBar(24, -1, ALIGN_LEFT, Text("100"));
        ctrl.SetColWidth(2, 60);
        ctrl.SetRowHeight(3, 30);
        Repaint();
        CClientDC dc(ctrl.m_grid);
        const CRect next = Inner(2, 1);
        const CRect reference = Inner(2, 3);
        int different = 0;
        for (int y = 0; y < next.Height(); ++y)
            for (int x = 0; x < next.Width(); ++x)
                different += dc.GetPixel(next.left + x, next.top + y) != dc.GetPixel(reference.left + x, reference.top + y);
        EXPECT_EQ(different, 0);
    }
}

}  // namespace
