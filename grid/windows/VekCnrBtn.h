// CVekCnrBtn: the corner button where the two headings meet.
#pragma once

#include "grid/windows/VekHeadingWnd.h"

class CVekCnrBtn : public CVekHeadingWnd {
public:
    int m_isSizing = 0;
    int m_canSize = 0;
    int m_sizingTopHdg = 0;   // the bottom edge: top heading height
    int m_sizingSideHdg = 0;  // the right edge: side heading width

    // Nothing in the corner depends on the view position.
    void Moved() override {}
    // The tooltip text for cell (-1, -1).
    bool GetToolText(CString* text) const;

protected:
    // ---- Painting (VekCnrBtnPaint.cpp) ----------------------------------------------
    // Draws cell (-1, -1) through its cell type.
    void OnPaint() override;

    // ---- Input (VekCnrBtnInput.cpp) -------------------------------------------------
    // Its right and bottom edges (the last 3 pixels) resize the side heading width
    // and the top heading height; clicks go to the control's corner notifications.
    // Every point is cell (-1, -1).
    int Section() const override;
    int HitCell(CPoint pt, int* col, long* row, RECT* rect) override;
    // The corner's tip may be wide and stays up; it comes quickly.
    void PrepareTip(CToolTipCtrl* tip) override;
    BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    void OnLButtonDblClk(UINT flags, CPoint point) override;
    void OnRButtonDown(UINT flags, CPoint point) override;
    void OnRButtonUp(UINT flags, CPoint point) override;

private:
    void CheckEdges(const CPoint& point);
    void SizeHeadings(const CPoint& point);
    RECT* CornerRect() const;
};
