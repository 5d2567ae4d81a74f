// CVekHint: a small pop-up that shows one line of text next to a point of the grid,
// above all other windows and without taking the focus.
#pragma once

#include "platform/base/CString.h"
#include "platform/window/CWnd.h"

class CFont;
class CVekCtrl;

class CVekHint : public CWnd {
public:
    // Registers the "HintWnd" window class (a second registration is no failure)
    // and creates the pop-up; false when either fails.
    bool Create(CWnd* ctrl, HBRUSH background);

    CVekCtrl* m_ctrl = nullptr;
    CString m_text;
    COLORREF m_textColor = RGB(0, 0, 0);
    COLORREF m_backColor = RGB(255, 255, 224);
    int m_windowAlign = 1;
    CFont* m_font = nullptr;
    int m_lineHeight = 0;
};
