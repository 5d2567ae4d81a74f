/*
 * Tracks which parts of each window need repainting, sends the paint messages for them and hands
 * finished pixels to the host. Invalidation adds to a window's update region in its own client
 * coordinates and passes the area down to children, shifted at each level. The region stays until
 * it is validated, either by the window or after its WM_PAINT handler returns. Handlers may
 * destroy windows, so code that goes on after a send looks them up again by handle. Drawing lands
 * in a surface held by the top-level window, whose dirty flag decides whether it is presented.
 */
#include "platform/window/Painting.h"

#include <algorithm>

#include <cairo.h>

#include "platform/base/Messages.h"
#include "platform/gdi/CairoAccess.h"
#include "platform/host/Host.h"
#include "platform/window/Dispatch.h"
#include "platform/window/MessageQueue.h"
#include "platform/window/WindowDC.h"
#include "platform/window/WindowStyles.h"
#include "platform/window/WindowTree.h"

namespace platform::win {

namespace {

CRect RectAt(CPoint origin, CSize size) { return CRect(origin, size); }

// A client rectangle that fills the whole window leaves no border or caption to draw, so no
// WM_NCPAINT is needed.
bool HasFrame(const Window* w) { return w->client != CRect(0, 0, w->rect.Width(), w->rect.Height()); }

// Child c's client origin in its parent's client coordinates.
CPoint ChildClientOrigin(const Window* c) { return CPoint(c->rect.left + c->client.left, c->rect.top + c->client.top); }

} // namespace

Region VisibleRegion(const Window* w, bool clientOnly)
{
    if (!w || w->isDesktop || !IsVisibleChain(w) || !TopLevelOf(const_cast<Window*>(w)))
        return Region();
    Region vis(clientOnly ? RectAt(ClientOriginInSurface(w), w->client.Size())
                          : RectAt(WindowOriginInSurface(w), w->rect.Size()));
    // Climbs to the top level, cutting the region to the client area of each ancestor. Siblings
    // are subtracted at every level where the window or ancestor has WS_CLIPSIBLINGS.
    for (const Window* c = w; !c->IsTopLevel(); c = c->parent) {
        const Window* p = c->parent;
        vis.Intersect(RectAt(ClientOriginInSurface(p), p->client.Size()));
        if (!(c->style & WS_CLIPSIBLINGS))
            continue;
        for (const Window* s : p->children) {
            // Siblings listed earlier lie in front and cover this one; those after it are behind
            // and take nothing away.
            if (s == c)
                break;
            if (s->style & WS_VISIBLE)
                vis.Subtract(RectAt(WindowOriginInSurface(s), s->rect.Size()));
        }
    }
    if (w->style & WS_CLIPCHILDREN) {
        // Children show only inside the client area (a maximised document window's
        // frame lies outside it): the window's own frame stays its own.
        const CRect client = RectAt(ClientOriginInSurface(w), w->client.Size());
        for (const Window* ch : w->children) {
            if (!(ch->style & WS_VISIBLE))
                continue;
            CRect shown;
            shown.IntersectRect(RectAt(WindowOriginInSurface(ch), ch->rect.Size()), client);
            vis.Subtract(shown);
        }
    }
    return vis;
}

void EnsureSurface(Window* top)
{
    // Backing stores are bounded: a window larger than any screen keeps the
    // pixels of its first 16384 x 16384 only.
    constexpr int kLargest = 16384;
    // At least one pixel each way, so a window of zero size still gets a usable surface.
    const int width = std::clamp(top->rect.Width(), 1, kLargest);
    const int height = std::clamp(top->rect.Height(), 1, kLargest);
    cairo_surface_t* old = top->surface.get();
    if (old && cairo_image_surface_get_width(old) == width && cairo_image_surface_get_height(old) == height)
        return;
    // Drawing still pending must reach the old surface before it is copied, or it would be missing
    // from the new one.
    FlushPendingDrawing();
    SurfacePtr fresh(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height));
    cairo_t* cr = cairo_create(fresh.get());
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    // Old pixels keep their place at the top left and the rest stays white: growing from 300 to
    // 400 wide adds 100 white columns on the right.
    if (old) {
        cairo_set_source_surface(cr, old, 0, 0);
        cairo_paint(cr);
    }
    cairo_destroy(cr);
    top->surface = std::move(fresh);
}

void InvalidateClient(Window* w, Region region, bool erase)
{
    if (!w || w->isDesktop || !IsVisibleChain(w))
        return;
    // The region is a copy, so clipping it here leaves the caller's untouched, and an area wholly
    // outside the client area ends the descent.
    region.Intersect(ClientRectLocal(w));
    if (region.IsEmpty())
        return;
    w->update.Add(region);
    w->erase = w->erase || erase;
    // With this style the parent does not draw over its children, so their pixels remain valid and
    // they need no repaint.
    if (w->style & WS_CLIPCHILDREN)
        return;
    for (Window* c : w->children) {
        Region part = region;
        CPoint o = ChildClientOrigin(c);
        part.Translate(-o.x, -o.y);
        InvalidateClient(c, part, erase);
    }
}

void InvalidateAll(Window* w, bool erase)
{
    if (!w || w->isDesktop || !IsVisibleChain(w))
        return;
    // Unlike InvalidateClient, this marks frames too and reaches children even under
    // WS_CLIPCHILDREN.
    w->ncPaint = w->ncPaint || HasFrame(w);
    w->update.Add(ClientRectLocal(w));
    w->erase = w->erase || erase;
    for (Window* c : w->children)
        InvalidateAll(c, erase);
}

namespace {

// Whatever of w and its descendants lies under region (w's client coordinates)
// is repainted, frames included, whatever their clipping styles: the pixels there
// are gone, not merely asked for again.
void InvalidateExposed(Window* w, Region region, bool erase)
{
    Region own = region;
    own.Intersect(ClientRectLocal(w));
    if (own.IsEmpty())
        return;
    w->update.Add(own);
    w->erase = w->erase || erase;
    for (Window* c : w->children) {
        if (!(c->style & WS_VISIBLE))
            continue;
        Region part = own;
        // The child's rectangle is in this window's client coordinates and includes its frame, so
        // the overlap is taken before shifting. An overlap with the frame alone still requests a
        // frame repaint, though the child's client area then adds nothing.
        part.Intersect(c->rect);
        if (part.IsEmpty())
            continue;
        c->ncPaint = c->ncPaint || HasFrame(c);
        CPoint o = ChildClientOrigin(c);
        part.Translate(-o.x, -o.y);
        InvalidateExposed(c, part, erase);
    }
}

} // namespace

void InvalidateUncovered(Window* parent, const Region& region, const Window* except)
{
    if (!parent || parent->isDesktop || !IsVisibleChain(parent))
        return;
    Region own = region;
    own.Intersect(ClientRectLocal(parent));
    if (own.IsEmpty())
        return;
    parent->update.Add(own);
    parent->erase = true;
    for (Window* c : parent->children) {
        // The excepted child is passed over together with everything inside it.
        if (c == except || !(c->style & WS_VISIBLE))
            continue;
        Region part = own;
        part.Intersect(c->rect);
        if (part.IsEmpty())
            continue;
        c->ncPaint = c->ncPaint || HasFrame(c);
        CPoint o = ChildClientOrigin(c);
        part.Translate(-o.x, -o.y);
        InvalidateExposed(c, part, true);
    }
}

void Validate(Window* w, const Region* region)
{
    if (!w)
        return;
    // DeliverPaint clears this before sending WM_PAINT and reads it afterwards to learn whether
    // the window validated anything itself.
    w->validatedInPaint = true;
    if (region)
        w->update.Subtract(*region);
    else
        w->update.Clear();
    // The erase request covers the whole update region, so it must outlive a partial validation.
    if (w->update.IsEmpty())
        w->erase = false;
}

Window* FindWindowToPaint(HWND filter)
{
    Window* found = nullptr;
    std::vector<HWND> frames;
    WindowTree::Get().ForEach([&](Window* w) {
        if (found || !IsVisibleChain(w) || !MatchesWindow(w->hwnd, filter))
            return;
        // A window whose client area needs painting is reported at once; one with only a frame to
        // redraw gets WM_NCPAINT from here and causes no WM_PAINT.
        if (!w->update.IsEmpty())
            found = w;
        else if (w->ncPaint)
            frames.push_back(w->hwnd);
    });
    for (HWND h : frames) {
        if (Window* w = WindowTree::Get().Find(h); w && w->ncPaint) {
            w->ncPaint = false;
            Deliver(w, WM_NCPAINT, 1, 0);
        }
    }
    return found;
}

LRESULT DeliverPaint(HWND hwnd)
{
    WindowTree& tree = WindowTree::Get();
    Window* w = tree.Find(hwnd);
    if (w && w->ncPaint) {
        // Cleared before the send, so a new frame request made by the handler is not lost.
        w->ncPaint = false;
        Deliver(w, WM_NCPAINT, 1, 0);
        w = tree.Find(hwnd);
    }
    if (!w || w->update.IsEmpty())
        return 0;
    Region asked = w->update;
    w->validatedInPaint = false;
    LRESULT result = Deliver(w, WM_PAINT, 0, 0);
    w = tree.Find(hwnd);
    // For a handler that validated nothing, only the area it was asked to paint is removed, which
    // stops endless repeats. If it was asked for x 0 to 100 and invalidated 100 to 150 meanwhile,
    // the latter stays pending.
    if (w && !w->validatedInPaint) {
        w->update.Subtract(asked);
        if (w->update.IsEmpty())
            w->erase = false;
    }
    return result;
}

void UpdateNow(HWND hwnd)
{
    WindowTree& tree = WindowTree::Get();
    Window* w = tree.Find(hwnd);
    if (!w || !IsVisibleChain(w))
        return;
    if (!w->update.IsEmpty() || w->ncPaint)
        DeliverPaint(hwnd);
    w = tree.Find(hwnd);
    if (!w)
        return;
    // Parents are painted before their children, so a child's pixels end up on top. Handles are
    // used because painting one child may destroy another; the lookup on entry then skips it.
    for (HWND k : w->ChildHandles())
        UpdateNow(k);
}

void EraseNow(Window* w)
{
    if (!w || !w->erase || w->update.IsEmpty())
        return;
    // Cleared first so the background is not erased again by the next paint; the update region is
    // kept, so WM_PAINT still follows.
    w->erase = false;
    ScopedWindowDC dc(w, DCKind::Paint, &w->update);
    Deliver(w, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc.Handle()), 0);
}

void MarkDirty(Window* w)
{
    if (Window* top = TopLevelOf(w))
        top->dirty = true;
}

void PresentDirty()
{
    FlushPendingDrawing();
    for (Window* top : WindowTree::Get().Desktop()->children) {
        // A dirty window without a surface keeps its flag and is presented once it has one.
        if (!top->dirty || !top->surface)
            continue;
        top->dirty = false;
        // Makes cairo finish its own pending work, so the host reads complete pixels.
        cairo_surface_flush(top->surface.get());
        GetHost().Present(top->hwnd, top->surface.get());
    }
}

} // namespace platform::win
