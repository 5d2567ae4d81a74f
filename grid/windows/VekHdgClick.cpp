/*
 * Routes a click on a heading cell in two steps and hands the keyboard focus back to the grid
 * window. The cell type found for the column and row is asked first, and its answer travels as the
 * last argument of the control's notification, chosen by section and click kind. Double clicks
 * drop the up/down flag on both steps.
 */
#include "grid/windows/VekHdgClick.h"

#include "grid/control/VekCtrl.h"

namespace {
BOOL OfferToType(CVekCellType* type, VekClick kind, int col, long row, int updn, RECT* rect, POINT* point)
{
    switch (kind) {
    case VekClick::Left: return type->OnLClicked(col, row, updn, rect, point);
    case VekClick::Right: return type->OnRClicked(col, row, updn, rect, point);
    case VekClick::Double:
    default: return type->OnDClicked(col, row, rect, point);
    }
}

void NotifyTop(CVekCtrl* ctrl, VekClick kind, int col, long row, int updn, RECT* rect, POINT* point, int handled)
{
    switch (kind) {
    case VekClick::Left: ctrl->OnTH_LClicked(col, row, updn, rect, point, handled); break;
    case VekClick::Right: ctrl->OnTH_RClicked(col, row, updn, rect, point, handled); break;
    case VekClick::Double: ctrl->OnTH_DClicked(col, row, rect, point, handled); break;
    }
}

void NotifySide(CVekCtrl* ctrl, VekClick kind, int col, long row, int updn, RECT* rect, POINT* point, int handled)
{
    switch (kind) {
    case VekClick::Left: ctrl->OnSH_LClicked(col, row, updn, rect, point, handled); break;
    case VekClick::Right: ctrl->OnSH_RClicked(col, row, updn, rect, point, handled); break;
    case VekClick::Double: ctrl->OnSH_DClicked(col, row, rect, point, handled); break;
    }
}
}  // namespace

void VekOfferHeadingClick(CVekCtrl* ctrl, int section, VekClick kind, int col, long row, int updn, RECT* rect,
                          POINT* point)
{
    // The type must run before the notification, which reports its answer. Both get the same rect
    // and point pointers, so anything a type writes there is what the control sees.
    const BOOL handled = OfferToType(ctrl->GetCellTypeAt(col, row), kind, col, row, updn, rect, point);
    if (section == VEK_SECTION_TOPHDG)
        NotifyTop(ctrl, kind, col, row, updn, rect, point, handled);
    else
        NotifySide(ctrl, kind, col, row, updn, rect, point, handled);
}

void VekFocusCellArea(CVekCtrl* ctrl)
{
    CWnd* grid = ctrl ? ctrl->m_grid : nullptr;
    // A grid without a window is skipped, and one that already has the focus is left alone.
    if (grid && grid->GetSafeHwnd() && CWnd::GetFocus() != grid)
        grid->SetFocus();
}
