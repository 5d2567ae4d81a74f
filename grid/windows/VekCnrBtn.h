// CVekCnrBtn: the corner button where the two headings meet.
#pragma once

#include "grid/windows/VekChildWnd.h"

class CVekCnrBtn : public CVekChildWnd {
public:
    int m_isSizing = 0;
    int m_canSize = 0;
    int m_sizingTopHdg = 0;   // the bottom edge: top heading height
    int m_sizingSideHdg = 0;  // the right edge: side heading width

    // ---- Painting (VekCnrBtnPaint.cpp) ----------------------------------------------
protected:
    // Draws cell (-1, -1) through its cell type.
    void OnPaint() override;
};
