/*
 * Resolves drawing handles to the Cairo and Pango objects and the attributes behind them. Lookups
 * go through StateOf, FontOf or RgnOf, and a handle that names nothing gives null or a fallback
 * value. Returned pointers are borrowed and stay with the object that holds them.
 */
#include "platform/gdi/CairoAccess.h"

#include "platform/gdi/DCState.h"
#include "platform/gdi/DrawBatch.h"
#include "platform/gdi/FontResolver.h"

using namespace platform::gdi;

namespace platform {

cairo_t* CairoFromDC(HDC dc)
{
    CDC::State* st = StateOf(dc);
    cairo_t* cr = st ? st->Cairo() : nullptr;
    if (cr) {
        // The context is shared between callers, so settings left by earlier drawing are put back
        // to the defaults here.
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        cairo_set_antialias(cr, CAIRO_ANTIALIAS_DEFAULT);
    }
    return cr;
}

void FlushPendingDrawing() { FlushPending(); }

cairo_surface_t* SurfaceFromDC(HDC dc)
{
    FlushPending();
    CDC::State* st = StateOf(dc);
    return st ? st->surface.get() : nullptr;
}

const PangoFontDescription* FontDescriptionFromDC(HDC dc)
{
    CDC::State* st = StateOf(dc);
    return st && st->font() ? st->font()->desc.get() : nullptr;
}

const PangoFontDescription* FontDescriptionFromFont(HFONT font)
{
    FontObj* f = FontOf(reinterpret_cast<HGDIOBJ>(font));
    return f ? f->desc.get() : nullptr;
}

// The qualifier is essential: the bare name would find this function first and recurse without
// end.
PangoContext* SharedPangoContext() { return platform::gdi::SharedPangoContext(); }

COLORREF TextColorFromDC(HDC dc)
{
    CDC::State* st = StateOf(dc);
    return st ? st->attrs.textColor : CLR_INVALID;
}

COLORREF BkColorFromDC(HDC dc)
{
    CDC::State* st = StateOf(dc);
    return st ? st->attrs.bkColor : CLR_INVALID;
}

int BkModeFromDC(HDC dc)
{
    CDC::State* st = StateOf(dc);
    // 0 is neither TRANSPARENT nor OPAQUE, so it marks a bad handle.
    return st ? st->attrs.bkMode : 0;
}

POINT OriginFromDC(HDC dc)
{
    CDC::State* st = StateOf(dc);
    return st ? st->origin : POINT{0, 0};
}

cairo_region_t* CairoRegionFromRgn(HRGN rgn)
{
    RgnObj* o = RgnOf(reinterpret_cast<HGDIOBJ>(rgn));
    return o ? o->region.get() : nullptr;
}

BOOL SetRgnFromCairo(HRGN rgn, const cairo_region_t* region)
{
    RgnObj* o = RgnOf(reinterpret_cast<HGDIOBJ>(rgn));
    if (!o || !region)
        return FALSE;
    // The copy is made before the old region is released, so region may be the one rgn already
    // holds.
    o->region.reset(cairo_region_copy(region));
    return TRUE;
}

} // namespace platform
