// CVekSideHdg: the heading left of the cells (row titles and row sizing).
#pragma once

#include "grid/windows/VekChildWnd.h"
#include "grid/windows/VekDrawHint.h"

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
};
