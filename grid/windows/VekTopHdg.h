// CVekTopHdg: the heading above the cells (column titles, column sizing and dragging).
//
// Its heading rows are numbered -1 (next to the cells) to -n (topmost) and laid
// out from the top in the order -n … -1; its columns sit at the cell area's
// horizontal positions, locked columns first.
//
//   VekTopHdgGeometry.cpp  cell rectangles, hit tests, heading row heights
//   VekTopHdgPaint.cpp     paint message, paint loop, Update, Moved
//   VekTopHdgSizing.cpp    resize edges, cursor, live and marker-line sizing, best fit
//   VekTopHdgDrag.cpp      dragging a column to a new position, with auto-scroll
//   VekTopHdgInput.cpp     mouse messages, clicks, tooltips and help
#pragma once

#include "grid/windows/VekChildWnd.h"
#include "grid/windows/VekDrawHint.h"
#include "grid/windows/VekHdgClick.h"

class CVekTopHdg : public CVekChildWnd {
public:
    int m_isSizing = 0;
    int m_canSize = 0;
    int m_sizingHdgRow = 0;   // the edge belongs to a heading row (1) or a column (0)
    int m_sizeIndex = 0;      // column, or heading row index (0 is row -1)
    int m_sizeOrigSize = 0;
    int m_sizeStartPos = 0;
    int m_sizeOrigTotal = 0;
    RECT m_focusRect{-1, -1, -1, -1};  // marker line drawn in the cell area
    CVekDrawHint m_drawHint;
    int m_swapCol = -1;     // column picked up for a drag to a new place
    int m_swapTarget = -1;  // insertion position shown for that drag

    // ---- Geometry, painting, sizing, dragging and input ---------------------------
    // Paints the hinted heading cells.
    void PaintCells(CDC* dc);
    // Row -n takes up what the other heading rows leave of the total height; then
    // the whole heading repaints at once.
    void Update() override;
    // Repaints when the left column changed.
    void Moved() override;
    // Heading cell rectangle in this window, join aware; col and row become the
    // join's origin. Always 0.
    int GetCellRect(int* col, int* row, RECT* rect);
    int GetCellRect(int col, int row, RECT* rect);
    // 0 with the cell (join origin, joined rectangle) under pt; 1 with -1, -1.
    int GetCellFromPoint(POINT* pt, int* col, int* row, RECT* rect);
    // Height of heading row -1 … -n; 0 for any other row.
    int GetTHRowHeight(int row);
    // 0 when the heading cell is joined (col/row become the origin, endCol/endRow
    // its far corner); 1 when joins are off or the cell is not joined.
    int GetJoinRange(int* col, int* row, int* endCol, int* endRow);
    // Whether pt lies on a column or heading row edge that may be resized.
    void CheckSizeZone(POINT* pt);
    // Tooltips: the tool under point (this window's handle) or -1; the text of the
    // cell under the cursor, when the application gives one.
    INT_PTR ToolHitTest(CPoint point, TOOLINFO* info = nullptr) const;
    bool GetToolText(CPoint point, CString* text) const;
    // Help: the context id of the cell under point.
    int HelpHitTest(CPoint point);

protected:
    void OnPaint() override;
    BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    void OnLButtonDblClk(UINT flags, CPoint point) override;
    void OnRButtonDown(UINT flags, CPoint point) override;
    void OnRButtonUp(UINT flags, CPoint point) override;
    INT_PTR OnToolHitTest(CPoint point, TOOLINFO* info) const override;
    // Answers the tooltip text request.
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    int ColWidth(int col) const;
    int TotalHeight() const;
    bool ColEdgeAt(const POINT& pt);
    bool RowEdgeAt(const POINT& pt);
    void SizeHeadingRow(const POINT& pt);
    void SizeColumn(const POINT& pt);
    void FinishSizing();
    void BestFitAt(CPoint point);
    void ReportColSized(int col);
    void DragColumn(CPoint point);
    void AutoScrollLoop(CPoint point);
    void ShowDragTarget(CPoint point);
    void DropColumn();
    void OfferClick(VekClick kind, int updn, CPoint point);
    CWnd* CellArea() const;
};
