/*
 * Tells whether another visible window lies over the given one by comparing screen rectangles.
 * Siblings above it are tried first, then the top-level windows above its root window; the search
 * ends at the first overlap.
 */
#include "grid/windows/VekCoverage.h"

#include "platform/window/CWnd.h"
#include "platform/window/WindowApi.h"

namespace {
bool Overlaps(HWND other, const CRect& rect)
{
    if (!::IsWindowVisible(other))
        return false;
    CRect theirs;
    ::GetWindowRect(other, &theirs);
    CRect overlap;
    return overlap.IntersectRect(&rect, &theirs) != FALSE;
}

// Windows before `until` in z-order, starting at first.
bool AnyOverlapsBefore(HWND first, HWND until, const CRect& rect)
{
    // GW_CHILD gives the topmost child, so the windows met before `until` are those above it.
    for (HWND w = first; w && w != until; w = ::GetWindow(w, GW_HWNDNEXT)) {
        if (Overlaps(w, rect))
            return true;
    }
    return false;
}
}  // namespace

bool VekIsCovered(CWnd* wnd)
{
    const HWND self = wnd->GetSafeHwnd();
    CRect rect;
    ::GetWindowRect(self, &rect);
    const HWND parent = ::GetParent(self);
    if (parent && AnyOverlapsBefore(::GetWindow(parent, GW_CHILD), self, rect))
        return true;
    const HWND top = ::GetAncestor(self, GA_ROOT);
    return AnyOverlapsBefore(::GetWindow(::GetDesktopWindow(), GW_CHILD), top, rect);
}
