// CDC: text output and measurement through Pango.
#include "platform/gdi/CDC.h"

#include <cstring>

#include "platform/gdi/DCState.h"
#include "platform/gdi/DrawBatch.h"
#include "platform/gdi/Painter.h"
#include "platform/gdi/TextLayout.h"

using namespace platform::gdi;

namespace {

constexpr int kMaxText = 1 << 24;

int LengthOf(LPCTSTR text, int count)
{
    if (!text)
        return -1;
    if (count < 0)
        return static_cast<int>(strnlen(text, kMaxText));
    return count;
}

void SetColor(cairo_t* cr, COLORREF c)
{
    cairo_set_source_rgb(cr, GetRValue(c) / 255.0, GetGValue(c) / 255.0, GetBValue(c) / 255.0);
}

void FillBox(CDC::State* st, const RECT& r, const RECT* clip)
{
    RECT box = r;
    if (clip && !IntersectRect(&box, &r, clip))
        return;
    RegionPtr region = RectRegion(box);
    PaintRegion(st, region.get(), st->attrs.bkColor, kPatCopy);
}

// Glyph images may reach a little past the ink extents Pango reports (rounding
// of hinted outlines and of glyph positions): a clip closer than this to the ink
// is applied.
constexpr int kInkSlack = 2;

// The layout's ink at (x, y), widened by the slack, in logical coordinates.
RECT InkBox(const CachedLayout& l, int x, int y)
{
    return RECT{x + l.ink.x - kInkSlack, y + l.ink.y - kInkSlack, x + l.ink.x + l.ink.width + kInkSlack,
                y + l.ink.y + l.ink.height + kInkSlack};
}

bool Inside(const RECT& inner, const RECT& outer)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right && inner.bottom <= outer.bottom;
}

// False when nothing of the ink can show: outside the clip rectangle or the
// context's clip.
bool CanShow(CDC::State* st, const RECT& ink, const RECT* clip)
{
    RECT box = ink;
    if (clip && !IntersectRect(&box, &ink, clip))
        return false;
    cairo_rectangle_int_t r{box.left + st->origin.x, box.top + st->origin.y, box.right - box.left, box.bottom - box.top};
    return cairo_region_contains_rectangle(st->EffectiveClip(), &r) != CAIRO_REGION_OVERLAP_OUT;
}

// Shows a layout with its top-left at (x, y), optionally clipped to a rectangle.
// Plain one-line text goes to the pending drawing as glyphs, with the glyph
// positions Pango would use; a clip the ink stays well inside is left out, as it
// cuts nothing.
void Show(CDC::State* st, const CachedLayout& l, int x, int y, const RECT* clip)
{
    const RECT ink = InkBox(l, x, y);
    if (!CanShow(st, ink, clip))
        return;
    const bool cut = clip && !Inside(ink, *clip);
    // Entries are glyph-drawn only while direct glyphs are on (switching empties the cache).
    const bool direct = l.direct;
    if (direct) {
        AddToPendingText(st, l.runs, x, y, ink, cut ? clip : nullptr);
        EndOfDrawingCall();
        return;
    }
    cairo_t* cr = st->Cairo();
    CairoSaved saved(cr);
    if (cut) {
        cairo_rectangle(cr, clip->left, clip->top, clip->right - clip->left, clip->bottom - clip->top);
        cairo_clip(cr);
    }
    SetColor(cr, st->attrs.textColor);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_move_to(cr, x, y);
    pango_cairo_show_layout(cr, l.layout);
}

LayoutOptions LineOptions()
{
    LayoutOptions o;
    o.singleLine = true;
    return o;
}

// Moves the reference point by the context's text alignment.
POINT Aligned(const CDC::State* st, int x, int y, int width)
{
    UINT a = st->attrs.textAlign;
    const FontObj* f = st->font();
    if ((a & TA_CENTER) == TA_CENTER)
        x -= width / 2;
    else if (a & TA_RIGHT)
        x -= width;
    if ((a & TA_BASELINE) == TA_BASELINE)
        y -= f->ascent;
    else if (a & TA_BOTTOM)
        y -= f->ascent + f->descent;
    return POINT{x, y};
}

BOOL SpacedText(CDC::State* st, POINT at, const char* text, int length, const INT* dx, const RECT* clip)
{
    // One character at a time at the caller's advances.
    int x = at.x;
    int index = 0;
    for (const char* p = text; p < text + length; ++index) {
        const char* next = g_utf8_find_next_char(p, text + length);
        if (!next)
            next = text + length;
        Show(st, LayoutFor(st->font(), p, static_cast<int>(next - p), LineOptions()), x, at.y, clip);
        x += dx[index];
        p = next;
    }
    return TRUE;
}

} // namespace

BOOL CDC::TextOut(int x, int y, LPCTSTR text, int count)
{
    if (count < 0)
        return FALSE;
    return ExtTextOut(x, y, 0, nullptr, text, static_cast<UINT>(count));
}

BOOL CDC::ExtTextOut(int x, int y, UINT options, LPCRECT rect, LPCTSTR text, UINT count, const INT* dx)
{
    State* st = Ready();
    if (!st || count > static_cast<UINT>(kMaxText) || (count > 0 && !text))
        return FALSE;
    if ((options & (ETO_OPAQUE | ETO_CLIPPED)) && !rect)
        options &= ~static_cast<UINT>(ETO_OPAQUE | ETO_CLIPPED);
    int length = static_cast<int>(count);
    bool updateCp = st->attrs.textAlign & TA_UPDATECP;
    if (updateCp) {
        x = st->attrs.pos.x;
        y = st->attrs.pos.y;
    }
    x = ClampCoord(x);
    y = ClampCoord(y);
    // A transparent text cut by a rectangle that cannot show draws nothing: it is not even laid out.
    if ((options & ETO_CLIPPED) && !(options & ETO_OPAQUE) && !updateCp && st->attrs.bkMode == TRANSPARENT &&
        !RectVisible(rect))
        return TRUE;
    const POINT requested{x, y};
    const CachedLayout& layout = LayoutFor(st->font(), text ? text : "", length, LineOptions(), &requested);
    const int w = layout.width;
    POINT at = Aligned(st, x, y, w);
    const RECT* clip = (options & ETO_CLIPPED) ? rect : nullptr;
    if (options & ETO_OPAQUE)
        FillBox(st, *rect, nullptr);
    else if (st->attrs.bkMode == OPAQUE && length > 0)
        FillBox(st, RECT{at.x, at.y, at.x + w, at.y + st->font()->ascent + st->font()->descent}, clip);
    if (updateCp)
        st->attrs.pos.x += w;
    if (length == 0)
        return TRUE;
    if (dx)
        return SpacedText(st, at, text, length, dx, clip);
    Show(st, layout, at.x, at.y, clip);
    return TRUE;
}

namespace {

LayoutOptions DrawTextOptions(const RECT& r, UINT format)
{
    LayoutOptions o;
    o.singleLine = format & DT_SINGLELINE;
    o.prefix = !(format & DT_NOPREFIX);
    bool calc = format & DT_CALCRECT;
    o.wrap = (format & DT_WORDBREAK) && !o.singleLine;
    o.ellipsize = !calc && (format & (DT_END_ELLIPSIS | DT_WORD_ELLIPSIS | DT_PATH_ELLIPSIS));
    if (o.wrap || o.ellipsize)
        o.width = r.right > r.left ? r.right - r.left : 0;
    if (!calc)
        o.align = (format & DT_CENTER) ? PANGO_ALIGN_CENTER : ((format & DT_RIGHT) ? PANGO_ALIGN_RIGHT : PANGO_ALIGN_LEFT);
    return o;
}

// Where the block of text starts inside r, by the horizontal and (single-line)
// vertical alignment flags.
POINT BlockOrigin(const RECT& r, UINT format, const LayoutOptions& o, int w, int h)
{
    POINT at{r.left, r.top};
    if (o.width < 0) {
        // Without a layout width Pango aligns lines against the widest one only.
        if (format & DT_CENTER)
            at.x = r.left + (r.right - r.left - w) / 2;
        else if (format & DT_RIGHT)
            at.x = r.right - w;
    }
    if (format & DT_SINGLELINE) {
        if (format & DT_VCENTER)
            at.y = r.top + (r.bottom - r.top - h) / 2;
        else if (format & DT_BOTTOM)
            at.y = r.bottom - h;
    }
    return at;
}

} // namespace

int CDC::DrawText(LPCTSTR text, int count, LPRECT rect, UINT format)
{
    State* st = Any();
    int length = LengthOf(text, count);
    if (!st || !rect || length < 0 || length > kMaxText)
        return 0;
    if (!(format & DT_CALCRECT) && !st->cr)
        return 0;
    LayoutOptions o = DrawTextOptions(*rect, format);
    const POINT requested{rect->left, rect->top};
    const CachedLayout& layout = LayoutFor(st->font(), text, length, o, (format & DT_CALCRECT) ? nullptr : &requested);
    const int w = layout.width;
    int h = layout.height;
    if (length == 0)
        h = 0;
    if (format & DT_CALCRECT) {
        rect->right = ClampCoord(static_cast<long long>(rect->left) + w);
        rect->bottom = ClampCoord(static_cast<long long>(rect->top) + h);
        return h;
    }
    RECT bounded = ClampRect(*rect);
    rect = &bounded;
    POINT at = BlockOrigin(*rect, format, o, w, h);
    const RECT* clip = (format & DT_NOCLIP) ? nullptr : rect;
    if (st->attrs.bkMode == OPAQUE && length > 0)
        FillBox(st, RECT{at.x + layout.logicalX, at.y, at.x + layout.logicalX + w, at.y + h}, clip);
    if (length > 0)
        Show(st, layout, at.x, at.y, clip);
    return (format & (DT_VCENTER | DT_BOTTOM)) && (format & DT_SINGLELINE) ? at.y - rect->top + h : h;
}

BOOL CDC::GetTextExtentPoint32(LPCTSTR text, int count, LPSIZE size) const
{
    State* st = Any();
    if (!st || !size || count < 0 || count > kMaxText || (count > 0 && !text))
        return FALSE;
    const FontObj* f = st->font();
    const int w = count > 0 ? LayoutFor(f, text, count, LineOptions()).width : 0;
    *size = SIZE{w, f->ascent + f->descent};
    return TRUE;
}

CSize CDC::GetTextExtent(LPCTSTR text, int count) const
{
    SIZE s{0, 0};
    GetTextExtentPoint32(text, LengthOf(text, count) < 0 ? 0 : LengthOf(text, count), &s);
    return CSize(s);
}

BOOL CDC::GetTextMetrics(LPTEXTMETRIC metrics) const
{
    State* st = Any();
    if (!st || !metrics)
        return FALSE;
    const FontObj* f = st->font();
    TEXTMETRIC tm{};
    tm.tmAscent = f->ascent;
    tm.tmDescent = f->descent;
    tm.tmHeight = f->ascent + f->descent;
    tm.tmInternalLeading = tm.tmHeight > f->emPixels ? tm.tmHeight - f->emPixels : 0;
    tm.tmAveCharWidth = f->aveWidth;
    tm.tmMaxCharWidth = f->maxWidth;
    tm.tmWeight = f->lf.lfWeight ? f->lf.lfWeight : FW_NORMAL;
    tm.tmDigitizedAspectX = tm.tmDigitizedAspectY = 96;
    tm.tmFirstChar = 32;
    tm.tmLastChar = 126;
    tm.tmDefaultChar = '?';
    tm.tmBreakChar = ' ';
    tm.tmItalic = f->lf.lfItalic;
    tm.tmUnderlined = f->lf.lfUnderline;
    tm.tmStruckOut = f->lf.lfStrikeOut;
    // The platform sets this bit for variable-pitch fonts.
    bool fixed = (f->lf.lfPitchAndFamily & 3) == FIXED_PITCH;
    tm.tmPitchAndFamily = static_cast<BYTE>((fixed ? 0 : TMPF_FIXED_PITCH) | TMPF_VECTOR | TMPF_TRUETYPE |
                                            (f->lf.lfPitchAndFamily & 0xF0));
    tm.tmCharSet = f->lf.lfCharSet;
    *metrics = tm;
    return TRUE;
}

int CDC::GetTextFace(int count, LPTSTR faceName) const
{
    State* st = Any();
    if (!st)
        return 0;
    const char* face = st->font()->lf.lfFaceName;
    int needed = static_cast<int>(strlen(face)) + 1;
    if (!faceName)
        return needed;
    if (count <= 0)
        return 0;
    snprintf(faceName, static_cast<size_t>(count), "%s", face);
    return static_cast<int>(strlen(faceName)) + 1;
}
