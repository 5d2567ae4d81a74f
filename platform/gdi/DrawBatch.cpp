#include "platform/gdi/DrawBatch.h"

#include <algorithm>

namespace platform::gdi {

namespace {

constexpr size_t kMaxLayers = 16;
constexpr size_t kMaxItems = 1 << 16;
constexpr int kTileShift = 6;  // 64 x 64 pixel tiles index the boxes already drawn

enum class Kind { Fill, Text, ClippedText };

// A text of a clipped-text layer: its glyphs and the rectangle that cuts them.
struct Clipped {
    size_t first, count;
    RECT clip;
};

struct Layer {
    Kind kind = Kind::Fill;
    COLORREF color = 0;
    cairo_scaled_font_t* font = nullptr;  // text layers (referenced)
    std::vector<cairo_rectangle_int_t> rects;  // fill layers, logical
    std::vector<cairo_glyph_t> glyphs;         // text layers, logical
    std::vector<Clipped> clipped;              // clipped-text layers
};

// A box already in the list (surface coordinates) and the layer that draws it.
struct Drawn {
    RECT box;
    size_t layer;
};

struct DisplayList {
    CDC::State* owner = nullptr;
    std::vector<Layer> layers;
    size_t used = 0;  // layers in use; the vectors of the rest keep their memory
    size_t items = 0;
    RECT clip{0, 0, 0, 0};  // extents of the owner's clip, surface coordinates
    int tilesX = 0, tilesY = 0;
    std::vector<std::vector<Drawn>> tiles;
    std::vector<size_t> touched;
};

DisplayList g_list;
bool g_collecting = true;

void SetColor(cairo_t* cr, COLORREF c)
{
    cairo_set_source_rgb(cr, GetRValue(c) / 255.0, GetGValue(c) / 255.0, GetBValue(c) / 255.0);
}

bool Overlap(const RECT& a, const RECT& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// The tiles a surface box covers, clamped to the surface; false when it lies outside.
bool TileSpan(const DisplayList& l, const RECT& box, int* x0, int* y0, int* x1, int* y1)
{
    if (box.right <= 0 || box.bottom <= 0 || box.left >= (l.tilesX << kTileShift) || box.top >= (l.tilesY << kTileShift))
        return false;
    *x0 = std::max<LONG>(box.left, 0) >> kTileShift;
    *y0 = std::max<LONG>(box.top, 0) >> kTileShift;
    *x1 = std::min<int>((box.right - 1) >> kTileShift, l.tilesX - 1);
    *y1 = std::min<int>((box.bottom - 1) >> kTileShift, l.tilesY - 1);
    return true;
}

// The latest layer holding a box that overlaps box, or -1.
long LatestOverlap(const DisplayList& l, const RECT& box, int x0, int y0, int x1, int y1)
{
    long latest = -1;
    for (int ty = y0; ty <= y1; ++ty)
        for (int tx = x0; tx <= x1; ++tx)
            for (const Drawn& d : l.tiles[static_cast<size_t>(ty) * l.tilesX + tx])
                if (static_cast<long>(d.layer) > latest && Overlap(d.box, box))
                    latest = static_cast<long>(d.layer);
    return latest;
}

void Remember(DisplayList& l, const RECT& box, size_t layer, int x0, int y0, int x1, int y1)
{
    for (int ty = y0; ty <= y1; ++ty) {
        for (int tx = x0; tx <= x1; ++tx) {
            const size_t t = static_cast<size_t>(ty) * l.tilesX + tx;
            if (l.tiles[t].empty())
                l.touched.push_back(t);
            l.tiles[t].push_back(Drawn{box, layer});
        }
    }
}

// Starts the list on st: any other list is drawn first, and the clip of st is
// set up (it stays so until the list is drawn: every change of it draws first).
bool Own(CDC::State* st)
{
    if (g_list.owner == st)
        return true;
    FlushPending();
    if (!st->Cairo())
        return false;
    DisplayList& l = g_list;
    l.owner = st;
    cairo_rectangle_int_t e;
    cairo_region_get_extents(st->EffectiveClip(), &e);
    l.clip = RECT{e.x, e.y, e.x + e.width, e.y + e.height};
    const int w = st->SurfaceWidth(), h = st->SurfaceHeight();
    const int tx = (w + (1 << kTileShift) - 1) >> kTileShift, ty = (h + (1 << kTileShift) - 1) >> kTileShift;
    if (tx != l.tilesX || ty != l.tilesY) {
        l.tilesX = tx;
        l.tilesY = ty;
        l.tiles.assign(static_cast<size_t>(tx) * ty, {});
    }
    return true;
}

// The layer an operation with this box joins or starts; null when the box cannot
// show (then nothing needs drawing).
Layer* LayerFor(CDC::State* st, Kind kind, COLORREF color, cairo_scaled_font_t* font, const RECT& logical)
{
    if (!Own(st))
        return nullptr;
    DisplayList& l = g_list;
    const RECT box{logical.left + st->origin.x, logical.top + st->origin.y, logical.right + st->origin.x,
                   logical.bottom + st->origin.y};
    int x0, y0, x1, y1;
    // What lies outside the clip cannot show: it needs no drawing.
    if (!Overlap(box, l.clip) || !TileSpan(l, box, &x0, &y0, &x1, &y1))
        return nullptr;
    if (l.items >= kMaxItems) {
        FlushPending();
        if (!Own(st))
            return nullptr;
    }
    const long latest = LatestOverlap(l, box, x0, y0, x1, y1);
    long target = -1;
    for (long i = static_cast<long>(l.used) - 1; i >= 0 && i >= latest; --i) {
        const Layer& layer = l.layers[static_cast<size_t>(i)];
        if (layer.kind == kind && layer.color == color && layer.font == font) {
            // Texts of one layer are shown together, so they must not overlap;
            // fills of one colour may, and clipped texts are shown one by one.
            if (kind != Kind::Text || i > latest)
                target = i;
            break;
        }
    }
    if (target < 0) {
        if (l.used == kMaxLayers) {
            FlushPending();
            if (!Own(st))
                return nullptr;
        }
        if (l.layers.size() == l.used)
            l.layers.emplace_back();
        Layer& fresh = l.layers[l.used];
        fresh.kind = kind;
        fresh.color = color;
        // The layout that shaped the text may be recycled before the list is drawn.
        fresh.font = font ? cairo_scaled_font_reference(font) : nullptr;
        fresh.rects.clear();
        fresh.glyphs.clear();
        fresh.clipped.clear();
        target = static_cast<long>(l.used++);
    }
    Remember(l, box, static_cast<size_t>(target), x0, y0, x1, y1);
    ++l.items;
    return &l.layers[static_cast<size_t>(target)];
}

void DrawLayer(cairo_t* cr, const Layer& layer)
{
    SetColor(cr, layer.color);
    if (layer.kind == Kind::Text) {
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        cairo_set_scaled_font(cr, layer.font);
        cairo_show_glyphs(cr, layer.glyphs.data(), static_cast<int>(layer.glyphs.size()));
        return;
    }
    if (layer.kind == Kind::ClippedText) {
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        cairo_set_scaled_font(cr, layer.font);
        for (const Clipped& c : layer.clipped) {
            CairoSaved saved(cr);
            cairo_rectangle(cr, c.clip.left, c.clip.top, c.clip.right - c.clip.left, c.clip.bottom - c.clip.top);
            cairo_clip(cr);
            cairo_show_glyphs(cr, layer.glyphs.data() + c.first, static_cast<int>(c.count));
        }
        return;
    }
    cairo_new_path(cr);
    for (const cairo_rectangle_int_t& r : layer.rects)
        cairo_rectangle(cr, r.x, r.y, r.width, r.height);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

} // namespace

void AddToPendingFill(CDC::State* st, COLORREF color, int x, int y, int width, int height)
{
    if (width <= 0 || height <= 0)
        return;
    Layer* layer = LayerFor(st, Kind::Fill, color, nullptr, RECT{x, y, x + width, y + height});
    if (layer)
        layer->rects.push_back(cairo_rectangle_int_t{x, y, width, height});
}

void AddToPendingText(CDC::State* st, const std::vector<GlyphRun>& runs, int x, int y, const RECT& ink,
                      const RECT* clip)
{
    const COLORREF color = st->attrs.textColor;
    RECT box = ink;
    if (clip && !IntersectRect(&box, &ink, clip))
        return;
    for (const GlyphRun& run : runs) {
        Layer* layer = LayerFor(st, clip ? Kind::ClippedText : Kind::Text, color, run.font.get(), box);
        if (!layer)
            return;
        if (clip)
            layer->clipped.push_back(Clipped{layer->glyphs.size(), run.glyphs.size(), *clip});
        for (const cairo_glyph_t& g : run.glyphs)
            layer->glyphs.push_back(cairo_glyph_t{g.index, x + g.x, y + g.y});
    }
}

void EndOfDrawingCall()
{
    if (!g_collecting)
        FlushPending();
}

void FlushPending()
{
    DisplayList& l = g_list;
    CDC::State* st = l.owner;
    if (!st)
        return;
    l.owner = nullptr;
    cairo_t* cr = st->cr.get();
    for (size_t i = 0; i < l.used; ++i) {
        Layer& layer = l.layers[i];
        if (cr)
            DrawLayer(cr, layer);
        if (layer.font)
            cairo_scaled_font_destroy(layer.font);
        layer.font = nullptr;
    }
    l.used = 0;
    l.items = 0;
    for (size_t t : l.touched)
        l.tiles[t].clear();
    l.touched.clear();
}

void FlushPendingOf(const CDC::State* st)
{
    if (st && g_list.owner == st)
        FlushPending();
}

bool HasPending(const CDC::State* st) { return st && g_list.owner == st; }

void SetCollecting(bool on)
{
    FlushPending();
    g_collecting = on;
}

bool Collecting() { return g_collecting; }

} // namespace platform::gdi

namespace platform {

BOOL SetDrawingShortcuts(BOOL on)
{
    const BOOL was = gdi::Collecting() && gdi::DirectGlyphs();
    gdi::SetCollecting(on != FALSE);
    gdi::SetDirectGlyphs(on != FALSE);
    return was;
}

} // namespace platform
