// Random sequences of moves, resizes and count changes on sheets of random shape:
// after every operation the view stays in its range (lock count ≤ top row ≤ largest
// top row, the same for columns), the largest top row and left column are what a
// plain walk over the sizes gives, and every position points into the sheet.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

#include "support/NavigationSheet.h"
#include "support/TestSeed.h"

namespace {

// The largest first index such that everything from it to the last fits, walking
// from the last index towards 0 as plainly as possible.
long PlainMaxFirst(long count, long locked, long space, const std::vector<int>& sizes)
{
    long result = locked;
    for (long i = count - 1; i >= 0; --i) {
        space -= sizes[static_cast<size_t>(i)];
        if (space < 0) {
            result = std::min(i + 1, count - 1);
            break;
        }
    }
    return std::max(result, locked);
}

std::vector<int> Heights(CVekCtrl& ctrl)
{
    std::vector<int> heights;
    for (long row = 0; row < ctrl.GetNumberRows(); ++row)
        heights.push_back(ctrl.GetRowHeight(row));
    return heights;
}

std::vector<int> Widths(CVekCtrl& ctrl)
{
    std::vector<int> widths;
    for (int col = 0; col < ctrl.GetNumberCols(); ++col)
        widths.push_back(ctrl.GetColWidth(col));
    return widths;
}

void CheckInvariants(NavCtrl& ctrl, const std::string& where)
{
    const CVekGridInfo* gi = ctrl.m_GI;
    SCOPED_TRACE(where);
    ASSERT_LE(gi->m_numLockRows, std::max(gi->m_numberRows, 0L));
    ASSERT_LE(gi->m_numLockCols, std::max(gi->m_numberCols, 0));
    ASSERT_LE(gi->m_numLockRows, gi->m_topRow);
    ASSERT_LE(gi->m_topRow, gi->m_maxTopRow);
    ASSERT_LE(gi->m_numLockCols, gi->m_leftCol);
    ASSERT_LE(gi->m_leftCol, gi->m_maxLeftCol);
    const std::vector<int> heights = Heights(ctrl);
    const std::vector<int> widths = Widths(ctrl);
    ASSERT_EQ(gi->m_maxTopRow, PlainMaxFirst(gi->m_numberRows, gi->m_numLockRows,
                                             long(gi->m_gridHeight) - gi->m_lockRowHeight, heights));
    ASSERT_EQ(gi->m_maxLeftCol, PlainMaxFirst(gi->m_numberCols, gi->m_numLockCols,
                                              long(gi->m_gridWidth) - gi->m_lockColWidth, widths));
    long lockHeight = 0;
    for (long row = 0; row < gi->m_numLockRows; ++row)
        lockHeight += heights[static_cast<size_t>(row)];
    int lockWidth = 0;
    for (int col = 0; col < gi->m_numLockCols; ++col)
        lockWidth += widths[static_cast<size_t>(col)];
    if (gi->m_numLockRows > 0) {
        ASSERT_EQ(gi->m_lockRowHeight, lockHeight);
    }
    if (gi->m_numLockCols > 0) {
        ASSERT_EQ(gi->m_lockColWidth, lockWidth);
    }
    for (const long pos : {gi->m_currentRow, gi->m_dragRow, gi->m_lastRow}) {
        ASSERT_GE(pos, -1);
        ASSERT_LT(pos, std::max(gi->m_numberRows, 0L));
    }
    for (const int pos : {gi->m_currentCol, gi->m_dragCol, gi->m_lastCol}) {
        ASSERT_GE(pos, -1);
        ASSERT_LT(pos, std::max(gi->m_numberCols, 0));
    }
}

constexpr int kRowMove = 1;
constexpr int kColMove = 2;

// After a move of the current cell that succeeded, the drag position is not above
// or left of the view (unless it is locked) in the direction that moved.
void CheckDragInView(const CVekGridInfo* gi, int moved, const std::string& where)
{
    SCOPED_TRACE(where);
    if ((moved & kRowMove) && gi->m_dragRow >= gi->m_numLockRows) {
        ASSERT_GE(gi->m_dragRow, gi->m_topRow);
    }
    if ((moved & kColMove) && gi->m_dragCol >= gi->m_numLockCols) {
        ASSERT_GE(gi->m_dragCol, gi->m_leftCol);
    }
}

class Runner {
public:
    explicit Runner(unsigned seed) : m_rng(seed) {}

    int Pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(m_rng); }

    void Shape(NavCtrl& ctrl)
    {
        ctrl.Shape(Pick(0, 30), Pick(0, 200), Pick(0, 500), Pick(0, 400));
        if (Pick(0, 3) == 0)
            ctrl.SetUniformRowHeight(TRUE);
        for (int i = Pick(0, 20); i > 0; --i)
            ctrl.SetRowHeight(Pick(0, 199), Sizes());
        for (int i = Pick(0, 10); i > 0; --i)
            ctrl.SetColWidth(Pick(0, 29), Sizes());
        ctrl.LockRows(Pick(0, 3));
        ctrl.LockColumns(Pick(0, 3));
    }

    // Mostly ordinary sizes, some hidden rows and columns, now and then a huge one.
    int Sizes()
    {
        const int kind = Pick(0, 9);
        return kind == 0 ? 0 : kind == 1 ? Pick(300, 900) : Pick(1, 60);
    }

    // One random operation; returns its name and result, and which way it moved the
    // current cell.
    std::string Step(NavCtrl& ctrl, int* moved)
    {
        const int rows = static_cast<int>(ctrl.GetNumberRows());
        const int cols = ctrl.GetNumberCols();
        *moved = 0;
        switch (Pick(0, 17)) {
        case 0:
            *moved = kRowMove | kColMove;
            return Named("GotoCell", ctrl.GotoCell(Pick(-2, cols + 2), Pick(-2, rows + 2)));
        case 1: *moved = kRowMove; return Named("GotoRow", ctrl.GotoRow(Pick(-5, rows + 5)));
        case 2: *moved = kColMove; return Named("GotoCol", ctrl.GotoCol(Pick(-5, cols + 5)));
        case 3: *moved = kRowMove; return Named("MoveCurrentRow", ctrl.MoveCurrentRow(Pick(0, 5)));
        case 4: *moved = kColMove; return Named("MoveCurrentCol", ctrl.MoveCurrentCol(Pick(0, 5)));
        case 5: return Named("MoveTopRow", ctrl.MoveTopRow(Pick(0, 5)));
        case 6: return Named("MoveLeftCol", ctrl.MoveLeftCol(Pick(0, 5)));
        case 7: return Named("SetTopRow", ctrl.SetTopRow(Pick(-5, rows + 5)));
        case 8: return Named("SetLeftCol", ctrl.SetLeftCol(Pick(-5, cols + 5)));
        case 9: return Named("SetRowHeight", ctrl.SetRowHeight(Pick(-1, rows), Sizes()));
        case 10: return Named("SetColWidth", ctrl.SetColWidth(Pick(-1, cols), Sizes()));
        case 11: return Named("SetNumberRows", ctrl.SetNumberRows(Pick(0, 3) == 0 ? 0 : Pick(0, 250), FALSE));
        case 12: return Named("SetNumberCols", ctrl.SetNumberCols(Pick(0, 3) == 0 ? 0 : Pick(0, 35), FALSE));
        case 13: return Named(Pick(0, 1) ? "LockRows" : "LockColumns",
                              Pick(0, 1) ? ctrl.LockRows(Pick(-1, 5)) : ctrl.LockColumns(Pick(-1, 5)));
        case 14: return Named("MoveColPosition", ctrl.MoveColPosition(Pick(-1, cols), Pick(-1, cols), Pick(0, 1)));
        case 15: return Named("SetUniformRowHeight", ctrl.SetUniformRowHeight(Pick(0, 1)));
        case 16: return Named("FitToWindow", ctrl.FitToWindow(Pick(-1, cols), Pick(-1, cols)));
        default:
            // What a new layout does: a new cell area size, then the largest positions.
            ctrl.m_GI->m_gridWidth = Pick(0, 500);
            ctrl.m_GI->m_gridHeight = Pick(0, 400);
            ctrl.CalcMaxTopRow();
            ctrl.CalcMaxLeftCol();
            return "layout";
        }
    }

private:
    static std::string Named(const char* name, int result) { return std::string(name) + " -> " + std::to_string(result); }
    std::mt19937 m_rng;
};

TEST(VekNavigationInvariants, RandomMovesResizesAndCountChanges)
{
    const unsigned seed = testsupport::TestSeed("navigation invariants");
    SCOPED_TRACE("seed " + std::to_string(seed));
    Runner runner(seed);
    for (int sheet = 0; sheet < 60; ++sheet) {
        NavCtrl ctrl;
        runner.Shape(ctrl);
        CheckInvariants(ctrl, "shape");
        ASSERT_FALSE(HasFatalFailure()) << "sheet " << sheet;
        for (int step = 0; step < 300; ++step) {
            int moved = 0;
            const std::string name = runner.Step(ctrl, &moved);
            const std::string where = "sheet " + std::to_string(sheet) + " step " + std::to_string(step) + " " + name;
            CheckInvariants(ctrl, where);
            if (moved && name.substr(name.size() - 5) == "-> 0")
                CheckDragInView(ctrl.m_GI, moved, where);
            ASSERT_FALSE(HasFatalFailure());
        }
    }
}

}  // namespace
