// The selection set as the control drives it: clicks with Shift and Ctrl, drags,
// toggling, whole-row mode, enumeration and the repaint hints it leaves for the cell
// area.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/VirtualKeys.h"
#include "support/ControlSheet.h"
#include "support/HeadlessFixture.h"

namespace {

// Separate bits for the flags argument of the click handlers. Key moves take no such argument and
// are tested with simulated keys further down.
constexpr UINT kShift = 4, kCtrl = 8;

class VekMultiSelectTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        GiveSheetShape(ctrl, 5, 10);
        // Borrowed from the control, so it is valid only as long as ctrl lives.
        sel = ctrl.m_GI->m_multiSelect;
        // Drops whatever shaping the sheet recorded, so that calls[0] is the first notification
        // caused by the test itself.
        ctrl.calls.clear();
    }
    struct Box {
        int left;
        long top;
        int right;
        long bottom;
        bool operator==(const Box& o) const
        {
            return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
        }
    };
    Box Current()
    {
        // No test selects a cell at -9, so a value the call failed to fill in stands out in the
        // comparison.
        Box b{-9, -9, -9, -9};
        EXPECT_EQ(sel->GetCurrentBlock(&b.left, &b.top, &b.right, &b.bottom), 0);
        return b;
    }
    std::vector<std::string> Enumerate()
    {
        std::vector<std::string> cells;
        int col;
        long row;
        // Both enumeration calls return 0 while they deliver a cell; any other result ends the
        // walk, and col and row are not used after it.
        for (int r = sel->EnumFirstSelected(&col, &row); r == 0; r = sel->EnumNextSelected(&col, &row))
            cells.push_back(std::to_string(col) + "," + std::to_string(row));
        return cells;
    }
    // Tests clear these hints just before the step they examine, so that an invalid cell cannot be
    // a remainder of an earlier click.
    CVekDrawHint& Hints() { return ctrl.m_grid->m_drawHint; }

    RecordingCtrl ctrl;
    CVekMultiSelect* sel = nullptr;
};

TEST_F(VekMultiSelectTest, ShiftClickExtendsTheBlockFromTheAnchor)
{
    sel->OnLClick(2, 3, 0);
    sel->OnLClick(0, 1, kShift);
    EXPECT_EQ(sel->GetNumberBlocks(), 1);
    EXPECT_EQ(Current(), (Box{0, 1, 2, 3}));
    ASSERT_EQ(ctrl.calls.size(), 2u);
    EXPECT_EQ(ctrl.calls[0], "SelectionChanged 2 3 2 3 1");
    // The notification gives the columns from anchor to end, 2 then 0, but the rows in ascending
    // order, 1 then 3. GetCurrentBlock sorts both, so the anchor has to be asked for separately
    // through GetOrigCell.
    EXPECT_EQ(ctrl.calls[1], "SelectionChanged 2 1 0 3 1");
    int col;
    long row;
    ASSERT_EQ(sel->GetOrigCell(&col, &row), 0);
    EXPECT_EQ(col, 2);
    EXPECT_EQ(row, 3);
    EXPECT_TRUE(sel->IsSelected(1, 2, nullptr));
    EXPECT_FALSE(sel->IsSelected(3, 2, nullptr));
}

TEST_F(VekMultiSelectTest, CtrlClickAddsABlockAndAPlainClickStartsOver)
{
    sel->OnLClick(0, 0, 0);
    sel->OnLClick(1, 1, kShift);
    sel->OnLClick(4, 8, kCtrl);
    EXPECT_EQ(sel->GetNumberBlocks(), 2);
    EXPECT_EQ(Current(), (Box{4, 8, 4, 8}));
    int block = -1;
    // Blocks are numbered from 0 in the order they were added, so the Ctrl click made block 1.
    EXPECT_TRUE(sel->IsSelected(4, 8, &block));
    EXPECT_EQ(block, 1);
    EXPECT_TRUE(sel->IsSelected(1, 0, &block));
    EXPECT_EQ(block, 0);
    Box total{};
    // The total range is the rectangle around both blocks, so it also spans cells that are not
    // selected, such as 4,0.
    ASSERT_EQ(sel->GetTotalRange(&total.left, &total.top, &total.right, &total.bottom), 0);
    EXPECT_EQ(total, (Box{0, 0, 4, 8}));

    Hints().ClearHints();
    sel->OnLClick(2, 5, 0);
    EXPECT_EQ(sel->GetNumberBlocks(), 1);
    EXPECT_FALSE(sel->IsSelected(4, 8, nullptr));
    EXPECT_TRUE(Hints().IsInvalid(4, 8)) << "the old selection is repainted";
    EXPECT_TRUE(Hints().IsInvalid(0, 0));
}

TEST_F(VekMultiSelectTest, ExtendingRepaintsOnlyTheChangedStrips)
{
    sel->OnLClick(1, 1, 0);
    Hints().ClearHints();
    sel->OnMouseMove(3, 4, 0);
    EXPECT_EQ(Current(), (Box{1, 1, 3, 4}));
    EXPECT_TRUE(Hints().IsInvalid(2, 3));
    EXPECT_TRUE(Hints().IsInvalid(3, 1));
    EXPECT_FALSE(Hints().IsInvalid(0, 2));
    EXPECT_FALSE(Hints().IsInvalid(4, 4));
    EXPECT_FALSE(Hints().IsInvalid(1, 5));

    Hints().ClearHints();
    // The block shrinks from rows 1-4 to rows 1-2, so rows 3 and 4 lose their selection and must
    // be repainted in each of its columns.
    sel->OnMouseMove(3, 2, 0);  // only the end row moves back
    EXPECT_TRUE(Hints().IsInvalid(1, 3));
    EXPECT_TRUE(Hints().IsInvalid(3, 4));
    EXPECT_FALSE(Hints().IsInvalid(1, 1)) << "rows above the old and new end stay";
}

TEST_F(VekMultiSelectTest, DraggingBackToTheAnchorShrinksTheBlock)
{
    sel->OnLClick(2, 3, kCtrl);
    ctrl.calls.clear();
    sel->OnMouseMove(2, 3, 0);
    EXPECT_TRUE(ctrl.calls.empty()) << "the move that repeats the click is ignored";
    sel->OnMouseMove(4, 5, 0);
    EXPECT_EQ(Current(), (Box{2, 3, 4, 5}));
    // The same position as the ignored move, but the block now reaches 4,5. A check against the
    // clicked cell alone would skip this move and leave the block too large.
    sel->OnMouseMove(2, 3, 0);
    EXPECT_EQ(Current(), (Box{2, 3, 2, 3}));
}

TEST_F(VekMultiSelectTest, RightClickKeepsASelectionItHits)
{
    sel->OnLClick(0, 0, 0);
    sel->OnLClick(2, 2, kShift);
    // A nonzero result means the click hit the selection and left it alone; 0 means it started a
    // new one-cell selection.
    EXPECT_NE(sel->OnRClick(1, 1, 0), 0);
    EXPECT_EQ(Current(), (Box{0, 0, 2, 2}));
    EXPECT_EQ(sel->OnRClick(4, 4, 0), 0);
    EXPECT_EQ(sel->GetNumberBlocks(), 1);
    EXPECT_EQ(Current(), (Box{4, 4, 4, 4}));
}

TEST_F(VekMultiSelectTest, ToggleCellFlipsAOneCellBlock)
{
    sel->ToggleCell(3, 3);
    EXPECT_EQ(sel->GetNumberBlocks(), 1);
    EXPECT_TRUE(sel->IsSelected(3, 3, nullptr));
    // The second toggle changes the state of the existing block instead of removing it, so the
    // count stays 1 although nothing is selected. GetNumberBlocks therefore cannot tell whether
    // any cell is selected.
    sel->ToggleCell(3, 3);
    EXPECT_EQ(sel->GetNumberBlocks(), 1);
    EXPECT_FALSE(sel->IsSelected(3, 3, nullptr));

    // Inside a larger block the toggle adds an unselected cell on top of it; which
    // block decides depends on the mode.
    sel->OnLClick(0, 0, kCtrl);
    sel->OnLClick(2, 2, kShift);
    // Cell 1,1 now lies in two blocks, the selected 0,0-2,2 and a later unselected one of its own.
    sel->ToggleCell(1, 1);
    EXPECT_FALSE(sel->IsSelected(1, 1, nullptr)) << "the last matching block decides";
    EXPECT_TRUE(sel->IsSelected(2, 1, nullptr));
    sel->SelectMode(MS_FIRSTDECIDES);
    EXPECT_EQ(sel->GetNumberBlocks(), 0) << "changing the mode clears";
    sel->OnLClick(0, 0, 0);
    sel->OnLClick(2, 2, kShift);
    // The same steps as before, but in this mode the earlier, larger block 0 wins, so the toggle
    // has no visible effect on the cell.
    sel->ToggleCell(1, 1);
    int block = -1;
    EXPECT_TRUE(sel->IsSelected(1, 1, &block));
    EXPECT_EQ(block, 0);
}

TEST_F(VekMultiSelectTest, WholeRowModeSpansEveryColumn)
{
    sel->SelectMode(MS_WHOLEROWS);
    // The clicked columns, 2 here and 1 below, have no influence on the block; the rows 3 and 5
    // alone shape it.
    sel->OnLClick(2, 3, 0);
    sel->OnLClick(1, 5, kShift);
    EXPECT_EQ(Current(), (Box{0, 3, 5, 5})) << "right is the column count";
    // The columns arrive as 5 then 0, so a handler must not expect the first one to be the
    // smaller.
    EXPECT_EQ(ctrl.calls.back(), "SelectionChanged 5 3 0 5 1");
    EXPECT_TRUE(sel->IsRowSelected(4));
    EXPECT_FALSE(sel->IsRowSelected(6));
    EXPECT_TRUE(sel->IsColSelected(4));
    EXPECT_EQ(Enumerate(), (std::vector<std::string>{"0,3", "0,4", "0,5"})) << "one cell per row";
}

TEST_F(VekMultiSelectTest, EnumerationWalksSelectedCellsRowByRow)
{
    ctrl.m_GI->m_currentCol = 1;
    ctrl.m_GI->m_currentRow = 7;
    EXPECT_EQ(Enumerate(), (std::vector<std::string>{"1,7"})) << "no blocks: the current cell";

    sel->OnLClick(1, 1, 0);
    sel->OnLClick(2, 2, kShift);
    sel->OnLClick(0, 3, kCtrl);
    // Unselects 2,1 inside the first block. Row 1 then yields 1,1 alone, row 2 still yields both
    // 1,2 and 2,2, and row 3 yields 0,3.
    sel->ToggleCell(2, 1);
    EXPECT_EQ(Enumerate(), (std::vector<std::string>{"1,1", "1,2", "2,2", "0,3"}));
    EXPECT_TRUE(sel->IsColSelected(1));
    // Cell 2,2 is still selected, yet the column counts as unselected: a block covering one of its
    // cells is enough to decide for the column.
    EXPECT_FALSE(sel->IsColSelected(2)) << "the unselected block over column 2 came last";
    EXPECT_FALSE(sel->IsColSelected(4));

    std::vector<std::string> blocks;
    int l, r;
    long t, b;
    // Blocks come in the order they were added, not by position: 2,1 is last although it lies
    // above 0,3.
    for (int res = sel->EnumFirstBlock(&l, &t, &r, &b); res == 0; res = sel->EnumNextBlock(&l, &t, &r, &b))
        blocks.push_back(std::to_string(l) + "," + std::to_string(t) + "-" + std::to_string(r) + "," +
                         std::to_string(b));
    EXPECT_EQ(blocks, (std::vector<std::string>{"1,1-2,2", "0,3-0,3", "2,1-2,1"})) << "unselected blocks too";
}

TEST_F(VekMultiSelectTest, WithoutBlocksTheQueriesFail)
{
    int c;
    long r;
    int c2;
    long r2;
    EXPECT_EQ(sel->GetOrigCell(&c, &r), 1);
    EXPECT_EQ(sel->GetCurrentBlock(&c, &r, &c2, &r2), 1);
    EXPECT_EQ(sel->GetTotalRange(&c, &r, &c2, &r2), 1);
    // EndBlock extends a current block, so it fails as well when there is none.
    EXPECT_EQ(sel->EndBlock(1, 1), 1);
    EXPECT_EQ(sel->EnumFirstBlock(&c, &r, &c2, &r2), 1);
    EXPECT_FALSE(sel->IsSelected(0, 0, nullptr));
    sel->OnLClick(1, 1, 0);
    // ClearAll must lead back to the state of a new set, in which the anchor query fails again.
    sel->ClearAll();
    EXPECT_EQ(sel->GetNumberBlocks(), 0);
    EXPECT_EQ(sel->GetOrigCell(&c, &r), 1);
}

// Key moves ask the keyboard: Shift extends, Ctrl adds, neither starts over.
class VekMultiSelectKeys : public HeadlessTest {
protected:
    void SetUp() override
    {
        GiveSheetShape(ctrl, 5, 10);
        sel = ctrl.m_GI->m_multiSelect;
    }
    void Hold(UINT vk)
    {
        // The events have to be processed before the next key move, because OnKeyMove looks up the
        // state of Shift and Ctrl itself.
        KeyDown(vk);
        RunUntilIdle();
    }
    void Lift(UINT vk)
    {
        KeyUp(vk);
        RunUntilIdle();
    }
    RecordingCtrl ctrl;
    CVekMultiSelect* sel = nullptr;
};

TEST_F(VekMultiSelectKeys, ShiftExtendsCtrlAddsPlainStartsOver)
{
    // Gives the simulated key presses a window with the focus.
    CreateFrame(CRect(0, 0, 100, 100))->SetFocus();
    // Without a modifier this starts a block at 1,1, the anchor that the Shift move then extends
    // to 3,4.
    sel->OnKeyMove(1, 1);
    Hold(VK_SHIFT);
    sel->OnKeyMove(3, 4);
    Lift(VK_SHIFT);
    int l, r;
    long t, b;
    ASSERT_EQ(sel->GetCurrentBlock(&l, &t, &r, &b), 0);
    EXPECT_EQ((std::vector<long>{l, t, r, b}), (std::vector<long>{1, 1, 3, 4}));
    EXPECT_EQ(sel->GetNumberBlocks(), 1);

    Hold(VK_CONTROL);
    sel->OnKeyMove(0, 8);
    Lift(VK_CONTROL);
    EXPECT_EQ(sel->GetNumberBlocks(), 2);
    EXPECT_TRUE(sel->IsSelected(2, 2, nullptr));

    // Both keys are up again, so this move replaces the two blocks with the single cell 4,9.
    sel->OnKeyMove(4, 9);
    EXPECT_EQ(sel->GetNumberBlocks(), 1);
    EXPECT_FALSE(sel->IsSelected(2, 2, nullptr));
    EXPECT_TRUE(sel->IsSelected(4, 9, nullptr));
}

}  // namespace
