// CVekSideHdg: the heading left of the cells (row titles and row sizing).
//
// It runs along the rows; its bands are heading columns numbered -1 (next to
// the cells) to -m (leftmost) and laid out from the left in the order -m … -1.
//
//   VekSideHdgGeometry.cpp  heading column widths; hits name the cell itself
//   VekSideHdgPaint.cpp     paint message, paint loop, Moved with pixel scrolling
//   VekSideHdgSizing.cpp    what a drag on a row or heading column edge does
//   VekSideHdgInput.cpp     the columns that hear about row sizes
#pragma once

#include "grid/windows/VekHeading.h"

class CVekSideHdg : public CVekHeading {
public:
    CVekSideHdg() : CVekHeading(Axis::Rows) {}

    long m_lastPaintedRow = 0;
    long m_rowsAbove = 0;  // uniform rows: the rows down to the dragged edge

    // Paints the hinted side heading cells.
    void PaintCells(CDC* dc);
    // Scrolls by the rows the top row moved and repaints the uncovered rows and the
    // previous and current row.
    void Moved() override;
    // Width of heading column -1 … -m; 0 for any other column.
    int GetSHColWidth(int col);

protected:
    int Section() const override;
    bool MapsJoinsOnHit() const override;
    // Heading column edges first, then row edges.
    bool ArmEdgeAt(const POINT& pt) override;
    BOOL MayResizeCell(long cell) override;
    BOOL MayResizeBands() override;
    void CellEdgeArmed(long cellsBefore) override;

    // Resizes the row (uniform rows follow the mouse), or the heading column
    // whatever the application answers.
    void SizeCellEdge(const POINT& pt) override;
    void SizeBandEdge(const POINT& pt) override;
    void FinishSizing() override;

    void OnPaint() override;

private:
    int ScrollDelta() const;
    int VisibleRightCol() const;
    void PaintRow(CDC* dc, long row, int top, int bottom);
};
