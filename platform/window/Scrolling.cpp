// ScrollWindow: moves backing-store pixels inside a window and invalidates what the
// move could not fill with valid pixels (uncovered strips, and places whose source
// was covered or clipped away).
#include <cairo.h>

#include "platform/window/Painting.h"
#include "platform/window/WindowApi.h"
#include "platform/window/WindowTree.h"

namespace platform::win {

namespace {

void CopyPixels(cairo_surface_t* surface, const Region& source, const Region& target, int dx, int dy)
{
    if (target.IsEmpty())
        return;
    CRect box = source.Extents();
    cairo_surface_flush(surface);
    cairo_surface_t* copy = cairo_image_surface_create(CAIRO_FORMAT_RGB24, box.Width(), box.Height());
    cairo_t* cr = cairo_create(copy);
    cairo_set_source_surface(cr, surface, -box.left, -box.top);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);

    cr = cairo_create(surface);
    for (const CRect& r : target.Rects())
        cairo_rectangle(cr, r.left, r.top, r.Width(), r.Height());
    cairo_clip(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, copy, box.left + dx, box.top + dy);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(copy);
    cairo_surface_mark_dirty(surface);
}

void MoveChildren(Window* w, int dx, int dy)
{
    std::vector<HWND> kids;
    for (Window* c : w->children)
        kids.push_back(c->hwnd);
    for (HWND k : kids) {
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
        Region sourceSurface = source;
        sourceSurface.Translate(o.x, o.y);
        Region movedSurface = moved;
        movedSurface.Translate(o.x, o.y);
        CopyPixels(top->surface.get(), sourceSurface, movedSurface, dx, dy);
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
