// The "Note" section of the demonstration: its cells as stored, its pictures (and
// one with a note open), and a note opened and closed by the pointer.
#include <gtest/gtest.h>

#include <string>

#include "DemoGridFixture.h"
#include "platform/base/SysColors.h"

namespace {

using DemoNoteSection = DemoGridTest;

constexpr long kHeading = 88;
const char kStylesNote[] =
    "The note cell type can use all of the display styles supported by the Standard cell type.";

struct NoteCell {
    int col;
    long row;
    const char* text;
    const char* note;
    long exStyle;  // 0: not set
    short alignment;  // -1: not set
};

const NoteCell kNoteCells[] = {
    {1, 90, "A Note", "Create a detailed note\r\nfor a cell that requires\r\nmore detailed information.", 0, -1},
    {1, 91, "More Info",
     "The size of the note window is adjusted to fit the text within it.\r\n\r\n"
     "Therefore all of the details required can be fit inside of this note!!",
     0, 4},
    {3, 90, "Aother Note With Details", kStylesNote, 4, -1},
    {3, 91, "Aother\nNote", kStylesNote, 2, -1},
    {4, 90, "ABC 123", kStylesNote, 4, 32},
};

TEST_F(DemoNoteSection, CellsAreStoredAsTheSectionGivesThem)
{
    for (const NoteCell& want : kNoteCells) {
        SCOPED_TRACE("cell (" + std::to_string(want.col) + "," + std::to_string(want.row) + ")");
        CVekCell cell;
        ASSERT_EQ(grid.GetCell(want.col, want.row, &cell), 0);
        EXPECT_EQ(cell.GetCellType(), grid.m_noteIndex);
        EXPECT_STREQ(cell.GetText(), want.text);
        EXPECT_STREQ(cell.GetLabelText(), want.note);
        EXPECT_EQ(cell.IsPropertySet(CELLPROP_CELLTYPEEX) ? cell.GetCellTypeEx() : 0, want.exStyle);
        EXPECT_EQ(cell.IsPropertySet(CELLPROP_ALIGNMENT) ? cell.GetAlignment() : -1, want.alignment);
    }
    CVekCell cell;
    grid.GetCell(3, 90, &cell);
    EXPECT_EQ(cell.GetTextColor(), RGB(255, 0, 0));
    grid.GetCell(3, 91, &cell);
    EXPECT_EQ(cell.GetFont(), &grid.m_largeFont);
    int col = 3;
    long row = 91, endRow = 0;
    int endCol = 0;
    ASSERT_EQ(grid.GetJoinRange(&col, &row, &endCol, &endRow), 0);
    EXPECT_EQ(endCol, 3);
    EXPECT_EQ(endRow, 92);
    grid.GetCell(4, 90, &cell);
    EXPECT_EQ(cell.GetTextColor(), RGB(255, 255, 255));
    EXPECT_EQ(cell.GetBorder(), BORDER_RAISED);
    EXPECT_EQ(cell.GetBackColor(), GetSysColor(COLOR_BTNFACE));
    EXPECT_STREQ(grid.m_noteType.GetName(), "Note");
}

// Resting the pointer on "More Info" opens its note beside the cell, on top of the
// sheet; moving on to the empty neighbour closes it at the next tick of the
// 200-ms hide timer, and the sheet shows again where the note was.
TEST_F(DemoNoteSection, HoverOpensTheNoteAndLeavingClosesIt)
{
    MakeCurrent(6, 93);
    ShowRow(kHeading);
    const CRect cell = CellRect(1, 91);
    EXPECT_EQ(CellPixel(1, 90, -3, 1), RGB(255, 0, 0)) << "the corner mark";
    MoveMouseClient(grid.m_grid, CellPoint(1, 91, 30, 8));
    RunUntilIdle();
    CVekNoteTypeEWnd& note = grid.m_noteType.m_noteWnd;
    ASSERT_TRUE(note.IsWindowVisible());
    CRect placed;
    note.GetWindowRect(&placed);
    grid.m_grid->ScreenToClient(&placed);
    EXPECT_EQ(placed.left, cell.right + 5);
    EXPECT_EQ(placed.top, cell.top - 15);
    EXPECT_LE(placed.Width(), 150);
    EXPECT_GT(placed.Height(), 3 * 14) << "the paragraph wraps over several lines";
    const CPoint inNote = ScreenPoint(grid.m_grid, CPoint(placed.right - 4, placed.bottom - 3));
    EXPECT_EQ(ScreenPixel(inNote.x, inNote.y), CVekNoteTypeEWnd::kBackColor);
    EXPECT_EQ(CWnd::GetFocus(), grid.m_grid) << "the grid keeps the keyboard";

    MoveMouseClient(grid.m_grid, CellPoint(2, 91, 30, 8));
    RunUntilIdle();
    EXPECT_TRUE(note.IsWindowVisible());
    Advance(200);
    EXPECT_FALSE(note.IsWindowVisible());
    EXPECT_NE(ScreenPixel(inNote.x, inNote.y), CVekNoteTypeEWnd::kBackColor);
}

// The section in the three looks, and with the first note open (the marquees
// below have run for three seconds).
TEST_F(DemoNoteSection, Pictures)
{
    ShowRow(kHeading);
    Advance(3000);
    const std::vector<std::string> paths = SaveSectionPictures("note", kHeading);
    for (const std::string& path : paths)
        EXPECT_FALSE(path.empty());
    ShowRow(kHeading);
    MoveMouseClient(grid.m_grid, CellPoint(1, 90, 30, 8));
    RunUntilIdle();
    ASSERT_TRUE(grid.m_noteType.m_noteWnd.IsWindowVisible());
    EXPECT_FALSE(SaveScreenshot("section_note_open").empty());
}

}  // namespace
