// The standard cell type as the cell area paints it: text overflow, borders and
// grid lines, highlight and disabled colours, and bitmaps shrunk to the row.
#include <gtest/gtest.h>

#include "platform/base/SysColors.h"
#include "platform/gdi/CPen.h"
#include "platform/window/CClientDC.h"
#include "support/PaintSheet.h"

namespace {

// Paints small sheets and checks how single cells come out, both by pixel colours read back from
// the window and by the draw and text calls the recorder collected. A typical test creates the
// sheet, changes cells through the control, calls Repaint, and then compares colours or recorded
// rectangles with positions taken from GetCellRect. The fixture's helpers supply those positions,
// border edits, text widths and lookups in the recorded texts. Checks made before Repaint would
// still see the previous paint, so the order matters.
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kGridLine = RGB(220, 220, 220);
constexpr COLORREF kRed = RGB(255, 0, 0);

class CellDrawing : public PaintTest {
protected:
    // The cell's interior: without its right and bottom grid lines.
    CRect Interior(int col, long row)
    {
        // Clipping to the client area keeps pixel reads inside the window. A cell at (75, 20, 150,
        // 40) gives (75, 20, 149, 39), so the result's right and bottom are the coordinates of the
        // grid lines themselves, unless clipping cut them. A cell wholly out of view gives an
        // empty rectangle.
        CRect r;
        ctrl.GetCellRect(col, row, &r);
        r.right -= 1;
        r.bottom -= 1;
        CRect client;
        ctrl.m_grid->GetClientRect(&client);
        r.IntersectRect(&r, &client);
        return r;
    }
    void SetBorder(int col, long row, short border, CPen* pen)
    {
        // The cell is read, altered and written back; a null pen leaves the border colour as it
        // was read.
        CVekCell cell;
        ctrl.GetCell(col, row, &cell);
        cell.SetBorder(border);
        if (pen)
            cell.SetBorderColor(pen);
        ctrl.SetCell(col, row, &cell);
    }
    int TextWidth(const char* text)
    {
        CClientDC dc(ctrl.m_grid);
        return dc.GetTextExtent(text, -1).cx;
    }
    const RecordingType::TextCall* TextOf(int col, long row)
    {
        // Returns the first match, so a record left from an earlier paint would hide a newer one.
        // The pointer refers into the recorder's own list and should be used before the next
        // paint.
        for (const auto& t : ctrl.recorder.texts) {
            if (t.col == col && t.row == row)
                return &t;
        }
        return nullptr;
    }
    void Repaint()
    {
        ctrl.m_grid->Update();
        RunUntilIdle();
    }
};

constexpr const char* kLongText = "Text that runs on past its own column";

// Columns two and a half times narrower than the text: it ends inside column 2.
TEST_F(CellDrawing, LeftAlignedTextOverflowsAcrossTwoEmptyNeighbours)
{
    Create(400, 200, 5, 3);
    // For a text 200 pixels wide the columns are 80: the text fills columns 0 and 1 and ends
    // halfway through column 2, leaving column 3 untouched.
    const int width = TextWidth(kLongText) * 2 / 5;
    for (int c = 0; c < 5; ++c)
        ctrl.SetColWidth(c, width);
    ctrl.QuickSetText(0, 1, kLongText);
    // A background other than white makes it visible whose colour the neighbours are painted with.
    ctrl.QuickSetBackColor(0, 1, RGB(255, 255, 200));
    Repaint();
    EXPECT_GT(InkIn(Interior(1, 1), RGB(255, 255, 200)), 0) << "first neighbour shows the text";
    EXPECT_GT(InkIn(Interior(2, 1), RGB(255, 255, 200)), 0) << "second neighbour shows the rest";
    EXPECT_EQ(InkIn(Interior(3, 1), kWhite), 0) << "the text ends before column 3";
    // The neighbours draw the source's text, shifted left by the columns between,
    // on the source's background.
    ASSERT_TRUE(TextOf(1, 1) && TextOf(2, 1));
    // With columns of 80 the offsets are -80 and -160, so each neighbour continues the text where
    // the cell before it stopped. Column 3 draws with offset 0, as it takes no part in the
    // overflow.
    EXPECT_EQ(TextOf(1, 1)->offset, -width);
    EXPECT_EQ(TextOf(2, 1)->offset, -2 * width);
    EXPECT_EQ(TextOf(3, 1)->offset, 0);
    // The ink counts above would also be positive on a plain white neighbour, so this corner, past
    // the end of the text, is what proves the source's background.
    EXPECT_EQ(Pixel(Interior(2, 1).right - 2, Interior(2, 1).bottom - 2), RGB(255, 255, 200));
    // Each overflowed cell keeps its own grid line.
    EXPECT_EQ(Pixel(Interior(1, 1).right, Interior(1, 1).top + 1), kGridLine);
}

TEST_F(CellDrawing, NoOverflowForRightOrCentreAlignmentExtendedStylesOrASetNeighbour)
{
    // Each case sets one condition that must stop the overflow. A null neighbour stands for an
    // empty cell (1, 1).
    struct Case {
        const char* name;
        short alignment;
        long style;
        const char* neighbour;
    } cases[] = {
        {"right", ALIGN_RIGHT, 0, nullptr},
        {"centre", ALIGN_CENTER, 0, nullptr},
        {"ellipsis style", ALIGN_LEFT, EXSTYLE_ELLIPSIS, nullptr},
        {"multi-line style", ALIGN_LEFT, EXSTYLE_MULTILINE, nullptr},
        {"set neighbour", ALIGN_LEFT, 0, "x"},
    };
    Create(400, 200, 5, 3);
    const int width = TextWidth(kLongText) * 2 / 5;
    for (int c = 0; c < 5; ++c)
        ctrl.SetColWidth(c, width);
    // The sheet is shared by the cases, so each round sets text, alignment, style and neighbour
    // anew and nothing carries over from the round before.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        ctrl.QuickSetText(0, 1, kLongText);
        ctrl.QuickSetAlignment(0, 1, k.alignment);
        ctrl.QuickSetCellTypeEx(0, 1, k.style);
        ctrl.QuickSetText(1, 1, k.neighbour ? k.neighbour : "");
        Settle();
        Repaint();
        EXPECT_EQ(InkIn(Interior(2, 1), kWhite), 0);
        for (const auto& t : ctrl.recorder.texts)
            EXPECT_EQ(t.offset, 0) << t.col << "," << t.row;
        // A set neighbour leaves ink of its own in column 1, so only the cases with an empty one
        // can demand a blank cell there.
        if (!k.neighbour) {
            EXPECT_EQ(InkIn(Interior(1, 1), kWhite), 0);
        }
    }
}

TEST_F(CellDrawing, ThinAndThickLeftBorderDrawsThreePixelsAndMovesTheTextAreaIn)
{
    Create(300, 200, 3, 3);
    CPen red(PS_SOLID, 1, kRed);
    // Both flags together give one band three pixels wide: for a cell starting at x = 75 it covers
    // 75 to 77, and the text area starts at 78.
    SetBorder(1, 1, BORDER_THIN_LEFT | BORDER_THICK_LEFT, &red);
    Repaint();
    CRect cell;
    ctrl.GetCellRect(1, 1, &cell);
    const int y = cell.top + 5;
    EXPECT_EQ(Pixel(cell.left, y), kRed);
    EXPECT_EQ(Pixel(cell.left + 1, y), kRed);
    EXPECT_EQ(Pixel(cell.left + 2, y), kRed);
    EXPECT_EQ(Pixel(cell.left + 3, y), kWhite);
    // The right and bottom grid lines come from the sheet's pen, not the cell's.
    EXPECT_EQ(Pixel(cell.right - 1, y), kGridLine);
    ASSERT_TRUE(TextOf(1, 1));
    EXPECT_EQ(TextOf(1, 1)->rect, CRect(cell.left + 3, cell.top, cell.right - 1, cell.bottom - 1));
}

TEST_F(CellDrawing, GridLinesOnEveryCellUnlessARaisedOrRecessedFrameReplacesThem)
{
    Create(300, 200, 3, 3);
    SetBorder(0, 1, BORDER_RAISED, nullptr);
    SetBorder(2, 1, BORDER_RECESSED, nullptr);
    Repaint();
    const COLORREF light = GetSysColor(COLOR_BTNHIGHLIGHT);
    const COLORREF dark = GetSysColor(COLOR_BTNSHADOW);
    CRect plain, raised, recessed;
    ctrl.GetCellRect(1, 1, &plain);
    ctrl.GetCellRect(0, 1, &raised);
    ctrl.GetCellRect(2, 1, &recessed);
    EXPECT_EQ(Pixel(plain.right - 1, plain.top + 5), kGridLine);
    EXPECT_EQ(Pixel(plain.left + 5, plain.bottom - 1), kGridLine);
    // A raised frame is light on the left and dark on the right and bottom; the recessed one swaps
    // the two colours.
    EXPECT_EQ(Pixel(raised.left, raised.top + 5), light);
    EXPECT_EQ(Pixel(raised.right - 1, raised.top + 5), dark);
    EXPECT_EQ(Pixel(raised.left + 5, raised.bottom - 1), dark);
    EXPECT_EQ(Pixel(recessed.left, recessed.top + 5), dark);
    EXPECT_EQ(Pixel(recessed.right - 1, recessed.top + 5), light);
    ASSERT_TRUE(TextOf(0, 1));
    // The frame takes one pixel on all four sides, while plain grid lines take one only on the
    // right and bottom.
    EXPECT_EQ(TextOf(0, 1)->rect, CRect(raised.left + 1, raised.top + 1, raised.right - 1, raised.bottom - 1));
    // Grid lines off: plain cells draw no lines and keep their whole area.
    ctrl.m_GI->m_showGridLines = FALSE;
    Settle();
    Repaint();
    EXPECT_EQ(Pixel(plain.right - 1, plain.top + 5), kWhite);
    ASSERT_TRUE(TextOf(1, 1));
    EXPECT_EQ(TextOf(1, 1)->rect, plain);
}

// The darkest pixel of the cell's text and the cell's background colour.
struct InkColours {
    COLORREF darkest;
    COLORREF background;
};

TEST_F(CellDrawing, SelectionUsesHighlightColoursButDisabledTextStaysGreyOnTheNormalBackground)
{
    Create(300, 200, 3, 3);
    ctrl.QuickSetText(1, 1, "MMMM");
    ctrl.QuickSetText(2, 1, "MMMM");
    ctrl.QuickSetCellTypeEx(2, 1, EXSTYLE_DISABLED);
    ctrl.m_GI->m_multiSelectFlag = TRUE;
    ctrl.m_GI->m_multiSelect->StartBlock(1, 1);
    ctrl.m_GI->m_multiSelect->EndBlock(2, 1);
    Repaint();
    // Both cells must be drawn as selected, so the difference in colour checked below comes from
    // the disabled style and not from a missing selection.
    for (const DrawCall& d : ctrl.recorder.draws) {
        if (d.row == 1 && d.col >= 1) {
            EXPECT_EQ(d.selected, 1) << d.col;
        }
    }
    CVekCell cell;
    ctrl.GetCellIndirect(1, 1, &cell);
    // Finds the pixel with the lowest channel sum, since blended glyph edges on a light background
    // are lighter than the text colour itself. The background is read near the bottom right
    // corner, away from the text. A cell with nothing but white keeps the initial white.
    auto coloursOf = [&](int col) {
        const CRect r = Interior(col, 1);
        InkColours out{kWhite, Pixel(r.right - 2, r.bottom - 2)};
        int best = 255 * 3;
        for (int y = r.top; y < r.bottom; ++y) {
            for (int x = r.left; x < r.right; ++x) {
                const COLORREF p = Pixel(x, y);
                const int sum = GetRValue(p) + GetGValue(p) + GetBValue(p);
                if (sum < best) {
                    best = sum;
                    out.darkest = p;
                }
            }
        }
        return out;
    };
    const InkColours selected = coloursOf(1);
    EXPECT_EQ(selected.background, cell.GetHBackColor());
    const InkColours disabled = coloursOf(2);
    // Cell (1, 1) can supply the expected colour for column 2 as well, because neither cell was
    // given colours of its own.
    EXPECT_EQ(disabled.background, cell.GetBackColor());
    EXPECT_EQ(disabled.darkest, RGB(140, 140, 140));
}

TEST_F(CellDrawing, CurrentCellUsesHighlightColoursOnlyInCurrentCellModeTwo)
{
    Create(300, 200, 3, 3);
    ctrl.GotoCell(1, 1);
    CVekCell cell;
    ctrl.GetCellIndirect(1, 1, &cell);
    Repaint();
    const CRect r = Interior(1, 1);
    // The cell has no text, so a point well inside it shows the plain background.
    EXPECT_EQ(Pixel(r.left + 10, r.top + 10), cell.GetBackColor());
    ctrl.m_GI->m_currentCellMode = 2;
    Repaint();
    EXPECT_EQ(Pixel(r.left + 10, r.top + 10), cell.GetHBackColor());
}

TEST_F(CellDrawing, TallBitmapIsShrunkToTheRowAndKeepsItsProportions)
{
    Create(300, 200, 3, 3);
    // Without grid lines the bitmap has the row's full 20 pixels to fit into, not 19.
    ctrl.m_GI->m_showGridLines = FALSE;
    // Declared outside the block below so that it outlives the drawing contexts and still exists
    // when the cell is painted.
    CBitmap bitmap;
    {
        CClientDC screen(ctrl.m_grid);
        ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&screen, 32, 32));
        CDC mem;
        ASSERT_TRUE(mem.CreateCompatibleDC(&screen));
        CBitmap* old = mem.SelectObject(&bitmap);
        const CRect all(0, 0, 32, 32);
        mem.FillSolidRect(&all, kRed);
        // A bitmap can be selected into only one device context at a time, so it is released here
        // before the cell's painting needs it.
        mem.SelectObject(old);
    }
    ctrl.QuickSetBitmap(1, 1, &bitmap);  // rows are 20 pixels high
    Repaint();
    CRect cell;
    ctrl.GetCellRect(1, 1, &cell);
    // Starts inside out, so the first red pixel sets all four edges; with no red at all it stays
    // that way and the comparison fails.
    CRect ink(1000, 1000, -1, -1);
    for (int y = cell.top; y < cell.bottom; ++y) {
        for (int x = cell.left; x < cell.right; ++x) {
            if (Pixel(x, y) == kRed) {
                ink.left = std::min<LONG>(ink.left, x);
                ink.top = std::min<LONG>(ink.top, y);
                ink.right = std::max<LONG>(ink.right, x + 1);
                ink.bottom = std::max<LONG>(ink.bottom, y + 1);
            }
        }
    }
    // A margin of 2 above and below leaves 20 - 4 = 16 pixels of height. The width shrinks from 32
    // to 16 with it, although the column has room for more.
    EXPECT_EQ(ink, CRect(cell.left + 2, cell.top + 2, cell.left + 18, cell.top + 18));
}

}  // namespace
