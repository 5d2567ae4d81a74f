// Per-pixel raster operations on image surfaces, for the mixes Cairo has no
// operator for. Regions are in surface coordinates and already clipped.
#pragma once

#include <cstdint>

#include "platform/gdi/CairoPtrAccess.h"
#include "platform/gdi/GdiTypes.h"

namespace platform::gdi {

// 0x00RRGGBB of a COLORREF, the layout of an RGB24 pixel.
inline uint32_t PixelOf(COLORREF c) { return (uint32_t(GetRValue(c)) << 16) | (uint32_t(GetGValue(c)) << 8) | GetBValue(c); }
inline COLORREF ColorOf(uint32_t px) { return RGB((px >> 16) & 0xFF, (px >> 8) & 0xFF, px & 0xFF); }

// Bitwise result of a raster operation code (the third byte of a ROP3, or a
// foreground mix widened to one) for pattern p, source s and destination d.
uint32_t Rop3(uint8_t code, uint32_t p, uint32_t s, uint32_t d);
// The ROP3 code of a foreground mix (R2_*), pen taking the pattern's place.
uint8_t Rop3OfMix(int mix);

// dst := Rop3(code, pen, 0, dst) over region.
void MixRegion(cairo_surface_t* surface, const cairo_region_t* region, uint8_t code, uint32_t pen);
// dst := Rop3(code, pattern, src, dst) over region, where src is a surface the size of
// region's extents placed at (srcX, srcY) in the destination.
void BlendRegion(cairo_surface_t* dst, const cairo_region_t* region, uint8_t code, uint32_t pattern,
                 cairo_surface_t* src, int srcX, int srcY);
// True when the raster operation reads the source.
inline bool UsesSource(uint8_t code) { return ((code >> 2) & 0x33) != (code & 0x33); }
inline bool UsesPattern(uint8_t code) { return ((code >> 4) & 0x0F) != (code & 0x0F); }

} // namespace platform::gdi
