// The state behind a device-context handle: the surface it draws on, the selected
// objects and attributes, the clip, saved states and the path being built.
// Platform-internal.
#pragma once

#include <vector>

#include "platform/gdi/CDC.h"
#include "platform/gdi/CairoPtrAccess.h"
#include "platform/gdi/GdiObjects.h"

namespace platform::gdi {

// One polygon of a path, in logical coordinates.
struct Figure {
    std::vector<POINT> points;
    bool closed = false;
};

// Everything SaveDC keeps.
struct DCAttributes {
    ObjRef pen, brush, font, bitmap, palette;
    COLORREF textColor = RGB(0, 0, 0);
    COLORREF bkColor = RGB(255, 255, 255);
    int bkMode = OPAQUE;
    int rop2 = R2_COPYPEN;
    int polyFillMode = ALTERNATE;
    int stretchMode = BLACKONWHITE;
    UINT textAlign = TA_LEFT | TA_TOP;
    POINT pos{0, 0};
    RegionPtr clip;  // logical coordinates; null = no clip region

    DCAttributes() = default;
    DCAttributes(const DCAttributes& o);
    DCAttributes& operator=(const DCAttributes& o);
    DCAttributes(DCAttributes&&) = default;
    DCAttributes& operator=(DCAttributes&&) = default;
};

} // namespace platform::gdi

struct CDC::State {
    State();
    ~State();

    CDC* wrapper = nullptr;
    std::unique_ptr<CDC> temp;
    bool memory = false;

    platform::gdi::SurfacePtr surface;  // referenced, not owned exclusively
    platform::gdi::CairoPtr cr;
    POINT origin{0, 0};
    platform::gdi::RegionPtr visible;   // surface coordinates; null = whole surface

    platform::gdi::DCAttributes attrs;
    std::vector<platform::gdi::DCAttributes> saved;
    bool clipDirty = true;
    platform::gdi::RegionPtr effective;  // surface coordinates, valid while !clipDirty
    bool cairoClipStale = true;          // the cairo context has yet to take the clip

    bool pathOpen = false;
    bool pathDone = false;
    std::vector<platform::gdi::Figure> path;

    HDC handle() { return reinterpret_cast<HDC>(this); }
    platform::gdi::PenObj* pen() const { return static_cast<platform::gdi::PenObj*>(attrs.pen.get()); }
    platform::gdi::BrushObj* brush() const { return static_cast<platform::gdi::BrushObj*>(attrs.brush.get()); }
    platform::gdi::FontObj* font() const { return static_cast<platform::gdi::FontObj*>(attrs.font.get()); }
    platform::gdi::BitmapObj* bitmap() const { return static_cast<platform::gdi::BitmapObj*>(attrs.bitmap.get()); }

    // Points the context at a surface (null = none) and rebuilds the cairo context.
    void SetSurface(cairo_surface_t* s);
    // Every change of the clip region or of the visible area goes through here: it
    // fills what this context has pending under the old clip first.
    void ClipChanged();
    // The cairo context ready for drawing in logical coordinates with the clip in
    // force, any pending fill done; null when there is no surface.
    cairo_t* Cairo();
    // The effective clip in surface coordinates (visible area, surface bounds and
    // clip region combined).
    const cairo_region_t* EffectiveClip();
    int SurfaceWidth() const;
    int SurfaceHeight() const;
};

namespace platform::gdi {

// The state of a live context handle, or null.
CDC::State* StateOf(HDC hdc);

} // namespace platform::gdi
