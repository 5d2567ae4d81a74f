// The context state: surface binding, the effective clip and the table of live
// context handles.
#include "platform/gdi/DCState.h"

#include <unordered_set>

#include "platform/gdi/DrawBatch.h"

namespace platform::gdi {

namespace {

// Created on first use, so contexts built during static initialisation find it ready.
std::unordered_set<CDC::State*>& Live()
{
    static std::unordered_set<CDC::State*> live;
    return live;
}

// The state found last: a paint asks for the same context call after call.
CDC::State* g_lastFound = nullptr;

} // namespace

// Written out because the clip is a unique pointer and needs a copy of its own; a field added to
// the struct must be added here too.
DCAttributes::DCAttributes(const DCAttributes& o)
    : pen(o.pen), brush(o.brush), font(o.font), bitmap(o.bitmap), palette(o.palette), textColor(o.textColor),
      bkColor(o.bkColor), bkMode(o.bkMode), rop2(o.rop2), polyFillMode(o.polyFillMode),
      stretchMode(o.stretchMode), textAlign(o.textAlign), pos(o.pos), clip(CopyRegion(o.clip.get()))
{
}

DCAttributes& DCAttributes::operator=(const DCAttributes& o)
{
    // The temporary has to bind to a move assignment; with only this operator the line would call
    // itself endlessly.
    if (this != &o)
        *this = DCAttributes(o);
    return *this;
}

CDC::State* StateOf(HDC hdc)
{
    if (!hdc)
        return nullptr;
    auto* st = reinterpret_cast<CDC::State*>(hdc);
    // Skips the table lookup; this holds because the destructor clears g_lastFound.
    if (st == g_lastFound)
        return st;
    // The address is looked up before anything reads through it, so a handle to a destroyed
    // context gives null.
    if (!Live().count(st))
        return nullptr;
    g_lastFound = st;
    return st;
}

} // namespace platform::gdi

using namespace platform::gdi;

CDC::State::State()
{
    Live().insert(this);
    attrs.pen = ObjRef(Stock(BLACK_PEN));
    attrs.brush = ObjRef(Stock(WHITE_BRUSH));
    attrs.font = ObjRef(Stock(SYSTEM_FONT));
    attrs.palette = ObjRef(Stock(DEFAULT_PALETTE));
}

CDC::State::~State()
{
    // Held-back drawing has to finish while the surface still exists.
    FlushPendingOf(this);
    if (g_lastFound == this)
        g_lastFound = nullptr;
    // The bitmap is released only if it still names this context as the one it is selected into.
    if (BitmapObj* b = bitmap(); b && b->selectedInto == handle())
        b->selectedInto = nullptr;
    Live().erase(this);
}

void CDC::State::SetSurface(cairo_surface_t* s)
{
    // What is pending was meant for the old surface.
    FlushPendingOf(this);
    cr.reset();
    // Takes a reference of its own; the caller keeps theirs. With null the state has no cairo
    // context either, and Cairo() returns null.
    surface.reset(s ? cairo_surface_reference(s) : nullptr);
    if (s)
        cr.reset(cairo_create(s));
    clipDirty = true;
}

void CDC::State::ClipChanged()
{
    // Flushed before the flag is set, while EffectiveClip can still return the region that applied
    // to the pending drawing.
    FlushPendingOf(this);
    clipDirty = true;
}

int CDC::State::SurfaceWidth() const
{
    // Surfaces other than images report 0, which makes the effective clip empty.
    return surface && cairo_surface_get_type(surface.get()) == CAIRO_SURFACE_TYPE_IMAGE
               ? cairo_image_surface_get_width(surface.get())
               : 0;
}

int CDC::State::SurfaceHeight() const
{
    return surface && cairo_surface_get_type(surface.get()) == CAIRO_SURFACE_TYPE_IMAGE
               ? cairo_image_surface_get_height(surface.get())
               : 0;
}

// Computes, in surface coordinates, the surface bounds cut by the visible region and the user
// clip, and caches the result until clipDirty is set. The user clip is logical, so it is moved by
// the origin: with origin 5, columns 0 to 10 become 5 to 15.
const cairo_region_t* CDC::State::EffectiveClip()
{
    if (!clipDirty && effective)
        return effective.get();
    cairo_rectangle_int_t bounds{0, 0, SurfaceWidth(), SurfaceHeight()};
    effective.reset(cairo_region_create_rectangle(&bounds));
    if (visible)
        cairo_region_intersect(effective.get(), visible.get());
    if (attrs.clip) {
        RegionPtr user(cairo_region_copy(attrs.clip.get()));
        cairo_region_translate(user.get(), origin.x, origin.y);
        cairo_region_intersect(effective.get(), user.get());
    }
    clipDirty = false;
    // The cairo context still carries the old clip; Cairo() applies the new one when next asked.
    cairoClipStale = true;
    return effective.get();
}

cairo_t* CDC::State::Cairo()
{
    if (!cr)
        return nullptr;
    // Pending drawing goes out first, so that what the caller draws lands on top of it.
    FlushPending();
    if (clipDirty || cairoClipStale) {
        const cairo_region_t* clip = EffectiveClip();
        // The clip rectangles are in surface coordinates, so they are added under the identity
        // matrix and the origin is applied only afterwards.
        cairo_identity_matrix(cr.get());
        cairo_reset_clip(cr.get());
        // A clip that is the whole surface is left to the surface itself: Cairo
        // draws faster without one.
        cairo_rectangle_int_t whole{0, 0, SurfaceWidth(), SurfaceHeight()};
        if (cairo_region_contains_rectangle(clip, &whole) != CAIRO_REGION_OVERLAP_IN) {
            int n = cairo_region_num_rectangles(clip);
            for (int i = 0; i < n; ++i) {
                cairo_rectangle_int_t r;
                cairo_region_get_rectangle(clip, i, &r);
                cairo_rectangle(cr.get(), r.x, r.y, r.width, r.height);
            }
            // An empty clip becomes a rectangle without area, which lets nothing through.
            if (n == 0)
                cairo_rectangle(cr.get(), 0, 0, 0, 0);
            cairo_clip(cr.get());
        }
        cairo_translate(cr.get(), origin.x, origin.y);
        cairoClipStale = false;
    }
    return cr.get();
}
