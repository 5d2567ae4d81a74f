// CBitmap: a device bitmap (32-bit colour, or one bit per pixel for monochrome
// bitmaps) that memory contexts draw into.
#pragma once

#include "platform/gdi/CGdiObject.h"

class CDC;

class CBitmap : public CGdiObject {
public:
    // planes x bitsPerPixel of 1 makes a monochrome bitmap; anything else colour.
    // bits (may be null) holds rows padded to 16 bits in that format.
    BOOL CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits);
    BOOL CreateCompatibleBitmap(CDC* dc, int width, int height);
    // Loads an image registered with platform::RegisterBitmapResource.
    BOOL LoadBitmap(UINT resourceId);
    int GetBitmap(BITMAP* info) const;
    BOOL SaveAsPNG(const char* path) const;
    // The wrapper of a live handle (its owner, or one the object keeps); null otherwise.
    static CBitmap* FromHandle(HBITMAP handle);
    operator HBITMAP() const { return reinterpret_cast<HBITMAP>(m_hObject); }
};

namespace platform {

// Embedded image data (PNG, or an uncompressed 24/32-bit BMP file) under a resource
// id. The bytes are copied. FALSE for null or empty data.
BOOL RegisterBitmapResource(UINT id, const unsigned char* data, size_t size);

} // namespace platform
