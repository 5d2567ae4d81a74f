// CDC: the clip region and visibility queries.
#include "platform/gdi/CDC.h"

#include "platform/gdi/DCState.h"
#include "platform/gdi/Painter.h"

using namespace platform::gdi;

namespace {

// Narrows, replaces or moves the clip of a drawing context and answers what is visible through it.
// The selected clip lives in st->attrs.clip in logical coordinates, and null there means none is
// selected. Changes are worked out on a separate copy and stored through SetClip, which reports
// the resulting kind of region. Queries read EffectiveClip instead, which is in surface
// coordinates, so they add or subtract st->origin.
int KindOf(const cairo_region_t* r)
{
    int n = cairo_region_num_rectangles(r);
    return n == 0 ? NULLREGION : (n == 1 ? SIMPLEREGION : COMPLEXREGION);
}

// The clip region of the context in logical coordinates (its whole visible area
// when none is selected).
RegionPtr CurrentClip(CDC::State* st)
{
    // The copy is needed because the translation works in place and would otherwise shift the
    // context's own region. With origin (10, 20), a visible area starting at (10, 20) comes back
    // starting at (0, 0).
    RegionPtr r(cairo_region_copy(st->EffectiveClip()));
    cairo_region_translate(r.get(), -st->origin.x, -st->origin.y);
    return r;
}

int SetClip(CDC::State* st, RegionPtr clip)
{
    st->ClipChanged();
    st->attrs.clip = std::move(clip);
    // Read after the store, so the kind returned is that of the effective clip with the new
    // selection in place.
    return KindOf(st->EffectiveClip());
}

// The clip region combined with a rectangle by op (intersect or subtract).
int CombineWithRect(CDC::State* st, const RECT& r, cairo_status_t (*op)(cairo_region_t*, const cairo_region_t*))
{
    if (!st)
        return ERROR;
    // With no clip selected the start is the whole visible area, so a subtraction has something to
    // cut from.
    RegionPtr base = st->attrs.clip ? CopyRegion(st->attrs.clip.get()) : CurrentClip(st);
    RegionPtr rect = RectRegion(r);
    op(base.get(), rect.get());
    return SetClip(st, std::move(base));
}

} // namespace

int CDC::SelectClipRgn(CRgn* region) { return SelectClipRgn(region, RGN_COPY); }

int CDC::SelectClipRgn(CRgn* region, int mode)
{
    State* st = Any();
    if (!st)
        return ERROR;
    RgnObj* rgn = region ? RgnOf(region->m_hObject) : nullptr;
    // A null region removes the clip, but only in copy mode; the other modes need an operand and
    // fail in the next check.
    if (mode == RGN_COPY && !region)
        return SetClip(st, nullptr);
    if (!rgn || mode < RGN_AND || mode > RGN_COPY)
        return ERROR;
    if (mode == RGN_COPY)
        return SetClip(st, CopyRegion(rgn->region.get()));
    RegionPtr base = st->attrs.clip ? CopyRegion(st->attrs.clip.get()) : CurrentClip(st);
    switch (mode) {
    case RGN_AND: cairo_region_intersect(base.get(), rgn->region.get()); break;
    case RGN_OR: cairo_region_union(base.get(), rgn->region.get()); break;
    case RGN_XOR: cairo_region_xor(base.get(), rgn->region.get()); break;
    // RGN_DIFF is the one mode left here, since the range check and the copy case took the rest.
    // The order matters: the current clip loses the given region, not the reverse.
    default: cairo_region_subtract(base.get(), rgn->region.get()); break;
    }
    return SetClip(st, std::move(base));
}

int CDC::IntersectClipRect(int left, int top, int right, int bottom)
{
    return CombineWithRect(Any(), RECT{left, top, right, bottom}, cairo_region_intersect);
}

int CDC::IntersectClipRect(LPCRECT rect)
{
    return rect ? IntersectClipRect(rect->left, rect->top, rect->right, rect->bottom) : ERROR;
}

int CDC::ExcludeClipRect(int left, int top, int right, int bottom)
{
    return CombineWithRect(Any(), RECT{left, top, right, bottom}, cairo_region_subtract);
}

int CDC::ExcludeClipRect(LPCRECT rect)
{
    return rect ? ExcludeClipRect(rect->left, rect->top, rect->right, rect->bottom) : ERROR;
}

int CDC::OffsetClipRgn(int dx, int dy)
{
    State* st = Any();
    if (!st)
        return ERROR;
    // The visible area itself never moves; without a selected clip there is nothing to shift.
    if (!st->attrs.clip)
        return KindOf(st->EffectiveClip());
    RegionPtr moved = CopyRegion(st->attrs.clip.get());
    cairo_region_translate(moved.get(), dx, dy);
    return SetClip(st, std::move(moved));
}

int CDC::GetClipBox(LPRECT rect) const
{
    State* st = Any();
    if (!st || !rect)
        return ERROR;
    const cairo_region_t* clip = st->EffectiveClip();
    cairo_rectangle_int_t box;
    cairo_region_get_extents(clip, &box);
    // An empty clip gives an all-zero box. Subtracting the origin would turn it into an empty box
    // at some other position.
    if (box.width == 0 || box.height == 0)
        *rect = RECT{0, 0, 0, 0};
    else
        *rect = RECT{box.x - st->origin.x, box.y - st->origin.y, box.x + box.width - st->origin.x,
                     box.y + box.height - st->origin.y};
    return KindOf(clip);
}

BOOL CDC::PtVisible(int x, int y) const
{
    State* st = Any();
    return st && cairo_region_contains_point(st->EffectiveClip(), ClampCoord(x) + st->origin.x,
                                             ClampCoord(y) + st->origin.y);
}

BOOL CDC::RectVisible(LPCRECT rect) const
{
    State* st = Any();
    if (!st || !rect || rect->right <= rect->left || rect->bottom <= rect->top)
        return FALSE;
    RECT c = ClampRect(*rect);
    rect = &c;
    cairo_rectangle_int_t r{rect->left + st->origin.x, rect->top + st->origin.y, rect->right - rect->left,
                            rect->bottom - rect->top};
    // Partial overlap counts as visible; just a rectangle wholly outside the clip gives FALSE.
    return cairo_region_contains_rectangle(st->EffectiveClip(), &r) != CAIRO_REGION_OVERLAP_OUT;
}
