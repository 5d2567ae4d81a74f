// CVekHScroll: the grid's horizontal scroll bar.
#pragma once

#include "grid/windows/VekChildWnd.h"

class CVekHScroll : public CVekChildWnd {
public:
    int m_lastMaxLeftCol = -1;
    int m_lastLockCols = -1;
    int m_trackCol = 0;
};
