// CVekDrawHint: the cell ranges a window must repaint in its next pass, with their
// bounding box, and the origins of joined cells already painted in the current pass.
// Column and row numbers may be negative (heading cells); ranges are inclusive.
#pragma once

#include <vector>

class CVekDrawHint {
public:
    void AddHint(int startCol, long startRow, int endCol, long endRow);
    void AddHint(int col, long row) { AddHint(col, row, col, row); }
    // On an empty list as AddHint; otherwise widens the first range to cover this one.
    void MergeHint(int startCol, long startRow, int endCol, long endRow);
    void ClearHints();
    // False when nothing is hinted or the cell lies outside every range.
    bool IsInvalid(int col, long row) const;
    bool IsJoinDrawn(int col, long row) const;
    void SetJoinDrawn(int col, long row);
    bool IsEmpty() const { return m_ranges.empty(); }

    int m_minCol = 0, m_maxCol = 0;
    long m_minRow = 0, m_maxRow = 0;

private:
    struct Range {
        int startCol;
        long startRow;
        int endCol;
        long endRow;
    };
    struct Cell {
        int col;
        long row;
    };
    void Widen(const Range& range);

    std::vector<Range> m_ranges;
    std::vector<Cell> m_drawnJoins;
};
