/*
 * Puts solid colours, mixes and brush patterns onto a drawing context's surface. Shapes arrive in
 * logical coordinates as rectangles, pixel runs or regions, and the pen and brush functions add
 * the colour and mix code. What merely overwrites joins the context's pending fill; mixes that
 * need the old pixels change the image directly, and pattern brushes are painted by cairo. Order
 * matters between these ways: pending fills have to reach the surface before anything reads it or
 * paints over it.
 */
#include "platform/gdi/Painter.h"

#include "platform/gdi/DrawBatch.h"
#include "platform/gdi/PixelOps.h"

namespace platform::gdi {

namespace {

bool IsImage(cairo_surface_t* s) { return s && cairo_surface_get_type(s) == CAIRO_SURFACE_TYPE_IMAGE; }

void SetColor(cairo_t* cr, COLORREF c)
{
    cairo_set_source_rgb(cr, GetRValue(c) / 255.0, GetGValue(c) / 255.0, GetBValue(c) / 255.0);
}

// The region in surface coordinates, clipped to what the context may touch.
RegionPtr ToSurface(CDC::State* st, const cairo_region_t* logical)
{
    // Works on a copy because translate and intersect change a region in place; the shift comes
    // first, since the clip is in surface coordinates.
    RegionPtr r(cairo_region_copy(logical));
    cairo_region_translate(r.get(), st->origin.x, st->origin.y);
    cairo_region_intersect(r.get(), st->EffectiveClip());
    return r;
}

void FillCairo(cairo_t* cr, const cairo_region_t* logical)
{
    // SOURCE replaces pixels instead of blending, and no antialiasing keeps the edges on whole
    // pixels. All rectangles form one path, filled together.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    int n = cairo_region_num_rectangles(logical);
    for (int i = 0; i < n; ++i) {
        cairo_rectangle_int_t r;
        cairo_region_get_rectangle(logical, i, &r);
        cairo_rectangle(cr, r.x, r.y, r.width, r.height);
    }
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

// A mix whose result depends on neither pen nor destination, or a plain copy.
bool IsCopyLike(uint8_t code) { return code == kPatCopy || code == 0x00 || code == 0xFF; }

COLORREF CopyColor(uint8_t code, COLORREF color)
{
    return code == 0x00 ? RGB(0, 0, 0) : (code == 0xFF ? RGB(255, 255, 255) : color);
}

// A plain fill joins the pending fill of the context.
void CollectRegion(CDC::State* st, const cairo_region_t* logical, COLORREF color)
{
    int n = cairo_region_num_rectangles(logical);
    for (int i = 0; i < n; ++i) {
        cairo_rectangle_int_t r;
        cairo_region_get_rectangle(logical, i, &r);
        AddToPendingFill(st, color, r.x, r.y, r.width, r.height);
    }
    EndOfDrawingCall();
}

} // namespace

RECT DrawBounds(CDC::State* st)
{
    cairo_rectangle_int_t e;
    cairo_region_get_extents(st->EffectiveClip(), &e);
    // From surface to logical coordinates, widened by 2 so that an end cut to these bounds lies
    // outside the visible part. A clip from x = 0 to 100 with origin 10 gives -12 to 92.
    return RECT{e.x - st->origin.x - 2, e.y - st->origin.y - 2, e.x + e.width - st->origin.x + 2,
                e.y + e.height - st->origin.y + 2};
}

bool Rop3OfMixIsCopy(const CDC::State* st) { return st->attrs.rop2 == R2_COPYPEN; }

RegionPtr RegionOfRuns(const std::vector<PixelRun>& runs)
{
    RegionPtr r(cairo_region_create());
    for (const PixelRun& run : runs) {
        cairo_rectangle_int_t rect{run.x, run.y, run.width, run.height};
        // The union counts a pixel covered by two runs once, which matters to mixes such as
        // inversion, where a second pass would undo the first.
        cairo_region_union_rectangle(r.get(), &rect);
    }
    return r;
}

RegionPtr RectRegion(const RECT& rect)
{
    RECT r = ClampRect(rect);
    // An empty or inverted rectangle gives an empty region, not a null pointer, so callers can use
    // the result unchecked.
    if (r.right <= r.left || r.bottom <= r.top)
        return RegionPtr(cairo_region_create());
    cairo_rectangle_int_t box{r.left, r.top, r.right - r.left, r.bottom - r.top};
    return RegionPtr(cairo_region_create_rectangle(&box));
}

void PaintRegion(CDC::State* st, const cairo_region_t* logical, COLORREF color, uint8_t code)
{
    // 0xAA is the code that leaves the destination as it is.
    if (!st->cr || code == 0xAA)
        return;
    const bool image = IsImage(st->surface.get());
    // Without pixel access the mixes other than inversion fall back to a plain fill in the given
    // colour.
    if (IsCopyLike(code) || (!image && code != kDstInvert)) {
        CollectRegion(st, logical, CopyColor(code, color));
        return;
    }
    // Everything else reads the destination: what is pending goes first.
    cairo_t* cr = st->Cairo();
    if (!cr)
        return;
    if (!image) {
        // Difference with white inverts on surfaces without pixel access.
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_set_operator(cr, CAIRO_OPERATOR_DIFFERENCE);
        FillCairo(cr, logical);
        return;
    }
    // MixRegion is handed the bare surface, not a cairo context, so the clip has to be worked into
    // the region beforehand.
    RegionPtr target = ToSurface(st, logical);
    MixRegion(st->surface.get(), target.get(), code, PixelOf(color));
}

void PaintRect(CDC::State* st, const RECT& rect, COLORREF color, uint8_t code)
{
    if (rect.right <= rect.left || rect.bottom <= rect.top)
        return;
    if (st->cr && IsCopyLike(code)) {
        AddToPendingFill(st, CopyColor(code, color), rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
        EndOfDrawingCall();
        return;
    }
    RegionPtr region = RectRegion(rect);
    PaintRegion(st, region.get(), color, code);
}

void PaintRuns(CDC::State* st, const std::vector<PixelRun>& runs, COLORREF color, uint8_t code)
{
    if (runs.empty())
        return;
    // Overlapping runs need no union here, since copying the same colour twice changes nothing.
    if (st->cr && IsCopyLike(code)) {
        // Straight to the pending fill: the common case of grid lines needs no region.
        const COLORREF c = CopyColor(code, color);
        for (const PixelRun& r : runs)
            AddToPendingFill(st, c, r.x, r.y, r.width, r.height);
        EndOfDrawingCall();
        return;
    }
    RegionPtr region = RegionOfRuns(runs);
    PaintRegion(st, region.get(), color, code);
}

bool SetBrushSource(CDC::State* st, cairo_t* cr, const BrushObj* brush)
{
    // On false the source of cr is unchanged, so the caller must not fill.
    if (!brush || brush->style == BS_NULL)
        return false;
    if (brush->style != BS_PATTERN || !brush->pattern) {
        SetColor(cr, brush->Color());
        return true;
    }
    cairo_surface_t* tile = brush->pattern.get();
    // Owns the recoloured copy until return; cairo's pattern holds its own reference, so the tile
    // outlives this pointer.
    SurfacePtr colored;
    if (brush->monoPattern) {
        // 0 bits take the text colour, 1 bits the background colour.
        int w = cairo_image_surface_get_width(tile), h = cairo_image_surface_get_height(tile);
        colored.reset(cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h));
        // Cairo wants a flush before pixels are touched directly and mark_dirty after they are
        // changed.
        cairo_surface_flush(tile);
        cairo_surface_flush(colored.get());
        for (int y = 0; y < h; ++y) {
            auto* src = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(tile) + y * cairo_image_surface_get_stride(tile));
            auto* dst = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(colored.get()) +
                                                    y * cairo_image_surface_get_stride(colored.get()));
            // The top byte of an RGB24 pixel is unused, so it is masked off before the test for
            // white.
            for (int x = 0; x < w; ++x)
                dst[x] = (src[x] & 0xFFFFFF) == 0xFFFFFF ? PixelOf(st->attrs.bkColor) : PixelOf(st->attrs.textColor);
        }
        cairo_surface_mark_dirty(colored.get());
        tile = colored.get();
    }
    PatternPtr pattern(cairo_pattern_create_for_surface(tile));
    cairo_pattern_set_extend(pattern.get(), CAIRO_EXTEND_REPEAT);
    cairo_pattern_set_filter(pattern.get(), CAIRO_FILTER_NEAREST);
    cairo_set_source(cr, pattern.get());
    return true;
}

void PaintWithBrush(CDC::State* st, const cairo_region_t* logical, const BrushObj* brush, uint8_t code)
{
    if (!brush || brush->style == BS_NULL)
        return;
    // Plain colours go through PaintRegion and may wait in the pending fill; a pattern is drawn at
    // once.
    if (brush->style != BS_PATTERN) {
        PaintRegion(st, logical, brush->Color(), code);
        return;
    }
    cairo_t* cr = st->Cairo();
    if (cr && SetBrushSource(st, cr, brush))
        FillCairo(cr, logical);
}

// The pen's style serves only to skip a null pen; the gaps of a dashed line must already be
// missing from runs.
void PaintWithPen(CDC::State* st, const std::vector<PixelRun>& runs)
{
    PenObj* pen = st->pen();
    if (!pen || pen->style == PS_NULL)
        return;
    PaintRuns(st, runs, pen->color, Rop3OfMix(st->attrs.rop2));
}

// For shapes that already exist as a region; the rules are those of PaintWithPen.
void PaintRegionWithPen(CDC::State* st, const cairo_region_t* logical)
{
    PenObj* pen = st->pen();
    if (!pen || pen->style == PS_NULL)
        return;
    PaintRegion(st, logical, pen->color, Rop3OfMix(st->attrs.rop2));
}

} // namespace platform::gdi
