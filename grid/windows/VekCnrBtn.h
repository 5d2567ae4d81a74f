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

    // ---- Input (VekCnrBtnInput.cpp) -------------------------------------------------
    // Its right and bottom edges (the last 3 pixels) resize the side heading width
    // and the top heading height; clicks go to the control's corner notifications.
public:
    // Nothing in the corner depends on the view position.
    void Moved() override {}
    // Tooltips and help for cell (-1, -1).
    INT_PTR ToolHitTest(CPoint point, TOOLINFO* info = nullptr) const;
    bool GetToolText(CString* text) const;
    int HelpHitTest(CPoint point);

protected:
    BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    void OnLButtonDblClk(UINT flags, CPoint point) override;
    void OnRButtonDown(UINT flags, CPoint point) override;
    void OnRButtonUp(UINT flags, CPoint point) override;
    INT_PTR OnToolHitTest(CPoint point, TOOLINFO* info) const override;
    // Answers the tooltip text request.
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    void CheckEdges(const CPoint& point);
    void SizeHeadings(const CPoint& point);
    RECT* CornerRect() const;
};
