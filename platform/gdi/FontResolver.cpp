// Font creation: face-name mapping, the height rule and measured metrics.
#include "platform/gdi/FontResolver.h"

#include <cmath>
#include <cstring>
#include <strings.h>

namespace platform::gdi {

namespace {

constexpr int kDefaultCharHeight = 12;
// Cell heights are measured in whole pixels, so a large trial size keeps the rounding error small
// in the ratio EmPixels derives from it.
constexpr int kReferenceEm = 100;

struct FaceAlias {
    const char* face;
    const char* family;
};

// Face names the platform's programs ask for; the rest go to fontconfig as they
// are (its metric aliases map Arial, Times New Roman and Courier New).
constexpr FaceAlias kAliases[] = {
    {"MS Sans Serif", "Liberation Sans"}, {"MS Shell Dlg", "Liberation Sans"},
    {"MS Shell Dlg 2", "Liberation Sans"}, {"System", "Liberation Sans"},
    {"Arial", "Liberation Sans"},         {"Helvetica", "Liberation Sans"},
    {"Times New Roman", "Liberation Serif"}, {"Courier New", "Liberation Mono"},
    {"Courier", "Liberation Mono"},
};

PangoContext* MakeContext()
{
    PangoFontMap* map = pango_cairo_font_map_get_default();
    PangoContext* ctx = pango_font_map_create_context(map);
    // Fixed at 96 dpi with explicit font options, so measurements do not depend on desktop
    // settings for these. Hinted metrics keep glyph advances on whole pixels.
    pango_cairo_context_set_resolution(ctx, 96.0);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_ON);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
    pango_cairo_context_set_font_options(ctx, options);
    // Pango keeps its own copy of the options, so they are released here. The font map is borrowed
    // from Pango and is not released.
    cairo_font_options_destroy(options);
    return ctx;
}

// Logical height and baseline of one line in desc, in pixels.
void MeasureLine(const PangoFontDescription* desc, int* height, int* baseline)
{
    LayoutPtr layout(pango_layout_new(SharedPangoContext()));
    pango_layout_set_font_description(layout.get(), desc);
    pango_layout_set_text(layout.get(), "Xg", -1);
    PangoRectangle logical;
    pango_layout_get_pixel_extents(layout.get(), nullptr, &logical);
    *height = logical.height;
    *baseline = PANGO_PIXELS(pango_layout_get_baseline(layout.get()));
}

int TextWidth(const PangoFontDescription* desc, const char* text)
{
    LayoutPtr layout(pango_layout_new(SharedPangoContext()));
    pango_layout_set_font_description(layout.get(), desc);
    pango_layout_set_text(layout.get(), text, -1);
    int w = 0, h = 0;
    pango_layout_get_pixel_size(layout.get(), &w, &h);
    return w;
}

// The em size in pixels that gives the wanted height by the platform's rule.
int EmPixels(PangoFontDescription* desc, LONG height)
{
    if (height == 0)
        return kDefaultCharHeight;
    // A negative height is the em size itself, so -13 gives 13. The limit is tested before
    // negating, so the most negative LONG is never negated.
    if (height < 0)
        return height < -4096 ? 4096 : static_cast<int>(-height);
    int wanted = height > 4096 ? 4096 : static_cast<int>(height);
    // A positive height is that of the whole line cell, so the font is measured at the reference
    // size and scaled. If the cell measures 115, a wanted height of 16 gives 1600 / 115, rounded
    // to 14. This leaves desc at the reference size, and the caller must set the final one.
    pango_font_description_set_absolute_size(desc, kReferenceEm * PANGO_SCALE);
    int cell = 0, baseline = 0;
    MeasureLine(desc, &cell, &baseline);
    if (cell <= 0)
        return wanted;
    int em = static_cast<int>(std::lround(static_cast<double>(wanted) * kReferenceEm / cell));
    return em < 1 ? 1 : em;
}

PangoWeight WeightFor(LONG weight)
{
    // Zero means no preference and becomes normal weight; values above 1000 are cut to Pango's
    // maximum.
    if (weight <= 0)
        return PANGO_WEIGHT_NORMAL;
    return static_cast<PangoWeight>(weight > 1000 ? 1000 : weight);
}

uint64_t NextSerial()
{
    static uint64_t serial = 0;
    // Serials start at 1, so 0 is never handed out.
    return ++serial;
}

} // namespace

PangoContext* SharedPangoContext()
{
    // Created on first use and kept for the life of the process; callers borrow the pointer and
    // must not release it.
    static PangoContextPtr ctx(MakeContext());
    return ctx.get();
}

const char* FamilyFor(const char* faceName, BYTE pitchAndFamily)
{
    if (faceName && *faceName) {
        for (const FaceAlias& a : kAliases)
            if (strcasecmp(a.face, faceName) == 0)
                return a.family;
        // An unknown name is returned as the caller's own pointer, so the result lives only as
        // long as that string.
        return faceName;
    }
    // Without a name, the low two bits hold the pitch and the high four the family. Fixed pitch is
    // tested first and so wins over a roman family.
    if ((pitchAndFamily & 0x03) == FIXED_PITCH || (pitchAndFamily & 0xF0) == FF_MODERN)
        return "Liberation Mono";
    if ((pitchAndFamily & 0xF0) == FF_ROMAN)
        return "Liberation Serif";
    return "Liberation Sans";
}

FontObj* MakeFont(const LOGFONT& lf)
{
    auto* f = new FontObj;
    f->lf = lf;
    // A name filling the whole array has no terminator, so one is forced before the copy is used
    // as a string below.
    f->lf.lfFaceName[LF_FACESIZE - 1] = '\0';
    f->serial = NextSerial();
    f->desc.reset(pango_font_description_new());
    PangoFontDescription* desc = f->desc.get();
    pango_font_description_set_family(desc, FamilyFor(f->lf.lfFaceName, lf.lfPitchAndFamily));
    pango_font_description_set_weight(desc, WeightFor(lf.lfWeight));
    pango_font_description_set_style(desc, lf.lfItalic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    // Family, weight and style must already be set, since EmPixels may measure with this
    // description. The size is set afterwards because EmPixels can change it.
    f->emPixels = EmPixels(desc, lf.lfHeight);
    pango_font_description_set_absolute_size(desc, static_cast<double>(f->emPixels) * PANGO_SCALE);
    int height = 0, baseline = 0;
    MeasureLine(desc, &height, &baseline);
    f->ascent = baseline;
    // Descent is whatever lies below the baseline, so ascent and descent add up to the line
    // height: 18 with a baseline of 14 leaves 4.
    f->descent = height - baseline;
    // Both widths are estimates from a single letter, not a scan of the font's glyphs.
    f->aveWidth = TextWidth(desc, "x");
    f->maxWidth = TextWidth(desc, "W");
    return f;
}

} // namespace platform::gdi
