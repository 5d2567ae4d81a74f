// Shaped texts for the text calls, kept in a cache keyed by font, text and layout
// options, so that repainting the same cells re-uses them. Each entry keeps the
// text's sizes and, for plain one-line text, its glyphs ready for Cairo, so that
// measuring and drawing it again costs no Pango call. New texts are shaped in one
// Pango layout used again and again (its memory stays warm); only texts that Pango
// itself must draw keep a layout of their own.
//
// Lookups are cheap for the two requests a cell makes again and again: the same
// text right after it was measured (the last entry looked up is checked first),
// and the same text drawn at the same place as last time (drawing calls name
// their position, which picks the entry without hashing the text). Either way
// the text is compared byte for byte before the entry is used.
#pragma once

#include <string>
#include <vector>

#include "platform/gdi/GdiObjects.h"

namespace platform::gdi {

struct LayoutOptions {
    int width = -1;              // pixels; -1 = no width
    bool wrap = false;           // break lines between words at width
    bool ellipsize = false;      // end ellipsis at width
    bool singleLine = false;     // line breaks do not start new lines
    bool prefix = false;         // '&' underlines the next character, "&&" is '&'
    PangoAlignment align = PANGO_ALIGN_LEFT;
};

// Glyphs of one font, positioned relative to the layout's top-left corner.
struct GlyphRun {
    ScaledFontPtr font;
    std::vector<cairo_glyph_t> glyphs;
};

struct CachedLayout {
    PangoLayout* layout = nullptr;       // null when the glyphs draw it
    int width = 0, height = 0;           // logical size in pixels
    PangoRectangle ink{};                // ink extents in pixels, from the top-left corner
    int logicalX = 0;                    // left of the logical extents in pixels
    // Set when the glyph runs draw exactly what Pango would draw: one line without
    // attributes, every glyph present in its font.
    bool direct = false;
    std::vector<GlyphRun> runs;
};

// A layout of text (UTF-8, length bytes; invalid sequences are replaced) in font.
// at, when given, is where a drawing call shows it. Owned by the cache; valid
// until the next call.
const CachedLayout& LayoutFor(const FontObj* font, const char* text, int length, const LayoutOptions& options,
                              const POINT* at = nullptr);
// Drops every cached layout (tests; fonts going away need not call this).
void ClearLayoutCache();
// Direct glyph drawing is on by default; off, every text is shown through Pango
// (the reference the direct drawing is compared with). Changing it empties the
// cache.
void SetDirectGlyphs(bool on);
bool DirectGlyphs();

} // namespace platform::gdi
