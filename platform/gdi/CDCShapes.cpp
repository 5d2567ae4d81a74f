// CDC: lines, outlined and filled shapes, and paths.
#include "platform/gdi/CDC.h"

#include "platform/gdi/DCState.h"
#include "platform/gdi/Painter.h"
#include "platform/gdi/PolygonRaster.h"
#include "platform/gdi/ShapeRaster.h"

using namespace platform::gdi;

namespace {

// Draws lines and shapes by turning them into pixel runs or regions, laying the brush fill down
// first and the pen outline after it. While st->pathOpen is set, MoveTo, LineTo, Polyline and
// Polygon record figures in st->path instead of drawing. The calls must come in order: BeginPath,
// the recorded shapes, EndPath, then FillPath, which uses the path up. Recording needs no cairo
// context, but drawing does, so st->cr is tested after the path branch.
constexpr int kMaxPoints = 1 << 20;

// Zero stands for nothing to stroke, whether the pen is missing or is PS_NULL; callers test for it
// instead of looking at the style.
int PenWidth(const CDC::State* st)
{
    const PenObj* p = st->pen();
    return !p || p->style == PS_NULL ? 0 : p->width;
}

// Dashes exist for one-pixel pens alone. Wider pens are drawn as solid bands, because WideLine is
// given no style.
bool Styled(const CDC::State* st)
{
    const PenObj* p = st->pen();
    return p && p->width == 1 && p->style != PS_SOLID && p->style != PS_INSIDEFRAME && p->style != PS_NULL;
}

// One segment in the selected pen, end point excluded.
void StrokeSegment(CDC::State* st, POINT from, POINT to, int& phase)
{
    int width = PenWidth(st);
    if (width == 0)
        return;
    if (width == 1) {
        // Lines come by the thousand in a grid; their runs reuse one buffer.
        thread_local std::vector<PixelRun> runs;
        // Clearing keeps the vector's capacity, so later segments on the same thread rarely
        // allocate.
        runs.clear();
        // The phase is carried by the caller from segment to segment, which lets a dash pattern
        // run on around a corner.
        RasterizeLine(from, to, st->pen()->style, phase, runs, DrawBounds(st));
        PaintWithPen(st, runs);
        return;
    }
    RegionPtr band = WideLine(from, to, width, DrawBounds(st));
    PaintRegionWithPen(st, band.get());
}

void StrokePolyline(CDC::State* st, const POINT* pts, int count, bool close)
{
    if (PenWidth(st) == 1 && !Styled(st)) {
        // All segments in one fill.
        std::vector<PixelRun> runs;
        int phase = 0;
        RECT bounds = DrawBounds(st);
        // Each segment leaves out its end point, which the next one draws as its start. An open
        // polyline therefore lacks its last point, and a closed one is complete.
        for (int i = 0; i + 1 < count; ++i)
            RasterizeLine(pts[i], pts[i + 1], PS_SOLID, phase, runs, bounds);
        // With two points, a closing segment would only retrace the first one.
        if (close && count > 2)
            RasterizeLine(pts[count - 1], pts[0], PS_SOLID, phase, runs, bounds);
        // Under a copy mix, painting a pixel twice changes nothing, so the runs can be used as
        // they are. Under a mix such as XOR, a pixel where two segments cross would be undone, so
        // the runs are merged into a region first.
        if (Rop3OfMixIsCopy(st))
            PaintWithPen(st, runs);
        else {
            // Shared vertices must not be mixed twice.
            RegionPtr region = RegionOfRuns(runs);
            PaintRegionWithPen(st, region.get());
        }
        return;
    }
    int phase = 0;
    for (int i = 0; i + 1 < count; ++i)
        StrokeSegment(st, pts[i], pts[i + 1], phase);
    if (close && count > 2)
        StrokeSegment(st, pts[count - 1], pts[0], phase);
}

RECT Ordered(int l, int t, int r, int b)
{
    // Callers may give the corners in any order: (30, 40, 10, 20) becomes {10, 20, 30, 40}.
    return ClampRect(RECT{l < r ? l : r, t < b ? t : b, l < r ? r : l, t < b ? b : t});
}

RECT Deflated(const RECT& r, int d) { return RECT{r.left + d, r.top + d, r.right - d, r.bottom - d}; }

// A point joins the last figure only while that figure is open; after a closed one, or in an empty
// path, it starts a new figure.
void AddToPath(CDC::State* st, POINT p, bool newFigure)
{
    if (newFigure || st->path.empty() || st->path.back().closed)
        st->path.push_back(Figure{{p}, false});
    else
        st->path.back().points.push_back(p);
}

// Needs at least one point, which the callers ensure by refusing counts below 2. It starts a
// figure of its own and does not touch the current position.
BOOL AddFigure(CDC::State* st, const POINT* points, int count, bool closed)
{
    AddToPath(st, points[0], true);
    for (int i = 1; i < count; ++i)
        AddToPath(st, points[i], false);
    st->path.back().closed = closed;
    return TRUE;
}

} // namespace

CPoint CDC::MoveTo(int x, int y)
{
    State* st = Any();
    if (!st)
        return CPoint();
    CPoint old(st->attrs.pos);
    st->attrs.pos = POINT{x, y};
    // Starts a new figure without closing the previous one. If no line follows, the figure keeps a
    // single point and FillPath skips it.
    if (st->pathOpen)
        AddToPath(st, st->attrs.pos, true);
    return old;
}

BOOL CDC::LineTo(int x, int y)
{
    State* st = Any();
    if (!st)
        return FALSE;
    POINT from = st->attrs.pos, to{x, y};
    st->attrs.pos = to;
    if (st->pathOpen) {
        // The line needs its starting point in the path. Without this step, a LineTo right after
        // BeginPath or CloseFigure would start the figure at its end point and lose the segment.
        if (st->path.empty() || st->path.back().closed)
            AddToPath(st, from, true);
        AddToPath(st, to, false);
        return TRUE;
    }
    if (!st->cr)
        return FALSE;
    // The phase starts anew with each call, so the dashes of successive LineTo calls do not join
    // up as those of one Polyline do.
    int phase = 0;
    StrokeSegment(st, from, to, phase);
    return TRUE;
}

BOOL CDC::Polyline(const POINT* points, int count)
{
    State* st = Any();
    if (!st || !points || count < 2 || count > kMaxPoints)
        return FALSE;
    if (st->pathOpen)
        return AddFigure(st, points, count, false);
    if (!st->cr)
        return FALSE;
    StrokePolyline(st, points, count, false);
    return TRUE;
}

BOOL CDC::PolyPolyline(const POINT* points, const DWORD* counts, int polylines)
{
    if (!points || !counts || polylines <= 0)
        return FALSE;
    // All counts are checked before the first line is drawn, so a bad count leaves nothing half
    // drawn.
    for (int i = 0; i < polylines; ++i)
        if (counts[i] < 2 || counts[i] > static_cast<DWORD>(kMaxPoints))
            return FALSE;
    for (int i = 0; i < polylines; ++i) {
        if (!Polyline(points, static_cast<int>(counts[i])))
            return FALSE;
        // The points of all polylines lie in one array: with counts {3, 2}, the second polyline
        // starts at points[3].
        points += counts[i];
    }
    return TRUE;
}

BOOL CDC::Polygon(const POINT* points, int count)
{
    State* st = Any();
    if (!st || !points || count < 2 || count > kMaxPoints)
        return FALSE;
    if (st->pathOpen)
        return AddFigure(st, points, count, true);
    if (!st->cr)
        return FALSE;
    std::vector<std::vector<POINT>> polys{std::vector<POINT>(points, points + count)};
    RegionPtr fill = RasterizePolygons(polys, st->attrs.polyFillMode, DrawBounds(st));
    PaintWithBrush(st, fill.get(), st->brush(), kPatCopy);
    StrokePolyline(st, points, count, true);
    return TRUE;
}

BOOL CDC::Rectangle(int left, int top, int right, int bottom)
{
    State* st = Ready();
    if (!st)
        return FALSE;
    RECT r = Ordered(left, top, right, bottom);
    int w = PenWidth(st);
    if (w == 0) {
        // Without a pen the fill covers one pixel less on the right and bottom.
        RegionPtr fill = RectRegion(RECT{r.left, r.top, r.right - 1, r.bottom - 1});
        PaintWithBrush(st, fill.get(), st->brush(), kPatCopy);
        return TRUE;
    }
    // The fill stops where the frame begins, so the pen does not mix with brush pixels. For
    // {0,0,10,10} and a one-pixel pen, the fill is {1,1,9,9}.
    RegionPtr fill = RectRegion(Deflated(r, w));
    PaintWithBrush(st, fill.get(), st->brush(), kPatCopy);
    if (Styled(st)) {
        // Right and bottom are exclusive in the rectangle, but lines name actual pixels, hence the
        // -1: {0,0,10,10} has its last corner at (9, 9).
        POINT pts[4] = {{r.left, r.top}, {r.right - 1, r.top}, {r.right - 1, r.bottom - 1}, {r.left, r.bottom - 1}};
        StrokePolyline(st, pts, 4, true);
    } else {
        RegionPtr frame = FrameRegion(r, w);
        PaintRegionWithPen(st, frame.get());
    }
    return TRUE;
}

BOOL CDC::Rectangle(LPCRECT rect) { return rect ? Rectangle(rect->left, rect->top, rect->right, rect->bottom) : FALSE; }

BOOL CDC::Ellipse(int left, int top, int right, int bottom)
{
    State* st = Ready();
    if (!st)
        return FALSE;
    RECT r = Ordered(left, top, right, bottom);
    int w = PenWidth(st);
    // With no pen, w is 0 and this is the full ellipse; otherwise it leaves room for the ring,
    // which is the outer ellipse less this one.
    RegionPtr inner = EllipseRegion(Deflated(r, w), DrawBounds(st));
    PaintWithBrush(st, inner.get(), st->brush(), kPatCopy);
    if (w > 0) {
        RegionPtr ring = EllipseRegion(r, DrawBounds(st));
        cairo_region_subtract(ring.get(), inner.get());
        PaintRegionWithPen(st, ring.get());
    }
    return TRUE;
}

BOOL CDC::Ellipse(LPCRECT rect) { return rect ? Ellipse(rect->left, rect->top, rect->right, rect->bottom) : FALSE; }

BOOL CDC::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    State* st = Ready();
    if (!st)
        return FALSE;
    RECT r = Ordered(x1, y1, x2, y2);
    int w = PenWidth(st);
    if (w == 0 || r.right - r.left < 1 || r.bottom - r.top < 1)
        return TRUE;
    RegionPtr ring = EllipseRegion(r, DrawBounds(st));
    RegionPtr inner = EllipseRegion(Deflated(r, w), DrawBounds(st));
    // The band lies inside the bounding rectangle, so a wider pen grows inwards. The sector then
    // keeps just the wanted part of it.
    cairo_region_subtract(ring.get(), inner.get());
    RegionPtr sector = SectorRegion(r, POINT{x3, y3}, POINT{x4, y4}, DrawBounds(st));
    cairo_region_intersect(ring.get(), sector.get());
    PaintRegionWithPen(st, ring.get());
    return TRUE;
}

BOOL CDC::Arc(LPCRECT rect, POINT start, POINT end)
{
    return rect ? Arc(rect->left, rect->top, rect->right, rect->bottom, start.x, start.y, end.x, end.y) : FALSE;
}

BOOL CDC::Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    State* st = Ready();
    if (!st)
        return FALSE;
    RECT r = Ordered(x1, y1, x2, y2);
    if (r.right - r.left < 2 || r.bottom - r.top < 2)
        return TRUE;
    POINT start{x3, y3}, end{x4, y4};
    int w = PenWidth(st);
    RegionPtr sector = SectorRegion(r, start, end, DrawBounds(st));
    RegionPtr inner = EllipseRegion(Deflated(r, w), DrawBounds(st));
    // A copy, because the uncut inner ellipse is needed again below to hollow out the outline.
    RegionPtr fill = CopyRegion(inner.get());
    cairo_region_intersect(fill.get(), sector.get());
    PaintWithBrush(st, fill.get(), st->brush(), kPatCopy);
    if (w == 0)
        return TRUE;
    RegionPtr outline = EllipseRegion(r, DrawBounds(st));
    cairo_region_subtract(outline.get(), inner.get());
    cairo_region_intersect(outline.get(), sector.get());
    POINT c{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    std::vector<PixelRun> radials;
    int phase = 0;
    RasterizeLine(c, EllipsePointToward(r, start), PS_SOLID, phase, radials, DrawBounds(st));
    RasterizeLine(c, EllipsePointToward(r, end), PS_SOLID, phase, radials, DrawBounds(st));
    RegionPtr lines = RegionOfRuns(radials);
    // The two radial lines and the curved part are merged and painted in one go, so pixels they
    // share, such as the centre, are mixed once.
    cairo_region_union(outline.get(), lines.get());
    PaintRegionWithPen(st, outline.get());
    return TRUE;
}

BOOL CDC::Pie(LPCRECT rect, POINT start, POINT end)
{
    return rect ? Pie(rect->left, rect->top, rect->right, rect->bottom, start.x, start.y, end.x, end.y) : FALSE;
}

BOOL CDC::BeginPath()
{
    State* st = Any();
    if (!st)
        return FALSE;
    // Drops any earlier path, finished or not. The current position stays, so a first LineTo
    // starts from there.
    st->path.clear();
    st->pathOpen = true;
    st->pathDone = false;
    return TRUE;
}

BOOL CDC::EndPath()
{
    State* st = Any();
    if (!st || !st->pathOpen)
        return FALSE;
    st->pathOpen = false;
    st->pathDone = true;
    return TRUE;
}

BOOL CDC::AbortPath()
{
    State* st = Any();
    if (!st)
        return FALSE;
    st->path.clear();
    st->pathOpen = st->pathDone = false;
    return TRUE;
}

BOOL CDC::CloseFigure()
{
    State* st = Any();
    if (!st || !st->pathOpen || st->path.empty())
        return FALSE;
    // Just sets the flag: the first point is not repeated, and the current position does not go
    // back to it.
    st->path.back().closed = true;
    return TRUE;
}

BOOL CDC::FillPath()
{
    State* st = Any();
    if (!st || !st->pathDone)
        return FALSE;
    std::vector<std::vector<POINT>> polys;
    // The closed flag is not consulted, so open figures are filled too. Figures with one point
    // enclose nothing and are left out.
    for (const Figure& f : st->path)
        if (f.points.size() >= 2)
            polys.push_back(f.points);
    // The path is used up even when the call then fails for lack of a cairo context, so a second
    // FillPath needs a newly recorded path.
    st->path.clear();
    st->pathDone = false;
    if (!st->cr)
        return FALSE;
    // All figures go to the rasterizer together, so the fill mode decides what happens where they
    // overlap, for instance whether an inner figure cuts a hole.
    RegionPtr fill = RasterizePolygons(polys, st->attrs.polyFillMode, DrawBounds(st));
    PaintWithBrush(st, fill.get(), st->brush(), kPatCopy);
    return TRUE;
}
