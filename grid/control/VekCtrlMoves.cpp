// CVekCtrl: key and page moves of the current cell and of the view. Each action
// computes a target and hands it to GotoRow / GotoCol (current cell) or SetTopRow /
// SetLeftCol (view), which validate, clamp and may be vetoed.
//
// Actions: 0 previous, 1 next, 2 page back, 3 page forward, 4 first, 5 last.
#include <algorithm>

#include "grid/control/VekCtrl.h"

namespace {
constexpr int kPrevious = 0;
constexpr int kNext = 1;
constexpr int kPageBack = 2;
constexpr int kPageForward = 3;
constexpr int kFirst = 4;
constexpr int kLast = 5;
}  // namespace

// ---------------------------------------------------------------------------
// Page walks. Rows and columns outside the sheet count with the default size;
// when that size is 0 the walk stops there, as it could never use up the space.

// Height used by the page walks: the default outside the sheet and, for view
// moves, at and beyond the largest top row.
int CVekCtrl::PageRowHeight(long row, bool viewMove) const
{
    const bool beyond = row >= m_GI->m_numberRows || (viewMove && row >= m_GI->m_maxTopRow);
    return row < 0 || beyond ? m_GI->m_defRowHeight : RowHeightOf(row);
}

long CVekCtrl::PageUpFrom(long row, long space)
{
    do {
        space -= PageRowHeight(row, false);
        --row;
        if (row < 0 && m_GI->m_defRowHeight <= 0)
            break;
    } while (space >= PageRowHeight(row, false) && space >= 0);
    return row;
}

long CVekCtrl::PageDownFrom(long row, long space, bool viewMove)
{
    if (space < 0)
        return row;
    const long end = viewMove ? std::min(m_GI->m_maxTopRow, m_GI->m_numberRows) : m_GI->m_numberRows;
    do {
        space -= PageRowHeight(row, viewMove);
        ++row;
        if (row >= end && m_GI->m_defRowHeight <= 0)
            break;
    } while (space >= PageRowHeight(row, viewMove) && space >= 0);
    return row;
}

int CVekCtrl::PageColWidth(int col) const
{
    return col < 0 || col >= m_GI->m_numberCols ? m_GI->m_defColWidth : ColWidthOf(col);
}

// Walks from col by step while space lasts; the view moves stop at the last column.
int CVekCtrl::PageCols(int col, long space, int step, bool stopAtEnd)
{
    const int count = m_GI->m_numberCols;
    while (space >= 0 && (!stopAtEnd || col < count)) {
        const bool outside = col < 0 || col >= count;
        if (outside && m_GI->m_defColWidth <= 0)
            break;
        space -= PageColWidth(col);
        col += step;
    }
    return col;
}

// The nearest row from `from` in direction step whose height is not 0; `from`
// itself when every row that way is hidden or there is none.
long CVekCtrl::NearestShownRow(long from, int step)
{
    for (long row = from + step; row >= 0 && row < m_GI->m_numberRows; row += step) {
        if (RowHeightOf(row) != 0)
            return row;
    }
    return from;
}

long CVekCtrl::ViewHeight() const
{
    return static_cast<long>(m_GI->m_gridHeight) - m_GI->m_lockRowHeight;
}

long CVekCtrl::ViewWidth() const
{
    return static_cast<long>(m_GI->m_gridWidth) - m_GI->m_lockColWidth;
}

// ---------------------------------------------------------------------------
// The current cell

int CVekCtrl::MoveCurrentRow(int action)
{
    const long drag = m_GI->m_dragRow;
    switch (action) {
    case kPrevious: return GotoRow(drag - 1);
    case kNext: return GotoRow(drag + 1);
    case kPageBack: return GotoRow(PageUpFrom(drag, ViewHeight()));
    case kPageForward: return GotoRow(PageDownFrom(drag, ViewHeight(), false));
    case kFirst: return GotoRow(0);
    case kLast: return GotoRow(m_GI->m_numberRows - 1);
    default: return 0;
    }
}

int CVekCtrl::MoveCurrentCol(int action)
{
    const int drag = m_GI->m_dragCol;
    switch (action) {
    case kPrevious: return GotoCol(drag - 1);
    case kNext: return GotoCol(drag + 1);
    case kPageBack: return GotoCol(PageCols(drag, ViewWidth(), -1, false));
    case kPageForward: return GotoCol(PageCols(drag, ViewWidth(), 1, false));
    case kFirst: return GotoCol(0);
    case kLast: return GotoCol(m_GI->m_numberCols - 1);
    default: return 0;
    }
}

// ---------------------------------------------------------------------------
// The view

int CVekCtrl::MoveTopRow(int action)
{
    if (m_GI->m_numberRows <= 0)
        return 1;
    const long top = m_GI->m_topRow;
    switch (action) {
    case kPrevious: return SetTopRow(NearestShownRow(top, -1));
    case kNext: return SetTopRow(NearestShownRow(top, 1));
    case kPageBack: return SetTopRow(PageUpFrom(top, ViewHeight()));
    case kPageForward: return SetTopRow(PageDownFrom(top, ViewHeight(), true));
    case kFirst: return SetTopRow(0);
    case kLast: return SetTopRow(m_GI->m_numberRows - 1);
    default: return 0;
    }
}

int CVekCtrl::MoveLeftCol(int action)
{
    if (m_GI->m_numberCols <= 0)
        return 1;
    const int left = m_GI->m_leftCol;
    switch (action) {
    case kPrevious: return SetLeftCol(left - 1);
    case kNext: return SetLeftCol(left + 1);
    case kPageBack: return SetLeftCol(PageCols(left, ViewWidth(), -1, true));
    case kPageForward: return SetLeftCol(PageCols(left, ViewWidth(), 1, true));
    case kFirst: return SetLeftCol(0);
    case kLast: return SetLeftCol(m_GI->m_numberCols - 1);
    default: return 0;
    }
}
