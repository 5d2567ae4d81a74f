// Moving the current cell and the view: hit-bottom growth, joins, page moves,
// vetoes, the order of Moved's notifications, view clamping and hidden rows.
#include <gtest/gtest.h>

#include "support/NavigationSheet.h"

namespace {

// Puts the current cell and the drag position at (col, row) without a move.
void PlaceAt(CVekCtrl& ctrl, int col, long row)
{
    CVekGridInfo* gi = ctrl.m_GI;
    gi->m_currentCol = gi->m_dragCol = gi->m_lastCol = col;
    gi->m_currentRow = gi->m_dragRow = gi->m_lastRow = row;
}

TEST(VekNavigation, PastTheLastRowAsksForMoreRowsFirst)
{
    NavCtrl ctrl;
    ctrl.Shape(2, 10, 150, 100);
    EXPECT_EQ(ctrl.GotoRow(15), 0);
    EXPECT_EQ(ctrl.GetCurrentRow(), 9);
    ASSERT_GE(ctrl.calls.size(), 2u);
    EXPECT_EQ(ctrl.calls[0], "ds HitBottom 10 6");
    EXPECT_EQ(ctrl.calls[1], "HitBottom 10 6 0");

    // Down on the last row: refused, and asked again each time.
    for (int i = 0; i < 2; ++i) {
        ctrl.calls.clear();
        EXPECT_EQ(ctrl.MoveCurrentRow(1), 1);
        EXPECT_EQ(ctrl.calls, (std::vector<std::string>{"ds HitBottom 10 1", "HitBottom 10 1 0"}));
        EXPECT_EQ(ctrl.GetCurrentRow(), 9);
    }

    // A data source that finds rows: the application hears the new count, and the
    // move goes exactly where it was aimed, not to the new last row.
    ctrl.source.rowsToAdd = 5;
    ctrl.calls.clear();
    EXPECT_EQ(ctrl.MoveCurrentRow(1), 0);
    EXPECT_EQ(ctrl.GetNumberRows(), 15);
    EXPECT_EQ(ctrl.GetCurrentRow(), 10);
    ASSERT_GE(ctrl.calls.size(), 2u);
    EXPECT_EQ(ctrl.calls[1], "HitBottom 15 -4 5");
}

TEST(VekNavigation, EmptySheetsRefuseMoves)
{
    NavCtrl ctrl;
    EXPECT_EQ(ctrl.MoveCurrentRow(1), 1);
    EXPECT_EQ(ctrl.MoveCurrentCol(1), 1);
    EXPECT_EQ(ctrl.MoveTopRow(1), 1);
    EXPECT_EQ(ctrl.MoveLeftCol(1), 1);
    EXPECT_EQ(ctrl.GotoCell(0, 0), 1);
    EXPECT_EQ(ctrl.GetCurrentRow(), -1);
    EXPECT_EQ(ctrl.MoveCurrentRow(7), 0);  // unknown actions do nothing
}

TEST(VekNavigation, MovesIntoThroughAndOutOfJoins)
{
    struct Case {
        long joinStart, joinEnd;
        long from;
        int action;  // 0 back, 1 forward
        long to;
    } cases[] = {
        {2, 4, 1, 1, 2},  // entering forwards stops at the origin
        {2, 4, 2, 1, 5},  // forwards from inside jumps past
        {2, 4, 3, 1, 5},
        {2, 4, 4, 0, 1},  // backwards from inside jumps above
        {2, 4, 2, 0, 1},
        {2, 4, 5, 0, 4},  // backwards from below lands on the join's last cell
        {2, 4, 6, 0, 5},
        {1, 3, 2, 0, 0},
        {0, 2, 2, 0, 1},  // nothing above the join: stays inside it
        {7, 9, 7, 1, 8},  // nothing after the join: stays inside it
    };
    for (const Case& c : cases) {
        for (const bool rows : {true, false}) {
            NavCtrl ctrl;
            ctrl.Shape(10, 10, 1000, 1000);
            if (rows)
                ctrl.JoinCells(1, c.joinStart, 1, c.joinEnd);
            else
                ctrl.JoinCells(c.joinStart, 1, c.joinEnd, 1);
            PlaceAt(ctrl, rows ? 1 : static_cast<int>(c.from), rows ? c.from : 1);
            const int result = rows ? ctrl.MoveCurrentRow(c.action) : ctrl.MoveCurrentCol(c.action);
            EXPECT_EQ(result, 0);
            const long landed = rows ? ctrl.GetCurrentRow() : ctrl.GetCurrentCol();
            EXPECT_EQ(landed, c.to) << (rows ? "rows " : "cols ") << c.joinStart << "-" << c.joinEnd << " from "
                                    << c.from << (c.action ? " forward" : " back");
        }
    }
}

TEST(VekNavigation, GotoCellGoesToTheJoinOriginAndStaysInTheSheet)
{
    NavCtrl ctrl;
    ctrl.Shape(5, 10, 1000, 1000);
    ctrl.JoinCells(1, 2, 3, 4);
    EXPECT_EQ(ctrl.GotoCell(2, 3), 0);
    EXPECT_EQ(ctrl.GetCurrentCol(), 1);
    EXPECT_EQ(ctrl.GetCurrentRow(), 2);

    const NavPositions before = PositionsOf(ctrl);
    ctrl.calls.clear();
    for (const auto& [col, row] : std::vector<std::pair<int, long>>{{-1, 0}, {5, 0}, {0, 10}, {0, -1}})
        EXPECT_EQ(ctrl.GotoCell(col, row), 1) << col << "," << row;
    EXPECT_EQ(PositionsOf(ctrl), before);
    EXPECT_TRUE(ctrl.calls.empty());
}

TEST(VekNavigation, PageMovesOnShortAndLongSheets)
{
    struct Case {
        long rows;
        long hiddenFirst, hiddenLast;  // rows of height 0
        long from;
        int action;  // 2 page up, 3 page down
        long to;
        long top;
    } cases[] = {
        {5, -1, -1, 0, 3, 4, 0},   // shorter than the view: the last row
        {5, -1, -1, 4, 2, 0, 0},
        {30, -1, -1, 0, 3, 5, 1},  // five rows fit in 100 pixels
        {30, -1, -1, 10, 2, 5, 5},
        {30, 3, 5, 0, 3, 8, 1},    // hidden rows take no space
        {30, 3, 5, 8, 3, 13, 9},
        {30, 3, 5, 13, 2, 8, 8},
        {30, 3, 5, 8, 2, 0, 0},
    };
    for (const Case& c : cases) {
        NavCtrl ctrl;
        ctrl.Shape(2, c.rows, 150, 100);
        for (long row = c.hiddenFirst; row >= 0 && row <= c.hiddenLast; ++row)
            ctrl.SetRowHeight(row, 0);
        ctrl.GotoRow(c.from);
        EXPECT_EQ(ctrl.MoveCurrentRow(c.action), 0);
        EXPECT_EQ(ctrl.GetCurrentRow(), c.to) << c.rows << " rows, from " << c.from << " action " << c.action;
        EXPECT_EQ(ctrl.GetTopRow(), c.top) << c.rows << " rows, from " << c.from << " action " << c.action;
    }
}

TEST(VekNavigation, PageMovesOfColumnsAndOfTheView)
{
    NavCtrl ctrl;
    ctrl.Shape(20, 50, 300, 100);
    // 300 pixels: the walk uses them up on four 75-pixel columns and goes one further.
    EXPECT_EQ(ctrl.MoveCurrentCol(3), 0);
    EXPECT_EQ(ctrl.GetCurrentCol(), 5);
    EXPECT_EQ(ctrl.MoveCurrentCol(2), 0);
    EXPECT_EQ(ctrl.GetCurrentCol(), 0);
    EXPECT_EQ(ctrl.MoveCurrentCol(5), 0);
    EXPECT_EQ(ctrl.GetCurrentCol(), 19);
    EXPECT_EQ(ctrl.GetLeftCol(), 16);

    EXPECT_EQ(ctrl.MoveTopRow(3), 0);
    EXPECT_EQ(ctrl.GetTopRow(), 5);
    EXPECT_EQ(ctrl.MoveTopRow(5), 0);
    EXPECT_EQ(ctrl.GetTopRow(), 45);  // the largest top row, not the last row
    EXPECT_EQ(ctrl.MoveTopRow(3), 0);
    EXPECT_EQ(ctrl.GetTopRow(), 45);
    EXPECT_EQ(ctrl.MoveTopRow(2), 0);
    EXPECT_EQ(ctrl.GetTopRow(), 40);
    EXPECT_EQ(ctrl.MoveLeftCol(4), 0);
    EXPECT_EQ(ctrl.GetLeftCol(), 0);
    EXPECT_EQ(ctrl.MoveLeftCol(3), 0);
    EXPECT_EQ(ctrl.GetLeftCol(), 5);
    EXPECT_EQ(ctrl.MoveLeftCol(0), 0);
    EXPECT_EQ(ctrl.GetLeftCol(), 4);
    // Moving the view leaves the current cell alone.
    EXPECT_EQ(ctrl.GetCurrentCol(), 19);
    EXPECT_EQ(ctrl.GetCurrentRow(), 0);
}

enum class Veto { Source, Control, View };
enum class Op { GotoCell, GotoCol, GotoRow, SetTopRow, SetLeftCol, PageDown, ScrollDown };

int RunOp(NavCtrl& ctrl, Op op)
{
    switch (op) {
    case Op::GotoCell: return ctrl.GotoCell(3, 12);
    case Op::GotoCol: return ctrl.GotoCol(3);
    case Op::GotoRow: return ctrl.GotoRow(12);
    case Op::SetTopRow: return ctrl.SetTopRow(5);
    case Op::SetLeftCol: return ctrl.SetLeftCol(2);
    case Op::PageDown: return ctrl.MoveCurrentRow(3);
    case Op::ScrollDown: return ctrl.MoveTopRow(1);
    }
    return -1;
}

TEST(VekNavigation, VetoesLeaveEveryPositionUnchanged)
{
    struct Case {
        Op op;
        Veto veto;
        int result;
    } cases[] = {
        {Op::GotoCell, Veto::Source, 2},   {Op::GotoCell, Veto::Control, 2},  {Op::GotoCell, Veto::View, 2},
        {Op::GotoCol, Veto::Source, 2},    {Op::GotoCol, Veto::Control, 2},   {Op::GotoCol, Veto::View, 2},
        {Op::GotoRow, Veto::Source, 0},    {Op::GotoRow, Veto::Control, 2},   {Op::GotoRow, Veto::View, 2},
        {Op::PageDown, Veto::Source, 0},   {Op::PageDown, Veto::Control, 2},  {Op::PageDown, Veto::View, 2},
        {Op::SetTopRow, Veto::Source, 0},  {Op::SetTopRow, Veto::Control, 0}, {Op::SetTopRow, Veto::View, 2},
        {Op::SetLeftCol, Veto::Source, 0}, {Op::SetLeftCol, Veto::Control, 0}, {Op::SetLeftCol, Veto::View, 2},
        {Op::ScrollDown, Veto::Control, 0}, {Op::ScrollDown, Veto::View, 2},
    };
    for (const Case& c : cases) {
        NavCtrl ctrl;
        ctrl.Shape(6, 20, 150, 100);
        ctrl.source.canMove = c.veto == Veto::Source ? 0 : 1;
        ctrl.answers["CanMove"] = c.veto == Veto::Control ? 0 : 1;
        ctrl.answers["CanViewMove"] = c.veto == Veto::View ? 0 : 1;
        const NavPositions before = PositionsOf(ctrl);
        const int index = static_cast<int>(&c - cases);
        EXPECT_EQ(RunOp(ctrl, c.op), c.result) << index;
        if (c.result == 2) {
            EXPECT_EQ(PositionsOf(ctrl), before) << index;
        } else {
            EXPECT_NE(PositionsOf(ctrl), before) << index;
        }
    }
}

// A cell type that logs the focus and scroll calls it gets.
class LogType : public CVekCellType {
public:
    explicit LogType(std::vector<std::string>* log) : m_log(log) {}
    void OnSetFocus(int col, long row, CVekCell*) override { Add("set", col, row); }
    void OnKillFocus(int col, long row, CVekCell*) override { Add("kill", col, row); }
    void OnScrolled(int col, long row, CVekCell*) override { Add("scrolled", col, row); }

private:
    void Add(const char* what, int col, long row)
    {
        m_log->push_back(std::string(what) + " " + std::to_string(col) + "," + std::to_string(row));
    }
    std::vector<std::string>* m_log;
};

TEST(VekNavigation, MovedNotifiesInOrder)
{
    NavCtrl ctrl;
    LogType type(&ctrl.calls);
    const long index = ctrl.AddCellType(&type);
    ctrl.Shape(5, 20, 150, 100);
    ctrl.QuickSetCellType(0, 0, index);
    ctrl.QuickSetCellType(3, 10, index);
    ctrl.calls.clear();
    ASSERT_EQ(ctrl.GotoCell(3, 10), 0);
    EXPECT_EQ(ctrl.calls, (std::vector<std::string>{"CanMove 0 0 3 10", "CanViewMove 0 0 3 10", "ds ColChange 0 3",
                                                    "ColChange 0 3", "ds RowChange 0 10", "RowChange 0 10",
                                                    "CellChange 0 3 0 10", "LeftColChange 0 2", "TopRowChange 0 6",
                                                    "kill 0,0", "set 3,10", "scrolled 3,10"}));
    const CVekGridInfo* gi = ctrl.m_GI;
    EXPECT_EQ(gi->m_lastCol, 3);
    EXPECT_EQ(gi->m_lastRow, 10);
    EXPECT_EQ(gi->m_lastLeftCol, 2);
    EXPECT_EQ(gi->m_lastTopRow, 6);

    // Only the column changes: the cell notification follows the column's.
    ctrl.SeeEverything();
    ctrl.calls.clear();
    ASSERT_EQ(ctrl.GotoCol(2), 0);
    EXPECT_EQ(ctrl.calls, (std::vector<std::string>{"CanMove 3 10 2 10", "ds ColChange 3 2", "ColChange 3 2",
                                                    "CellChange 3 2 10 10", "kill 3,10"}));
}

// Stands in for the cell area's paint, which rewrites the visible edges while
// Moved lets the windows repaint: here the top row notification does it.
class EdgeCtrl : public NavCtrl {
public:
    void OnTopRowChange(long, long) override
    {
        m_GI->m_rightCol = right;
        m_GI->m_bottomRow = bottom;
    }
    int right = 0;
    long bottom = 0;
};

TEST(VekNavigation, CellTypesAtTheEdgesHearTheViewScroll)
{
    EdgeCtrl ctrl;
    LogType type(&ctrl.calls);
    const long index = ctrl.AddCellType(&type);
    ctrl.Shape(4, 6, 1000, 100);
    ASSERT_EQ(ctrl.m_GI->m_maxTopRow, 1);
    for (int col = 0; col < 4; ++col) {
        for (long row = 0; row < 6; ++row)
            ctrl.QuickSetCellType(col, row, index);
    }
    ctrl.m_GI->m_rightCol = 3;
    ctrl.m_GI->m_bottomRow = 2;
    struct Case {
        long top;
        int right;
        long bottom;
        std::vector<std::string> log;
    } cases[] = {
        // Only the right edge moved: the left and the nearer right column, row by row.
        {1, 2, 2, {"scrolled 0,1", "scrolled 2,1", "scrolled 0,0"}},
        // The bottom edge moved down: the top row and the first row that came in.
        {0, 2, 4, {"scrolled 0,0", "scrolled 0,2", "scrolled 1,0", "scrolled 1,2", "scrolled 0,0"}},
        // The bottom edge moved up: the top row and the first row that left.
        {1, 2, 3, {"scrolled 0,1", "scrolled 0,3", "scrolled 1,1", "scrolled 1,3", "scrolled 0,0"}},
    };
    for (const Case& c : cases) {
        ctrl.right = c.right;
        ctrl.bottom = c.bottom;
        ctrl.calls.clear();
        ASSERT_EQ(ctrl.SetTopRow(c.top), 0);
        std::vector<std::string> scrolled;
        for (const std::string& entry : ctrl.calls) {
            if (entry.rfind("scrolled", 0) == 0)
                scrolled.push_back(entry);
        }
        EXPECT_EQ(scrolled, c.log) << &c - cases;
    }
}

TEST(VekNavigation, TheViewStaysInItsRange)
{
    NavCtrl ctrl;
    ctrl.Shape(10, 20, 150, 100);
    ctrl.LockRows(2);
    ctrl.LockColumns(1);
    const CVekGridInfo* gi = ctrl.m_GI;
    ASSERT_EQ(gi->m_maxTopRow, 17);  // 60 pixels below the locked rows: three rows
    ASSERT_EQ(gi->m_maxLeftCol, 9);
    struct Case {
        long row;
        long top;
    } rows[] = {{100, 17}, {-5, 2}, {0, 2}, {7, 7}, {17, 17}};
    for (const Case& c : rows) {
        EXPECT_EQ(ctrl.SetTopRow(c.row), 0);
        EXPECT_EQ(ctrl.GetTopRow(), c.top) << c.row;
    }
    EXPECT_EQ(ctrl.SetLeftCol(50), 0);
    EXPECT_EQ(ctrl.GetLeftCol(), 9);
    EXPECT_EQ(ctrl.SetLeftCol(0), 0);
    EXPECT_EQ(ctrl.GetLeftCol(), 1);

    // A locked row above the top row is in view already: no scrolling.
    ctrl.SetTopRow(10);
    ctrl.GotoRow(1);
    EXPECT_EQ(ctrl.GetTopRow(), 10);
    ctrl.GotoRow(4);
    EXPECT_EQ(ctrl.GetTopRow(), 4);
}

TEST(VekNavigation, FewerRowsBringTheViewBackAndSaySo)
{
    NavCtrl ctrl;
    ctrl.Shape(2, 50, 150, 100);
    ASSERT_EQ(ctrl.SetTopRow(40), 0);
    ctrl.calls.clear();
    ASSERT_EQ(ctrl.SetNumberRows(10, FALSE), 0);
    EXPECT_EQ(ctrl.GetTopRow(), 5);
    EXPECT_EQ(ctrl.calls, (std::vector<std::string>{"TopRowChange 40 5"}));
}

TEST(VekNavigation, ScrollingOneRowSkipsHiddenRows)
{
    struct Case {
        long hiddenFirst, hiddenLast;
        long top;
        int action;
        long after;
    } cases[] = {
        {1, 3, 0, 1, 4},
        {1, 3, 4, 0, 0},
        {0, 3, 4, 0, 4},    // every row above is hidden: the view stays
        {0, 0, 0, 0, 0},
        {-1, -1, 15, 1, 15},  // already the largest top row
    };
    for (const Case& c : cases) {
        NavCtrl ctrl;
        ctrl.Shape(2, 20, 150, 100);
        for (long row = c.hiddenFirst; row >= 0 && row <= c.hiddenLast; ++row)
            ctrl.SetRowHeight(row, 0);
        ctrl.SetTopRow(c.top);
        ASSERT_EQ(ctrl.GetTopRow(), c.top);
        EXPECT_EQ(ctrl.MoveTopRow(c.action), 0);
        EXPECT_EQ(ctrl.GetTopRow(), c.after) << c.hiddenFirst << "-" << c.hiddenLast << " top " << c.top;
    }
}

TEST(VekNavigation, SizesOfZeroEndEveryWalk)
{
    for (const BOOL uniform : {TRUE, FALSE}) {
        NavCtrl ctrl;
        ctrl.Shape(3, 20, 150, 100);
        ctrl.SetUniformRowHeight(uniform);
        for (long row = 0; row < 20; ++row)
            ctrl.SetRowHeight(row, 0);
        ctrl.m_GI->m_defRowHeight = 0;
        ctrl.m_GI->m_defColWidth = 0;
        for (int col = 0; col < 3; ++col)
            ctrl.SetColWidth(col, 0);
        EXPECT_EQ(ctrl.MoveCurrentRow(3), 0);
        EXPECT_EQ(ctrl.GetCurrentRow(), 19);
        EXPECT_EQ(ctrl.MoveCurrentRow(2), 0);
        EXPECT_EQ(ctrl.GetCurrentRow(), 0);
        EXPECT_EQ(ctrl.GotoRow(15), 0);
        EXPECT_EQ(ctrl.MoveCurrentCol(3), 0);
        EXPECT_EQ(ctrl.GetCurrentCol(), 2);
        EXPECT_EQ(ctrl.MoveCurrentCol(2), 0);
        EXPECT_EQ(ctrl.GetCurrentCol(), 0);
        EXPECT_EQ(ctrl.MoveTopRow(3), 0);
        EXPECT_EQ(ctrl.MoveTopRow(2), 0);
        EXPECT_EQ(ctrl.MoveLeftCol(2), 0);
        EXPECT_EQ(ctrl.MoveLeftCol(3), 0);
        EXPECT_EQ(ctrl.GetTopRow(), 0);  // everything is in view
    }
}

}  // namespace
