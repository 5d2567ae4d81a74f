// The demonstration grid on its own: its general settings, the Standard section's
// cells as stored, their pixels, the set-up running twice, the bitmaps and fonts,
// and the reset of every sheet.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AppResources.h"
#include "app/CCellTypeDemoGrid.h"
#include "app/DemoBitmaps.h"
#include "app/ToolbarArt.h"
#include "platform/framework/FrameworkIds.h"
#include "platform/gdi/CDC.h"
#include "grid/themes/VekThemes.h"
#include "support/HeadlessFixture.h"

namespace {

// Builds a demonstration grid in a 1000 by 700 frame with themes switched off and checks what its
// set-up leaves behind. SetUp creates the window and lets the message queue drain before a test
// body runs, and GoogleTest gives each test a new fixture, so changes made to the grid in one test
// do not reach the next. Stored properties are read back through the grid's getters and compared
// with kStandardCells, while painting is checked by sampling screen pixels through cell
// rectangles. Snapshot flattens the Standard rows into strings so that two states can be compared
// as a whole.
class DemoSheet : public HeadlessTest {
protected:
    void SetUp() override
    {
        RegisterZorvelResources();
        CVekThemes::SetUseThemes(false);
        frame = CreateFrame(CRect(0, 0, 1000, 700));
        RECT r{0, 0, 1000, 700};
        // A fatal failure here makes GoogleTest skip the test body, so no test works on a grid
        // without a window; TearDown still runs.
        ASSERT_TRUE(grid.CreateGrid(WS_CHILD | WS_VISIBLE, &r, frame, 1));
        RunUntilIdle();
    }
    void TearDown() override { CVekThemes::ReleaseThemes(); }

    // Reads one painted pixel of a cell. An offset of zero or more counts from the left or top
    // edge, a negative one from the right or bottom: dx -4 gives r.right - 4. The rectangle check
    // is an EXPECT because ASSERT macros cannot be used in a function that returns a value.
    COLORREF CellPixel(int col, long row, int dx, int dy)
    {
        RECT r;
        EXPECT_EQ(grid.GetCellRect(col, row, &r), 0);
        return PixelIn(grid.m_grid, dx >= 0 ? r.left + dx : r.right + dx, dy >= 0 ? r.top + dy : r.bottom + dy);
    }

    CWnd* frame = nullptr;
    CCellTypeDemoGrid grid;
};

enum FontId { NoFont, LargeFont, TimesFont };

// One expected cell of the Standard section. The sentinel values do not mean "skip the check": a
// default colour or alignment is compared with that of a plain cell, and an unset style, font or
// bitmap must have its property flag clear.
struct StandardCell {
    int col;
    long row;
    const char* text;
    COLORREF textColor;  // 0xFFFFFFFF: the default
    COLORREF backColor;
    short alignment;     // -1: the default
    long exStyle;        // 0: not set
    FontId font;
    bool bitmap;
};

// RGB() leaves the top byte zero, so this value cannot collide with a real colour in the table.
constexpr COLORREF kDefault = 0xFFFFFFFF;
const char kEllipsis[] = "Shows Ellipsis if text is too long";

const StandardCell kStandardCells[] = {
    {1, 3, "Text", kDefault, kDefault, -1, 0, NoFont, false},
    {1, 4, "Text", kDefault, kDefault, -1, 0, LargeFont, false},
    {1, 5, "Text", kDefault, kDefault, -1, 0, TimesFont, false},
    {1, 6, "Fully Supports Cell Overlapping", kDefault, kDefault, -1, 0, NoFont, false},
    {1, 7, "Full bitmap support", kDefault, kDefault, -1, 0, NoFont, true},
    {3, 7, " ", kDefault, kDefault, -1, 0, NoFont, false},
    {2, 3, "Text", RGB(255, 0, 0), kDefault, -1, 0, NoFont, false},
    {2, 4, "Text", RGB(0, 255, 0), kDefault, -1, 0, NoFont, false},
    {2, 5, "Text", kDefault, RGB(0, 0, 255), -1, 0, NoFont, false},
    {3, 3, "Left", kDefault, kDefault, -1, 0, NoFont, false},
    {3, 4, "Center", kDefault, kDefault, 4, 0, NoFont, false},
    {3, 5, "Right", kDefault, kDefault, 2, 0, NoFont, false},
    {4, 3, "Left Bottom", kDefault, kDefault, 17, 0, NoFont, false},
    {4, 4, "Center", kDefault, kDefault, 36, 0, NoFont, false},
    {4, 5, "Right Center", kDefault, kDefault, 34, 0, NoFont, false},
    {6, 3, "Fully Supports\nMulti-line Text", kDefault, kDefault, -1, 2, NoFont, false},
    {6, 4, "Multi\nline", kDefault, kDefault, 4, 2, NoFont, false},
    {6, 5, "Multi\nline", kDefault, kDefault, 2, 2, NoFont, false},
    {8, 3, kEllipsis, kDefault, kDefault, 8, 4, NoFont, false},
    {8, 4, kEllipsis, kDefault, kDefault, 32, 4, LargeFont, false},
    {8, 5, kEllipsis, kDefault, kDefault, 16, 4, TimesFont, false},
};

TEST_F(DemoSheet, GeneralSettingsShapeTheSheet)
{
    EXPECT_EQ(grid.GetNumberCols(), 10);
    EXPECT_EQ(grid.GetNumberRows(), 111);
    EXPECT_EQ(grid.m_GI->m_sideHdgWidth, 105);
    EXPECT_EQ(grid.GetColWidth(0), 30);
    EXPECT_EQ(grid.GetColWidth(1), 75);
    EXPECT_EQ(grid.GetRowHeight(2), 10) << "the spacer under the heading row";
    for (long row : {3L, 4L, 5L})
        EXPECT_EQ(grid.GetRowHeight(row), 30) << row;
    EXPECT_EQ(grid.GetRowHeight(6), 20);
    EXPECT_TRUE(grid.m_GI->m_enablePopupMenu);
    EXPECT_EQ(grid.m_GI->m_userSizingMode, 2);
    EXPECT_EQ(grid.m_GI->m_vScrollMode, 1);
    // Compared by address: the default must be the grid's own font object, not merely one that
    // looks the same.
    EXPECT_EQ(grid.m_GI->m_defFont, &grid.m_arialFont);
    CVekCell heading;
    grid.GetHeadingDefault(&heading);
    EXPECT_EQ(heading.GetFont(), &grid.m_largeBoldFont);
    // The cast gives null if the edit class is of another type, hence the fatal check before the
    // member is read.
    auto* edit = dynamic_cast<CVekEdit*>(grid.GetEditClass());
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->m_autoSize, FALSE);
}

TEST_F(DemoSheet, FontsAndBitmapsAreTheOnesAsked)
{
    // The height is compared with its sign, which matters because LOGFONT treats positive and
    // negative heights differently.
    struct FontCase {
        CFont* font;
        int height;
        int weight;
        const char* face;
    } cases[] = {{&grid.m_arialFont, 14, 500, "Arial"},
                 {&grid.m_boldFont, 14, 900, "MS Sans Serif"},
                 {&grid.m_largeFont, 16, 500, "MS Sans Serif"},
                 {&grid.m_largeBoldFont, 16, 900, "MS Sans Serif"},
                 {&grid.m_timesFont, 20, 600, "Times New Roman"}};
    for (const FontCase& c : cases) {
        LOGFONT lf{};
        ASSERT_NE(c.font->GetLogFont(&lf), 0) << c.face;
        EXPECT_EQ(lf.lfHeight, c.height) << c.face;
        EXPECT_EQ(lf.lfWeight, c.weight) << c.face;
        EXPECT_STREQ(lf.lfFaceName, c.face);
        EXPECT_FALSE(lf.lfItalic || lf.lfUnderline || lf.lfStrikeOut) << c.face;
    }
    BITMAP list{}, cell{};
    ASSERT_NE(grid.m_listBitmap.GetBitmap(&list), 0);
    ASSERT_NE(grid.m_cellBitmap.GetBitmap(&cell), 0);
    EXPECT_EQ(list.bmWidth, 15);
    EXPECT_EQ(list.bmHeight, 18);
    EXPECT_EQ(cell.bmWidth, 17);
    EXPECT_EQ(cell.bmHeight, 15);
}

TEST_F(DemoSheet, PixelArtOutsideThePaletteOrRaggedIsRefused)
{
    // The control case: valid art must encode, otherwise the empty results below would prove
    // nothing about refusal.
    EXPECT_FALSE(zorvel::EncodeBmp(zorvel::ListBitmapArt()).empty());
    EXPECT_TRUE(zorvel::EncodeBmp(zorvel::PixelArt{{"kk", "kx"}}).empty()) << "x is no palette letter";
    EXPECT_TRUE(zorvel::EncodeBmp(zorvel::PixelArt{{"kkk", "kk"}}).empty()) << "ragged rows";
    EXPECT_TRUE(zorvel::EncodeBmp(zorvel::PixelArt{}).empty());
}

TEST_F(DemoSheet, EveryToolbarCommandHasItsOwnPicture)
{
    CDC memory;
    CBitmap canvas;
    ASSERT_TRUE(memory.CreateCompatibleDC(nullptr));
    ASSERT_TRUE(canvas.CreateBitmap(16, 15, 1, 32, nullptr));
    CBitmap* old = memory.SelectObject(&canvas);
    // Magenta is the marker for "untouched": a picture pixel of exactly this colour would not be
    // counted.
    const COLORREF back = RGB(255, 0, 255);
    // Refills the canvas before each drawing, so pixels left by the previous button cannot add to
    // the count, which can reach 16 * 15 = 240.
    auto drawn = [&](UINT id) {
        memory.FillSolidRect(CRect(0, 0, 16, 15), back);
        zorvel::DrawToolbarButton(memory, id, CRect(0, 0, 16, 15));
        int count = 0;
        for (int y = 0; y < 15; ++y) {
            for (int x = 0; x < 16; ++x)
                count += memory.GetPixel(x, y) != back;
        }
        return count;
    };
    for (UINT id : {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE, ID_FILE_PRINT,
                    ID_APP_ABOUT})
        EXPECT_GT(drawn(id), 20) << id;
    EXPECT_EQ(drawn(ID_WINDOW_NEW), 0) << "no picture, nothing drawn";
    // Takes the canvas out of the DC before both go out of scope. The canvas is declared later and
    // so is destroyed first, and GDI does not delete a bitmap that is still selected.
    memory.SelectObject(old);
}

TEST_F(DemoSheet, StandardSectionHeadingRowAndTitles)
{
    for (int col = 0; col < 10; ++col) {
        CVekCell cell;
        ASSERT_EQ(grid.GetCell(col, 1, &cell), 0) << col;
        EXPECT_EQ(cell.GetBackColor(), RGB(240, 240, 240)) << col;
        EXPECT_EQ(cell.GetTextColor(), RGB(0, 0, 128)) << col;
        EXPECT_EQ(cell.GetFont(), &grid.m_boldFont) << col;
        EXPECT_EQ(cell.GetAlignment(), 32) << col;
    }
    EXPECT_STREQ(grid.QuickGetText(-1, 1), "Standard");
    EXPECT_STREQ(grid.QuickGetText(1, 1), "Basic");
    EXPECT_STREQ(grid.QuickGetText(6, 1), "Multi-line");
    EXPECT_STREQ(grid.QuickGetText(8, 1), "Ellipsis");
    // Other rows keep the default look: the heading only covers its own row.
    CVekCell below;
    grid.GetCellIndirect(5, 3, &below);
    EXPECT_NE(below.GetBackColor(), RGB(240, 240, 240));

    struct Join {
        int col;
        long row;
        int endCol;
        long endRow;
    } joins[] = {{1, 1, 4, 1}, {1, 7, 2, 7}};
    for (const Join& j : joins) {
        // Asks from the second column of the join, and the call must move col back to the origin:
        // for the first entry it goes in as 2 and comes out as 1.
        int col = j.col + 1;
        long row = j.row;
        int endCol = 0;
        long endRow = 0;
        ASSERT_EQ(grid.GetJoinRange(&col, &row, &endCol, &endRow), 0) << j.col << "," << j.row;
        EXPECT_EQ(col, j.col);
        EXPECT_EQ(endCol, j.endCol);
        EXPECT_EQ(endRow, j.endRow);
    }
}

TEST_F(DemoSheet, StandardSectionCellsHoldTheirProperties)
{
    // Cell (5,6) has no entry in the table and supplies the default look, so the test does not
    // repeat the default colours and alignment as numbers.
    CVekCell plain;
    grid.GetCellIndirect(5, 6, &plain);
    for (const StandardCell& c : kStandardCells) {
        SCOPED_TRACE(testing::Message() << "(" << c.col << "," << c.row << ")");
        CVekCell cell;
        ASSERT_EQ(grid.GetCell(c.col, c.row, &cell), 0);
        EXPECT_STREQ(cell.GetText(), c.text);
        // Two reads of the same cell: "cell" shows which properties are stored in it, "drawn" the
        // look that results, with defaults filled in.
        CVekCell drawn;
        grid.GetCellIndirect(c.col, c.row, &drawn);
        EXPECT_EQ(drawn.GetTextColor(), c.textColor == kDefault ? plain.GetTextColor() : c.textColor);
        EXPECT_EQ(drawn.GetBackColor(), c.backColor == kDefault ? plain.GetBackColor() : c.backColor);
        EXPECT_EQ(drawn.GetAlignment(), c.alignment < 0 ? plain.GetAlignment() : c.alignment);
        EXPECT_EQ(cell.IsPropertySet(CELLPROP_CELLTYPEEX), c.exStyle != 0);
        if (c.exStyle) {
            EXPECT_EQ(cell.GetCellTypeEx(), c.exStyle);
        }
        CFont* font = c.font == LargeFont ? &grid.m_largeFont : c.font == TimesFont ? &grid.m_timesFont : nullptr;
        // Checked in both directions, so a font set on a cell that should have none fails as well.
        EXPECT_EQ(cell.IsPropertySet(CELLPROP_FONT), font != nullptr);
        if (font) {
            EXPECT_EQ(cell.GetFont(), font);
        }
        EXPECT_EQ(cell.IsPropertySet(CELLPROP_BITMAP), c.bitmap);
        if (c.bitmap) {
            EXPECT_EQ(cell.GetBitmap(), &grid.m_cellBitmap);
        }
    }
}

TEST_F(DemoSheet, CellsArePaintedInTheirColours)
{
    EXPECT_EQ(CellPixel(2, 5, -4, -4), RGB(0, 0, 255)) << "blue background";
    EXPECT_EQ(CellPixel(9, 1, -4, 2), RGB(240, 240, 240)) << "heading row";
    EXPECT_EQ(CellPixel(9, 6, -4, -4), RGB(255, 255, 255)) << "plain cell";
    // Red text somewhere in (2,3), and the bitmap's sky at the left of (1,7).
    RECT r;
    grid.GetCellRect(2, 3, &r);
    int red = 0;
    for (int y = r.top; y < r.bottom; ++y) {
        for (int x = r.left; x < r.right; ++x) {
            const COLORREF p = PixelIn(grid.m_grid, x, y);
            // The limits leave room for smoothed glyph edges: pure red (255,0,0) counts, while a
            // half blend with white, (255,128,128), does not because 128 is not below 120.
            red += GetRValue(p) > 200 && GetGValue(p) < 120 && GetBValue(p) < 120;
        }
    }
    EXPECT_GT(red, 5);
    int sky = 0;
    grid.GetCellRect(1, 7, &r);
    for (int y = r.top; y < r.bottom; ++y) {
        // Twenty pixels cover the 17 pixel wide bitmap with a little room for its offset from the
        // cell's edge.
        for (int x = r.left; x < r.left + 20; ++x)
            sky += PixelIn(grid.m_grid, x, y) == RGB(0, 255, 255);
    }
    EXPECT_GT(sky, 40);
}

// A snapshot of everything stored in the Standard rows, text and looks.
std::vector<std::string> Snapshot(CCellTypeDemoGrid& grid)
{
    std::vector<std::string> cells;
    // Each of the nine rows gives eleven cells, from side heading column -1 to column 9, and one
    // height: 9 * 12 = 108 strings for the ten-column sheet. Positions are not written into the
    // strings, so the fixed order is what lines two snapshots up.
    for (long row = 0; row < 9; ++row) {
        for (int col = -1; col < grid.GetNumberCols(); ++col) {
            CVekCell cell;
            grid.GetCell(col, row, &cell);
            const char* text = cell.GetText();
            // A null text becomes "-", which keeps it apart from an empty one. The property flags
            // are included so that a value set explicitly differs from the same value left as a
            // default.
            cells.push_back(std::string(text ? text : "-") + "|" + std::to_string(cell.GetPropertyFlags()) + "|" +
                            std::to_string(cell.GetTextColor()) + "|" + std::to_string(cell.GetBackColor()) + "|" +
                            std::to_string(cell.GetAlignment()) + "|" + std::to_string(cell.GetCellTypeEx()));
        }
        cells.push_back("h" + std::to_string(grid.GetRowHeight(row)));
    }
    return cells;
}

TEST_F(DemoSheet, RunningTheSetUpAgainChangesNothing)
{
    // SetUp has already filled the sheet, so the call below is a repeat run over existing
    // contents.
    const std::vector<std::string> before = Snapshot(grid);
    grid.OnSetupDone();
    EXPECT_EQ(Snapshot(grid), before);
}

TEST_F(DemoSheet, ResetReturnsEverySheetToDefaultSizesAndKeepsTheCells)
{
    ASSERT_EQ(grid.SetNumberSheets(2), 0);
    // The size setters act on the current sheet. Sheet 1 gets its own sizes and is then left, so
    // Reset has to reach a sheet that is not current.
    grid.SetSheetNumber(1);
    grid.SetNumberCols(3);
    grid.SetNumberRows(4);
    grid.SetColWidth(2, 140);
    grid.SetRowHeight(3, 44);
    grid.SetSheetNumber(0);
    grid.SetColWidth(5, 200);
    // Leaves an editor open on purpose, and the check after it makes sure the later "closed"
    // expectation is not met trivially.
    ASSERT_EQ(grid.StartEdit(1, 3, 0), 0);
    ASSERT_TRUE(grid.m_editInProgress);

    EXPECT_EQ(grid.Reset(), 0);
    EXPECT_FALSE(grid.m_editInProgress) << "the open editor was closed first";
    EXPECT_EQ(grid.GetSheetNumber(), 0) << "back on the sheet that was current";
    // Column 0 was 30 wide from the set-up and column 5 was widened to 200 above; both must return
    // to 75.
    for (int col : {0, 5, 9})
        EXPECT_EQ(grid.GetColWidth(col), 75) << col;
    // Rows 2 and 3 were 10 and 30 high from the set-up, and 110 is the last of the 111 rows, so a
    // loop that stops one short can show up here.
    for (long row : {2L, 3L, 110L})
        EXPECT_EQ(grid.GetRowHeight(row), 20) << row;
    EXPECT_STREQ(grid.QuickGetText(1, 3), "Text");
    CVekCell cell;
    grid.GetCell(2, 5, &cell);
    EXPECT_EQ(cell.GetBackColor(), RGB(0, 0, 255));
    // The getters also read the current sheet, so the switch must come before the sizes of sheet 1
    // are checked.
    grid.SetSheetNumber(1);
    EXPECT_EQ(grid.GetColWidth(2), 75);
    EXPECT_EQ(grid.GetRowHeight(3), 20);
}

} // namespace
