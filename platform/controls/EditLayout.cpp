/*
 * Answers questions about lines, carets and hits from one PangoLayout. Callers use character
 * positions and pixels, Pango uses byte indexes and its own units, so the queries convert on the
 * way in and out through Byte, Char and Px. Update has to run after each change of text, font or
 * width: the queries read the layout it prepared, and m_text must hold the same bytes for the
 * indexes to agree.
 */
#include "platform/controls/EditLayout.h"

#include <pango/pangocairo.h>

#include <algorithm>

#include "platform/gdi/CairoAccess.h"

namespace platform::ctl {

namespace {

// Rounds to the nearest pixel at 1024 units each: 1500 units give 1, 1536 give 2.
int Px(int units) { return PANGO_PIXELS(units); }

} // namespace

void EditLayout::LayoutDeleter::operator()(PangoLayout* layout) const
{
    if (layout)
        g_object_unref(layout);
}

EditLayout::EditLayout() : m_layout(pango_layout_new(platform::SharedPangoContext())) {}
EditLayout::~EditLayout() = default;

void EditLayout::Update(const std::string& text, const PangoFontDescription* font, int wrapWidth, bool singleLine,
                        int alignment)
{
    m_text = text;
    PangoLayout* layout = m_layout.get();
    pango_layout_set_font_description(layout, font);
    pango_layout_set_single_paragraph_mode(layout, singleLine);
    // Pango takes -1 as no wrapping. Other widths are raised to at least one pixel and scaled, so
    // 200 becomes 204800.
    pango_layout_set_width(layout, wrapWidth < 0 ? -1 : std::max(1, wrapWidth) * PANGO_SCALE);
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    pango_layout_set_alignment(layout, alignment == 1   ? PANGO_ALIGN_CENTER
                                       : alignment == 2 ? PANGO_ALIGN_RIGHT
                                                        : PANGO_ALIGN_LEFT);
    pango_layout_set_text(layout, m_text.data(), static_cast<int>(m_text.size()));
    PangoLayoutIter* iter = pango_layout_get_iter(layout);
    m_lineHeight = std::max(1, Px(pango_layout_iter_get_baseline(iter)) + 0);
    PangoRectangle logical;
    pango_layout_iter_get_line_extents(iter, nullptr, &logical);
    // The first line's height stands for all lines; empty text still has one line to measure. The
    // minimum of 1 matters because callers divide by it.
    m_lineHeight = std::max(1, Px(logical.height));
    pango_layout_iter_free(iter);
}

// In "aéb" the é takes two bytes, so position 2 is byte 3. The clamp is needed because
// g_utf8_offset_to_pointer does not check the end of the text.
int EditLayout::Byte(int pos) const
{
    pos = std::clamp(pos, 0, static_cast<int>(g_utf8_strlen(m_text.data(), static_cast<gssize>(m_text.size()))));
    return static_cast<int>(g_utf8_offset_to_pointer(m_text.data(), pos) - m_text.data());
}

int EditLayout::Char(int byte) const
{
    byte = std::clamp(byte, 0, static_cast<int>(m_text.size()));
    return static_cast<int>(g_utf8_pointer_to_offset(m_text.data(), m_text.data() + byte));
}

int EditLayout::LineCount() const { return pango_layout_get_line_count(m_layout.get()); }

// FALSE asks for the leading edge of the character, so a position at a wrap belongs to the later
// line.
int EditLayout::LineFromChar(int pos) const
{
    int line = 0, x = 0;
    pango_layout_index_to_line_x(m_layout.get(), Byte(pos), FALSE, &line, &x);
    return line;
}

int EditLayout::LineStart(int line) const
{
    PangoLayoutLine* l = pango_layout_get_line_readonly(m_layout.get(), line);
    return l ? Char(l->start_index) : -1;
}

int EditLayout::LineLength(int line) const
{
    PangoLayoutLine* l = pango_layout_get_line_readonly(m_layout.get(), line);
    if (!l)
        return 0;
    // Start and length are in bytes, so the result is the difference of two character counts: a
    // line "né" spans three bytes and has length 2.
    int end = l->start_index + l->length;
    // A wrapped line's length includes what Pango keeps of the break; paragraph
    // separators are outside it already.
    while (end > l->start_index && (m_text[static_cast<size_t>(end - 1)] == '\n' ||
                                    m_text[static_cast<size_t>(end - 1)] == '\r'))
        --end;
    return Char(end) - Char(l->start_index);
}

int EditLayout::LineHeight() const { return m_lineHeight; }

// Walks down from the first line, so the cost grows with the line number. A line past the end
// yields the top of the last one.
int EditLayout::LineTop(int line) const
{
    PangoLayoutIter* iter = pango_layout_get_iter(m_layout.get());
    for (int i = 0; i < line && pango_layout_iter_next_line(iter); ++i) {
    }
    PangoRectangle logical;
    pango_layout_iter_get_line_extents(iter, nullptr, &logical);
    pango_layout_iter_free(iter);
    return Px(logical.y);
}

CSize EditLayout::Extent() const
{
    int w = 0, h = 0;
    pango_layout_get_pixel_size(m_layout.get(), &w, &h);
    return CSize(w, h);
}

// The strong cursor follows the base direction of the text. Its width is set to one pixel here,
// and its height is at least one line.
CRect EditLayout::CaretRect(int pos) const
{
    PangoRectangle strong;
    pango_layout_get_cursor_pos(m_layout.get(), Byte(pos), &strong, nullptr);
    const int x = Px(strong.x), y = Px(strong.y);
    return CRect(x, y, x + 1, y + std::max(Px(strong.height), m_lineHeight));
}

int EditLayout::HitTest(CPoint point) const
{
    int index = 0, trailing = 0;
    const CSize size = Extent();
    // A point above or below the text counts as on the first or last line: with a height of 48, y
    // 60 becomes 47.
    const int y = std::clamp(static_cast<int>(point.y), 0, std::max(0, static_cast<int>(size.cy) - 1));
    pango_layout_xy_to_index(m_layout.get(), point.x * PANGO_SCALE, y * PANGO_SCALE, &index, &trailing);
    const char* at = m_text.data() + std::clamp(index, 0, static_cast<int>(m_text.size()));
    if (*at == '\r' || *at == '\n')
        trailing = 0;   // the end of a line, not after its break
    // trailing moves past the character when its far half was hit: the right half of the third
    // character gives index 2 plus 1, position 3.
    return Char(index) + trailing;
}

bool EditLayout::LineSpan(int line, int start, int end, int* left, int* right) const
{
    PangoLayoutLine* l = pango_layout_get_line_readonly(m_layout.get(), line);
    if (!l)
        return false;
    // Cuts the selection down to this line's bytes; an empty line, or one outside the selection,
    // leaves nothing and returns false with left and right unwritten.
    const int from = std::max(Byte(start), l->start_index);
    const int to = std::min(Byte(end), l->start_index + l->length);
    if (from >= to)
        return false;
    int* ranges = nullptr;
    int count = 0;
    // Pango allocates count pairs of left and right edges, to be freed here. With two pairs the
    // span runs from ranges[0] to ranges[3].
    pango_layout_line_get_x_ranges(l, from, to, &ranges, &count);
    if (count == 0) {
        g_free(ranges);
        return false;
    }
    *left = Px(ranges[0]);
    *right = Px(ranges[2 * count - 1]);
    g_free(ranges);
    return true;
}

} // namespace platform::ctl
