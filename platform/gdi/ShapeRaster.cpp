/*
 * Builds the pixel regions of strokes, frames, ellipses and sectors, mostly by reducing them to
 * simpler shapes. Wide lines become four-cornered polygons and ellipses go to the shared
 * rasterizer, frames are a difference of two rectangles, and sectors are tested pixel by pixel by
 * angle. Angles come from AngleOf, which flips y because screen rows grow downwards, so
 * SectorRegion and EllipsePointToward agree on direction.
 */
#include "platform/gdi/ShapeRaster.h"

#include "platform/base/Geometry.h"

#include <cmath>

#include "platform/gdi/Painter.h"
#include "platform/gdi/PolygonRaster.h"

namespace platform::gdi {

namespace {

constexpr double kPi = 3.14159265358979323846;

double CenterX(const RECT& r) { return (r.left + r.right) / 2.0; }
double CenterY(const RECT& r) { return (r.top + r.bottom) / 2.0; }

// The screen angle (counter-clockwise, y up) of p seen from the centre of r.
double AngleOf(const RECT& r, POINT p) { return std::atan2(-(p.y - CenterY(r)), p.x - CenterX(r)); }

} // namespace

RegionPtr WideLine(POINT from, POINT to, int width, const RECT& bounds)
{
    from = ClampPoint(from);
    to = ClampPoint(to);
    double dx = to.x - from.x, dy = to.y - from.y;
    double len = std::hypot(dx, dy);
    // A line without length has no direction to build a band on, so it yields nothing.
    if (len == 0)
        return RegionPtr(cairo_region_create());
    // The normal scaled to half the width. A horizontal line at y 5 with width 3 gets edges at 7
    // and 4, so it covers rows 4 to 6.
    double nx = -dy / len * width / 2.0, ny = dx / len * width / 2.0;
    // Through pixel centres: the band covers the pixels the thin line would.
    auto pt = [](double x, double y) { return POINT{static_cast<LONG>(std::lround(x)), static_cast<LONG>(std::lround(y))}; };
    std::vector<std::vector<POINT>> band{{pt(from.x + 0.5 + nx, from.y + 0.5 + ny), pt(to.x + 0.5 + nx, to.y + 0.5 + ny),
                                          pt(to.x + 0.5 - nx, to.y + 0.5 - ny), pt(from.x + 0.5 - nx, from.y + 0.5 - ny)}};
    return RasterizePolygons(band, WINDING, bounds);
}

RegionPtr FrameRegion(const RECT& rect, int width)
{
    RegionPtr outer = RectRegion(rect);
    // A 10 by 10 rect with width 2 loses its inner 6 by 6 block, leaving 64 pixels.
    RegionPtr inner = RectRegion(RECT{rect.left + width, rect.top + width, rect.right - width, rect.bottom - width});
    cairo_region_subtract(outer.get(), inner.get());
    return outer;
}

RegionPtr EllipseRegion(const RECT& rect, const RECT& bounds)
{
    return RasterizeEllipse(rect.left, rect.top, rect.right, rect.bottom, bounds);
}

RegionPtr SectorRegion(const RECT& rect, POINT start, POINT end, const RECT& bounds)
{
    // One pixel of margin on each side, so pixels on the rim of rect are still covered.
    RECT box{rect.left - 1, rect.top - 1, rect.right + 1, rect.bottom + 1};
    if (!IntersectRect(&box, &box, &bounds))
        return RegionPtr(cairo_region_create());
    if (start.x == end.x && start.y == end.y)
        return RectRegion(box);
    double a0 = AngleOf(rect, start), sweep = AngleOf(rect, end) - a0;
    // Brings the sweep above 0 and up to a full turn. From straight up to due right it is minus a
    // quarter turn at first, then three quarters counter-clockwise.
    while (sweep <= 0)
        sweep += 2 * kPi;
    double cx = CenterX(rect), cy = CenterY(rect);
    RegionPtr out(cairo_region_create());
    // A pixel belongs when the direction to its centre lies within the sweep.
    for (int y = box.top; y < box.bottom; ++y) {
        int runStart = 0;
        bool inRun = false;
        // Runs one column past the box, where inside stays false, so a run reaching the right edge
        // is still closed and added.
        for (int x = box.left; x <= box.right; ++x) {
            bool inside = false;
            if (x < box.right) {
                double dx = x + 0.5 - cx, dy = cy - (y + 0.5);
                double a = (dx == 0 && dy == 0) ? a0 : std::atan2(dy, dx) - a0;
                while (a < 0)
                    a += 2 * kPi;
                inside = a <= sweep;
            }
            if (inside && !inRun) {
                runStart = x;
                inRun = true;
            } else if (!inside && inRun) {
                cairo_rectangle_int_t r{runStart, y, x - runStart, 1};
                cairo_region_union_rectangle(out.get(), &r);
                inRun = false;
            }
        }
    }
    return out;
}

POINT EllipsePointToward(const RECT& rect, POINT p)
{
    double a = AngleOf(rect, p);
    // Radii are half a pixel short so that the point lands on the outermost pixel. For a 10 by 10
    // rect at the origin and p due right, t is 4.5 and x is floor(9.5) = 9, not the excluded 10.
    double rx = (rect.right - rect.left) / 2.0 - 0.5, ry = (rect.bottom - rect.top) / 2.0 - 0.5;
    double c = std::cos(a), s = std::sin(a);
    double denom = std::sqrt((c * c) / (rx * rx) + (s * s) / (ry * ry));
    // Distance from the centre along the angle, by the polar form of the ellipse. A rect one pixel
    // wide has rx 0, which makes denom infinite and t 0, giving the centre.
    double t = denom > 0 ? 1.0 / denom : 0;
    return POINT{static_cast<LONG>(std::floor(CenterX(rect) + t * c)), static_cast<LONG>(std::floor(CenterY(rect) - t * s))};
}

} // namespace platform::gdi
