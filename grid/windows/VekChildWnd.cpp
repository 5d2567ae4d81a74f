/*
 * Forces an immediate full repaint; does nothing without a window handle.
 */
#include "grid/windows/VekChildWnd.h"

void CVekChildWnd::Update()
{
    if (!GetSafeHwnd())
        return;
    Invalidate(TRUE);
    UpdateWindow();
}
