#include "support/NavigationSheet.h"

namespace {
std::string Pair(long a, long b)
{
    return std::to_string(a) + ">" + std::to_string(b);
}
}  // namespace

int NavSource::OnHitBottom(long numRows, long rowsPast, long* rowsFound)
{
    if (log)
        log->push_back("ds bottom " + std::to_string(numRows) + "," + std::to_string(rowsPast));
    if (rowsToAdd > 0 && m_ctrl) {
        m_ctrl->SetNumberRows(numRows + rowsToAdd, FALSE);
        *rowsFound = rowsToAdd;
    }
    return 0;
}

void NavSource::OnRowChange(long oldRow, long newRow)
{
    if (log)
        log->push_back("ds row " + Pair(oldRow, newRow));
}

void NavSource::OnColChange(int oldCol, int newCol)
{
    if (log)
        log->push_back("ds col " + Pair(oldCol, newCol));
}

int NavSource::OnCanMove(int, long, int, long)
{
    return canMove;
}

NavCtrl::NavCtrl()
{
    source.log = &log;
    source.m_ctrl = this;
    m_GI->m_defDataSource = &source;
}

NavCtrl::~NavCtrl()
{
    // The columns point at the source, which goes first.
    for (CVekGridInfo* sheet : m_sheets)
        sheet->m_defDataSource = sheet->m_memDataSource;
}

int NavCtrl::OnCanMove(int oldCol, long oldRow, int newCol, long newRow)
{
    log.push_back("can " + std::to_string(oldCol) + "," + std::to_string(oldRow) + ">" + std::to_string(newCol) +
                  "," + std::to_string(newRow));
    return canMove;
}

int NavCtrl::OnCanViewMove(int oldLeftCol, long oldTopRow, int newLeftCol, long newTopRow)
{
    log.push_back("view " + std::to_string(oldLeftCol) + "," + std::to_string(oldTopRow) + ">" +
                  std::to_string(newLeftCol) + "," + std::to_string(newTopRow));
    return canViewMove;
}

void NavCtrl::OnHitBottom(long numRows, long rowsPast, long rowsFound)
{
    log.push_back("bottom " + std::to_string(numRows) + "," + std::to_string(rowsPast) + "," +
                  std::to_string(rowsFound));
}

void NavCtrl::OnColChange(int oldCol, int newCol) { log.push_back("col " + Pair(oldCol, newCol)); }
void NavCtrl::OnRowChange(long oldRow, long newRow) { log.push_back("row " + Pair(oldRow, newRow)); }

void NavCtrl::OnCellChange(int oldCol, int newCol, long oldRow, long newRow)
{
    log.push_back("cell " + Pair(oldCol, newCol) + " " + Pair(oldRow, newRow));
}

void NavCtrl::OnLeftColChange(int oldCol, int newCol) { log.push_back("left " + Pair(oldCol, newCol)); }
void NavCtrl::OnTopRowChange(long oldRow, long newRow) { log.push_back("top " + Pair(oldRow, newRow)); }

void NavCtrl::OnColSized(int col, int* width)
{
    log.push_back("sized " + std::to_string(col) + "," + std::to_string(*width));
    *width += colSizedAdd;
}

void NavCtrl::OnTrackingWindowMove(RECT*, RECT*) {}

void NavCtrl::Shape(int cols, long rows, int width, int height)
{
    m_GI->m_gridWidth = width;
    m_GI->m_gridHeight = height;
    SetNumberCols(cols, FALSE);
    SetNumberRows(rows, FALSE);
    log.clear();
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
