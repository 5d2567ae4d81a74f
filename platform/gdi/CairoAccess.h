// Platform-internal bridge from drawing handles to the Cairo and Pango objects
// behind them, for the window layer and the visual-style module. Only platform
// code includes this header.
#pragma once

#include <cairo.h>
#include <pango/pangocairo.h>

#include "platform/gdi/CDC.h"

namespace platform {

// The cairo context of dc, its user space the DC's logical coordinates and its
// clip the DC's current clip. Callers bracket their drawing with cairo_save and
// cairo_restore. Null for a handle that names no context or one without pixels.
cairo_t* CairoFromDC(HDC dc);
// The surface dc draws on (not referenced for the caller), or null. Drawing that
// a context holds back is done first.
cairo_surface_t* SurfaceFromDC(HDC dc);
// Finishes the drawing that contexts hold back (see DrawBatch.h): call before
// reading or writing a surface's pixels other than through a context.
void FlushPendingDrawing();
// The description of the font selected into dc (owned by the font), or null.
const PangoFontDescription* FontDescriptionFromDC(HDC dc);
// The same for a font handle.
const PangoFontDescription* FontDescriptionFromFont(HFONT font);
// The Pango context text is laid out in (owned by the drawing layer).
PangoContext* SharedPangoContext();
COLORREF TextColorFromDC(HDC dc);
COLORREF BkColorFromDC(HDC dc);
int BkModeFromDC(HDC dc);
// Where dc's logical (0,0) lies in its surface.
POINT OriginFromDC(HDC dc);

// The region behind a region handle (owned by the region object), or null.
cairo_region_t* CairoRegionFromRgn(HRGN rgn);
// Replaces the pixels of rgn by a copy of region; FALSE for a bad handle.
BOOL SetRgnFromCairo(HRGN rgn, const cairo_region_t* region);

} // namespace platform
