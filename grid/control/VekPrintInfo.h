// CVekPrintInfo: the control's print settings. Cell types read the two scale
// factors when they draw on a printer context.
#pragma once

class CVekCtrl;
class CVekGridInfo;

class CVekPrintInfo {
public:
    CVekCtrl* m_ctrl = nullptr;
    CVekGridInfo* m_GI = nullptr;
    double m_scaleX = 1.0;  // the print scale of drawing sizes
    double m_scaleY = 1.0;  // the second factor (check boxes, horizontal font scale)
};
