// CVekPrintInfo: the control's print settings. Cell types read the two scale
// factors when they draw on a printer context.
#pragma once

#include <vector>

#include "platform/base/Types.h"

class CVekCtrl;
class CVekGridInfo;

class CVekPrintInfo {
public:
    CVekCtrl* m_ctrl = nullptr;
    CVekGridInfo* m_GI = nullptr;
    double m_scaleX = 1.0;  // the print scale of drawing sizes
    double m_scaleY = 1.0;  // the second factor (check boxes, horizontal font scale)
    // Printed pages (read by the cell types' print drawing): page column i shows
    // grid column i, or i minus the side heading columns when the page starts with them.
    bool m_offsetSideHdgCols = false;
    std::vector<RECT> m_pageColRects;
};
