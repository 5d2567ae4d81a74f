// CVekHeading: the axis. Along it run the cell area's columns (top heading) or
// rows (side heading) in layout order; across it the heading's own bands, from
// the outermost (-n) to the one next to the cells (-1).
#include "grid/control/VekCtrl.h"
#include "grid/windows/VekHeading.h"
#include "grid/windows/VekLayoutWalk.h"

int CVekHeading::Along(const POINT& pt) const
{
    return m_axis == Axis::Columns ? pt.x : pt.y;
}

int CVekHeading::Across(const POINT& pt) const
{
    return m_axis == Axis::Columns ? pt.y : pt.x;
}

long CVekHeading::CellCount() const
{
    return m_axis == Axis::Columns ? m_GI->m_numberCols : m_GI->m_numberRows;
}

long CVekHeading::LockedCells() const
{
    return m_axis == Axis::Columns ? m_GI->m_numLockCols : m_GI->m_numLockRows;
}

long CVekHeading::FirstCell() const
{
    return m_axis == Axis::Columns ? m_GI->m_leftCol : m_GI->m_topRow;
}

int CVekHeading::CellSize(long cell) const
{
    return m_axis == Axis::Columns ? m_ctrl->GetColWidth(static_cast<int>(cell)) : m_ctrl->GetRowHeight(cell);
}

int CVekHeading::LockedExtent() const
{
    return m_axis == Axis::Columns ? m_GI->m_lockColWidth : m_GI->m_lockRowHeight;
}

int CVekHeading::CellsExtent() const
{
    return m_axis == Axis::Columns ? m_GI->m_gridWidth : m_GI->m_gridHeight;
}

int CVekHeading::BandCount() const
{
    return m_axis == Axis::Columns ? m_GI->m_numberTopHdgRows : m_GI->m_numberSideHdgCols;
}

// The reference leads into m_GI's own vector, so a write through it changes the shared sizes
// although this method is const.
std::vector<int>& CVekHeading::BandSizes() const
{
    return m_axis == Axis::Columns ? m_GI->m_topHdgHeights : m_GI->m_sideHdgWidths;
}

int CVekHeading::BandSize(int band) const
{
    const std::vector<int>& sizes = BandSizes();
    // Band -1 is stored at index 0 and band -3 at index 2. The size test covers a vector that
    // holds fewer entries than the band count.
    if (band >= 0 || band < -BandCount() || static_cast<size_t>(-band - 1) >= sizes.size())
        return 0;
    return sizes[static_cast<size_t>(-band - 1)];
}

int CVekHeading::BandsTotal() const
{
    return m_axis == Axis::Columns ? m_GI->m_topHdgHeight : m_GI->m_sideHdgWidth;
}

void CVekHeading::SetBandSize(int band, int size)
{
    if (m_axis == Axis::Columns)
        m_ctrl->SetTH_RowHeight(band, size);
    else
        m_ctrl->SetSH_ColWidth(band, size);
}

// Adds up sizes in layout order and notes where first begins and last ends; an end that is not met
// keeps its preset value. With 2 locked columns of 50 and column 5 leftmost, also 50 wide like
// column 6, the span 3 to 6 starts at 100, because column 3 is out of view, and ends at 200.
void CVekHeading::CellSpan(long first, long last, int* start, int* end) const
{
    const long locked = LockedCells();
    const long scrolled = FirstCell();
    *start = *end = first >= locked ? LockedExtent() : 0;
    long pos = 0;
    for (long c = VekFirstInLayout(locked, scrolled); c < CellCount(); c = VekNextInLayout(c, locked, scrolled)) {
        if (c == first)
            *start = static_cast<int>(pos);
        pos += CellSize(c);
        if (c == last) {
            *end = static_cast<int>(pos);
            break;
        }
    }
}

// The comparison is strict, so a position on a border belongs to the cell after it: with sizes 40
// and 60, position 39 hits the first cell and 40 the second, whose span is 40 to 100. For
// positions from 0 up, a cell of size 0 is never hit. On a miss start and end stay untouched.
long CVekHeading::CellAt(int pos, int* start, int* end) const
{
    const long locked = LockedCells();
    const long scrolled = FirstCell();
    long edge = 0;
    for (long c = VekFirstInLayout(locked, scrolled); c < CellCount(); c = VekNextInLayout(c, locked, scrolled)) {
        edge += CellSize(c);
        if (edge > pos) {
            *start = static_cast<int>(edge - CellSize(c));
            *end = static_cast<int>(edge);
            return c;
        }
    }
    return -1;
}

// Position 0 is the outer edge, so the walk goes from -n up to -1. With band -1 at 20 and band -2
// at 30, band -2 spans 0 to 30 and band -1 spans 30 to 50. A first band that is not met leaves the
// start at 0, a last one leaves the end at the full depth.
void CVekHeading::BandSpan(int first, int last, int* start, int* end) const
{
    *start = 0;
    *end = BandsTotal();
    int pos = 0;
    for (int b = -BandCount(); b <= -1; ++b) {
        if (b == first)
            *start = pos;
        pos += BandSize(b);
        if (b == last) {
            *end = pos;
            break;
        }
    }
}

// Bands are negative, which leaves 0 free to mean that no band was hit.
int CVekHeading::BandAt(int pos, int* start, int* end) const
{
    int edge = 0;
    for (int b = -BandCount(); b <= -1; ++b) {
        edge += BandSize(b);
        if (edge > pos) {
            *start = edge - BandSize(b);
            *end = edge;
            return b;
        }
    }
    return 0;
}

RECT CVekHeading::SpansToRect(int alongStart, int alongEnd, int acrossStart, int acrossEnd) const
{
    if (m_axis == Axis::Columns)
        return RECT{alongStart, acrossStart, alongEnd, acrossEnd};
    return RECT{acrossStart, alongStart, acrossEnd, alongEnd};
}

int CVekHeading::GetCellRect(int* col, long* row, RECT* rect)
{
    int endCol = *col;
    long endRow = *row;
    if (m_GI->m_enableJoins) {
        int c = *col, ec = *col;
        long r = *row, er = *row;
        // The query works on copies, so the caller's cell and the single-cell end stay as they are
        // unless a join is found, which GetJoinRange reports with 0.
        if (m_ctrl->GetJoinRange(&c, &r, &ec, &er) == 0) {
            *col = c;
            *row = r;
            endCol = ec;
            endRow = er;
        }
    }
    const bool columns = m_axis == Axis::Columns;
    int alongStart = 0, alongEnd = 0, acrossStart = 0, acrossEnd = 0;
    CellSpan(columns ? *col : *row, columns ? endCol : endRow, &alongStart, &alongEnd);
    BandSpan(static_cast<int>(columns ? *row : *col), static_cast<int>(columns ? endRow : endCol), &acrossStart,
             &acrossEnd);
    *rect = SpansToRect(alongStart, alongEnd, acrossStart, acrossEnd);
    return 0;
}

// The arguments are copies here, so the caller does not learn the join's origin.
int CVekHeading::GetCellRect(int col, long row, RECT* rect)
{
    return GetCellRect(&col, &row, rect);
}

int CVekHeading::GetCellFromPoint(POINT* pt, int* col, long* row, RECT* rect)
{
    int alongStart = 0, alongEnd = 0, acrossStart = 0, acrossEnd = 0;
    const long cell = CellAt(Along(*pt), &alongStart, &alongEnd);
    // Bands are searched only after a cell was hit, so band 0 stands for a miss in either
    // direction and the one test below covers both.
    const int band = cell >= 0 ? BandAt(Across(*pt), &acrossStart, &acrossEnd) : 0;
    if (cell < 0)
        alongStart = alongEnd = 0;
    if (band == 0)
        acrossStart = acrossEnd = 0;
    // The rectangle is written on a miss too. If only the cell was hit, it keeps the cell's extent
    // along the axis and is empty across it.
    if (rect)
        *rect = SpansToRect(alongStart, alongEnd, acrossStart, acrossEnd);
    if (band == 0) {
        *col = -1;
        *row = -1;
        return 1;
    }
    *col = m_axis == Axis::Columns ? static_cast<int>(cell) : band;
    *row = m_axis == Axis::Columns ? band : cell;
    int c = *col, endCol = *col;
    long r = *row, endRow = *row;
    if (MapsJoinsOnHit() && m_GI->m_enableJoins && m_ctrl->GetJoinRange(&c, &r, &endCol, &endRow) == 0) {
        *col = c;
        *row = r;
        // Replaces the rectangle of the single cell with that of the whole join, now that col and
        // row name its origin.
        if (rect)
            GetCellRect(c, r, rect);
    }
    return 0;
}

int CVekHeading::HitCell(CPoint pt, int* col, long* row, RECT* rect)
{
    return GetCellFromPoint(&pt, col, row, rect);
}
