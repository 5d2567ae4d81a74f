#include "platform/gdi/TextLayout.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <list>
#include <unordered_map>

#include "platform/gdi/FontResolver.h"

namespace platform::gdi {

namespace {

constexpr size_t kCapacity = 2048;
constexpr int kPlaceBits = 14;  // 16384 places: a screen of cells rarely shares one

struct Key {
    uint64_t font;
    std::string text;
    int width;
    unsigned flags;
    bool operator==(const Key& o) const
    {
        return font == o.font && width == o.width && flags == o.flags && text == o.text;
    }
};

struct KeyHash {
    size_t operator()(const Key& k) const
    {
        size_t h = std::hash<std::string>()(k.text);
        h ^= std::hash<uint64_t>()(k.font) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
        h ^= std::hash<long long>()((static_cast<long long>(k.width) << 8) | k.flags) + (h << 6) + (h >> 2);
        return h;
    }
};

struct Entry {
    Key key;
    LayoutPtr layout;
    CachedLayout info;
    uint32_t stamp = 0;                 // changes whenever the entry takes another text
    std::list<Entry>::iterator self;
};

// Where a drawing call last showed a text, and the entry it used.
struct Place {
    Entry* entry = nullptr;
    uint32_t stamp = 0;
    int x = 0, y = 0;
};

struct Cache {
    LayoutPtr scratch;       // where new texts are shaped
    std::list<Entry> order;  // most recent first; entries are recycled, not freed
    std::unordered_map<Key, Entry*, KeyHash> index;
    Entry* last = nullptr;   // the entry of the previous lookup
    std::vector<Place> places = std::vector<Place>(size_t{1} << kPlaceBits);
    uint32_t stamps = 0;
    bool direct = true;
};

Cache& TheCache()
{
    static Cache cache;
    return cache;
}

unsigned FlagsOf(const LayoutOptions& o)
{
    return (o.wrap ? 1u : 0u) | (o.ellipsize ? 2u : 0u) | (o.singleLine ? 4u : 0u) | (o.prefix ? 8u : 0u) |
           (static_cast<unsigned>(o.align) << 4);
}

// Text as Pango gets it: valid UTF-8, prefixes taken out (their underlines noted),
// line breaks turned into spaces on single lines.
std::string Prepare(const char* text, int length, const LayoutOptions& o, std::vector<int>* underlines)
{
    std::string in;
    if (g_utf8_validate(text, length, nullptr)) {
        in.assign(text, static_cast<size_t>(length));
    } else {
        gchar* valid = g_utf8_make_valid(text, length);
        in = valid;
        g_free(valid);
    }
    bool plain = !o.prefix && !o.singleLine;
    if (plain || in.find_first_of(o.prefix ? "&\r\n" : "\r\n") == std::string::npos)
        return in;
    std::string out;
    out.reserve(in.size());
    for (size_t i = 0; i < in.size(); ++i) {
        char c = in[i];
        if (o.prefix && c == '&' && i + 1 < in.size()) {
            ++i;
            if (in[i] != '&')
                underlines->push_back(static_cast<int>(out.size()));
            c = in[i];
        }
        if (o.singleLine && (c == '\r' || c == '\n')) {
            if (c == '\r' && i + 1 < in.size() && in[i + 1] == '\n')
                ++i;
            c = ' ';
        }
        out.push_back(c);
    }
    return out;
}

AttrListPtr Attributes(const FontObj* font, const std::string& text, const std::vector<int>& underlines)
{
    AttrListPtr attrs(pango_attr_list_new());
    if (font->lf.lfUnderline)
        pango_attr_list_insert(attrs.get(), pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
    if (font->lf.lfStrikeOut)
        pango_attr_list_insert(attrs.get(), pango_attr_strikethrough_new(TRUE));
    for (int at : underlines) {
        PangoAttribute* a = pango_attr_underline_new(PANGO_UNDERLINE_SINGLE);
        a->start_index = static_cast<guint>(at);
        a->end_index = static_cast<guint>(g_utf8_next_char(text.c_str() + at) - text.c_str());
        pango_attr_list_insert(attrs.get(), a);
    }
    return attrs;
}

// Sets every property a cached layout can carry, so that a recycled layout keeps
// nothing of its previous text.
void Configure(PangoLayout* l, const FontObj* font, const char* text, int length, const LayoutOptions& o)
{
    pango_layout_set_font_description(l, font->desc.get());
    std::vector<int> underlines;
    std::string prepared = Prepare(text, length, o, &underlines);
    pango_layout_set_text(l, prepared.c_str(), static_cast<int>(prepared.size()));
    if (font->lf.lfUnderline || font->lf.lfStrikeOut || !underlines.empty()) {
        AttrListPtr attrs = Attributes(font, prepared, underlines);
        pango_layout_set_attributes(l, attrs.get());
    } else if (pango_layout_get_attributes(l)) {
        pango_layout_set_attributes(l, nullptr);
    }
    pango_layout_set_alignment(l, o.align);
    bool bounded = o.width >= 0 && (o.wrap || o.ellipsize);
    pango_layout_set_width(l, bounded ? o.width * PANGO_SCALE : -1);
    pango_layout_set_wrap(l, PANGO_WRAP_WORD);
    pango_layout_set_ellipsize(l, bounded && o.ellipsize ? PANGO_ELLIPSIZE_END : PANGO_ELLIPSIZE_NONE);
}

// Glyph positions exactly as Pango's renderer computes them for a layout shown at
// (0, 0): the line at its logical left and baseline, each run after the widths of
// the runs before it, each glyph after the widths of the glyphs before it.
bool CollectGlyphs(PangoLayout* l, std::vector<GlyphRun>& runs)
{
    size_t used = 0;
    // Runs and their glyph arrays keep their memory from one text to the next.
    auto fail = [&] {
        runs.clear();
        return false;
    };
    if (pango_layout_get_attributes(l) || pango_layout_get_line_count(l) != 1)
        return fail();
    PangoLayoutIter* iter = pango_layout_get_iter(l);
    PangoRectangle logical;
    pango_layout_iter_get_line_extents(iter, nullptr, &logical);
    const int baseline = pango_layout_iter_get_baseline(iter);
    PangoLayoutLine* line = pango_layout_iter_get_line_readonly(iter);
    pango_layout_iter_free(iter);
    int64_t runX = logical.x;  // a line of megabytes of text passes INT_MAX Pango units
    for (GSList* r = line->runs; r; r = r->next) {
        const auto* item = static_cast<const PangoGlyphItem*>(r->data);
        PangoFont* font = item->item->analysis.font;
        if (item->y_offset || item->start_x_offset || item->end_x_offset || !PANGO_IS_CAIRO_FONT(font))
            return fail();
        cairo_scaled_font_t* scaled = pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(font));
        if (!scaled || cairo_scaled_font_status(scaled) != CAIRO_STATUS_SUCCESS)
            return fail();
        if (runs.size() == used)
            runs.emplace_back();
        GlyphRun& run = runs[used++];
        // The run holds the font: the Pango font may go once the layout is reused.
        if (run.font.get() != scaled)
            run.font.reset(cairo_scaled_font_reference(scaled));
        run.glyphs.clear();
        const double baseX = static_cast<double>(runX) / PANGO_SCALE;
        const double baseY = static_cast<double>(baseline) / PANGO_SCALE;
        int64_t at = 0;
        for (int i = 0; i < item->glyphs->num_glyphs; ++i) {
            const PangoGlyphInfo& g = item->glyphs->glyphs[i];
            if (g.glyph != PANGO_GLYPH_EMPTY) {
                if (g.glyph & PANGO_GLYPH_UNKNOWN_FLAG)
                    return fail();  // Pango draws a box of hex digits for it
                const double y = g.geometry.y_offset == 0
                                     ? baseY
                                     : baseY + static_cast<double>(g.geometry.y_offset) / PANGO_SCALE;
                run.glyphs.push_back(
                    cairo_glyph_t{g.glyph, baseX + static_cast<double>(at + g.geometry.x_offset) / PANGO_SCALE, y});
            }
            at += g.geometry.width;
        }
        runX += pango_glyph_string_get_width(item->glyphs);
    }
    runs.resize(used);
    return true;
}

void Describe(CachedLayout& info, PangoLayout* layout, bool direct)
{
    PangoRectangle ink, logical;
    pango_layout_get_pixel_extents(layout, &ink, &logical);
    info.width = logical.width;
    info.height = logical.height;
    info.logicalX = logical.x;
    info.ink = ink;
    info.direct = direct && CollectGlyphs(layout, info.runs);
    if (!info.direct)
        info.runs.clear();
}

// Shapes the text of e: in the scratch layout, which e keeps only when Pango has
// to draw the text itself.
void Shape(Cache& cache, Entry& e, const FontObj* font, const char* text, int length, const LayoutOptions& options)
{
    if (!cache.scratch)
        cache.scratch.reset(pango_layout_new(SharedPangoContext()));
    Configure(cache.scratch.get(), font, text, length, options);
    Describe(e.info, cache.scratch.get(), cache.direct);
    if (e.info.direct) {
        e.layout.reset();
        e.info.layout = nullptr;
        return;
    }
    e.layout = std::move(cache.scratch);
    e.info.layout = e.layout.get();
}

bool Holds(const Entry& e, uint64_t font, const char* text, int length, int width, unsigned flags)
{
    return e.key.font == font && e.key.width == width && e.key.flags == flags &&
           e.key.text.size() == static_cast<size_t>(length) && std::memcmp(e.key.text.data(), text, static_cast<size_t>(length)) == 0;
}

Place& PlaceOf(Cache& cache, uint64_t font, POINT at)
{
    uint64_t h = (static_cast<uint64_t>(static_cast<uint32_t>(at.x)) << 32) | static_cast<uint32_t>(at.y);
    h = (h ^ font) * 0x9E3779B97F4A7C15ULL;
    h = (h ^ (h >> 31)) * 0xBF58476D1CE4E5B9ULL;
    return cache.places[static_cast<size_t>(h >> (64 - kPlaceBits))];
}

Entry& Touch(Cache& cache, Entry& e)
{
    cache.order.splice(cache.order.begin(), cache.order, e.self);
    cache.last = &e;
    return e;
}

Entry& Lookup(Cache& cache, const FontObj* font, const char* text, int length, const LayoutOptions& options)
{
    Key key{font->serial, std::string(text, static_cast<size_t>(length)), options.width, FlagsOf(options)};
    if (auto it = cache.index.find(key); it != cache.index.end())
        return Touch(cache, *it->second);
    Entry* e = nullptr;
    if (cache.order.size() >= kCapacity) {
        // Re-use the least recently used entry and its layout object for the new text.
        e = &cache.order.back();
        cache.index.erase(e->key);
    } else {
        cache.order.emplace_back();
        e = &cache.order.back();
        e->self = std::prev(cache.order.end());
    }
    e->stamp = ++cache.stamps;
    if (e->layout && !cache.scratch)
        cache.scratch = std::move(e->layout);  // a layout of its own goes back to shaping
    e->layout.reset();
    Shape(cache, *e, font, text, length, options);
    e->key = std::move(key);
    cache.index.emplace(e->key, e);
    return Touch(cache, *e);
}

} // namespace

const CachedLayout& LayoutFor(const FontObj* font, const char* text, int length, const LayoutOptions& options,
                              const POINT* at)
{
    Cache& cache = TheCache();
    const unsigned flags = FlagsOf(options);
    if (cache.last && Holds(*cache.last, font->serial, text, length, options.width, flags))
        return Touch(cache, *cache.last).info;
    Place* place = at ? &PlaceOf(cache, font->serial, *at) : nullptr;
    if (place && place->entry && place->stamp == place->entry->stamp && place->x == at->x && place->y == at->y &&
        Holds(*place->entry, font->serial, text, length, options.width, flags))
        return Touch(cache, *place->entry).info;
    Entry& e = Lookup(cache, font, text, length, options);
    if (place)
        *place = Place{&e, e.stamp, at->x, at->y};
    return e.info;
}

void ClearLayoutCache()
{
    Cache& cache = TheCache();
    cache.index.clear();
    cache.order.clear();
    cache.last = nullptr;
    std::fill(cache.places.begin(), cache.places.end(), Place{});
}

void SetDirectGlyphs(bool on)
{
    if (TheCache().direct == on)
        return;
    ClearLayoutCache();
    TheCache().direct = on;
}

bool DirectGlyphs() { return TheCache().direct; }

} // namespace platform::gdi
