/*
 * Puts a grid control into a new frame and sizes its sheet; the second function builds on the
 * first and paints as well.
 */
#include "support/SheetWindow.h"

bool CreateSheetWindow(HeadlessScreen& screen, CVekCtrl& ctrl, CWnd*& frame, int width, int height, int cols,
                       long rows)
{
    frame = screen.CreateFrame(CRect(0, 0, width + 20, height + 20));
    CRect rect(0, 0, width, height);
    if (!ctrl.CreateGrid(WS_CHILD | WS_VISIBLE, &rect, frame, 1))
        return false;
    ctrl.SetNumberCols(cols);
    ctrl.SetNumberRows(rows);
    return true;
}

bool ShowSheetWindow(HeadlessScreen& screen, CVekCtrl& ctrl, CWnd*& frame, int width, int height, int cols,
                     long rows)
{
    if (!CreateSheetWindow(screen, ctrl, frame, width, height, cols, rows))
        return false;
    // The loop runs after the redraw request, so pending messages are handled before the caller
    // looks.
    ctrl.RedrawAll();
    screen.RunUntilIdle();
    return true;
}
