// CVekTopHdg: the heading above the cells (column titles, column sizing and dragging).
//
// It runs along the columns; its bands are heading rows numbered -1 (next to the
// cells) to -n (topmost) and laid out from the top in the order -n … -1.
//
//   VekTopHdgGeometry.cpp  heading rows as ints, joins answered by their origin
//   VekTopHdgPaint.cpp     paint message, paint loop, Moved
//   VekTopHdgSizing.cpp    what a drag on a column or heading row edge does, best fit
//   VekTopHdgDrag.cpp      dragging a column to a new position, with auto-scroll
//   VekTopHdgInput.cpp     picking a column up, best fit on a double click
#pragma once

#include "grid/windows/VekHeading.h"

class CVekTopHdg : public CVekHeading {
public:
    CVekTopHdg() : CVekHeading(Axis::Columns) {}

    int m_swapCol = -1;     // column picked up for a drag to a new place
    int m_swapTarget = -1;  // insertion position shown for that drag

    // Paints the hinted heading cells.
    void PaintCells(CDC* dc);
    // Repaints when the left column changed.
    void Moved() override;
    // The heading's cell rectangles and hits with heading rows as ints.
    using CVekHeading::GetCellFromPoint;
    using CVekHeading::GetCellRect;
    int GetCellRect(int* col, int* row, RECT* rect);
    int GetCellRect(int col, int row, RECT* rect);
    int GetCellFromPoint(POINT* pt, int* col, int* row, RECT* rect);
    // Height of heading row -1 … -n; 0 for any other row.
    int GetTHRowHeight(int row);
    // 0 when the heading cell is joined (col/row become the origin, endCol/endRow
    // its far corner); 1 when joins are off or the cell is not joined.
    int GetJoinRange(int* col, int* row, int* endCol, int* endRow);

protected:
    int Section() const override;
    bool MapsJoinsOnHit() const override;
    // Column edges first, then heading row edges.
    bool ArmEdgeAt(const POINT& pt) override;
    BOOL MayResizeCell(long cell) override;
    BOOL MayResizeBands() override;
    // Resizes the column, or the heading row when the application accepts the
    // new total height.
    void SizeCellEdge(const POINT& pt) override;
    void SizeBandEdge(const POINT& pt) override;
    void FinishSizing() override;
    // A press on a cell may also pick the column up for a drag, which the
    // release drops.
    void OfferClick(VekClick kind, int updn, CPoint point) override;
    bool Dragging() const override;
    void DragTo(CPoint point) override;
    void CellPressed() override;
    void Released() override;
    // Best fit of the column whose edge was double-clicked.
    bool EdgeDoubleClicked(CPoint point) override;

    void OnPaint() override;

private:
    void BestFitAt(CPoint point);
    void ReportColSized(int col);
    void DragColumn(CPoint point);
    void AutoScrollLoop(CPoint point);
    void ShowDragTarget(CPoint point);
    void DropColumn();
};
