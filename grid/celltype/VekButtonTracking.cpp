#include "grid/celltype/VekButtonTracking.h"

#include "grid/control/VekCtrl.h"
#include "platform/base/Messages.h"

bool PointOnButton(const RECT& rect, const POINT& point)
{
    return point.x >= rect.left && point.x <= rect.right && point.y >= rect.top && point.y <= rect.bottom;
}

BOOL TrackButtonPress(CVekCtrl* ctrl, const VekButtonPress& press, const POINT* point, UINT nFlags)
{
    if (!point || press.col < 0)
        return FALSE;
    // A move with the button up: the release went elsewhere (a modal box took it).
    const bool on = (nFlags & MK_LBUTTON) && PointOnButton(*press.rect, *point);
    if (on != (*press.down != FALSE)) {
        *press.down = on ? TRUE : FALSE;
        if (ctrl)
            ctrl->RedrawCell(press.col, press.row);
    }
    return on ? TRUE : FALSE;
}
