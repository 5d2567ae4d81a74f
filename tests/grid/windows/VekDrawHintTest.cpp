// The draw hint: which cells the next paint pass must repaint.
#include <gtest/gtest.h>

#include "grid/windows/VekDrawHint.h"

namespace {

TEST(VekDrawHint, RangesAndTheirBoundingBox)
{
    CVekDrawHint hint;
    EXPECT_FALSE(hint.IsInvalid(0, 0)) << "nothing hinted";
    // The four numbers are first column, first row, last column, last row; the shorter form hints
    // a single cell.
    hint.AddHint(1, 1, 2, 2);
    hint.AddHint(5, 8);
    hint.AddHint(-1, -1, -1, 0);  // heading cells
    struct Case {
        int col;
        long row;
        bool invalid;
    } cases[] = {
        {1, 1, true}, {2, 2, true}, {5, 8, true}, {-1, 0, true},
        {3, 3, false},  // inside the bounding box, in no range
        {6, 8, false},  // outside the box
        {0, -1, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(hint.IsInvalid(c.col, c.row), c.invalid) << c.col << "," << c.row;
    // The box joins all three ranges: the heading range supplies both minimums and the cell 5,8
    // both maximums.
    EXPECT_EQ(hint.m_minCol, -1);
    EXPECT_EQ(hint.m_maxCol, 5);
    EXPECT_EQ(hint.m_minRow, -1);
    EXPECT_EQ(hint.m_maxRow, 8);

    hint.ClearHints();
    EXPECT_TRUE(hint.IsEmpty());
    EXPECT_FALSE(hint.IsInvalid(1, 1));
    hint.AddHint(7, 7);
    EXPECT_EQ(hint.m_minCol, 7) << "a new list starts a new box";
}

TEST(VekDrawHint, MergeWidensTheFirstRange)
{
    CVekDrawHint hint;
    hint.MergeHint(2, 2, 3, 3);
    EXPECT_TRUE(hint.IsInvalid(3, 3));
    // Columns 2-3 and rows 2-3 widen to columns 0-3 and rows 2-6, so 2,4 is covered though it lies
    // in neither range, and 4,4 stays outside.
    hint.MergeHint(0, 5, 1, 6);
    EXPECT_TRUE(hint.IsInvalid(2, 4)) << "the first range now covers both";
    EXPECT_TRUE(hint.IsInvalid(0, 2));
    EXPECT_FALSE(hint.IsInvalid(4, 4));
}

TEST(VekDrawHint, JoinsDrawnInThisPass)
{
    CVekDrawHint hint;
    hint.SetJoinDrawn(1, 2);
    EXPECT_TRUE(hint.IsJoinDrawn(1, 2));
    EXPECT_FALSE(hint.IsJoinDrawn(2, 1));
    // Clearing drops the recorded joins as well as the ranges, so the next pass starts with none.
    hint.ClearHints();
    EXPECT_FALSE(hint.IsJoinDrawn(1, 2));
}

}  // namespace
