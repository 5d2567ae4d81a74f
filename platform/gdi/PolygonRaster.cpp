/*
 * Turns outlines into regions one pixel row at a time, sampling each row at its centre line. For
 * polygons, CrossingsAt lists where the edges meet that line and the fill rule picks the gaps
 * between neighbouring crossings; for ellipses, the half width comes from the circle equation.
 * Both pass their spans to AddSpan, which alone decides how fractional ends round to pixels.
 */
#include "platform/gdi/PolygonRaster.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace platform::gdi {

namespace {

struct Crossing {
    double x;
    int dir;
};

// Edges crossing the horizontal line through pixel centres of row y.
void CrossingsAt(const std::vector<std::vector<POINT>>& polygons, double cy, std::vector<Crossing>& out)
{
    out.clear();
    for (const auto& poly : polygons) {
        size_t n = poly.size();
        for (size_t i = 0; i < n; ++i) {
            POINT a = poly[i], b = poly[(i + 1) % n];
            // A horizontal edge has no single crossing and would divide by zero below.
            if (a.y == b.y)
                continue;
            double y0 = a.y, y1 = b.y;
            int dir = y1 > y0 ? 1 : -1;
            // The lower end counts and the upper does not, so a vertex shared by two edges is not
            // counted twice.
            if (cy < std::min(y0, y1) || cy >= std::max(y0, y1))
                continue;
            double t = (cy - y0) / (y1 - y0);
            out.push_back({a.x + t * (static_cast<double>(b.x) - a.x), dir});
        }
    }
    std::sort(out.begin(), out.end(), [](const Crossing& l, const Crossing& r) { return l.x < r.x; });
}

void AddSpan(cairo_region_t* region, double x0, double x1, int y, const RECT& bounds)
{
    // Pixels whose centre x + 0.5 lies in [x0, x1).
    double lo = std::max(x0, static_cast<double>(bounds.left)), hi = std::min(x1, static_cast<double>(bounds.right));
    // Clamping came first, so the casts below stay in integer range.
    if (hi <= lo)
        return;
    // A span from 1.5 to 4 gives first 1 and last 4, hence pixels 1 to 3. Spans that meet at one x
    // neither overlap nor leave a gap.
    int first = static_cast<int>(std::ceil(lo - 0.5));
    int last = static_cast<int>(std::ceil(hi - 0.5));
    if (last > first) {
        cairo_rectangle_int_t r{first, y, last - first, 1};
        cairo_region_union_rectangle(region, &r);
    }
}

} // namespace

RegionPtr RasterizePolygons(const std::vector<std::vector<POINT>>& polygons, int fillMode, const RECT& bounds)
{
    RegionPtr region(cairo_region_create());
    int top = INT_MAX, bottom = INT_MIN;
    for (const auto& poly : polygons)
        for (POINT p : poly) {
            top = std::min<int>(top, p.y);
            bottom = std::max<int>(bottom, p.y);
        }
    // With no points at all, top stays above bottom and the region comes back empty.
    top = std::max<int>(top, bounds.top);
    bottom = std::min<int>(bottom, bounds.bottom);
    std::vector<Crossing> xs;
    for (int y = top; y < bottom; ++y) {
        CrossingsAt(polygons, y + 0.5, xs);
        int winding = 0;
        for (size_t i = 0; i + 1 < xs.size(); ++i) {
            winding += xs[i].dir;
            // Two nested squares drawn the same way, crossing at 0, 2, 6 and 8, have windings 1,
            // 2, 1 and fill solid; even-odd leaves 2 to 6 open.
            bool inside = fillMode == WINDING ? winding != 0 : (i % 2) == 0;
            if (inside)
                AddSpan(region.get(), xs[i].x, xs[i + 1].x, y, bounds);
        }
    }
    return region;
}

RegionPtr RasterizeEllipse(int left, int top, int right, int bottom, const RECT& bounds)
{
    RegionPtr region(cairo_region_create());
    double cx = (left + right) / 2.0, cy = (top + bottom) / 2.0;
    double rx = (right - left) / 2.0, ry = (bottom - top) / 2.0;
    if (rx <= 0 || ry <= 0)
        return region;
    for (int y = std::max<int>(top, bounds.top); y < std::min<int>(bottom, bounds.bottom); ++y) {
        double dy = (y + 0.5 - cy) / ry;
        double q = 1.0 - dy * dy;
        if (q < 0)
            continue;
        // In a 4 by 4 box, row 0 has half about 1.32 around centre 2, which covers pixels 1 and 2.
        double half = rx * std::sqrt(q);
        AddSpan(region.get(), cx - half, cx + half, y, bounds);
    }
    return region;
}

} // namespace platform::gdi
