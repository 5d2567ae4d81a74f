// The built-in arrow type, pixel for pixel: every style and its precedence, cells
// too narrow for an arrow, the highlight, best sizes, the styled looks; and the
// names and identifiers of the four kinds of cell of this folder.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <utility>

#include "BarArrowSheet.h"
#include "grid/control/VekGridInfo.h"

namespace {

constexpr COLORREF kBack = RGB(240, 240, 200);
constexpr COLORREF kInk = RGB(20, 20, 120);

class ArrowType : public BarArrowTest {
protected:
    // An arrow cell at (1,1), 40 x 20 pixels inside its grid lines by default.
    void SetArrow(long style, int width = 41, int height = 21)
    {
        ctrl.SetColWidth(1, width);
        ctrl.SetRowHeight(1, height);
        CVekCell cell;
        cell.SetCellType(kArrowTypeIndex);
        cell.SetBackColor(kBack);
        cell.SetTextColor(kInk);
        cell.SetText("not drawn");
        if (style >= 0)
            cell.SetCellTypeEx(style);
        ctrl.SetCell(1, 1, &cell);
        Repaint();
    }
};

using Pixels = std::set<std::pair<int, int>>;

// An arrow head with its tip at (tip, 0): four columns of 1, 3, 5 and 7 pixels
// going away from the tip (step -1 for an arrow pointing right).
void AddHead(Pixels& pixels, int tip, int step)
{
    for (int k = 0; k <= 3; ++k)
        for (int dy = -k; dy <= k; ++dy)
            pixels.insert({tip + step * k, dy});
}

TEST_F(ArrowType, EveryStyleDrawsItsArrowPixelForPixel)
{
    Pixels right, left, doubleRight, doubleLeft;
    AddHead(right, 2, -1);
    AddHead(left, -2, 1);
    AddHead(doubleRight, 5, -1);
    AddHead(doubleRight, -1, -1);
    AddHead(doubleLeft, 1, 1);
    AddHead(doubleLeft, -5, 1);
    const struct Case {
        const char* what;
        long style;  // -1: not set
        const Pixels* arrow;
    } cases[] = {
        {"no style", -1, &right},           {"style 0", 0, &right},
        {"right", ARROW_RIGHT, &right},     {"left", ARROW_LEFT, &left},
        {"double right", ARROW_DOUBLERIGHT, &doubleRight},
        {"double left", ARROW_DOUBLELEFT, &doubleLeft},
        {"right tested before left", ARROW_RIGHT | ARROW_LEFT, &right},
        {"left before double right", ARROW_LEFT | ARROW_DOUBLERIGHT, &left},
        {"unknown bit only", 0x100, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetArrow(c.style);
        const CRect inner = Inner(1, 1);
        const int cx = inner.left + 20;
        const int cy = inner.top + 10;
        int wrong = 0;
        for (int y = inner.top; y < inner.bottom; ++y) {
            for (int x = inner.left; x < inner.right; ++x) {
                const bool expected = c.arrow && c.arrow->count({x - cx, y - cy});
                wrong += Pixel(x, y) != (expected ? kInk : kBack);
            }
        }
        EXPECT_EQ(wrong, 0);
        // The grid lines stay the sheet's.
        EXPECT_EQ(Pixel(inner.right, inner.top + 3), RGB(220, 220, 220));
    }
}

TEST_F(ArrowType, CellsNarrowerThanFourPixelsShowOnlyBackgroundAndBorder)
{
    for (int width : {1, 2, 3, 4, 5}) {
        SCOPED_TRACE(width);
        SetArrow(ARROW_DOUBLERIGHT, width + 1);
        const CRect inner = Inner(1, 1);
        EXPECT_EQ(CountOf(inner, kBack) + CountOf(inner, kInk), inner.Width() * inner.Height());
        EXPECT_EQ(CountOf(inner, kInk) > 0, width > 3);
        // Whatever fits of the arrow stays inside the cell.
        EXPECT_EQ(CountOf(Inner(2, 1), kInk), 0);
        EXPECT_EQ(CountOf(Inner(0, 1), kInk), 0);
    }
}

// The highlight changes the background only: the arrow keeps the text colour.
TEST_F(ArrowType, HighlightedCellKeepsTheArrowInItsTextColour)
{
    constexpr COLORREF kHighBack = RGB(0, 90, 0);
    SetArrow(ARROW_RIGHT);
    CVekCell cell;
    ctrl.GetCell(1, 1, &cell);
    cell.SetHBackColor(kHighBack);
    cell.SetHTextColor(RGB(255, 255, 255));
    ctrl.SetCell(1, 1, &cell);
    ctrl.m_GI->m_currentCellMode = 3;  // the current cell in highlight colours
    ctrl.GotoCell(1, 1);
    Repaint();
    const CRect inner = Inner(1, 1);
    const CPoint tip(inner.left + 22, inner.top + 10);
    EXPECT_EQ(Pixel(tip.x, tip.y), kInk);
    EXPECT_EQ(Pixel(tip.x - 3, tip.y + 3), kInk);
    EXPECT_EQ(Pixel(inner.left + 5, inner.top + 5), kHighBack);
    EXPECT_EQ(CountOf(inner, RGB(255, 255, 255)), 0);
}

TEST_F(ArrowType, BestSizeIsTenPixelsOrFourteenForExactlyADoubleArrow)
{
    const struct Case {
        long style;
        int width;
    } cases[] = {{0, 10},  {ARROW_RIGHT, 10}, {ARROW_LEFT, 10}, {ARROW_DOUBLERIGHT, 14}, {ARROW_DOUBLELEFT, 14},
                 {ARROW_DOUBLERIGHT | ARROW_RIGHT, 10}, {0x100, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        CVekCell cell;
        cell.SetCellTypeEx(c.style);
        cell.SetText("long text that is not measured");
        SIZE size{75, 33};
        ctrl.m_arrowType.GetBestSize(nullptr, &size, &cell);
        EXPECT_EQ(size.cx, c.width);
        EXPECT_EQ(size.cy, 33);
    }
    EXPECT_EQ(ctrl.m_arrowType.m_canTextEdit, FALSE);
}

TEST_F(ArrowType, ArrowsKeepTheirShapeInTheStyledLooks)
{
    for (int look = 1; look <= 2; ++look) {
        SCOPED_TRACE(look);
        UseLook(look);
        SetArrow(ARROW_DOUBLELEFT);
        const CRect inner = Inner(1, 1);
        const int cx = inner.left + 20;
        const int cy = inner.top + 10;
        EXPECT_EQ(CountOf(inner, kInk), 2 * 16);
        EXPECT_EQ(Pixel(cx + 1, cy), kInk);
        EXPECT_EQ(Pixel(cx + 4, cy - 3), kInk);
        EXPECT_EQ(Pixel(cx - 5, cy), kInk);
        EXPECT_EQ(Pixel(cx - 2, cy + 3), kInk);
    }
}

TEST(CellTypeIdentity, NamesAndFixedDistinctIdentifiers)
{
    CVekCellType standard;
    CVekArrowType arrow;
    CVekSortArrowType sortArrow;
    CVekProgressType progress;
    CVekAdvProgressType advanced;
    EXPECT_STREQ(arrow.GetName(), "Side Arrows");
    EXPECT_STREQ(sortArrow.GetName(), "Sort Arrow");
    EXPECT_STREQ(progress.GetName(), "Progress Bar");
    EXPECT_STREQ(advanced.GetName(), "Advanced Progress Bar");
    CVekCellType* types[] = {&standard, &arrow, &sortArrow, &progress, &advanced};
    for (size_t i = 0; i < 5; ++i) {
        ASSERT_NE(types[i]->GetUUID(), nullptr);
        // The same identifier every time, from a second object of the class too.
        EXPECT_EQ(std::memcmp(types[i]->GetUUID(), types[i]->GetUUID(), sizeof(UUID)), 0);
        for (size_t j = i + 1; j < 5; ++j)
            EXPECT_NE(std::memcmp(types[i]->GetUUID(), types[j]->GetUUID(), sizeof(UUID)), 0) << i << " " << j;
    }
    CVekArrowType secondArrow;
    EXPECT_EQ(std::memcmp(arrow.GetUUID(), secondArrow.GetUUID(), sizeof(UUID)), 0);
}

}  // namespace
