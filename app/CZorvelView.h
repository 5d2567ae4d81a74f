// CZorvelView: a view that is entirely covered by its demonstration grid. It
// carries the View commands that switch the drawing of every grid between the
// classic look and the two visual styles, and the command that resets the sheet.
#pragma once

#include "app/CCellTypeDemoGrid.h"
#include "platform/framework/CView.h"

class CZorvelView : public CView {
public:
    CCellTypeDemoGrid m_grid;

    void OnDraw(CDC* dc) override;
    BOOL OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* info) override;
    int OnCreate(LPCREATESTRUCT cs) override;
    void OnSize(UINT type, int cx, int cy) override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    // The view is only the grid's frame: the keyboard goes to the grid, so the
    // sheet takes keys and the wheel as soon as its window is active.
    void OnSetFocus(CWnd* oldWnd) override;

private:
    // The check mark of a theme command: Style1, Style2 or None.
    static bool IsThemeChoice(UINT id);
    void OnThemeCommand(UINT id);
};
