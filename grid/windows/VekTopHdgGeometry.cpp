// CVekTopHdg: its heading rows, counted as ints, and its joins. A point on a
// joined heading cell answers with the join's origin and the joined rectangle.
#include "grid/control/VekCtrl.h"
#include "grid/windows/VekTopHdg.h"

bool CVekTopHdg::MapsJoinsOnHit() const
{
    return true;
}

int CVekTopHdg::GetTHRowHeight(int row)
{
    return BandSize(row);
}

int CVekTopHdg::GetJoinRange(int* col, int* row, int* endCol, int* endRow)
{
    if (!col || !row || !endCol || !endRow || !m_GI->m_enableJoins)
        return 1;
    int c = *col, ec = *col;
    long r = *row, er = *row;
    if (m_ctrl->GetJoinRange(&c, &r, &ec, &er) != 0)
        return 1;
    *col = c;
    *row = static_cast<int>(r);
    *endCol = ec;
    *endRow = static_cast<int>(er);
    return 0;
}

int CVekTopHdg::GetCellRect(int* col, int* row, RECT* rect)
{
    long headingRow = *row;
    const int result = CVekHeading::GetCellRect(col, &headingRow, rect);
    *row = static_cast<int>(headingRow);
    return result;
}

int CVekTopHdg::GetCellRect(int col, int row, RECT* rect)
{
    return GetCellRect(&col, &row, rect);
}

int CVekTopHdg::GetCellFromPoint(POINT* pt, int* col, int* row, RECT* rect)
{
    long headingRow = -1;
    const int result = CVekHeading::GetCellFromPoint(pt, col, &headingRow, rect);
    *row = static_cast<int>(headingRow);
    return result;
}
