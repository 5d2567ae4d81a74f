// The sort arrow type: the engraved triangles of the classic look, the text kept
// left of the arrow, a cell narrower than the arrow, the selection, best size, and
// the arrow in a top-heading cell in the three looks.
#include <gtest/gtest.h>

#include "BarArrowSheet.h"
#include "platform/window/CClientDC.h"
#include "support/ThemeCanvas.h"
#include "support/ZoomPicture.h"

namespace {

constexpr COLORREF kBack = RGB(128, 128, 128);
constexpr COLORREF kText = RGB(0, 0, 255);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);

class SortArrowType : public BarArrowTest {
protected:
    // A sort arrow cell at (1,1), width x 20 pixels inside its grid lines.
    void SetSortArrow(const char* text, long style, int width = 101, short alignment = 0)
    {
        ctrl.SetColWidth(1, width);
        ctrl.SetRowHeight(1, 21);
        CVekCell cell;
        cell.SetCellType(ctrl.sortArrowIndex);
        cell.SetText(text);
        cell.SetCellTypeEx(style);
        cell.SetBackColor(kBack);
        cell.SetTextColor(kText);
        if (alignment)
            cell.SetAlignment(alignment);
        ctrl.SetCell(1, 1, &cell);
        Repaint();
    }
    // A pixel relative to the arrow area's top-left (the 16-pixel area at the
    // right of the cell, or at its left when the cell is narrower).
    COLORREF ArrowPixel(int dx, int dy)
    {
        const CRect inner = Inner(1, 1);
        const int left = inner.Width() >= 16 ? inner.right - 16 : inner.left;
        return Pixel(left + dx, inner.top + dy);
    }
};

// The arrow area is 16 pixels wide: t = 4, the triangle 8 high from y = 6.
TEST_F(SortArrowType, ClassicTrianglesAreEngravedOutlines)
{
    SetSortArrow("Up", SORTARROW_UP);
    EXPECT_EQ(ArrowPixel(6, 14), kWhite) << "base";
    EXPECT_EQ(ArrowPixel(10, 10), kWhite) << "right edge";
    EXPECT_EQ(ArrowPixel(6, 10), kBlack) << "left edge";
    EXPECT_EQ(ArrowPixel(8, 6), kBlack) << "apex";
    EXPECT_EQ(ArrowPixel(8, 10), kBack) << "hollow";
    EXPECT_EQ(ArrowPixel(8, 15), kBack);

    SetSortArrow("Down", 0);
    EXPECT_EQ(ArrowPixel(8, 6), kBlack) << "top edge";
    EXPECT_EQ(ArrowPixel(6, 10), kBlack) << "left edge";
    EXPECT_EQ(ArrowPixel(10, 10), kWhite) << "right edge";
    EXPECT_EQ(ArrowPixel(8, 10), kBack);
    EXPECT_EQ(ArrowPixel(8, 5), kBack);
    // Other style bits go to the text drawing and leave the arrow pointing down.
    SetSortArrow("Down", 0x20);
    EXPECT_EQ(ArrowPixel(8, 6), kBlack);
}

TEST_F(SortArrowType, TextStopsBeforeTheArrowAndNeverReachesTheNeighbour)
{
    SetSortArrow("A heading much longer than its column", SORTARROW_UP, 101, ALIGN_LEFT);
    const CRect inner = Inner(1, 1);
    const CRect arrow(inner.right - 16, inner.top, inner.right, inner.bottom);
    EXPECT_GT(CountNear(CRect(inner.left, inner.top, arrow.left, inner.bottom), kText, 60), 0);
    EXPECT_EQ(CountNear(arrow, kText, 60), 0);
    EXPECT_EQ(CountNear(Inner(2, 1), kText, 60), 0);
}

TEST_F(SortArrowType, CellNarrowerThanTheArrowDrawsItFromTheLeftEdgeAndNoText)
{
    SetSortArrow("Text", SORTARROW_UP, 13);
    const CRect inner = Inner(1, 1);
    EXPECT_EQ(ArrowPixel(6, 14), kWhite);
    EXPECT_EQ(ArrowPixel(6, 10), kBlack);
    EXPECT_EQ(CountNear(inner, kText, 60), 0);
    // The base would run on to x = 12, on the grid line: the cell stops it.
    EXPECT_EQ(Pixel(inner.right, inner.top + 14), RGB(220, 220, 220));
    EXPECT_EQ(CountOf(Inner(2, 1), kWhite), Inner(2, 1).Width() * Inner(2, 1).Height());
}

// Drawn straight onto a canvas, selected beside unselected.
TEST_F(SortArrowType, SelectionKeepsTheNormalColoursAndChangesOnlyTheStyledState)
{
    for (int look = 0; look <= 2; ++look) {
        SCOPED_TRACE(look);
        UseLook(look);
        ThemeCanvas canvas(260, 30, kWhite);
        CVekCell cell;
        cell.SetText("Name");
        cell.SetCellTypeEx(SORTARROW_UP);
        cell.SetBackColor(kBack);
        cell.SetTextColor(kText);
        cell.SetHBackColor(RGB(0, 0, 128));
        cell.SetHTextColor(RGB(255, 255, 0));
        RECT selected{0, 0, 120, 21};
        RECT plain{130, 0, 250, 21};
        ctrl.sortArrow.OnDraw(&canvas.dc(), &selected, 1, 1, &cell, 1, 0);
        ctrl.sortArrow.OnDraw(&canvas.dc(), &plain, 1, 1, &cell, 0, 0);
        const RECT selectedArrow{103, 0, 119, 20};
        const RECT plainArrow{233, 0, 249, 20};
        if (look == 0) {
            EXPECT_EQ(canvas.CountDifferent(RECT{0, 0, 120, 21}, RECT{130, 0, 250, 21}), 0);
            EXPECT_EQ(canvas.Pixel(5, 17), kBack);
        } else {
            EXPECT_GT(canvas.CountDifferent(selectedArrow, plainArrow), 0) << "the spin part's pressed state";
        }
        EXPECT_EQ(canvas.CountNot(RECT{0, 0, 119, 20}, RGB(0, 0, 128)), 119 * 20) << "no highlight colour";
    }
}

TEST_F(SortArrowType, BestSizeIsTheStandardOnePlusTheArrowWidth)
{
    CClientDC dc(ctrl.m_grid);
    CVekCell cell;
    cell.SetText("Name");
    cell.SetCellTypeEx(SORTARROW_UP);
    SIZE standard{75, 20};
    ctrl.m_normalType.GetBestSize(&dc, &standard, &cell);
    SIZE size{75, 20};
    ctrl.sortArrow.GetBestSize(&dc, &size, &cell);
    EXPECT_EQ(ctrl.sortArrow.m_btnWidth, 16);
    EXPECT_EQ(size.cx, standard.cx + 16);
    EXPECT_EQ(size.cy, standard.cy);
}

// Heading cells are drawn through their types: a column heading shows its sort
// order in every look.
TEST_F(SortArrowType, WorksInATopHeadingCell)
{
    ctrl.SetColWidth(1, 101);
    ctrl.SetColWidth(2, 101);
    ctrl.QuickSetCellType(1, -1, ctrl.sortArrowIndex);
    ctrl.QuickSetCellTypeEx(1, -1, SORTARROW_UP);
    ctrl.QuickSetText(1, -1, "Name");
    ctrl.QuickSetText(2, -1, "Plain");
    const char* looks[] = {"classic", "style1", "style2"};
    for (int look = 0; look <= 2; ++look) {
        SCOPED_TRACE(look);
        UseLook(look);
        RECT sorted{}, plain{};
        ASSERT_EQ(ctrl.m_topHdg->GetCellRect(1, -1, &sorted), 0);
        ASSERT_EQ(ctrl.m_topHdg->GetCellRect(2, -1, &plain), 0);
        // The arrow's corner of each cell: the sorted one differs from the plain one.
        CClientDC dc(ctrl.m_topHdg);
        int different = 0;
        for (int y = sorted.top + 2; y < sorted.bottom - 2; ++y)
            for (int dx = 18; dx > 2; --dx)
                different += dc.GetPixel(sorted.right - dx, y) != dc.GetPixel(plain.right - dx, y);
        EXPECT_GT(different, 10);
        CRect both(sorted.left, sorted.top, plain.right, plain.bottom);
        EXPECT_FALSE(SaveZoomedPicture(ctrl.m_topHdg, both, 3, std::string("sort_arrow_heading_") + looks[look]).empty());
    }
}

}  // namespace
