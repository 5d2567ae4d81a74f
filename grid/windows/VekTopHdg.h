// CVekTopHdg: the heading above the cells (column titles, column sizing and dragging).
#pragma once

#include "grid/windows/VekChildWnd.h"
#include "grid/windows/VekDrawHint.h"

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
};
