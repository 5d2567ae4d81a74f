/*
 * Drives a sheet's navigation without a window by writing the cell area's size and visible range
 * straight into the grid info. The control and its data source log into the same list, so a test
 * sees the order in which both sides were notified.
 */
#include "support/NavigationSheet.h"

namespace {
void Log(std::vector<std::string>* log, const CallLine& line)
{
    if (log)
        log->push_back("ds " + line.Text());
}
}  // namespace

int NavSource::OnHitBottom(long numRows, long rowsPast, long* rowsFound)
{
    Log(log, CallLine("HitBottom") << numRows << rowsPast);
    if (rowsToAdd > 0 && m_ctrl) {
        // With 100 rows and rowsToAdd 10, the sheet grows to 110 and 10 is reported. When nothing
        // is added, *rowsFound stays as the caller set it.
        m_ctrl->SetNumberRows(numRows + rowsToAdd, FALSE);
        *rowsFound = rowsToAdd;
    }
    return 0;
}

void NavSource::OnRowChange(long oldRow, long newRow)
{
    Log(log, CallLine("RowChange") << oldRow << newRow);
}

void NavSource::OnColChange(int oldCol, int newCol)
{
    Log(log, CallLine("ColChange") << oldCol << newCol);
}

int NavSource::OnCanMove(int, long, int, long)
{
    return canMove;
}

NavCtrl::NavCtrl()
{
    LogOnly({"CanMove", "CanViewMove", "HitBottom", "ColChange", "RowChange", "CellChange", "LeftColChange",
             "TopRowChange", "ColSized"});
    // The source is a member of the control and borrows both pointers, so neither can outlive what
    // it points to.
    source.log = &calls;
    source.m_ctrl = this;
    m_GI->m_defDataSource = &source;
}

NavCtrl::~NavCtrl()
{
    // The columns point at the source, which goes first.
    for (CVekGridInfo* sheet : m_sheets)
        sheet->m_defDataSource = sheet->m_memDataSource;
}

void NavCtrl::OnColSized(int col, int* width)
{
    // The base sees the width before the addition is made.
    RecordingCtrl::OnColSized(col, width);
    *width += colSizedAdd;
}

void NavCtrl::Shape(int cols, long rows, int width, int height)
{
    // The area is set before the counts, so both calls below run with the new size.
    m_GI->m_gridWidth = width;
    m_GI->m_gridHeight = height;
    SetNumberCols(cols, FALSE);
    SetNumberRows(rows, FALSE);
    calls.clear();
}

void NavCtrl::SeeEverything()
{
    m_GI->m_rightCol = m_GI->m_numberCols;
    m_GI->m_bottomRow = m_GI->m_numberRows;
}

NavPositions PositionsOf(const CVekCtrl& ctrl)
{
    const CVekGridInfo* gi = ctrl.m_GI;
    return {gi->m_currentCol, gi->m_dragCol, gi->m_lastCol, gi->m_leftCol,
            gi->m_currentRow, gi->m_dragRow, gi->m_lastRow, gi->m_topRow};
}
