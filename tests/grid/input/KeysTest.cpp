// Keys in the cell area on the headless host: accelerated steps, arrows across
// joins, the page and end keys, and what the cell type and the control see.
#include <gtest/gtest.h>

#include "platform/base/VirtualKeys.h"
#include "support/InputSheet.h"

namespace {

class KeysTest : public InputTest {};

TEST_F(KeysTest, DivisorThreeGrowsTheStepWithTheCubeOfTheRepeatCount)
{
    Create(400, 800, 5, 200);  // 39 rows visible
    ctrl.m_GI->m_ballisticMode = 3;
    // Repeat count 1..7 gives q = 0,0,1,1,1,2,2 and steps 1,1,2,2,2,9,9.
    const long expected[] = {1, 2, 4, 6, 8, 17, 26};
    for (long row : expected) {
        KeyDown(VK_DOWN);
        RunUntilIdle();
        EXPECT_EQ(Row(), row);
    }
    // Releasing the key starts over with single steps.
    KeyUp(VK_DOWN);
    PressKeyTimes(VK_DOWN, 1);
    EXPECT_EQ(Row(), 27);
    EXPECT_EQ(ctrl.m_grid->m_keyRepeatCount, 1);
}

TEST_F(KeysTest, AcceleratedStepIsCappedAtAPage)
{
    Create(400, 220, 5, 1000000);  // 10 rows visible
    ctrl.m_GI->m_ballisticMode = 1;
    long before = Row();
    for (int i = 0; i < 60; ++i) {  // q³ passes a 32-bit int after q = 1291
        KeyDown(VK_DOWN);
        RunUntilIdle();
        ASSERT_GT(Row(), before);
        ASSERT_LE(Row() - before, 11);
        before = Row();
    }
    ctrl.m_grid->m_keyRepeatCount = 5000;  // a key held for minutes
    KeyDown(VK_DOWN);
    RunUntilIdle();
    EXPECT_GT(Row(), before);
    EXPECT_LE(Row() - before, 11);
}

TEST_F(KeysTest, ArrowsStepAcrossJoinsAndOntoTheirOrigin)
{
    Create(600, 300, 8, 10);
    ASSERT_EQ(ctrl.JoinCells(2, 1, 4, 2), 0);  // columns 2-4, rows 1-2
    struct Case {
        int fromCol;
        long fromRow;
        UINT key;
        int col;
        long row;
    };
    const Case cases[] = {
        {2, 1, VK_RIGHT, 5, 1},  // leaves the join past its right edge
        {5, 1, VK_LEFT, 2, 1},   // lands on the origin, not on column 4
        {5, 2, VK_LEFT, 2, 1},   // from beside the join's second row
        {2, 1, VK_DOWN, 2, 3},   // leaves past the bottom edge
        {3, 0, VK_DOWN, 2, 1},   // into the join from above
        {3, 3, VK_UP, 2, 1},     // into the join from below
        {1, 1, VK_RIGHT, 2, 1},  // into the join from the left
        {0, 0, VK_LEFT, 0, 0},   // nothing left of the first column
    };
    for (const Case& c : cases) {
        ctrl.GotoCell(c.fromCol, c.fromRow);
        RunUntilIdle();
        PressKey(c.key);
        RunUntilIdle();
        EXPECT_EQ(Col(), c.col) << "from " << c.fromCol << "," << c.fromRow << " key " << c.key;
        EXPECT_EQ(Row(), c.row) << "from " << c.fromCol << "," << c.fromRow << " key " << c.key;
    }
}

TEST_F(KeysTest, PageHomeAndEndKeys)
{
    Create(400, 220, 20, 100);
    // The page keys move as the control's page moves do.
    ctrl.GotoCell(3, 5);
    ctrl.MoveCurrentRow(3);
    const long pageDown = Row();
    ctrl.MoveCurrentRow(2);
    const long pageUp = Row();
    ASSERT_GT(pageDown, 5);
    struct Case {
        UINT key;
        bool ctrlHeld;
        int col;
        long row;
    };
    const Case cases[] = {
        {VK_NEXT, false, 3, pageDown}, {VK_PRIOR, false, 3, pageUp}, {VK_END, false, 19, pageUp},
        {VK_HOME, false, 0, pageUp},   {VK_END, true, 0, 99},        {VK_HOME, true, 0, 0},
    };
    ctrl.GotoCell(3, 5);
    RunUntilIdle();
    for (const Case& c : cases) {
        if (c.ctrlHeld)
            KeyDown(VK_CONTROL);
        PressKey(c.key);
        if (c.ctrlHeld)
            KeyUp(VK_CONTROL);
        RunUntilIdle();
        EXPECT_EQ(Col(), c.col) << "key " << c.key;
        EXPECT_EQ(Row(), c.row) << "key " << c.key;
    }
}

TEST_F(KeysTest, CellTypeSeesTheKeyFirstAndMayChangeIt)
{
    Create(400, 300, 5, 10);
    type.replaceKey = VK_RIGHT;
    const int index = ctrl.AddCellType(&type);
    ctrl.QuickSetCellType(0, 0, index);
    PressKey(VK_DOWN);
    RunUntilIdle();
    EXPECT_EQ(Col(), 1);
    EXPECT_EQ(Row(), 0);
    ASSERT_FALSE(ctrl.calls.empty());
    EXPECT_EQ(ctrl.calls.front(), "KeyDown " + std::to_string(VK_RIGHT) + " 1");
}

TEST_F(KeysTest, CharactersReachTheControlAndMoveNothing)
{
    Create(400, 300, 5, 10);
    Type("a");
    RunUntilIdle();
    const std::vector<std::string> chars = [&] {
        std::vector<std::string> v;
        for (const std::string& s : ctrl.calls)
            if (s.rfind("CharDown", 0) == 0)
                v.push_back(s);
        return v;
    }();
    EXPECT_EQ(chars, std::vector<std::string>{"CharDown 97 0"});
    EXPECT_EQ(Col(), 0);
    EXPECT_EQ(Row(), 0);
}

}  // namespace
