// CVekVScroll: the grid's vertical scroll bar.
#pragma once

#include "grid/windows/VekChildWnd.h"

class CVekVScroll : public CVekChildWnd {
public:
    double m_rangeFactor = 1.0;  // thumb position = top row × this
    double m_rowFactor = 1.0;    // row = thumb position × this
    int m_lastMaxTopRow = -2;
    int m_lastScrollMode = -2;
    int m_lastLockRows = -2;
    long m_trackRow = 0;
};
