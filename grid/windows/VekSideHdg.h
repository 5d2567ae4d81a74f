// CVekSideHdg: the heading left of the cells (row titles and row sizing).
//
// Its heading columns are numbered -1 (next to the cells) to -m (leftmost) and
// laid out from the left in the order -m … -1; its rows sit at the cell area's
// vertical positions, locked rows first.
//
//   VekSideHdgGeometry.cpp  cell rectangles, hit tests, heading column widths
//   VekSideHdgPaint.cpp     paint message, paint loop, Update, Moved
//   VekSideHdgSizing.cpp    resize edges, cursor, row and heading column sizing
//   VekSideHdgInput.cpp     mouse messages, clicks, tooltips and help
#pragma once

#include "grid/windows/VekChildWnd.h"
#include "grid/windows/VekDrawHint.h"
#include "grid/windows/VekHdgClick.h"

class CVekSideHdg : public CVekChildWnd {
public:
    CVekDrawHint m_drawHint;
    long m_lastPaintedRow = 0;
    int m_isSizing = 0;
    int m_canSize = 0;
    int m_sizingRow = 0;  // the edge belongs to a row (1) or a heading column (0)
    long m_sizeIndex = 0; // row, or heading column index (0 is column -1)
    int m_sizeOrigSize = 0;
    int m_sizeStartPos = 0;
    int m_sizeOrigTotal = 0;
    long m_rowsAbove = 0;
    RECT m_focusRect{0, -1, 0, -1};  // marker line drawn in the cell area

    // ---- Geometry, painting, sizing and input -------------------------------------
    // Paints the hinted side heading cells.
    void PaintCells(CDC* dc);
    // Column -m takes up what the other heading columns leave of the total width;
    // then the whole heading repaints at once.
    void Update() override;
    // Scrolls by the rows the top row moved and repaints the uncovered rows and the
    // previous and current row.
    void Moved() override;
    // Side heading cell rectangle in this window, join aware; col and row become
    // the join's origin. Always 0.
    int GetCellRect(int* col, long* row, RECT* rect);
    int GetCellRect(int col, long row, RECT* rect);
    // 0 with the cell under pt (no join adjustment); 1 with -1, -1.
    int GetCellFromPoint(POINT* pt, int* col, long* row, RECT* rect);
    // Width of heading column -1 … -m; 0 for any other column.
    int GetSHColWidth(int col);
    // Whether pt lies on a row or heading column edge that may be resized.
    void CheckSizeZone(POINT* pt);
    // Tooltips and help, as in the top heading.
    INT_PTR ToolHitTest(CPoint point, TOOLINFO* info = nullptr) const;
    bool GetToolText(CPoint point, CString* text) const;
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
    int RowHeight(long row) const;
    int TotalWidth() const;
    bool HeadingColEdgeAt(const POINT& pt);
    bool RowEdgeAt(const POINT& pt);
    void SizeHeadingCol(const POINT& pt);
    void SizeRow(const POINT& pt);
    void FinishSizing();
    int ScrollDelta() const;
    int VisibleRightCol() const;
    bool IsCovered();
    void PaintRow(CDC* dc, long row, int top, int bottom);
    void OfferClick(VekClick kind, int updn, CPoint point);
    CWnd* CellArea() const;
};
