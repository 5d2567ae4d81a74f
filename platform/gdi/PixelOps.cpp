/*
 * Combines colours bit by bit directly in the memory of image surfaces. MixRegion and BlendRegion
 * each pass a lambda to ForEachPixel, which walks the region's rectangles, and the lambda gets the
 * new colour from Rop3. Both take an eight-bit code, so a foreground mix has to go through
 * Rop3OfMix first.
 */
#include "platform/gdi/PixelOps.h"

namespace platform::gdi {

uint32_t Rop3(uint8_t code, uint32_t p, uint32_t s, uint32_t d)
{
    // Bit i of the code is the result where pattern, source and destination bits are
    // (i >> 2 & 1, i >> 1 & 1, i & 1).
    uint32_t out = 0;
    for (int i = 0; i < 8; ++i) {
        if (!((code >> i) & 1))
            continue;
        // The AND has ones just where the three input bits spell i. Code 0xF0 has bits 4 to 7 set,
        // those with i & 4, so the terms add up to p.
        uint32_t pp = (i & 4) ? p : ~p, ss = (i & 2) ? s : ~s, dd = (i & 1) ? d : ~d;
        out |= pp & ss & dd;
    }
    return out & 0xFFFFFF;
}

uint8_t Rop3OfMix(int mix)
{
    // A mix's four-bit table (pen, destination) widened so the source is ignored.
    int table = (mix - 1) & 15;
    // Mix 13 gives table 12, set where the pen bit is 1, which widens to 0xF0.
    uint8_t code = 0;
    for (int i = 0; i < 8; ++i) {
        int pen = (i >> 2) & 1, dst = i & 1;
        if ((table >> ((pen << 1) | dst)) & 1)
            code |= static_cast<uint8_t>(1 << i);
    }
    return code;
}

namespace {

template <class F>
void ForEachPixel(cairo_surface_t* surface, const cairo_region_t* region, F f)
{
    // Pending Cairo drawing must reach memory before the raw access, and mark_dirty afterwards
    // makes Cairo notice the new pixels. Coordinates are not checked here, so the region must lie
    // within the surface.
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    int n = cairo_region_num_rectangles(region);
    for (int i = 0; i < n; ++i) {
        cairo_rectangle_int_t r;
        cairo_region_get_rectangle(region, i, &r);
        for (int y = r.y; y < r.y + r.height; ++y) {
            auto* row = reinterpret_cast<uint32_t*>(data + static_cast<ptrdiff_t>(stride) * y);
            for (int x = r.x; x < r.x + r.width; ++x)
                row[x] = (row[x] & 0xFF000000u) | f(x, y, row[x] & 0xFFFFFF);
        }
    }
    cairo_surface_mark_dirty(surface);
}

} // namespace

void MixRegion(cairo_surface_t* surface, const cairo_region_t* region, uint8_t code, uint32_t pen)
{
    ForEachPixel(surface, region, [&](int, int, uint32_t d) { return Rop3(code, pen, 0, d); });
}

void BlendRegion(cairo_surface_t* dst, const cairo_region_t* region, uint8_t code, uint32_t pattern,
                 cairo_surface_t* src, int srcX, int srcY)
{
    cairo_surface_flush(src);
    const unsigned char* sdata = cairo_image_surface_get_data(src);
    int sstride = cairo_image_surface_get_stride(src);
    int sw = cairo_image_surface_get_width(src), sh = cairo_image_surface_get_height(src);
    ForEachPixel(dst, region, [&](int x, int y, uint32_t d) {
        int sx = x - srcX, sy = y - srcY;
        uint32_t s = 0;
        // Source positions outside src count as 0 instead of reading past its buffer.
        if (sx >= 0 && sy >= 0 && sx < sw && sy < sh)
            s = reinterpret_cast<const uint32_t*>(sdata + static_cast<ptrdiff_t>(sstride) * sy)[sx] & 0xFFFFFF;
        return Rop3(code, pattern, s, d);
    });
}

} // namespace platform::gdi
