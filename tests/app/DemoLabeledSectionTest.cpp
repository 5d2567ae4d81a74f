// The "Labeled" section: its cells as the set-up writes them, typing into the
// editable cell (the editor covers the part below the caption, the caption stays
// in view, the typed text is stored), and its pictures in the three looks.
#include <gtest/gtest.h>

#include "DemoGridFixture.h"
#include "platform/base/VirtualKeys.h"

namespace {

class LabeledSection : public DemoGridTest {};

TEST_F(LabeledSection, CellsHoldTheirTextsCaptionsAndProperties)
{
    EXPECT_STREQ(grid.QuickGetText(-1, 94), "Labeled");
    EXPECT_STREQ(grid.QuickGetText(1, 94), "Basic");
    EXPECT_STREQ(grid.QuickGetText(4, 94), "More Styles");
    EXPECT_EQ(grid.GetRowHeight(96), 30);
    EXPECT_EQ(grid.GetRowHeight(97), 30);
    // Each entry is compared with what GetCell returns, so an alignment of 0 stands for a cell
    // that sets none, not for the alignment it is drawn with.
    const struct {
        int col;
        long row;
        const char* text;
        const char* label;
        long exStyle;
        short alignment;
    } cells[] = {
        {1, 96, "Smith", "Last", 0, 0},  // alignment 0: not set
        {1, 97, "John", "First", 0, 0},
        {4, 96, "jane.doe@example.com", "Email", EXSTYLE_ELLIPSIS, 0},
        {4, 97, "$128.95", "Amount", 0, ALIGN_RIGHT | ALIGN_VCENTER},
        {5, 96, "abcdefg", "Editable", EXSTYLE_ELLIPSIS, 0},
    };
    for (const auto& c : cells) {
        SCOPED_TRACE(c.text);
        CVekCell cell;
        ASSERT_EQ(grid.GetCell(c.col, c.row, &cell), 0);
        EXPECT_EQ(cell.GetCellType(), grid.m_labeledIndex);
        EXPECT_STREQ(cell.GetText(), c.text);
        EXPECT_STREQ(cell.GetLabelText(), c.label);
        EXPECT_EQ(cell.GetFont(), &grid.m_largeBoldFont);
        EXPECT_EQ(cell.GetCellTypeEx(), c.exStyle);
        EXPECT_EQ(cell.GetAlignment(), c.alignment);
        // Column 5 holds the only editable cell in the table, so the column number alone gives the
        // expected answer.
        EXPECT_EQ(CCellTypeDemoGrid::IsEditableCell(&cell), c.col == 5);
    }
    CVekCell john, email;
    grid.GetCell(1, 97, &john);
    EXPECT_EQ(john.GetTextColor(), RGB(0, 0, 120));
    grid.GetCell(4, 96, &email);
    EXPECT_EQ(email.GetBackColor(), RGB(240, 240, 180));
    EXPECT_STREQ(grid.m_labeledType.GetName(), "Labeled");
}

TEST_F(LabeledSection, TypingOpensTheEditorBelowTheCaptionAndStoresTheText)
{
    // Row 96 has to be in view before its rectangle is taken, and the rectangle is taken before
    // typing so that the editor can be measured against it.
    ShowRow(94);
    MakeCurrent(5, 96);
    const CRect cell = CellRect(5, 96);
    // The key that opens the editor is also its first letter and replaces "abcdefg"; with "ones"
    // typed later the stored text becomes "Jones".
    Type("J");
    RunUntilIdle();
    ASSERT_TRUE(grid.m_editInProgress) << "the editable cell opens its editor on a key";
    CWnd* editor = grid.m_editCtrlActive;
    ASSERT_NE(editor, nullptr);
    CRect placed;
    editor->GetWindowRect(&placed);
    // GetWindowRect answers in screen coordinates, while CellRect uses the cell area's client
    // coordinates, so the two can be compared only after this.
    grid.m_grid->ScreenToClient(&placed);
    // The row is 30 pixels high: 12 for the caption and 1 left free at the bottom give the editor
    // 17.
    EXPECT_EQ(placed.top, cell.top + 12) << "the caption strip stays uncovered";
    EXPECT_EQ(placed.left, cell.left);
    EXPECT_EQ(placed.bottom, cell.bottom - 1);
    // The caption is still there above the editor.
    int captionInk = 0;
    for (int y = cell.top; y < cell.top + 12; ++y)
        for (int x = cell.left; x < cell.left + 40; ++x)
            captionInk += PixelIn(grid.m_grid, x, y) != RGB(255, 255, 255);
    // The loop looks at 40 by 12 pixels, 480 in all, and counts those that are not white; a blank
    // or covered strip would leave the count near zero.
    EXPECT_GT(captionInk, 10);

    Type("ones");
    RunUntilIdle();
    PressKey(VK_RETURN);
    RunUntilIdle();
    EXPECT_FALSE(grid.m_editInProgress);
    EXPECT_STREQ(grid.QuickGetText(5, 96), "Jones");
    CVekCell stored;
    grid.GetCell(5, 96, &stored);
    EXPECT_STREQ(stored.GetLabelText(), "Editable") << "the caption is not edited";

    // A labeled cell that is not marked editable opens nothing.
    MakeCurrent(1, 96);
    Type("x");
    RunUntilIdle();
    EXPECT_FALSE(grid.m_editInProgress);
    EXPECT_STREQ(grid.QuickGetText(1, 96), "Smith");
}

TEST_F(LabeledSection, PicturesInTheThreeLooks)
{
    // One path comes back for each look, and an empty one counts as a picture that was not saved.
    const auto paths = SaveSectionPictures("labeled", 94);
    ASSERT_EQ(paths.size(), 3u);
    for (const auto& p : paths)
        EXPECT_FALSE(p.empty());
}

} // namespace
