/*
 * Implements pixel regions on Cairo's rectangle lists. The creation methods order the corners or
 * check the points, build a Cairo region from a rectangle or a rasterised shape, and pass it to
 * AdoptRegion, which wraps it in a new object for this wrapper. The other methods look that object
 * up through m_hObject and fail, or do nothing, when it names no region. Operations that change or
 * measure a region report its kind through KindOf.
 */
#include "platform/gdi/CRgn.h"

#include <vector>

#include "platform/gdi/GdiObjects.h"
#include "platform/gdi/PolygonRaster.h"

using namespace platform::gdi;

namespace {

// The kind depends on the rectangle count alone: an L shape needs two rectangles and is therefore
// COMPLEXREGION.
int KindOf(const cairo_region_t* r)
{
    int n = cairo_region_num_rectangles(r);
    return n == 0 ? NULLREGION : (n == 1 ? SIMPLEREGION : COMPLEXREGION);
}

BOOL AdoptRegion(CRgn& rgn, RegionPtr region)
{
    auto* o = new RgnObj;
    o->region = std::move(region);
    return Adopt(rgn, o);
}

// The platform orders the corners of an inverted rectangle.
void Order(int& left, int& top, int& right, int& bottom)
{
    if (left > right)
        std::swap(left, right);
    if (top > bottom)
        std::swap(top, bottom);
}

RegionPtr RectRegion(int left, int top, int right, int bottom)
{
    left = ClampCoord(left);
    top = ClampCoord(top);
    right = ClampCoord(right);
    bottom = ClampCoord(bottom);
    // A rectangle without area, including one flattened by the clamping, gives a valid empty
    // region and not a failure.
    if (right <= left || bottom <= top)
        return RegionPtr(cairo_region_create());
    cairo_rectangle_int_t r{left, top, right - left, bottom - top};
    return RegionPtr(cairo_region_create_rectangle(&r));
}

} // namespace

BOOL CRgn::CreateRectRgn(int left, int top, int right, int bottom)
{
    // Corners (10, 10, 0, 0) give the same region as (0, 0, 10, 10).
    Order(left, top, right, bottom);
    return AdoptRegion(*this, RectRegion(left, top, right, bottom));
}

BOOL CRgn::CreateRectRgnIndirect(LPCRECT rect)
{
    return rect ? CreateRectRgn(rect->left, rect->top, rect->right, rect->bottom) : FALSE;
}

BOOL CRgn::CreatePolygonRgn(const POINT* points, int count, int fillMode)
{
    if (!points || count < 2 || (fillMode != ALTERNATE && fillMode != WINDING))
        return FALSE;
    // The rasteriser takes a list of polygons; this is a list of one.
    std::vector<std::vector<POINT>> polys{std::vector<POINT>(points, points + count)};
    return AdoptRegion(*this, RasterizePolygons(polys, fillMode, kCoordinateLimits));
}

BOOL CRgn::CreateEllipticRgn(int left, int top, int right, int bottom)
{
    Order(left, top, right, bottom);
    return AdoptRegion(*this, RasterizeEllipse(left, top, right, bottom, kCoordinateLimits));
}

void CRgn::SetRectRgn(int left, int top, int right, int bottom)
{
    // Only the region inside the object is replaced, so the handle stays valid and its other users
    // see the new shape.
    if (RgnObj* o = RgnOf(m_hObject)) {
        Order(left, top, right, bottom);
        o->region = RectRegion(left, top, right, bottom);
    }
}

void CRgn::SetRectRgn(LPCRECT rect)
{
    if (rect)
        SetRectRgn(rect->left, rect->top, rect->right, rect->bottom);
}

int CRgn::CombineRgn(const CRgn* a, const CRgn* b, int mode)
{
    RgnObj* self = RgnOf(m_hObject);
    RgnObj* ra = a ? RgnOf(a->m_hObject) : nullptr;
    RgnObj* rb = b ? RgnOf(b->m_hObject) : nullptr;
    // b may be missing for RGN_COPY only, which is how CopyRgn calls this.
    if (!self || !ra || (mode != RGN_COPY && !rb))
        return ERROR;
    // Working on a copy lets this region also be a or b, and leaves it unchanged when the
    // operation fails.
    RegionPtr out(cairo_region_copy(ra->region.get()));
    cairo_status_t st = CAIRO_STATUS_SUCCESS;
    switch (mode) {
    case RGN_AND: st = cairo_region_intersect(out.get(), rb->region.get()); break;
    case RGN_OR: st = cairo_region_union(out.get(), rb->region.get()); break;
    case RGN_XOR: st = cairo_region_xor(out.get(), rb->region.get()); break;
    // The one mode where operand order matters: columns 0 to 10 less columns 5 to 10 leave 0 to 5.
    case RGN_DIFF: st = cairo_region_subtract(out.get(), rb->region.get()); break;
    case RGN_COPY: break;
    default: return ERROR;
    }
    if (st != CAIRO_STATUS_SUCCESS)
        return ERROR;
    self->region = std::move(out);
    return KindOf(self->region.get());
}

int CRgn::CopyRgn(const CRgn* source) { return CombineRgn(source, nullptr, RGN_COPY); }

int CRgn::OffsetRgn(int dx, int dy)
{
    RgnObj* o = RgnOf(m_hObject);
    if (!o)
        return ERROR;
    cairo_region_translate(o->region.get(), dx, dy);
    return KindOf(o->region.get());
}

int CRgn::GetRgnBox(LPRECT rect) const
{
    RgnObj* o = RgnOf(m_hObject);
    if (!o || !rect)
        return ERROR;
    cairo_rectangle_int_t box;
    // An empty region gives a box without size, and NULLREGION as the result.
    cairo_region_get_extents(o->region.get(), &box);
    *rect = RECT{box.x, box.y, box.x + box.width, box.y + box.height};
    return KindOf(o->region.get());
}

BOOL CRgn::PtInRegion(int x, int y) const
{
    RgnObj* o = RgnOf(m_hObject);
    // Right and bottom edges are exclusive: a region from 0 to 10 contains 9 but not 10.
    return o && cairo_region_contains_point(o->region.get(), x, y);
}

BOOL CRgn::RectInRegion(LPCRECT rect) const
{
    RgnObj* o = RgnOf(m_hObject);
    if (!o || !rect || rect->right <= rect->left || rect->bottom <= rect->top)
        return FALSE;
    cairo_rectangle_int_t r{rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top};
    // A partial overlap is enough: a rectangle from 8 to 20 counts as inside a region from 0 to
    // 10.
    return cairo_region_contains_rectangle(o->region.get(), &r) != CAIRO_REGION_OVERLAP_OUT;
}

BOOL CRgn::EqualRgn(const CRgn* other) const
{
    RgnObj* a = RgnOf(m_hObject);
    RgnObj* b = other ? RgnOf(other->m_hObject) : nullptr;
    // Compares the pixels covered, so two different handles can be equal.
    return a && b && cairo_region_equal(a->region.get(), b->region.get());
}

CRgn* CRgn::FromHandle(HRGN handle) { return Wrap<CRgn>(RgnOf(reinterpret_cast<HGDIOBJ>(handle))); }
