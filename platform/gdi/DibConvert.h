// Conversions between device-independent bitmaps (DIBs), image files and the
// RGB24 Cairo surfaces device bitmaps live in.
#pragma once

#include <cstddef>

#include "platform/gdi/CairoPtrAccess.h"
#include "platform/gdi/GdiTypes.h"

namespace platform::gdi {

// Bytes of one DIB row (padded to 32 bits); 0 for a bad size.
size_t DibStride(int width, int bitCount);
// A new surface holding the DIB's pixels top-down; null for a header this layer
// does not read (compressed, bad size or depth). imageBytes bounds the reads of
// bits (0 = trust the header).
SurfacePtr SurfaceFromDib(const BITMAPINFO* info, const void* bits, size_t imageBytes);
// Writes rows [start, start + lines) counted from the bottom of the surface into
// bits in info's format (1, 24 or 32 bits per pixel); returns the rows written.
int DibFromSurface(cairo_surface_t* surface, UINT start, UINT lines, void* bits, BITMAPINFO* info);
// Decodes PNG or BMP file bytes into an RGB24 surface (transparent pixels over
// white); null when the data is neither.
SurfacePtr DecodeImage(const unsigned char* data, size_t size);

} // namespace platform::gdi
