// CVekChildWnd: what every child window of the grid control shares — the owning
// control, the current sheet (re-targeted by the control when the sheet changes)
// and an immediate full repaint.
#pragma once

#include "platform/window/CWnd.h"

class CVekCtrl;
class CVekGridInfo;

class CVekChildWnd : public CWnd {
public:
    // Invalidates the whole window (erasing) and paints it at once.
    virtual void Update();
    // The control's current cell or view moved; repaints what changed.
    virtual void Moved() { Update(); }

    CVekCtrl* m_ctrl = nullptr;
    CVekGridInfo* m_GI = nullptr;
};
