// The free functions on update regions and window device contexts.
#include "platform/gdi/CDC.h"
#include "platform/gdi/CairoAccess.h"
#include "platform/base/Messages.h"
#include "platform/window/MessageApi.h"
#include "platform/window/Painting.h"
#include "platform/window/WindowApi.h"
#include "platform/window/WindowDC.h"
#include "platform/window/WindowTree.h"

using platform::win::Region;
using platform::win::Window;
using platform::win::WindowTree;

namespace {

// The desktop counts as no window here, so the calls below fail on it rather than marking or
// painting it.
Window* FindReal(HWND h)
{
    Window* w = WindowTree::Get().Find(h);
    return w && !w->isDesktop ? w : nullptr;
}

Region ClientRegion(const Window* w, LPCRECT rect)
{
    // A null rectangle means the whole client area; any other is clipped to it. With a 100 x 80
    // client area, (50, 50, 200, 200) becomes (50, 50, 100, 80).
    CRect client = platform::win::ClientRectLocal(w);
    return Region(rect ? CRect(*rect) & client : client);
}

bool RegionOf(HRGN rgn, Region& out)
{
    cairo_region_t* r = platform::CairoRegionFromRgn(rgn);
    if (!r)
        return false;
    out = Region(r);
    return true;
}

void InvalidateFor(Window* w, const Region& region, UINT flags)
{
    const bool erase = (flags & RDW_ERASE) != 0;
    // The flags choose how far the region spreads: to all descendants whatever their clipping
    // style, to this window alone, or by default to children unless the window has
    // WS_CLIPCHILDREN.
    if (flags & RDW_ALLCHILDREN) {
        w->update.Add(region);
        w->update.Intersect(platform::win::ClientRectLocal(w));
        w->erase = w->erase || erase;
        for (Window* c : w->children) {
            Region part = region;
            // Moves the region into the child's client coordinates: for a child at x 20 whose
            // client area starts 2 further in, x 30 becomes 8.
            part.Translate(-(c->rect.left + c->client.left), -(c->rect.top + c->client.top));
            InvalidateFor(c, part, flags);
        }
    } else if (flags & RDW_NOCHILDREN) {
        Region part = region;
        part.Intersect(platform::win::ClientRectLocal(w));
        w->update.Add(part);
        w->erase = w->erase || erase;
    } else {
        platform::win::InvalidateClient(w, region, erase);
    }
    if (flags & RDW_FRAME)
        w->ncPaint = true;
}

} // namespace

BOOL InvalidateRect(HWND hwnd, LPCRECT rect, BOOL erase)
{
    Window* w = FindReal(hwnd);
    if (!w)
        return FALSE;
    platform::win::InvalidateClient(w, ClientRegion(w, rect), erase != FALSE);
    return TRUE;
}

BOOL InvalidateRgn(HWND hwnd, HRGN region, BOOL erase)
{
    Window* w = FindReal(hwnd);
    if (!w)
        return FALSE;
    Region r;
    // A null region stands for the whole client area; one that cannot be converted fails the call
    // before anything is marked.
    if (region && !RegionOf(region, r))
        return FALSE;
    platform::win::InvalidateClient(w, region ? r : ClientRegion(w, nullptr), erase != FALSE);
    return TRUE;
}

BOOL ValidateRect(HWND hwnd, LPCRECT rect)
{
    Window* w = FindReal(hwnd);
    if (!w)
        return FALSE;
    if (rect) {
        Region r(*rect);
        platform::win::Validate(w, &r);
    } else {
        platform::win::Validate(w, nullptr);
    }
    return TRUE;
}

BOOL ValidateRgn(HWND hwnd, HRGN region)
{
    Window* w = FindReal(hwnd);
    if (!w)
        return FALSE;
    Region r;
    if (region && !RegionOf(region, r))
        return FALSE;
    platform::win::Validate(w, region ? &r : nullptr);
    return TRUE;
}

BOOL GetUpdateRect(HWND hwnd, LPRECT rect, BOOL erase)
{
    Window* w = FindReal(hwnd);
    if (!w)
        return FALSE;
    // Read before erasing, because the WM_ERASEBKGND handler may change the update region; the
    // caller gets the state as of the call.
    const CRect box = w->update.Extents();
    if (rect)
        *rect = box;
    if (erase)
        platform::win::EraseNow(w);
    return box.IsRectEmpty() ? FALSE : TRUE;
}

int GetUpdateRgn(HWND hwnd, HRGN region, BOOL erase)
{
    Window* w = FindReal(hwnd);
    if (!w || !platform::SetRgnFromCairo(region, w->update.Raw()))
        return ERROR;
    // An update region made of one rectangle is simple, one made of several is complex. Like the
    // copy above, this is settled before the erase handler runs.
    const int kind = w->update.IsEmpty() ? NULLREGION : (w->update.Rects().size() == 1 ? SIMPLEREGION : COMPLEXREGION);
    if (erase)
        platform::win::EraseNow(w);
    return kind;
}

BOOL UpdateWindow(HWND hwnd)
{
    if (!FindReal(hwnd))
        return FALSE;
    // Paints directly, without going through the message queue, and returns after the handlers
    // have run.
    platform::win::UpdateNow(hwnd);
    return TRUE;
}

BOOL RedrawWindow(HWND hwnd, LPCRECT rect, HRGN region, UINT flags)
{
    Window* w = FindReal(hwnd);
    if (!w)
        return FALSE;
    Region r;
    // A region takes precedence over the rectangle, which is then ignored.
    if (region) {
        if (!RegionOf(region, r))
            return FALSE;
    } else {
        r = ClientRegion(w, rect);
    }
    if (flags & RDW_INVALIDATE)
        InvalidateFor(w, r, flags);
    if (flags & RDW_VALIDATE)
        platform::win::Validate(w, &r);
    // Comes after the marking so that the immediate paint covers the area just added. Erasing
    // alone is considered only when no immediate update was asked for.
    if (flags & RDW_UPDATENOW)
        platform::win::UpdateNow(hwnd);
    else if (flags & RDW_ERASENOW)
        platform::win::EraseNow(w);
    return TRUE;
}

HDC BeginPaint(HWND hwnd, LPPAINTSTRUCT paint)
{
    Window* w = FindReal(hwnd);
    if (!w || !paint)
        return nullptr;
    // Region and erase flag are copied first because validating clears both. Validating before any
    // handler runs means that whatever is invalidated during painting stays pending for the next
    // WM_PAINT, and it tells DeliverPaint that the window took care of its region.
    Region region = w->update;
    const bool erase = w->erase;
    platform::win::Validate(w, nullptr);
    HDC hdc = platform::win::OpenDC(hwnd, platform::win::DCKind::Paint, &region);
    if (!hdc)
        return nullptr;
    *paint = PAINTSTRUCT{};
    paint->hdc = hdc;
    // This is the bounding box, which can be larger than the region: pieces (0, 0, 10, 10) and
    // (50, 50, 60, 60) give (0, 0, 60, 60).
    paint->rcPaint = region.Extents();
    paint->fErase = FALSE;
    // fErase ends up TRUE only when an erase was pending and the handler returned zero, which
    // leaves the background to the painter.
    if (erase)
        paint->fErase = SendMessage(hwnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(hdc), 0) ? FALSE : TRUE;
    return hdc;
}

BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* paint)
{
    // Only the device context is closed here; the update region was already validated in
    // BeginPaint.
    return paint ? platform::win::CloseDC(hwnd, paint->hdc) : FALSE;
}

HDC GetDC(HWND hwnd) { return platform::win::OpenDC(hwnd, platform::win::DCKind::Client, nullptr); }

HDC GetWindowDC(HWND hwnd) { return platform::win::OpenDC(hwnd, platform::win::DCKind::Window, nullptr); }

int ReleaseDC(HWND hwnd, HDC hdc) { return platform::win::CloseDC(hwnd, hdc) ? 1 : 0; }
