// ScrollWindow: moves backing-store pixels inside a window and invalidates what the
// move could not fill with valid pixels (uncovered strips, and places whose source
// was covered or clipped away).
#include <cairo.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/gdi/CairoAccess.h"
#include "platform/window/Painting.h"
#include "platform/window/WindowApi.h"
#include "platform/window/WindowTree.h"

namespace platform::win {

namespace {

// Moves the pixels of target - (dx, dy) to target in place. Rows are visited against
// the direction of the move (and spans within a row likewise), so every source pixel
// is read before anything overwrites it; memmove handles the overlap inside a span.
void CopyPixels(cairo_surface_t* surface, const Region& target, int dx, int dy)
{
    if (target.IsEmpty())
        return;
    FlushPendingDrawing();
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    if (!data)
        return;
    std::vector<CRect> rects = target.Rects();
    std::sort(rects.begin(), rects.end(),
              [dx](const CRect& a, const CRect& b) { return dx > 0 ? a.left > b.left : a.left < b.left; });
    const CRect box = target.Extents();
    const int firstRow = dy > 0 ? box.bottom - 1 : box.top;
    const int step = dy > 0 ? -1 : 1;
    for (int y = firstRow; y >= box.top && y < box.bottom; y += step) {
        unsigned char* row = data + static_cast<ptrdiff_t>(y) * stride;
        const unsigned char* sourceRow = data + static_cast<ptrdiff_t>(y - dy) * stride;
        for (const CRect& r : rects) {
            if (y < r.top || y >= r.bottom)
                continue;
            std::memmove(row + static_cast<ptrdiff_t>(r.left) * 4, sourceRow + static_cast<ptrdiff_t>(r.left - dx) * 4,
                         static_cast<size_t>(r.Width()) * 4);
        }
    }
    cairo_surface_mark_dirty(surface);
}

void MoveChildren(Window* w, int dx, int dy)
{
    for (HWND k : w->ChildHandles()) {
        if (Window* c = WindowTree::Get().Find(k))
            ::SetWindowPos(k, nullptr, c->rect.left + dx, c->rect.top + dy, 0, 0,
                           SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
    }
}

} // namespace

BOOL ScrollPixels(Window* w, int dx, int dy, const RECT* rect, const RECT* clip)
{
    if (!w || w->isDesktop)
        return FALSE;
    const CRect client = ClientRectLocal(w);
    CRect area = rect ? CRect(*rect) & client : client;
    CRect limit = clip ? CRect(*clip) & client : client;
    Region dest(area);
    dest.Intersect(limit);

    // The pending update region moves with the pixels.
    Region pendingInArea = w->update;
    pendingInArea.Intersect(area);
    w->update.Subtract(pendingInArea);
    pendingInArea.Translate(dx, dy);
    pendingInArea.Intersect(dest);
    w->update.Add(pendingInArea);

    Window* top = TopLevelOf(w);
    Region moved;
    if (top && top->surface && IsVisibleChain(w) && (dx || dy)) {
        const CPoint o = ClientOriginInSurface(w);
        Region visible = VisibleRegion(w, true);
        visible.Translate(-o.x, -o.y);
        Region source(area);
        source.Intersect(visible);
        moved = source;
        moved.Translate(dx, dy);
        moved.Intersect(dest);
        moved.Intersect(visible);
        Region movedSurface = moved;
        movedSurface.Translate(o.x, o.y);
        CopyPixels(top->surface.get(), movedSurface, dx, dy);
        MarkDirty(w);
    } else if (!dx && !dy) {
        moved = dest;
    }
    Region uncovered = dest;
    uncovered.Subtract(moved);
    InvalidateClient(w, uncovered, true);
    if (!rect)
        MoveChildren(w, dx, dy);
    return TRUE;
}

} // namespace platform::win

BOOL ScrollWindow(HWND hwnd, int dx, int dy, LPCRECT rect, LPCRECT clip)
{
    return platform::win::ScrollPixels(platform::win::WindowTree::Get().Find(hwnd), dx, dy, rect, clip);
}
