// CDC: rectangle and region fills, inversion, focus rectangles, 3D edges and
// single pixels.
#include "platform/gdi/CDC.h"

#include <algorithm>

#include "platform/base/SysColors.h"
#include "platform/gdi/DCState.h"
#include "platform/gdi/DrawBatch.h"
#include "platform/gdi/Painter.h"
#include "platform/gdi/PixelOps.h"
#include "platform/gdi/ShapeRaster.h"

using namespace platform::gdi;

namespace {

// Paints rectangles, regions, edges and single pixels by reducing each request to a region or
// rectangle and a raster code for the shared painter functions. Public methods first obtain a
// usable state from Ready and give up without drawing when there is none. Brush fills go through
// PaintWithBrush, plain colours through FillColor, and inversions through PaintRegion with
// kDstInvert. GetPixel goes the other way and reads the surface memory, so it has to bring pending
// drawing up to date first.
bool Empty(LPCRECT r) { return !r || r->right <= r->left || r->bottom <= r->top; }

// Pixels of the dotted focus frame: every other pixel of the border, in a
// checkerboard anchored at the top-left corner so each pixel is inverted once.
RegionPtr FocusDots(const RECT& rect, const RECT& bounds)
{
    RECT r = ClampRect(rect);
    RegionPtr dots(cairo_region_create());
    auto add = [&](int x, int y) {
        // Parity is counted from the corner of the rectangle, not of the visible part, so the
        // pattern stays put whatever the bounds are. For a corner at (10, 5), pixel (10, 5) has
        // sum 0 and is taken, (11, 5) has 1 and is skipped, (11, 6) has 2 and is taken. The sum is
        // made in long long to avoid int overflow.
        if ((static_cast<long long>(x) - r.left + y - r.top) % 2 == 0) {
            cairo_rectangle_int_t px{x, y, 1, 1};
            cairo_region_union_rectangle(dots.get(), &px);
        }
    };
    // Only the part of the frame that can show is walked.
    for (int x = std::max(r.left, bounds.left); x < std::min(r.right, bounds.right); ++x) {
        add(x, r.top);
        add(x, r.bottom - 1);
    }
    // The corners are visited by both loops, but a region holds a pixel once, so they are not
    // inverted back.
    for (int y = std::max(r.top, bounds.top); y < std::min(r.bottom, bounds.bottom); ++y) {
        add(r.left, y);
        add(r.right - 1, y);
    }
    return dots;
}

struct EdgeColors {
    COLORREF topLeft, bottomRight;
};

// The tests are in order of precedence: mono beats flat, and flat beats the raised or sunken look.
// Whatever lacks the raised bit is drawn sunken, with the dark colour at the top left.
EdgeColors OuterColors(UINT edge, UINT flags)
{
    if (flags & BF_MONO)
        return {GetSysColor(COLOR_WINDOWFRAME), GetSysColor(COLOR_WINDOWFRAME)};
    if (flags & BF_FLAT)
        return {GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNSHADOW)};
    if (edge & BDR_RAISEDOUTER)
        return {GetSysColor(COLOR_3DLIGHT), GetSysColor(COLOR_3DDKSHADOW)};
    return {GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNHIGHLIGHT)};
}

// Same precedence as OuterColors, but with the colour pairs of the inner ring, so that two nested
// rings together give the 3D look.
EdgeColors InnerColors(UINT edge, UINT flags)
{
    if (flags & BF_MONO)
        return {GetSysColor(COLOR_WINDOW), GetSysColor(COLOR_WINDOW)};
    if (flags & BF_FLAT)
        return {GetSysColor(COLOR_BTNFACE), GetSysColor(COLOR_BTNFACE)};
    if (edge & BDR_RAISEDINNER)
        return {GetSysColor(COLOR_BTNHIGHLIGHT), GetSysColor(COLOR_BTNSHADOW)};
    return {GetSysColor(COLOR_3DDKSHADOW), GetSysColor(COLOR_3DLIGHT)};
}

void FillColor(CDC::State* st, const RECT& r, COLORREF color) { PaintRect(st, r, color, kPatCopy); }

// One ring of an edge on the sides named by flags; returns rect less the ring.
RECT DrawEdgeLayer(CDC::State* st, RECT r, UINT flags, EdgeColors c)
{
    // The top and left strips stop one pixel short where they meet a right or bottom strip,
    // leaving those corners to the bottomRight colour. For a rectangle 0 to 10 wide with BF_RIGHT,
    // the top strip covers x 0 to 8 and the right strip x 9.
    if (flags & BF_TOP)
        FillColor(st, RECT{r.left, r.top, r.right - ((flags & BF_RIGHT) ? 1 : 0), r.top + 1}, c.topLeft);
    if (flags & BF_LEFT)
        FillColor(st, RECT{r.left, r.top, r.left + 1, r.bottom - ((flags & BF_BOTTOM) ? 1 : 0)}, c.topLeft);
    if (flags & BF_RIGHT)
        FillColor(st, RECT{r.right - 1, r.top, r.right, r.bottom}, c.bottomRight);
    if (flags & BF_BOTTOM)
        FillColor(st, RECT{r.left, r.bottom - 1, r.right, r.bottom}, c.bottomRight);
    // Shrinking waits until all strips are drawn, as they are measured from the full rectangle.
    // Sides not named stay where they are: {0,0,10,10} with just BF_LEFT and BF_TOP becomes
    // {1,1,10,10}.
    if (flags & BF_LEFT)
        ++r.left;
    if (flags & BF_TOP)
        ++r.top;
    if (flags & BF_RIGHT)
        --r.right;
    if (flags & BF_BOTTOM)
        --r.bottom;
    return r;
}

} // namespace

void CDC::FillRect(LPCRECT rect, CBrush* brush)
{
    State* st = Ready();
    BrushObj* b = brush ? BrushOf(brush->m_hObject) : nullptr;
    if (!st || !b || Empty(rect))
        return;
    RegionPtr region = RectRegion(*rect);
    PaintWithBrush(st, region.get(), b, kPatCopy);
}

void CDC::FillSolidRect(LPCRECT rect, COLORREF color)
{
    State* st = Ready();
    if (!st || Empty(rect))
        return;
    // The class library's helper sets the background colour as it fills.
    st->attrs.bkColor = color & 0xFFFFFF;
    FillColor(st, *rect, color);
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF color)
{
    // The sums are made in long long and then clamped: 2000000000 + 2000000000 does not fit in an
    // int.
    RECT r{x, y, ClampCoord(static_cast<long long>(x) + cx), ClampCoord(static_cast<long long>(y) + cy)};
    FillSolidRect(&r, color);
}

void CDC::FrameRect(LPCRECT rect, CBrush* brush)
{
    State* st = Ready();
    BrushObj* b = brush ? BrushOf(brush->m_hObject) : nullptr;
    if (!st || !b || Empty(rect))
        return;
    RegionPtr frame = FrameRegion(*rect, 1);
    PaintWithBrush(st, frame.get(), b, kPatCopy);
}

void CDC::InvertRect(LPCRECT rect)
{
    State* st = Ready();
    if (!st || Empty(rect))
        return;
    RegionPtr region = RectRegion(*rect);
    // Inverting the same rectangle a second time brings the old pixels back, as long as the clip
    // has not changed.
    PaintRegion(st, region.get(), 0, kDstInvert);
}

void CDC::DrawFocusRect(LPCRECT rect)
{
    State* st = Ready();
    if (!st || Empty(rect))
        return;
    RegionPtr dots = FocusDots(*rect, DrawBounds(st));
    // Drawing the frame again with the same rectangle erases it, because FocusDots picks the same
    // pixels both times.
    PaintRegion(st, dots.get(), 0, kDstInvert);
}

void CDC::Draw3dRect(LPCRECT rect, COLORREF topLeft, COLORREF bottomRight)
{
    if (rect)
        Draw3dRect(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, topLeft, bottomRight);
}

void CDC::Draw3dRect(int x, int y, int cx, int cy, COLORREF topLeft, COLORREF bottomRight)
{
    State* st = Ready();
    if (!st || cx <= 0 || cy <= 0)
        return;
    x = ClampCoord(x);
    y = ClampCoord(y);
    cx = ClampCoord(cx);
    cy = ClampCoord(cy);
    // The top-right and bottom-left corners belong to bottomRight, so these two strips end one
    // pixel early. At (0, 0) with size 10 by 5, the top covers x 0 to 8 and the left y 0 to 3; a
    // size of 1 by 1 shows bottomRight alone.
    FillColor(st, RECT{x, y, x + cx - 1, y + 1}, topLeft);
    FillColor(st, RECT{x, y, x + 1, y + cy - 1}, topLeft);
    FillColor(st, RECT{x + cx - 1, y, x + cx, y + cy}, bottomRight);
    FillColor(st, RECT{x, y + cy - 1, x + cx, y + cy}, bottomRight);
}

BOOL CDC::DrawEdge(LPRECT rect, UINT edge, UINT flags)
{
    State* st = Ready();
    if (!st || !rect || (edge & ~(BDR_OUTER | BDR_INNER)) != 0)
        return FALSE;
    RECT r = *rect;
    // An empty rectangle counts as success, and the caller's rectangle is left alone even with
    // BF_ADJUST.
    if (r.right <= r.left || r.bottom <= r.top)
        return TRUE;
    if (edge & BDR_OUTER)
        r = DrawEdgeLayer(st, r, flags, OuterColors(edge, flags));
    // Works on what the outer ring left over, so the rings nest. With all four sides, {0,0,20,10}
    // becomes {1,1,19,9} and then {2,2,18,8}, which is the area BF_MIDDLE fills and BF_ADJUST
    // hands back.
    if (edge & BDR_INNER)
        r = DrawEdgeLayer(st, r, flags, InnerColors(edge, flags));
    if ((flags & BF_MIDDLE) && r.right > r.left && r.bottom > r.top)
        FillColor(st, r, GetSysColor((flags & BF_MONO) ? COLOR_WINDOW : COLOR_BTNFACE));
    if (flags & BF_ADJUST)
        *rect = r;
    return TRUE;
}

BOOL CDC::FillRgn(CRgn* region, CBrush* brush)
{
    State* st = Ready();
    RgnObj* rgn = region ? RgnOf(region->m_hObject) : nullptr;
    BrushObj* b = brush ? BrushOf(brush->m_hObject) : nullptr;
    if (!st || !rgn || !b)
        return FALSE;
    PaintWithBrush(st, rgn->region.get(), b, kPatCopy);
    return TRUE;
}

BOOL CDC::InvertRgn(CRgn* region)
{
    State* st = Ready();
    RgnObj* rgn = region ? RgnOf(region->m_hObject) : nullptr;
    if (!st || !rgn)
        return FALSE;
    PaintRegion(st, rgn->region.get(), 0, kDstInvert);
    return TRUE;
}

BOOL CDC::PaintRgn(CRgn* region)
{
    State* st = Ready();
    return st ? FillRgn(region, GetCurrentBrush()) : FALSE;
}

BOOL CDC::PatBlt(int x, int y, int width, int height, DWORD rop)
{
    State* st = Ready();
    if (!st)
        return FALSE;
    // The raster code sits in bits 16 to 23 of the operation: PATCOPY, 0x00F00021, gives 0xF0.
    // Codes that need a source bitmap are refused, as there is none here.
    uint8_t code = static_cast<uint8_t>(rop >> 16);
    if (UsesSource(code))
        return FALSE;
    // A negative size extends to the left or upwards: x 10 with width -4 covers 6 to 10, the right
    // side excluded.
    RECT r{width < 0 ? x + width : x, height < 0 ? y + height : y, width < 0 ? x : x + width, height < 0 ? y : y + height};
    RegionPtr region = RectRegion(r);
    BrushObj* b = st->brush();
    // A pattern brush is tiled just for a plain copy; other codes are painted with one colour. A
    // code that uses no pattern works even without a brush, while one that needs a pattern paints
    // nothing with a null brush and still returns TRUE.
    if (UsesPattern(code) && b && b->style == BS_PATTERN && code == kPatCopy)
        PaintWithBrush(st, region.get(), b, code);
    else if (!UsesPattern(code) || (b && b->style != BS_NULL))
        PaintRegion(st, region.get(), b ? b->Color() : 0, code);
    return TRUE;
}

COLORREF CDC::GetPixel(int x, int y) const
{
    x = ClampCoord(x);
    y = ClampCoord(y);
    State* st = Ready();
    if (!st || cairo_surface_get_type(st->surface.get()) != CAIRO_SURFACE_TYPE_IMAGE || !PtVisible(x, y))
        return CLR_INVALID;
    cairo_surface_t* s = st->surface.get();
    // The order matters: batched drawing must reach the surface first, and cairo then requires a
    // flush before its image memory is read directly.
    FlushPending();
    cairo_surface_flush(s);
    // The stride is in bytes, so the row is found on a byte pointer before the 32-bit pixel is
    // indexed. The origin turns logical into surface coordinates.
    const unsigned char* row = cairo_image_surface_get_data(s) +
                               static_cast<ptrdiff_t>(cairo_image_surface_get_stride(s)) * (y + st->origin.y);
    uint32_t px = reinterpret_cast<const uint32_t*>(row)[x + st->origin.x];
    return ColorOf(px);
}

COLORREF CDC::SetPixel(int x, int y, COLORREF color)
{
    x = ClampCoord(x);
    y = ClampCoord(y);
    State* st = Ready();
    if (!st || !PtVisible(x, y))
        return CLR_INVALID;
    FillColor(st, RECT{x, y, x + 1, y + 1}, color);
    return color & 0xFFFFFF;
}

int FillRect(HDC hdc, const RECT* rect, HBRUSH brush)
{
    CDC* dc = CDC::FromHandle(hdc);
    if (!dc || !rect)
        return 0;
    // The platform accepts a system colour index + 1 in place of a brush.
    auto value = reinterpret_cast<uintptr_t>(brush);
    // COLOR_WINDOW is 5, so a brush value of 6 selects the system brush for index 5. Zero is not
    // in the range and goes on to the handle lookup.
    if (value >= 1 && value <= static_cast<uintptr_t>(COLOR_COUNT))
        brush = GetSysColorBrush(static_cast<int>(value - 1));
    BrushObj* b = BrushOf(reinterpret_cast<HGDIOBJ>(brush));
    if (!b)
        return 0;
    CBrush wrapper;
    wrapper.m_hObject = reinterpret_cast<HGDIOBJ>(brush);
    dc->FillRect(rect, &wrapper);
    // The wrapper only borrows the handle. Clearing it before the wrapper is destroyed leaves the
    // brush with its owner.
    wrapper.m_hObject = nullptr;
    return 1;
}
