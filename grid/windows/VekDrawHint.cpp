/*
 * Collects the cell ranges to repaint and answers for a single cell whether it lies in one of
 * them. Adding and merging both go through Widen, which keeps a bounding box so that IsInvalid can
 * reject cells outside it without walking the list. ClearHints empties the ranges and the drawn
 * joined cells together but leaves the box as it was, so Widen starts a new box when the list is
 * empty.
 */
#include "grid/windows/VekDrawHint.h"

#include <algorithm>

void CVekDrawHint::Widen(const Range& r)
{
    if (m_ranges.empty()) {
        m_minCol = r.startCol;
        m_maxCol = r.endCol;
        m_minRow = r.startRow;
        m_maxRow = r.endRow;
        return;
    }
    m_minCol = std::min(m_minCol, r.startCol);
    m_maxCol = std::max(m_maxCol, r.endCol);
    m_minRow = std::min(m_minRow, r.startRow);
    m_maxRow = std::max(m_maxRow, r.endRow);
}

namespace {
template <class Range>
bool Covers(const Range& a, const Range& b)
{
    return a.startCol <= b.startCol && a.endCol >= b.endCol && a.startRow <= b.startRow && a.endRow >= b.endRow;
}
}  // namespace

void CVekDrawHint::AddHint(int startCol, long startRow, int endCol, long endRow)
{
    const Range range{startCol, startRow, endCol, endRow};
    // A range inside the first or the last one hints nothing new; painting adds
    // one such range for nearly every cell with text (its right neighbour).
    if (!m_ranges.empty() && (Covers(m_ranges.front(), range) || Covers(m_ranges.back(), range)))
        return;
    // Widen has to run before the insertion, because it takes an empty list as the sign to start a
    // new box.
    Widen(range);
    m_ranges.push_back(range);
}

void CVekDrawHint::MergeHint(int startCol, long startRow, int endCol, long endRow)
{
    if (m_ranges.empty()) {
        AddHint(startCol, startRow, endCol, endRow);
        return;
    }
    // Columns 2 to 3 merged with 6 to 7 become 2 to 7, so the cells between are repainted too.
    Range& first = m_ranges.front();
    first.startCol = std::min(first.startCol, startCol);
    first.startRow = std::min(first.startRow, startRow);
    first.endCol = std::max(first.endCol, endCol);
    first.endRow = std::max(first.endRow, endRow);
    Widen(first);
}

void CVekDrawHint::ClearHints()
{
    m_ranges.clear();
    m_drawnJoins.clear();
}

bool CVekDrawHint::IsInvalid(int col, long row) const
{
    if (m_ranges.empty() || col < m_minCol || col > m_maxCol || row < m_minRow || row > m_maxRow)
        return false;
    for (const Range& r : m_ranges) {
        if (col >= r.startCol && col <= r.endCol && row >= r.startRow && row <= r.endRow)
            return true;
    }
    return false;
}

bool CVekDrawHint::IsJoinDrawn(int col, long row) const
{
    for (const Cell& c : m_drawnJoins) {
        if (c.col == col && c.row == row)
            return true;
    }
    return false;
}

void CVekDrawHint::SetJoinDrawn(int col, long row)
{
    m_drawnJoins.push_back({col, row});
}
