// CVekGrid: the cell area window of the grid control.
#pragma once

#include "grid/windows/VekChildWnd.h"
#include "grid/windows/VekDrawHint.h"

class CBitmap;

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
};
