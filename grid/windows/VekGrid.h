// CVekGrid: the cell area window of the grid control.
#pragma once

#include "grid/windows/VekChildWnd.h"
#include "grid/windows/VekDrawHint.h"
#include "platform/base/CString.h"
#include "platform/base/Geometry.h"

class CBitmap;
class CDC;
class CVekCellType;

class CVekGrid : public CVekChildWnd {
public:
    CVekGrid();
    ~CVekGrid() override;

    // Adds the cell / range to the draw hint and asks for a repaint.
    void RedrawCell(int col, long row);
    void RedrawRange(int startCol, long startRow, int endCol, long endRow);
    // 1 paints through an off-screen buffer.
    int SetDoubleBufferMode(int mode);

    CVekDrawHint m_drawHint;
    CBitmap* m_bitmap = nullptr;  // owned off-screen buffer, or none
    int m_doubleBufferMode = 0;
    int m_keyRepeatCount = 0;
    int m_hasFocus = 0;
    int m_cellTypeCapture = 0;
    int m_skipFocusRect = 0;
    int m_mouseState = 0;

    // ---- Painting (VekGridPaint.cpp, VekGridScroll.cpp) -----------------------------
    // One pass over the hinted cells; bufferDC is the off-screen context, or null.
    void PaintCells(CDC* dc, CDC* bufferDC);
    // Repaints after the view or the current cell moved, scrolling pixels where safe.
    void Moved() override;
    // Paints the hinted cells at once through a paint context clipped to clip.
    void PaintHintedNow(RECT* clip);

    // ---- Input (VekGridKeys.cpp, VekGridMouse.cpp, VekGridDrag.cpp, VekGridFocus.cpp) --
    // Every event goes to the cell type of the cell concerned first, then to the
    // control's notification with the type's answer, then to the built-in navigation.
    void OnKeyDown(UINT key, UINT repeat, UINT flags) override;
    void OnKeyUp(UINT key, UINT repeat, UINT flags) override;
    void OnChar(UINT ch, UINT repeat, UINT flags) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    void OnLButtonDblClk(UINT flags, CPoint point) override;
    void OnRButtonDown(UINT flags, CPoint point) override;
    void OnRButtonUp(UINT flags, CPoint point) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    BOOL OnMouseWheel(UINT flags, short delta, CPoint point) override;
    void OnSetFocus(CWnd* oldWnd) override;
    void OnKillFocus(CWnd* newWnd) override;
    int OnMouseActivate(CWnd* topLevel, UINT hitTest, UINT message) override;
    UINT OnGetDlgCode() override;
    BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message) override;
    void OnHScroll(UINT code, UINT pos, CScrollBar* bar) override;
    void OnVScroll(UINT code, UINT pos, CScrollBar* bar) override;
    int OnCreate(LPCREATESTRUCT cs) override;
    INT_PTR OnToolHitTest(CPoint point, TOOLINFO* info) const override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

    // The cell under a point of the cell area (joins answer with their origin).
    struct CellHit {
        bool hit = false;
        int col = -1;
        long row = -1;
        CRect rect;
    };
    CellHit HitCell(CPoint point) const;

protected:
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    LRESULT OnThemeChanged() override;
    void OnSize(UINT type, int cx, int cy) override;

private:
    // ---- Input helpers ------------------------------------------------------------
    int BallisticStep();
    int PageLimit(bool rows) const;
    void NavigateByKey(UINT key, int step);
    void StepByArrow(int dCol, long dRow);
    CVekCellType* TypeOfCurrent() const;
    BOOL OfferClick(bool left, CellHit& hit, int updn, CPoint& point);
    void EndPress();
    bool DragPass(CPoint point);
    void DragTowardCell(const CellHit& hit);
    void DragScrollCols(CPoint point, bool atRightCol);
    void DragScrollRows(CPoint point, bool atBottomRow);
    bool DragPumpMessages();
    void RunDragLoop(CPoint point);
    void HintFocusCell();
    int HelpIdAt(CPoint point);
    BOOL OnToolTipText(LPARAM lParam);
    // The cell whose type claimed the left press; it gets the moves and the release.
    int m_captureCol = -1;
    long m_captureRow = -1;
    // Wheel movement below one notch, kept for high-resolution wheels.
    int m_wheelRemainder = 0;
    // The cell the tooltip was last shown for (one for all cell areas).
    static int s_tipCol;
    static long s_tipRow;
    CString m_tipText;

    struct PaintPass;
    void HintUpdateArea();
    void HintAll();
    void HintCurrentCells();
    void SyncShownView();
    void PaintRow(CDC* draw, long row, int top, int bottom, PaintPass& pass);
    CRect PaintCell(CDC* draw, int col, long row, const CRect& cellRect, PaintPass& pass);
    void DrawLockLines(CDC* draw, int col, long row, const RECT& rect);
    void FillEmptyArea(CDC* draw, const PaintPass& pass);
    void DrawFocus(CDC* dc, const PaintPass& pass);
    bool IsCovered();
    void FullRepaint();
    int ScrollDeltaX();
    int ScrollDeltaY();
    void ScrollPixels(CDC* bufferDC, int dx, int dy);
    // The view position the window's pixels show; -1 before the first pass.
    int m_shownLeftCol = -1;
    long m_shownTopRow = -1;
};
