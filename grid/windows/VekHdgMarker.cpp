/*
 * Draws and removes a marker by inverting pixels, so each rectangle drawn must be inverted again,
 * unchanged, before it is replaced.
 */
#include "grid/windows/VekHdgMarker.h"

#include "platform/gdi/CDC.h"
#include "platform/window/CClientDC.h"
#include "platform/window/CWnd.h"

namespace {
bool IsShown(const RECT& r)
{
    return r.right > r.left && r.bottom > r.top;
}

void Invert(CWnd* cellArea, const RECT& r)
{
    if (!cellArea || !cellArea->GetSafeHwnd() || !IsShown(r))
        return;
    CClientDC dc(cellArea);
    dc.DrawFocusRect(&r);
}
}  // namespace

void VekMoveMarker(CWnd* cellArea, RECT* marker, const RECT& next)
{
    Invert(cellArea, *marker);
    *marker = next;
    Invert(cellArea, *marker);
}

void VekEraseMarker(CWnd* cellArea, RECT* marker)
{
    Invert(cellArea, *marker);
    // With right equal to left, IsShown fails, so erasing twice does not draw the marker again.
    marker->left = marker->right = -1;
    marker->top = marker->bottom = -1;
}
