// Typing into cells of a grid on the headless host: the keys that finish, cancel
// and continue an edit, the arrow rules, Ctrl+Enter in a multi-line cell and the
// character filter.
#include <gtest/gtest.h>

#include "platform/base/VirtualKeys.h"
#include "support/EditingGrid.h"

namespace {

struct FinishCase {
    const char* name;
    int col;
    long row;
    UINT modifier;  // 0: none
    UINT key;
    bool stored;      // the typed text reached the cell
    int nextCol;      // -1: no editor open afterwards
    long nextRow;
};

class EditKeys : public EditingTest {
protected:
    // The log without focus notifications (the cell area sends its own).
    std::vector<std::string> EditEvents()
    {
        std::vector<std::string> events;
        for (const std::string& e : ctrl.calls) {
            if (e.rfind("KillFocus", 0) != 0)
                events.push_back(e);
        }
        return events;
    }
};

TEST_F(EditKeys, FinishingKeysStoreAndContinueWhereUsersExpect)
{
    const FinishCase cases[] = {
        {"Tab", 1, 1, 0, VK_TAB, true, 2, 1},
        {"Shift+Tab", 1, 1, VK_SHIFT, VK_TAB, true, 0, 1},
        {"Enter", 1, 1, 0, VK_RETURN, true, 1, 2},
        {"Down", 1, 1, 0, VK_DOWN, true, 1, 2},
        {"Up", 1, 1, 0, VK_UP, true, 1, 0},
        {"Esc", 1, 1, 0, VK_ESCAPE, false, -1, -1},
        {"Tab in the last column", 3, 2, 0, VK_TAB, true, 0, 2},
        {"Shift+Tab in column 0", 0, 2, VK_SHIFT, VK_TAB, true, 3, 2},
        {"Up in row 0", 2, 0, 0, VK_UP, true, 2, 4},
        {"Down in the last row", 2, 4, 0, VK_DOWN, true, 2, 0},
    };
    for (const FinishCase& c : cases) {
        SCOPED_TRACE(c.name);
        ctrl.StopEditing();
        ctrl.QuickSetText(c.col, c.row, "old");
        ASSERT_EQ(ctrl.StartEdit(c.col, c.row, 0), 0);
        RunUntilIdle();
        ASSERT_TRUE(EditorOpen());
        EXPECT_EQ(EditorText(), "old");
        Type("new");
        RunUntilIdle();
        if (c.modifier)
            Chord(c.modifier, c.key);
        else
            Keys({c.key});
        EXPECT_EQ(Stored(c.col, c.row), c.stored ? "new" : "old");
        if (c.nextCol < 0) {
            EXPECT_FALSE(ctrl.m_editInProgress);
            EXPECT_FALSE(Editor().IsWindowVisible());
            EXPECT_EQ(CWnd::GetFocus(), ctrl.m_grid);
        } else {
            EXPECT_TRUE(EditorOpen());
            EXPECT_EQ(ctrl.m_editCol, c.nextCol);
            EXPECT_EQ(ctrl.m_editRow, c.nextRow);
            EXPECT_EQ(ctrl.GetCurrentCol(), c.nextCol);
            EXPECT_EQ(ctrl.GetCurrentRow(), c.nextRow);
        }
    }
}

TEST_F(EditKeys, NotificationsComeInOrderWithTheEditedCell)
{
    UseSource();
    ASSERT_EQ(ctrl.StartEdit(1, 1, 'q'), 0);
    RunUntilIdle();
    EXPECT_EQ(EditorText(), "q");  // the starting character replaced the selection
    Keys({VK_TAB});
    const std::vector<std::string> expected = {
        "ds EditStart 1 1",         "EditStart 1 1",         "ds EditVerify 1 1 113",
        "EditVerify 1 1 113",         "ds EditFinish 1 1 'q' 0", "EditFinish 1 1 'q' 0",
        "SetCell 1 1",              "ds EditContinue 1 1 2 1", "EditContinue 1 1 2 1",
        "ds EditStart 2 1",         "EditStart 2 1",
    };
    EXPECT_EQ(EditEvents(), expected);
    EXPECT_EQ(Stored(1, 1), "q");
}

TEST_F(EditKeys, RightLeavesWhenAllIsSelectedOrAtTheEnd)
{
    ctrl.QuickSetText(1, 1, "abc");
    ctrl.calls.clear();
    ASSERT_EQ(ctrl.StartEdit(1, 1, 0), 0);
    RunUntilIdle();
    Keys({VK_RIGHT});  // the whole text is selected right after the start
    EXPECT_EQ(ctrl.m_editCol, 2);
    EXPECT_EQ(EditEvents().back(), "EditStart 2 1");
    // The text was not changed, so nothing was stored.
    EXPECT_EQ(std::count(ctrl.calls.begin(), ctrl.calls.end(), "SetCell 1 1"), 0);

    ctrl.StopEditing();
    ASSERT_EQ(ctrl.StartEdit(1, 1, 0), 0);
    RunUntilIdle();
    Keys({VK_HOME, VK_RIGHT, VK_RIGHT});
    int start = 0, end = 0;
    Editor().GetSel(start, end);
    EXPECT_EQ(ctrl.m_editCol, 1);  // the caret moves inside the text
    EXPECT_EQ(start, 2);
    EXPECT_EQ(end, 2);
    Keys({VK_RIGHT});
    EXPECT_EQ(ctrl.m_editCol, 1);  // now at the end
    Keys({VK_RIGHT});
    EXPECT_EQ(ctrl.m_editCol, 2);
}

TEST_F(EditKeys, LeftLeavesOnlyFromPositionZeroWithoutSelection)
{
    ctrl.QuickSetText(1, 1, "abc");
    ASSERT_EQ(ctrl.StartEdit(1, 1, 0), 0);
    RunUntilIdle();
    Keys({VK_LEFT});  // everything selected: the caret just collapses
    EXPECT_EQ(ctrl.m_editCol, 1);
    Keys({VK_END, VK_LEFT});
    EXPECT_EQ(ctrl.m_editCol, 1);
    Keys({VK_HOME});
    EXPECT_EQ(ctrl.m_editCol, 1);
    Keys({VK_LEFT});
    EXPECT_EQ(ctrl.m_editCol, 0);
    EXPECT_TRUE(EditorOpen());
}

TEST_F(EditKeys, CtrlEnterBreaksTheLineOnlyInAMultiLineCell)
{
    ctrl.QuickSetCellTypeEx(1, 1, EXSTYLE_MULTILINE);
    ASSERT_EQ(ctrl.StartEdit(1, 1, 'a'), 0);
    RunUntilIdle();
    Chord(VK_CONTROL, VK_RETURN);
    EXPECT_EQ(ctrl.m_editRow, 1);
    Type("b");
    Keys({VK_TAB});
    EXPECT_EQ(Stored(1, 1), "a\r\nb");

    // Elsewhere Ctrl+Enter finishes like Enter.
    ctrl.StopEditing();
    ASSERT_EQ(ctrl.StartEdit(2, 1, 'c'), 0);
    RunUntilIdle();
    Chord(VK_CONTROL, VK_RETURN);
    EXPECT_EQ(Stored(2, 1), "c");
    EXPECT_EQ(ctrl.m_editCol, 2);
    EXPECT_EQ(ctrl.m_editRow, 2);
}

TEST_F(EditKeys, TheFilterDropsAndReplacesCharactersAndGuardsDelete)
{
    UseSource();
    source.rejected = {'x'};
    ctrl.rejected = {'y', 0x7F};
    ctrl.replaceFrom = 'a';
    ctrl.replaceTo = 'A';
    ctrl.QuickSetText(2, 3, "k");
    ASSERT_EQ(ctrl.StartEdit(2, 3, 0), 0);
    RunUntilIdle();
    Keys({VK_END});
    Type("axyb");
    Keys({VK_HOME, VK_DELETE});  // the filter refuses the deletion
    EXPECT_EQ(EditorText(), "kAb");
    ctrl.rejected = {};
    Keys({VK_DELETE});
    EXPECT_EQ(EditorText(), "Ab");
    // Every question was about the edited cell.
    for (const std::string& entry : ctrl.calls) {
        if (entry.find("EditVerify") != std::string::npos) {
            EXPECT_NE(entry.find("EditVerify 2 3 "), std::string::npos) << entry;
        }
    }
}

}  // namespace
