// CVekHeadingWnd: what the top heading, the side heading and the corner button
// share — the cell under a point, tooltips that name it and help that asks the
// control about it. Each window says which section it is and which cell a point
// falls on; the rest is written here once.
#pragma once

#include "grid/windows/VekChildWnd.h"

class CToolTipCtrl;
struct TOOLINFO;

class CVekHeadingWnd : public CVekChildWnd {
public:
    // Tooltips: the tool under point (this window's handle) or -1; the text of the
    // cell under point, when the application gives one.
    INT_PTR ToolHitTest(CPoint point, TOOLINFO* info = nullptr) const;
    bool GetToolText(CPoint point, CString* text) const;
    // Help: the context id of the cell under point.
    int HelpHitTest(CPoint point);

protected:
    // The control's section number of this window.
    virtual int Section() const = 0;
    // The heading cell under pt (a join's origin where the window maps joins) and
    // its rectangle: 0, or 1 with -1, -1 when there is none.
    virtual int HitCell(CPoint pt, int* col, long* row, RECT* rect) = 0;
    // Adjusts the tooltip control before it shows this window's tip.
    virtual void PrepareTip(CToolTipCtrl* /*tip*/) {}

    CWnd* CellArea() const;

    INT_PTR OnToolHitTest(CPoint point, TOOLINFO* info) const override;
    // Answers the tooltip text request.
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
};
