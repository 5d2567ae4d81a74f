/*
 * Builds solid, pattern, system-colour and hollow brushes as BrushObj objects and passes each to
 * its wrapper through Adopt. Arguments are checked before anything is allocated, so a refused call
 * changes nothing. CreateBrushIndirect accepts solid and hollow descriptions and refuses other
 * styles, patterns included.
 */
#include "platform/gdi/CBrush.h"

#include "platform/base/SysColors.h"
#include "platform/gdi/CBitmap.h"
#include "platform/gdi/DrawBatch.h"
#include "platform/gdi/GdiObjects.h"

using namespace platform::gdi;

BOOL CBrush::CreateSolidBrush(COLORREF color)
{
    auto* b = new BrushObj;
    // Keeps the three colour bytes and drops the top one.
    b->color = color & 0xFFFFFF;
    return Adopt(*this, b);
}

BOOL CBrush::CreatePatternBrush(CBitmap* pattern)
{
    BitmapObj* bm = pattern ? BitmapOf(pattern->m_hObject) : nullptr;
    if (!bm || !bm->surface)
        return FALSE;
    auto* b = new BrushObj;
    b->style = BS_PATTERN;
    b->monoPattern = bm->mono;
    // The brush keeps its own copy: the bitmap may be deleted once the brush exists.
    FlushPending();
    cairo_surface_t* copy = cairo_image_surface_create(CAIRO_FORMAT_RGB24, bm->width, bm->height);
    cairo_t* cr = cairo_create(copy);
    cairo_set_source_surface(cr, bm->surface.get(), 0, 0);
    // SOURCE replaces the new surface's pixels outright instead of blending onto them.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
    // The brush takes over the reference from cairo_image_surface_create, so copy is not destroyed
    // here.
    b->pattern.reset(copy);
    return Adopt(*this, b);
}

BOOL CBrush::CreateSysColorBrush(int index)
{
    if (index < 0 || index >= COLOR_COUNT)
        return FALSE;
    auto* b = new BrushObj;
    // The index is stored beside the colour it has now, which marks the brush as a system-colour
    // one.
    b->sysColor = index;
    b->color = GetSysColor(index);
    return Adopt(*this, b);
}

BOOL CBrush::CreateBrushIndirect(const LOGBRUSH* logBrush)
{
    if (!logBrush)
        return FALSE;
    if (logBrush->lbStyle == BS_NULL) {
        auto* b = new BrushObj;
        b->style = BS_NULL;
        return Adopt(*this, b);
    }
    if (logBrush->lbStyle == BS_SOLID)
        return CreateSolidBrush(logBrush->lbColor);
    return FALSE;
}

int CBrush::GetLogBrush(LOGBRUSH* logBrush) const { return GetObject(sizeof(LOGBRUSH), logBrush) ? TRUE : FALSE; }

CBrush* CBrush::FromHandle(HBRUSH handle) { return Wrap<CBrush>(BrushOf(reinterpret_cast<HGDIOBJ>(handle))); }
