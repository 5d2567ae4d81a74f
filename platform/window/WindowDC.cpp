/*
 * Binds device contexts to the cairo surface of a window's top-level ancestor, with origin and
 * clip set to match the window's place on it. OpenDC keeps the context in a table under its
 * handle, CloseDC takes it out again, and ScopedWindowDC pairs the two calls. Closing is also what
 * marks the window dirty, so an opened handle needs its CloseDC.
 */
#include "platform/window/WindowDC.h"

#include <map>

#include <cairo.h>

#include "platform/gdi/CDC.h"
#include "platform/window/Painting.h"
#include "platform/window/WindowTree.h"

namespace platform::win {

namespace {

cairo_surface_t* Scratch()
{
    static cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1, 1);
    return surface;
}

std::map<HDC, std::unique_ptr<CDC>>& Table()
{
    static auto* table = new std::map<HDC, std::unique_ptr<CDC>>;   // lives until the process ends
    return *table;
}

} // namespace

bool AttachWindowDC(CDC& dc, Window* w, DCKind kind, const Region* paintRegion)
{
    Window* top = w ? TopLevelOf(w) : nullptr;
    if (!top || !IsVisibleChain(w)) {
        // An empty clip on the shared 1x1 surface: the context is usable, but drawing changes no
        // pixel.
        Region nothing;
        return dc.AttachSurface(Scratch(), POINT{0, 0}, nothing.Raw());
    }
    EnsureSurface(top);
    Region clip = VisibleRegion(w, kind != DCKind::Window);
    CPoint origin = kind == DCKind::Window ? WindowOriginInSurface(w) : ClientOriginInSurface(w);
    if (kind == DCKind::Paint && paintRegion) {
        // Client coordinates become surface coordinates before clipping: with the client origin at
        // (4, 30), the rectangle (0, 0, 10, 10) becomes (4, 30, 14, 40).
        Region painted = *paintRegion;
        painted.Translate(origin.x, origin.y);
        clip.Intersect(painted);
    }
    return dc.AttachSurface(top->surface.get(), origin, clip.Raw());
}

void DetachWindowDC(CDC& dc, HWND hwnd)
{
    // Looked up by handle, as the window may have been destroyed while the context was open.
    if (Window* w = WindowTree::Get().Find(hwnd))
        MarkDirty(w);
    dc.DetachSurface();
}

HDC OpenDC(HWND hwnd, DCKind kind, const Region* paintRegion)
{
    Window* w = WindowTree::Get().Find(hwnd);
    if (hwnd && !w)
        return nullptr;
    auto dc = std::make_unique<CDC>();
    if (!AttachWindowDC(*dc, w && !w->isDesktop ? w : nullptr, kind, paintRegion))
        return nullptr;
    HDC h = dc->GetSafeHdc();
    Table()[h] = std::move(dc);
    return h;
}

BOOL CloseDC(HWND hwnd, HDC hdc)
{
    auto it = Table().find(hdc);
    if (it == Table().end())
        return FALSE;
    std::unique_ptr<CDC> dc = std::move(it->second);
    Table().erase(it);
    DetachWindowDC(*dc, hwnd);
    return TRUE;
}

// m_hwnd is declared before m_hdc and so is set first; the OpenDC call relies on that.
ScopedWindowDC::ScopedWindowDC(Window* w, DCKind kind, const Region* paintRegion)
    : m_hwnd(w ? w->hwnd : nullptr), m_hdc(OpenDC(m_hwnd, kind, paintRegion))
{
}

ScopedWindowDC::~ScopedWindowDC()
{
    if (m_hdc)
        CloseDC(m_hwnd, m_hdc);
}

} // namespace platform::win
