/*
 * Draws an edge as up to two nested one-pixel rings, outer then inner, with an optional filled
 * middle. One working rectangle passes through all the steps and shrinks after each ring, so their
 * order fixes where everything lands. What remains of it at the end is the content area reported
 * to a caller that asks for adjustment.
 */
#include "platform/theme/ThemeEdge.h"

#include "platform/theme/ThemeLook.h"
#include "platform/theme/ThemeServices.h"

namespace zorvel_theme {

namespace {

constexpr UINT kRaisedOuter = 0x1;
constexpr UINT kSunkenOuter = 0x2;
constexpr UINT kRaisedInner = 0x4;
constexpr UINT kSunkenInner = 0x8;
// Side bits reuse the values of the edge bits above; the two sets arrive in separate arguments and
// must not be mixed.
constexpr UINT kLeft = 0x1;
constexpr UINT kTop = 0x2;
constexpr UINT kRight = 0x4;
constexpr UINT kBottom = 0x8;
constexpr UINT kMiddle = 0x800;
constexpr UINT kAdjust = 0x2000;
constexpr UINT kFlat = 0x4000;

// One 1-pixel ring on the requested sides: `light` on the top and left, `dark` on
// the bottom and right.
void Ring(cairo_t* cr, RECT& r, UINT sides, const Color& light, const Color& dark)
{
    const double w = r.right - r.left;
    const double h = r.bottom - r.top;
    if (w <= 0 || h <= 0)
        return;
    if (sides & kTop)
        FillBox(cr, {double(r.left), double(r.top), w, 1}, 0, light);
    if (sides & kLeft)
        FillBox(cr, {double(r.left), double(r.top), 1, h}, 0, light);
    if (sides & kBottom)
        FillBox(cr, {double(r.left), double(r.bottom - 1), w, 1}, 0, dark);
    if (sides & kRight)
        FillBox(cr, {double(r.right - 1), double(r.top), 1, h}, 0, dark);
    // Only the sides drawn move inwards, so the next ring lies against this one. With all four
    // sides, 0,0,20,10 becomes 1,1,19,9, and 2,2,18,8 after a second ring.
    r.left += (sides & kLeft) ? 1 : 0;
    r.top += (sides & kTop) ? 1 : 0;
    r.right -= (sides & kRight) ? 1 : 0;
    r.bottom -= (sides & kBottom) ? 1 : 0;
}

} // namespace

HRESULT ThemeEdge::Draw(HDC dc, const RECT& dest, UINT edge, UINT flags, RECT* content)
{
    cairo_t* cr = ThemeServices::CairoFromDC(dc);
    if (!cr)
        return E_INVALIDARG;
    using namespace palette;
    CairoStateGuard guard(cr, nullptr);
    RECT inner = dest;
    const UINT sides = flags & (kLeft | kTop | kRight | kBottom);
    const bool flat = (flags & kFlat) != 0;
    if (edge & (kRaisedOuter | kSunkenOuter)) {
        // Raised wins if both bits of a pair are set. Outer and inner are judged separately, so
        // sunken outside with raised inside gives an etched line.
        const bool raised = (edge & kRaisedOuter) != 0;
        Ring(cr, inner, sides, flat ? kBorder : raised ? kWhite : kBorder, flat ? kBorder : raised ? kBorder : kWhite);
    }
    if (edge & (kRaisedInner | kSunkenInner)) {
        const bool raised = (edge & kRaisedInner) != 0;
        Ring(cr, inner, sides, flat ? kSurfaceDim : raised ? kSurface : kBorder,
             flat ? kSurfaceDim : raised ? kBorder : kSurface);
    }
    // Fills just what the rings left over; a rectangle they used up is skipped.
    if ((flags & kMiddle) && inner.right > inner.left && inner.bottom > inner.top)
        FillBox(cr, BoxFromRect(inner), 0, kSurface);
    if (content)
        *content = (flags & kAdjust) ? inner : dest;
    return S_OK;
}

} // namespace zorvel_theme
