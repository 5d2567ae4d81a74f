#include "platform/gdi/TextLayout.h"

#include <list>
#include <unordered_map>
#include <vector>

#include "platform/gdi/FontResolver.h"

namespace platform::gdi {

namespace {

constexpr size_t kCapacity = 2048;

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
};

struct Cache {
    std::list<Entry> order;  // most recent first
    std::unordered_map<Key, std::list<Entry>::iterator, KeyHash> index;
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

} // namespace

PangoLayout* LayoutFor(const FontObj* font, const char* text, int length, const LayoutOptions& options)
{
    Cache& cache = TheCache();
    Key key{font->serial, std::string(text, static_cast<size_t>(length)), options.width, FlagsOf(options)};
    auto it = cache.index.find(key);
    if (it != cache.index.end()) {
        cache.order.splice(cache.order.begin(), cache.order, it->second);
        return it->second->layout.get();
    }
    LayoutPtr layout;
    if (cache.order.size() >= kCapacity) {
        // Re-use the least recently used layout object for the new text.
        cache.index.erase(cache.order.back().key);
        layout = std::move(cache.order.back().layout);
        cache.order.pop_back();
    } else {
        layout.reset(pango_layout_new(SharedPangoContext()));
    }
    Configure(layout.get(), font, text, length, options);
    cache.order.push_front(Entry{key, std::move(layout)});
    cache.index.emplace(std::move(key), cache.order.begin());
    return cache.order.front().layout.get();
}

void LayoutSize(PangoLayout* layout, int* width, int* height)
{
    PangoRectangle logical;
    pango_layout_get_pixel_extents(layout, nullptr, &logical);
    *width = logical.width;
    *height = logical.height;
}

void ClearLayoutCache()
{
    TheCache().index.clear();
    TheCache().order.clear();
}

} // namespace platform::gdi
