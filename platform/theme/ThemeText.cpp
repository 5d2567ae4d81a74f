/*
 * Converts UTF-16 text to UTF-8 and draws or measures it with Pango on the cairo context behind a
 * device context. Draw and Extent both build their layout through MakeLayout, so prefixes, line
 * breaks, wrapping and ellipsis are treated by the same rules. Draw then adds the part's colour,
 * the vertical placement and the clip.
 */
#include "platform/theme/ThemeText.h"

#include <pango/pangocairo.h>

#include <memory>

#include "platform/theme/ThemeLook.h"
#include "platform/theme/ThemeServices.h"

namespace zorvel_theme {

namespace {

// The platform's text-format bits this module honours.
constexpr DWORD kCenter = 0x1;
constexpr DWORD kRight = 0x2;
constexpr DWORD kVCenter = 0x4;
constexpr DWORD kBottom = 0x8;
constexpr DWORD kWordBreak = 0x10;
constexpr DWORD kSingleLine = 0x20;
constexpr DWORD kNoClip = 0x100;
constexpr DWORD kNoPrefix = 0x800;
constexpr DWORD kEndEllipsis = 0x8000;

struct GObjectDeleter {
    void operator()(gpointer object) const { g_object_unref(object); }
};
struct FontDeleter {
    void operator()(PangoFontDescription* font) const { pango_font_description_free(font); }
};
using LayoutPtr = std::unique_ptr<PangoLayout, GObjectDeleter>;

// '&' marks a mnemonic unless the caller asks for the text as it is; "&&" is a '&'.
std::string WithoutPrefixes(const std::string& text)
{
    std::string result;
    for (size_t i = 0; i < text.size(); ++i) {
        // Skips the '&' and copies the next character without testing it, so "&File" gives "File"
        // and "&&" gives one '&'. A single '&' at the very end is dropped.
        if (text[i] == '&' && i + 1 < text.size())
            ++i;
        else if (text[i] == '&')
            continue;
        result += text[i];
    }
    return result;
}

std::string Prepared(const std::string& text, DWORD flags)
{
    std::string result = (flags & kNoPrefix) ? text : WithoutPrefixes(text);
    // Pango starts a new line at these characters, so single-line text gets spaces in their place;
    // "\r\n" becomes two spaces.
    if (flags & kSingleLine)
        for (char& ch : result)
            if (ch == '\n' || ch == '\r')
                ch = ' ';
    return result;
}

const PangoFontDescription* DefaultFont()
{
    // Built on first use and kept for the life of the process, so callers must not free it.
    static std::unique_ptr<PangoFontDescription, FontDeleter> font(pango_font_description_from_string("Sans 9"));
    return font.get();
}

LayoutPtr MakeLayout(cairo_t* cr, HDC dc, const std::string& text, DWORD flags, int width)
{
    PangoContext* context = ThemeServices::TextContext();
    LayoutPtr layout(context ? pango_layout_new(context) : pango_cairo_create_layout(cr));
    const PangoFontDescription* font = ThemeServices::FontFromDC(dc);
    pango_layout_set_font_description(layout.get(), font ? font : DefaultFont());
    const std::string prepared = Prepared(text, flags);
    pango_layout_set_text(layout.get(), prepared.c_str(), static_cast<int>(prepared.size()));
    // Single-line wins when both flags are set.
    const bool wrap = (flags & kWordBreak) && !(flags & kSingleLine);
    // Pango counts in units of PANGO_SCALE per pixel. Without a positive width the layout stays
    // unbounded, so Extent without a bound measures the natural size and the ellipsis has nothing
    // to shorten.
    if ((wrap || (flags & kEndEllipsis)) && width > 0)
        pango_layout_set_width(layout.get(), width * PANGO_SCALE);
    if (wrap)
        pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD);
    if (flags & kEndEllipsis)
        pango_layout_set_ellipsize(layout.get(), PANGO_ELLIPSIZE_END);
    pango_layout_set_alignment(layout.get(), (flags & kRight)    ? PANGO_ALIGN_RIGHT
                                             : (flags & kCenter) ? PANGO_ALIGN_CENTER
                                                                 : PANGO_ALIGN_LEFT);
    return layout;
}

Color TextColor(ThemeClass themeClass, int part, int state)
{
    using namespace palette;
    switch (themeClass) {
    case ThemeClass::TaskBar:
    case ThemeClass::Window:
        return part == 7 || part == 8 ? kAccentDark : kSlate;
    case ThemeClass::ExplorerBar:
        return part == 12 ? kWhite : kMistInk;
    case ThemeClass::Progress:
        return part == 3 ? kWhite : kInk;
    case ThemeClass::Tab:
    case ThemeClass::ListView:
        return state == 4 ? kDisabledInk : kInk;
    case ThemeClass::Button:
        // Part 1 is disabled in state 4 alone. Other parts repeat a cycle of four, so states 4, 8
        // and 12 are disabled; state 0 is kept out because 0 % 4 is 0 too.
        return (part == 1 ? state == 4 : state > 0 && state % 4 == 0) ? kDisabledInk : kInk;
    default:
        return kInk;
    }
}

// Where the layout's top-left goes inside the rectangle.
double TopFor(PangoLayout* layout, DWORD flags, const RECT& rect)
{
    int width = 0;
    int height = 0;
    pango_layout_get_pixel_size(layout, &width, &height);
    // In a rectangle 20 pixels high, text 14 high leaves room 6: it starts 6 below the top with
    // kBottom and 3 below with kVCenter. Taller text makes room negative and starts above the
    // rectangle.
    const double room = (rect.bottom - rect.top) - height;
    // The vertical flags count for single-line text only; other text starts at the top.
    if (!(flags & kSingleLine))
        return rect.top;
    if (flags & kBottom)
        return rect.top + room;
    if (flags & kVCenter)
        return rect.top + room / 2;
    return rect.top;
}

} // namespace

bool ThemeText::ToUtf8(LPCWSTR text, int count, std::string& utf8)
{
    if (!text || count < -1)
        return false;
    GError* error = nullptr;
    gchar* converted = g_utf16_to_utf8(reinterpret_cast<const gunichar2*>(text), count, nullptr, nullptr, &error);
    // On failure the caller's string keeps its old content.
    if (!converted) {
        g_clear_error(&error);
        return false;
    }
    utf8 = converted;
    g_free(converted);
    return true;
}

HRESULT ThemeText::Draw(HDC dc, ThemeClass themeClass, int part, int state, const std::string& text, DWORD flags,
                        const RECT& rect)
{
    cairo_t* cr = ThemeServices::CairoFromDC(dc);
    if (!cr)
        return E_INVALIDARG;
    // The guard lives to the end of the method, so the clip, colour and current point set below do
    // not leak into later drawing.
    CairoStateGuard guard(cr, (flags & kNoClip) ? nullptr : &rect);
    LayoutPtr layout = MakeLayout(cr, dc, text, flags, rect.right - rect.left);
    // Alignment inside the rectangle needs the layout as wide as the rectangle.
    if (pango_layout_get_width(layout.get()) < 0 && (flags & (kCenter | kRight)))
        pango_layout_set_width(layout.get(), (rect.right - rect.left) * PANGO_SCALE);
    SetColor(cr, TextColor(themeClass, part, state));
    cairo_move_to(cr, rect.left, TopFor(layout.get(), flags, rect));
    pango_cairo_show_layout(cr, layout.get());
    return S_OK;
}

HRESULT ThemeText::Extent(HDC dc, const std::string& text, DWORD flags, const RECT* bound, RECT& extent)
{
    cairo_t* cr = ThemeServices::CairoFromDC(dc);
    if (!cr)
        return E_INVALIDARG;
    CairoStateGuard guard(cr, nullptr);
    const int width = bound ? bound->right - bound->left : 0;
    LayoutPtr layout = MakeLayout(cr, dc, text, flags, width);
    int w = 0;
    int h = 0;
    pango_layout_get_pixel_size(layout.get(), &w, &h);
    const LONG left = bound ? bound->left : 0;
    const LONG top = bound ? bound->top : 0;
    // The result keeps the bound's corner but takes the measured size: text of 40 by 12 with a
    // bound at (10, 5) gives (10, 5, 50, 17).
    extent = {left, top, left + w, top + h};
    return S_OK;
}

} // namespace zorvel_theme
