// The shape of a sheet: counts and their limits, widths and heights, heading sizes,
// locking, moving a column, fitting columns to the area and to their contents.
#include <gtest/gtest.h>

#include "support/NavigationSheet.h"

namespace {

// Tables of cases drive most of these tests: a fresh NavCtrl gets its columns, rows, area width
// and area height from Shape, one sizing call runs, and its result code is compared. The tests
// then read m_GI directly, because a size change must also carry through to locked totals, view
// limits and positions. A result of 0 means the call was accepted, and a refused call returns
// another number. Unless a test sets sizes itself, columns are 75 wide and rows 20 high, and many
// expected numbers are built from these two. For BestFit, a small cell type supplies the measured
// widths.
TEST(VekSizes, ColumnCountLimitsAndNewColumns)
{
    struct Case {
        int cols;
        int result;
        int count;
        // The current and drag column expected afterwards: 0 survives a refused, larger or largest
        // count, while a sheet without columns has no position, which is -1.
        int current;
    } cases[] = {
        {32001, 1, 3, 0}, {-1, 1, 3, 0}, {32000, 0, 32000, 0}, {0, 0, 0, -1}, {5, 0, 5, 0},
    };
    for (const Case& c : cases) {
        NavCtrl ctrl;
        ctrl.Shape(3, 4, 300, 200);
        EXPECT_EQ(ctrl.SetNumberCols(c.cols, FALSE), c.result) << c.cols;
        EXPECT_EQ(ctrl.GetNumberCols(), c.count) << c.cols;
        EXPECT_EQ(ctrl.GetCurrentCol(), c.current) << c.cols;
        EXPECT_EQ(ctrl.m_GI->m_dragCol, c.current) << c.cols;
    }

    // New columns: default width and source, their own data column, a copy of the
    // sheet default record (not the record itself).
    NavCtrl ctrl;
    // The defaults are set before Shape because columns take them over when they are created.
    // Columns 0 and 1 come from Shape and 2 and 3 from SetNumberCols, and all four must show them.
    ctrl.m_GI->m_defColWidth = 33;
    ctrl.m_GI->m_gridDefaults->SetText("dflt");
    ctrl.Shape(2, 1, 300, 200);
    ASSERT_EQ(ctrl.SetNumberCols(4, FALSE), 0);
    for (int col = 0; col < 4; ++col) {
        const CVekGridInfo::ColInfo& info = ctrl.m_GI->m_colInfo[static_cast<size_t>(col)];
        EXPECT_EQ(info.width, 33);
        EXPECT_EQ(info.dataCol, col);
        EXPECT_EQ(info.dataSource, &ctrl.source);
        // This has to stop the test on null, since the record is dereferenced two lines further
        // on. A different pointer with the same text is what shows a copy.
        ASSERT_NE(info.colDefault, nullptr);
        EXPECT_NE(info.colDefault, ctrl.m_GI->m_gridDefaults);
        EXPECT_STREQ(info.colDefault->GetText(), "dflt");
    }
}

TEST(VekSizes, ShrinkingReducesLocksAndPositionsFirst)
{
    struct Case {
        int lock;
        int newCount;
        // The lock count is cut to one less than the new count, but not below 0, so that a
        // scrollable column or row remains: 6 locked with 4 left gives 3, 2 with 1 left gives 0. A
        // lock of 3 with 4 left already fits and stays.
        int lockAfter;
    } cases[] = {{6, 4, 3}, {4, 4, 3}, {3, 4, 3}, {2, 1, 0}, {5, 0, 0}};
    for (const Case& c : cases) {
        NavCtrl ctrl;
        ctrl.Shape(10, 10, 150, 100);
        // An odd first width and height make the locked totals tell which entries were summed:
        // three locked columns give 10 + 2 × 75 = 160, three locked rows 7 + 2 × 20 = 47.
        ctrl.SetColWidth(0, 10);
        ctrl.SetRowHeight(0, 7);
        ASSERT_EQ(ctrl.LockColumns(c.lock), 0);
        ASSERT_EQ(ctrl.LockRows(c.lock), 0);
        // Starting on the last cell means that each smaller count has to pull the positions back;
        // with a count of 0 they end at -1.
        ctrl.GotoCell(9, 9);
        ASSERT_EQ(ctrl.SetNumberCols(c.newCount, FALSE), 0);
        ASSERT_EQ(ctrl.SetNumberRows(c.newCount, FALSE), 0);
        const CVekGridInfo* gi = ctrl.m_GI;
        EXPECT_EQ(gi->m_numLockCols, c.lockAfter) << c.lock << ">" << c.newCount;
        EXPECT_EQ(gi->m_numLockRows, c.lockAfter) << c.lock << ">" << c.newCount;
        EXPECT_EQ(gi->m_lockColWidth, c.lockAfter == 0 ? 0 : 10 + 75 * (c.lockAfter - 1));
        EXPECT_EQ(gi->m_lockRowHeight, c.lockAfter == 0 ? 0 : 7 + 20 * (c.lockAfter - 1));
        EXPECT_EQ(gi->m_currentCol, c.newCount - 1);
        EXPECT_EQ(gi->m_dragRow, c.newCount - 1);
        EXPECT_LE(gi->m_lastRow, c.newCount - 1);
        EXPECT_LE(gi->m_leftCol, gi->m_maxLeftCol);
        EXPECT_LE(gi->m_topRow, gi->m_maxTopRow);
        EXPECT_GE(gi->m_topRow, gi->m_numLockRows);
    }
}

TEST(VekSizes, ManyRowsGoUniformAndDropIndividualHeights)
{
    NavCtrl ctrl;
    ctrl.Shape(2, 10, 300, 200);
    // Row 3 is the witness for the rest of the test: its 50 survives growth to 64000 rows, but is
    // lost at 70000, where the sheet turns uniform and empties m_rowHeights.
    ASSERT_EQ(ctrl.SetRowHeight(3, 50), 0);
    EXPECT_EQ(ctrl.GetRowHeight(3), 50);
    EXPECT_EQ(ctrl.SetNumberRows(-1, FALSE), 1);
    ASSERT_EQ(ctrl.SetNumberRows(64000, FALSE), 0);
    EXPECT_FALSE(ctrl.m_GI->m_uniformRowHeight);
    EXPECT_EQ(ctrl.GetRowHeight(3), 50);
    ASSERT_EQ(ctrl.SetNumberRows(70000, FALSE), 0);
    EXPECT_TRUE(ctrl.m_GI->m_uniformRowHeight);
    EXPECT_TRUE(ctrl.m_GI->m_rowHeights.empty());
    EXPECT_EQ(ctrl.GetRowHeight(3), 20);
    EXPECT_EQ(ctrl.GetRowHeight(69999), 20);
    // Reading a height outside the sheet gives 0 rather than an error, so a caller cannot tell
    // such a row from a hidden one.
    EXPECT_EQ(ctrl.GetRowHeight(70000), 0);
    EXPECT_EQ(ctrl.GetRowHeight(-1), 0);

    // Leaving uniform mode gives every row the uniform height to start from.
    ctrl.SetRowHeight(0, 25);
    // Uniform mode can be left even at 70000 rows. The height list is then filled with one entry
    // for each row, all 25 here, so changing row 5 no longer touches row 6.
    ctrl.SetUniformRowHeight(0);
    ASSERT_EQ(ctrl.m_GI->m_rowHeights.size(), 70000u);
    ctrl.SetRowHeight(5, 40);
    EXPECT_EQ(ctrl.GetRowHeight(5), 40);
    EXPECT_EQ(ctrl.GetRowHeight(6), 25);
}

TEST(VekSizes, RowHeightInUniformAndIndividualMode)
{
    for (const BOOL uniform : {TRUE, FALSE}) {
        NavCtrl ctrl;
        ctrl.Shape(2, 10, 300, 200);
        ctrl.SetUniformRowHeight(uniform);
        ASSERT_EQ(ctrl.LockRows(2), 0);
        // In uniform mode a height given for one row becomes the height of all rows. The two
        // locked rows therefore add up to 60, while in individual mode row 5 lies outside the
        // locked part and the total stays 40.
        ASSERT_EQ(ctrl.SetRowHeight(5, 30), 0);
        EXPECT_EQ(ctrl.GetRowHeight(5), 30);
        EXPECT_EQ(ctrl.GetRowHeight(4), uniform ? 30 : 20);
        EXPECT_EQ(ctrl.m_GI->m_lockRowHeight, uniform ? 60 : 40);
        // Sizes cannot be negative; rows outside the sheet are refused.
        EXPECT_EQ(ctrl.SetRowHeight(6, -5), 0);
        EXPECT_EQ(ctrl.GetRowHeight(6), 0);
        EXPECT_EQ(ctrl.SetRowHeight(10, 5), 1);
        // Negative rows address the heading: -2 is refused here, but accepted in
        // HeadingRowHeightsAndColumnWidths, where m_numberTopHdgRows is 2.
        EXPECT_EQ(ctrl.SetRowHeight(-2, 5), 1);
    }
}

TEST(VekSizes, ColumnWidthsAndTheirGetters)
{
    NavCtrl ctrl;
    ctrl.Shape(3, 2, 300, 200);
    EXPECT_EQ(ctrl.SetColWidth(1, 50), 0);
    EXPECT_EQ(ctrl.SetColWidth(2, -4), 0);
    EXPECT_EQ(ctrl.SetColWidth(3, 50), 1);
    EXPECT_EQ(ctrl.SetColWidth(-2, 50), 1);
    EXPECT_EQ(ctrl.SetColWidth(-1, 31), 0);  // the side heading column
    EXPECT_EQ(ctrl.GetColWidth(1), 50);
    EXPECT_EQ(ctrl.GetColWidth(2), 0);
    // The getter with one argument answers 0 for the heading column and for a column outside the
    // sheet alike. The form with a pointer reports success separately and can read the heading
    // column.
    EXPECT_EQ(ctrl.GetColWidth(-1), 0);
    EXPECT_EQ(ctrl.GetColWidth(3), 0);
    // No column can have this width, so the 31 below must have been written by the call.
    int width = -7;
    EXPECT_EQ(ctrl.GetColWidth(-1, &width), 0);
    EXPECT_EQ(width, 31);
    EXPECT_EQ(ctrl.m_GI->m_sideHdgWidth, 31);  // one heading column is the whole heading
    EXPECT_EQ(ctrl.GetColWidth(0, &width), 0);
    EXPECT_EQ(width, 75);
    EXPECT_EQ(ctrl.GetColWidth(3, &width), 1);
    EXPECT_EQ(ctrl.GetColWidth(-2, &width), 1);
}

TEST(VekSizes, HeadingSizes)
{
    struct Case {
        std::vector<int> heights;
        int total;
        int result;
        std::vector<int> after;
    } cases[] = {
        {{20}, 30, 0, {30}},           // 30 / 20 × 20 + 0.5
        {{20, 10}, 60, 0, {40, 20}},
        {{10, 10, 10}, 20, 0, {7, 7, 7}},  // each rounded on its own
        {{0, 0, 0}, 20, 0, {7, 7, 6}},     // no sizes to scale: equal shares
        {{20}, 1025, 1, {20}},
        {{20}, -1, 1, {20}},
    };
    for (const Case& c : cases) {
        NavCtrl ctrl;
        // The count and the size list are written straight into m_GI and must agree in length.
        // Rows and columns get the same numbers, so one table checks both SetTH_Height and
        // SetSH_Width.
        ctrl.m_GI->m_numberTopHdgRows = static_cast<int>(c.heights.size());
        ctrl.m_GI->m_topHdgHeights = c.heights;
        ctrl.m_GI->m_numberSideHdgCols = static_cast<int>(c.heights.size());
        ctrl.m_GI->m_sideHdgWidths = c.heights;
        EXPECT_EQ(ctrl.SetTH_Height(c.total), c.result) << c.total;
        EXPECT_EQ(ctrl.SetSH_Width(c.total), c.result) << c.total;
        EXPECT_EQ(ctrl.m_GI->m_topHdgHeights, c.after) << c.total;
        EXPECT_EQ(ctrl.m_GI->m_sideHdgWidths, c.after) << c.total;
        if (c.result == 0) {
            // The stored total is the requested one, even where rounding makes the parts differ
            // from it: three sizes of 10 scaled to 20 become 7 each, which adds up to 21.
            EXPECT_EQ(ctrl.m_GI->m_topHdgHeight, c.total);
            EXPECT_EQ(ctrl.m_GI->m_sideHdgWidth, c.total);
        }
    }
}

TEST(VekSizes, HeadingRowHeightsAndColumnWidths)
{
    NavCtrl ctrl;
    ctrl.m_GI->m_numberTopHdgRows = 2;
    ctrl.m_GI->m_topHdgHeights = {20, 15};
    ctrl.m_GI->m_topHdgHeight = 35;
    // Heading rows count downwards from -1, which is index 0 of the list, so -2 is index 1. With
    // two rows, 0 and -3 are no heading rows and give 1; a height outside 0 to 1024 gives 2. The
    // cases share one sheet, and the two accepted ones leave 12 and 1024.
    struct Case {
        int row;
        int height;
        int result;
    } cases[] = {{0, 10, 1}, {-3, 10, 1}, {-1, 1025, 2}, {-1, -1, 2}, {-2, 1024, 0}, {-1, 12, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(ctrl.SetTH_RowHeight(c.row, c.height), c.result) << c.row << "," << c.height;
    EXPECT_EQ(ctrl.m_GI->m_topHdgHeights, (std::vector<int>{12, 1024}));
    EXPECT_EQ(ctrl.m_GI->m_topHdgHeight, 35);  // several rows: the total is the caller's
    EXPECT_EQ(ctrl.SetRowHeight(-2, 9), 0);   // heading rows through the row operation
    EXPECT_EQ(ctrl.m_GI->m_topHdgHeights[1], 9);

    // There is a single side heading column here, so the total width follows it, unlike the total
    // height of the two heading rows above.
    EXPECT_EQ(ctrl.SetSH_ColWidth(-1, 33), 0);
    EXPECT_EQ(ctrl.m_GI->m_sideHdgWidth, 33);
    EXPECT_EQ(ctrl.SetSH_ColWidth(-2, 33), 1);
    EXPECT_EQ(ctrl.SetSH_ColWidth(-1, 2000), 2);
}

TEST(VekSizes, LockingColumnsAndRows)
{
    NavCtrl ctrl;
    ctrl.Shape(10, 10, 200, 100);
    ctrl.SetColWidth(1, 10);
    ctrl.SetRowHeight(1, 5);
    EXPECT_EQ(ctrl.LockColumns(-1), 1);
    EXPECT_EQ(ctrl.LockColumns(11), 1);
    EXPECT_EQ(ctrl.LockRows(11), 1);
    EXPECT_EQ(ctrl.LockColumns(2), 0);
    EXPECT_EQ(ctrl.LockRows(2), 0);
    const CVekGridInfo* gi = ctrl.m_GI;
    // Column 0 at 75 plus column 1 at 10; the rows give 20 + 5 in the same way. Left column and
    // top row move on to 2, the first index that is not locked.
    EXPECT_EQ(gi->m_lockColWidth, 85);
    EXPECT_EQ(gi->m_lockRowHeight, 25);
    EXPECT_EQ(gi->m_leftCol, 2);
    EXPECT_EQ(gi->m_lastLeftCol, 2);
    EXPECT_EQ(gi->m_topRow, 2);
    // The scrolled part is 115 wide: only column 9 fits, so 9 is the largest left column.
    EXPECT_EQ(gi->m_maxLeftCol, 9);
    // 75 pixels of rows: the last three rows fit.
    EXPECT_EQ(gi->m_maxTopRow, 7);
    // A width change inside the locked part is followed by the locked width.
    ctrl.SetColWidth(0, 20);
    EXPECT_EQ(gi->m_lockColWidth, 30);
}

TEST(VekSizes, MoveColPositionBothDirections)
{
    struct Case {
        int from, to;
        BOOL before;
        int result;
        // The target is an index before the move. Taking column 1 out shifts column 4 to index 3,
        // so "before 4" lands at 3 and "after 4" at 4. A target of 6, one past the end, is
        // accepted only with before, and appends.
        std::vector<int> order;  // data column shown at each index afterwards
    } cases[] = {
        {1, 4, TRUE, 0, {0, 2, 3, 1, 4, 5}},
        {4, 1, TRUE, 0, {0, 4, 1, 2, 3, 5}},
        {1, 4, FALSE, 0, {0, 2, 3, 4, 1, 5}},
        {4, 1, FALSE, 0, {0, 1, 4, 2, 3, 5}},
        {0, 5, FALSE, 0, {1, 2, 3, 4, 5, 0}},
        {2, 2, TRUE, 0, {0, 1, 2, 3, 4, 5}},  // before itself: nothing moves
        {2, 1, FALSE, 0, {0, 1, 2, 3, 4, 5}},
        {6, 1, TRUE, 1, {0, 1, 2, 3, 4, 5}},
        {-1, 1, TRUE, 1, {0, 1, 2, 3, 4, 5}},
        {1, 6, TRUE, 0, {0, 2, 3, 4, 5, 1}},
        {1, 6, FALSE, 1, {0, 1, 2, 3, 4, 5}},
        {1, -1, TRUE, 1, {0, 1, 2, 3, 4, 5}},
    };
    for (const Case& c : cases) {
        NavCtrl ctrl;
        ctrl.Shape(6, 1, 300, 200);
        for (int col = 0; col < 6; ++col)
            ctrl.SetColWidth(col, 10 + col);
        // Clamping and the remainder keep the index valid for the refused cases too: both -1 and 6
        // become 0.
        CVekCell* moved = ctrl.m_GI->m_colInfo[static_cast<size_t>(std::max(c.from, 0) % 6)].colDefault;
        EXPECT_EQ(ctrl.MoveColPosition(c.from, c.to, c.before), c.result) << c.from << ">" << c.to;
        std::vector<int> order;
        for (int col = 0; col < 6; ++col) {
            const CVekGridInfo::ColInfo& info = ctrl.m_GI->m_colInfo[static_cast<size_t>(col)];
            order.push_back(info.dataCol);
            // Each width was set to 10 plus the column's index, so it works as a tag that must
            // still match the data column after the move.
            EXPECT_EQ(info.width, 10 + info.dataCol);  // the whole descriptor travels
            if (info.colDefault == moved) {
                EXPECT_EQ(info.dataCol, std::max(c.from, 0) % 6);
            }
        }
        EXPECT_EQ(order, c.order) << c.from << ">" << c.to << (c.before ? " before" : " after");
    }
}

TEST(VekSizes, MovingALockedColumnUpdatesTheLockedWidth)
{
    NavCtrl ctrl;
    ctrl.Shape(4, 1, 300, 200);
    ctrl.SetColWidth(3, 5);
    ctrl.LockColumns(1);
    // The lock count stays 1, but index 0 now holds the column of width 5, so the locked width has
    // to drop from 75 to 5.
    ASSERT_EQ(ctrl.MoveColPosition(3, 0, TRUE), 0);
    EXPECT_EQ(ctrl.m_GI->m_lockColWidth, 5);
}

TEST(VekSizes, FitToWindowFillsTheArea)
{
    NavCtrl ctrl;
    // An area of 301 does not divide evenly in either part of the test, which makes the rounding
    // and the remainder visible.
    ctrl.Shape(4, 1, 301, 200);
    ctrl.SetColWidth(0, 10);
    ctrl.SetColWidth(1, 20);
    ctrl.SetColWidth(2, 30);
    EXPECT_EQ(ctrl.FitToWindow(-1, 2), 1);
    EXPECT_EQ(ctrl.FitToWindow(2, 1), 1);
    EXPECT_EQ(ctrl.FitToWindow(0, 4), 1);
    ASSERT_EQ(ctrl.FitToWindow(0, 2), 0);
    // 301 / 60: 50.1 and 100.3 truncated; the last column takes what is left.
    EXPECT_EQ(ctrl.GetColWidth(0), 50);
    EXPECT_EQ(ctrl.GetColWidth(1), 100);
    EXPECT_EQ(ctrl.GetColWidth(2), 151);
    // Column 3 is outside the fitted range and keeps its width. The range alone fills the area, so
    // all four columns together are wider than it.
    EXPECT_EQ(ctrl.GetColWidth(3), 75);

    // Columns of no width share the area.
    for (int col = 0; col < 3; ++col)
        ctrl.SetColWidth(col, 0);
    ASSERT_EQ(ctrl.FitToWindow(0, 2), 0);
    EXPECT_EQ(ctrl.GetColWidth(0), 100);
    EXPECT_EQ(ctrl.GetColWidth(1), 100);
    // Equal shares are 301 / 3, cut to 100, and the last column takes the remaining 101.
    EXPECT_EQ(ctrl.GetColWidth(2), 101);
}

// A cell type that wants the width written into the cell's parameter.
class WidthType : public CVekCellType {
public:
    void GetBestSize(CDC*, SIZE* size, CVekCell* cell) override
    {
        // The count lets a test see how many cells were measured, which the resulting width alone
        // would not show.
        ++calls;
        size->cx = static_cast<int>(cell->GetParam());
    }
    int calls = 0;
};

TEST(VekSizes, BestFitMeasuresEveryCheckedRow)
{
    struct Case {
        std::vector<int> wanted;  // by row, for column 0
        int rowsToCheck;
        int width;
    } cases[] = {
        {{0, 0, 0}, 20, 5},          // nothing measured: at least 3, plus 2
        {{1, 50, 7}, 20, 52},        // the widest, plus 2
        {{1, 7, 50}, 2, 9},          // only the first two rows
        {{400, 1, 1}, 20, 300},      // wider than the area (300 without one): the area
    };
    for (const Case& c : cases) {
        NavCtrl ctrl;
        WidthType type;
        const long index = ctrl.AddCellType(&type);
        ctrl.Shape(2, static_cast<long>(c.wanted.size()), 0, 200);
        ctrl.m_GI->m_vScrollWidth = 0;
        for (size_t row = 0; row < c.wanted.size(); ++row) {
            ctrl.QuickSetCellType(0, static_cast<long>(row), index);
            // The cell is read before it is changed, so that writing it back keeps the cell type
            // set just above.
            CVekCell cell;
            ctrl.GetCell(0, static_cast<long>(row), &cell);
            cell.SetParam(c.wanted[row]);
            ctrl.SetCell(0, static_cast<long>(row), &cell);
        }
        EXPECT_EQ(ctrl.BestFit(0, 0, c.rowsToCheck, 0), 0);
        EXPECT_EQ(ctrl.GetColWidth(0), c.width) << c.rowsToCheck;
        EXPECT_EQ(type.calls, std::min<int>(c.rowsToCheck, static_cast<int>(c.wanted.size())));
        EXPECT_EQ(ctrl.GetColWidth(1), 75);
    }
}

TEST(VekSizes, BestFitSkipsJoinsAndHiddenRowsAndNotifies)
{
    NavCtrl ctrl;
    WidthType type;
    const long index = ctrl.AddCellType(&type);
    ctrl.Shape(3, 30, 0, 100);
    ctrl.m_GI->m_vScrollWidth = 20;
    for (long row = 0; row < 30; ++row) {
        ctrl.QuickSetCellType(1, row, index);
        CVekCell cell;
        ctrl.GetCell(1, row, &cell);
        // The 90 and 200 are decoys: measuring a scrolled-out row would give at least 92, and
        // measuring the join 202. The rows that count want 25 to 29.
        cell.SetParam(row < 15 ? 90 : (row == 20 || row == 21) ? 200 : 10 + row);
        ctrl.SetCell(1, row, &cell);
    }
    ctrl.JoinCells(1, 20, 2, 21);
    ctrl.SetTopRow(15);  // rows 0 … 14 are scrolled out
    ASSERT_EQ(ctrl.m_GI->m_topRow, 15);
    ctrl.colSizedAdd = 1;
    ctrl.calls.clear();
    EXPECT_EQ(ctrl.BestFit(1, 1, 7, 0), 0);
    // Rows 15 … 21 are examined; the joined pair 20, 21 is not measured: 29 + 2, and
    // the application's OnColSized added 1 on the way.
    EXPECT_EQ(type.calls, 5);
    EXPECT_EQ(ctrl.GetColWidth(1), 29 + 2 + 1);
    // The notification carries the measured 31, before the application's extra 1 is added, and
    // comes once for the one column.
    EXPECT_EQ(ctrl.calls, (std::vector<std::string>{"ColSized 1 31"}));
    // Each kind of bad range has its own code: a start below the heading column gives 1, an end
    // past the last column 2, and a start after the end 3.
    EXPECT_EQ(ctrl.BestFit(-2, 1, 5, 0), 1);
    EXPECT_EQ(ctrl.BestFit(0, 3, 5, 0), 2);
    EXPECT_EQ(ctrl.BestFit(2, 1, 5, 0), 3);
}

TEST(VekSizes, BestFitOfTheSideHeadingSetsItsWidth)
{
    NavCtrl ctrl;
    WidthType type;
    const long index = ctrl.AddCellType(&type);
    ctrl.Shape(1, 3, 0, 100);
    CVekCell cell;
    cell.SetCellType(index);
    cell.SetParam(60);
    // Column -1 is the side heading. Its one measured cell wants 60, which becomes 62 with the
    // usual 2 added, and as the only heading column it also sets the total width.
    ctrl.SetCell(-1, 1, &cell);
    EXPECT_EQ(ctrl.BestFit(-1, -1, 5, 1), 0);
    EXPECT_EQ(ctrl.m_GI->m_sideHdgWidths[0], 62);
    EXPECT_EQ(ctrl.m_GI->m_sideHdgWidth, 62);
}

}  // namespace
