// Pango layouts for the text calls, kept in a small cache keyed by font, text and
// layout options, so that repainting the same cells re-uses their shaped text.
#pragma once

#include <string>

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

// A layout of text (UTF-8, length bytes; invalid sequences are replaced) in font.
// Owned by the cache; valid until the next call.
PangoLayout* LayoutFor(const FontObj* font, const char* text, int length, const LayoutOptions& options);
// Logical size of a laid-out text in pixels.
void LayoutSize(PangoLayout* layout, int* width, int* height);
// Drops every cached layout (tests; fonts going away need not call this).
void ClearLayoutCache();

} // namespace platform::gdi
