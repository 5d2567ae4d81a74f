// CVekEditBase: what the grid's in-place editors share — where editing continues
// after this edit, whether it was cancelled, and the owning control.
#pragma once

#include "platform/gdi/CBrush.h"
#include "platform/window/CWnd.h"

class CVekCtrl;

class CVekEditBase : public CWnd {
public:
    CVekEditBase();

    int m_continueCol = 0;
    long m_continueRow = 0;
    int m_cancel = 0;    // the text is not to be stored
    int m_continue = 0;  // a navigation key ended the edit
    int m_lastKey = 0;
    CBrush m_hollowBrush;  // the stock hollow brush
    CVekCtrl* m_ctrl = nullptr;
};
