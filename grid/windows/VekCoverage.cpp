#include "grid/windows/VekCoverage.h"

#include "platform/window/CWnd.h"

namespace {
bool Overlaps(CWnd* other, const CRect& rect)
{
    if (!other || !other->IsWindowVisible())
        return false;
    CRect theirs;
    other->GetWindowRect(&theirs);
    CRect overlap;
    return overlap.IntersectRect(&rect, &theirs) != FALSE;
}
}  // namespace

bool VekIsCovered(CWnd* wnd)
{
    CRect rect;
    wnd->GetWindowRect(&rect);
    for (CWnd* above = wnd->GetWindow(GW_HWNDPREV); above; above = above->GetWindow(GW_HWNDPREV)) {
        if (Overlaps(above, rect))
            return true;
    }
    CWnd* active = CWnd::GetActiveWindow();
    return active && active != wnd->GetTopLevelParent() && Overlaps(active, rect);
}
