// CVekGrid: the cell area window of the grid control.
#pragma once

#include "grid/windows/VekChildWnd.h"
#include "grid/windows/VekDrawHint.h"
#include "platform/base/Geometry.h"

class CBitmap;
class CDC;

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

protected:
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    LRESULT OnThemeChanged() override;
    void OnSize(UINT type, int cx, int cy) override;

private:
    struct PaintPass;
    void HintUpdateArea();
    void HintAll();
    void HintCurrentCells();
    void SyncShownView();
    void PaintRow(CDC* draw, long row, int top, int bottom, PaintPass& pass);
    CRect PaintCell(CDC* draw, int col, long row, const CRect& cellRect);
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
