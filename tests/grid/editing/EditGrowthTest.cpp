// The default editor growing with its text: to the next column edge while the
// text fits one line, to the cell area's width and the covered rows once it
// wraps, never past the cell area's bottom, and not at all when switched off.
#include <gtest/gtest.h>

#include <string>

#include "platform/base/VirtualKeys.h"
#include "support/EditingGrid.h"

namespace {

class EditGrowth : public EditingTest {
protected:
    // A column whose right edge is x + 1 (editors end one pixel before an edge).
    int ColumnEndingAt(int x)
    {
        for (int col = 0; col < ctrl.GetNumberCols(); ++col) {
            CRect cell;
            ctrl.GetCellRect(col, 0, &cell);
            if (cell.right == x + 1)
                return col;
        }
        return -1;
    }
    long RowEndingAt(int y)
    {
        for (long row = 0; row < ctrl.GetNumberRows(); ++row) {
            CRect cell;
            ctrl.GetCellRect(0, row, &cell);
            if (cell.bottom == y + 1)
                return row;
        }
        return -1;
    }
    CRect AreaClient()
    {
        CRect area;
        ctrl.m_grid->GetClientRect(&area);
        return area;
    }
};

TEST_F(EditGrowth, TypingPastTheEdgeWidensToTheNextColumnEdge)
{
    ASSERT_EQ(ctrl.StartEdit(0, 1, 0), 0);
    RunUntilIdle();
    const CRect start = EditorRect();
    EXPECT_EQ(start.right, 74);
    Type("wider than one column");
    RunUntilIdle();
    const CRect grown = EditorRect();
    EXPECT_GT(grown.right, start.right);
    EXPECT_LT(grown.right, AreaClient().right - 1);
    EXPECT_GE(ColumnEndingAt(grown.right), 1) << grown.right;
    EXPECT_EQ(grown.left, start.left);
    EXPECT_EQ(grown.top, start.top);
    EXPECT_EQ(grown.bottom, start.bottom);
    // Deleting text never shrinks the box.
    Keys({VK_BACK, VK_BACK, VK_BACK, VK_BACK, VK_BACK, VK_BACK});
    EXPECT_EQ(EditorRect(), grown);
}

TEST_F(EditGrowth, WrappingTakesTheWholeWidthAndTheCoveredRowsButNoMore)
{
    ctrl.SetNumberRows(40, TRUE);
    RunUntilIdle();
    ASSERT_EQ(ctrl.StartEdit(1, 1, 0), 0);
    RunUntilIdle();
    const CRect start = EditorRect();
    Type("a text long enough to need a second line in this narrow area of the grid");
    RunUntilIdle();
    const CRect wrapped = EditorRect();
    EXPECT_EQ(wrapped.left, start.left);
    EXPECT_EQ(wrapped.right, AreaClient().right);
    EXPECT_GT(wrapped.bottom, start.bottom);
    EXPECT_GE(RowEndingAt(wrapped.bottom), 2) << wrapped.bottom;

    std::string lots;
    for (int i = 0; i < 60; ++i)
        lots += "more words ";
    Type(lots.c_str());
    RunUntilIdle();
    EXPECT_LE(EditorRect().bottom, AreaClient().bottom - 1);
    EXPECT_EQ(Editor().m_lastHeight, EditorRect().Height());
}

TEST_F(EditGrowth, NoGrowthWhenSwitchedOffOrOverlapIsOff)
{
    struct Off {
        const char* name;
        BOOL autoSize;
        BOOL overlap;
    };
    const Off cases[] = {{"auto-size off", FALSE, TRUE}, {"overlap off", TRUE, FALSE}};
    for (const Off& c : cases) {
        SCOPED_TRACE(c.name);
        ctrl.StopEditing();
        EXPECT_EQ(Editor().SetAutoSize(c.autoSize), c.autoSize ? FALSE : TRUE);
        ctrl.m_GI->m_enableCellOverlap = c.overlap;
        ASSERT_EQ(ctrl.StartEdit(0, 2, 0), 0);
        RunUntilIdle();
        const CRect start = EditorRect();
        Type("wider than one column, and then some more words to wrap");
        RunUntilIdle();
        EXPECT_EQ(EditorRect(), start);
    }
    EXPECT_EQ(Editor().SetAutoSize(7), TRUE);
    EXPECT_EQ(Editor().m_autoSize, 1);
}

}  // namespace
