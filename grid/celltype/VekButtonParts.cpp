/*
 * Tracks a held button press and paints button faces in the system colour. The pressed state
 * belongs to the caller and is reached through the pointers in VekButtonPress.
 */
#include "grid/celltype/VekButtonParts.h"

#include "grid/celltype/VekSelectedObject.h"
#include "grid/control/VekCtrl.h"
#include "platform/base/Messages.h"
#include "platform/base/SysColors.h"
#include "platform/gdi/CBrush.h"
#include "platform/gdi/CDC.h"
#include "platform/gdi/CPen.h"

// All four edges count as inside, including right and bottom, which a RECT normally excludes.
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
    // Repaints only when the state flips, so moves that stay on or off the button cost no redraw.
    if (on != (*press.down != FALSE)) {
        *press.down = on ? TRUE : FALSE;
        if (ctrl)
            ctrl->RedrawCell(press.col, press.row);
    }
    return on ? TRUE : FALSE;
}

void CreateButtonFace(CPen& pen, CBrush& brush)
{
    pen.CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNFACE));
    brush.CreateSolidBrush(GetSysColor(COLOR_BTNFACE));
}

void FillButtonFace(CDC* dc, const RECT& inner, CBrush& brush)
{
    dc->SetBkColor(GetSysColor(COLOR_BTNFACE));
    dc->FillRect(&inner, &brush);
}

void DrawButtonFaceLine(CDC* dc, CPen& pen, int x, int top, int bottom)
{
    const CVekSelectedObject<CPen> selected(dc, &pen);
    dc->MoveTo(x, top);
    // The pixel at bottom is not drawn, since LineTo stops just before its end point.
    dc->LineTo(x, bottom);
}
