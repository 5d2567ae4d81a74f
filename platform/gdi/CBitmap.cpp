/*
 * Creates bitmaps backed by Cairo image surfaces and keeps a table of image bytes that can be
 * loaded by id. Raw bits, a compatible context and a registered image all end in AdoptSurface,
 * which wraps the surface in a BitmapObj and hands it to the CBitmap. The surfaces created here
 * hold 32-bit pixels even for monochrome bitmaps; the mono flag is what tells the two kinds apart.
 * An id must be registered before LoadBitmap can find it.
 */
#include "platform/gdi/CBitmap.h"

#include <cstring>
#include <map>
#include <vector>

#include "platform/gdi/DCState.h"
#include "platform/gdi/DibConvert.h"
#include "platform/gdi/DrawBatch.h"

using namespace platform::gdi;

namespace {

constexpr int kMaxSide = 32768;

// The table is built on first use, so registration from another file's static initialisers does
// not depend on initialisation order.
std::map<UINT, std::vector<unsigned char>>& Resources()
{
    static std::map<UINT, std::vector<unsigned char>> resources;
    return resources;
}

BOOL AdoptSurface(CBitmap& bitmap, SurfacePtr surface, bool mono)
{
    auto* b = new BitmapObj;
    // The size comes from the surface, because a decoded image's size is not known beforehand; it
    // must be read before the surface is moved away below.
    b->width = cairo_image_surface_get_width(surface.get());
    b->height = cairo_image_surface_get_height(surface.get());
    b->mono = mono;
    b->surface = std::move(surface);
    return Adopt(bitmap, b);
}

// Rows of a bitmap passed to CreateBitmap are padded to 16 bits.
void FillFromBits(cairo_surface_t* s, const uint8_t* bits, int width, int height, bool mono)
{
    // Cairo requires a flush before its pixels are touched directly and a mark_dirty afterwards.
    cairo_surface_flush(s);
    auto* data = cairo_image_surface_get_data(s);
    int stride = cairo_image_surface_get_stride(s);
    // A monochrome row of 17 pixels takes (32 / 16) * 2 = 4 bytes, one of 16 pixels takes 2.
    // Colour rows are 4 bytes per pixel and need no padding.
    size_t srcStride = mono ? ((width + 15) / 16) * 2 : static_cast<size_t>(width) * 4;
    for (int y = 0; y < height; ++y) {
        auto* dst = reinterpret_cast<uint32_t*>(data + stride * y);
        const uint8_t* row = bits + srcStride * y;
        for (int x = 0; x < width; ++x) {
            if (mono) {
                // The highest bit is the leftmost pixel: x = 10 reads byte 1 shifted right by 5. A
                // 1 bit becomes white.
                dst[x] = (row[x >> 3] >> (7 - (x & 7))) & 1 ? 0xFFFFFF : 0;
            } else {
                uint32_t v;
                // Copied bytewise because the caller's bits need not be aligned for uint32_t.
                memcpy(&v, row + 4 * x, 4);
                dst[x] = v & 0xFFFFFF;
            }
        }
    }
    cairo_surface_mark_dirty(s);
}

} // namespace

BOOL CBitmap::CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits)
{
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide || planes == 0 || bitsPerPixel == 0)
        return FALSE;
    // Only the product counts, and any other than 1, 24 or 32 is refused below.
    bool mono = planes * bitsPerPixel == 1;
    if (!mono && planes * bitsPerPixel != 32 && planes * bitsPerPixel != 24)
        return FALSE;
    // A new image surface starts zeroed, so null bits leave the bitmap black. On failure Cairo
    // returns an error surface rather than null, hence the status test.
    SurfacePtr s(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height));
    if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS)
        return FALSE;
    // Rows of 24-bit input are read as 32-bit pixels: callers pass 32-bit data.
    if (bits)
        FillFromBits(s.get(), static_cast<const uint8_t*>(bits), width, height, mono);
    return AdoptSurface(*this, std::move(s), mono);
}

BOOL CBitmap::CreateCompatibleBitmap(CDC* dc, int width, int height)
{
    CDC::State* st = dc ? StateOf(dc->GetSafeHdc()) : nullptr;
    if (!st || width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide)
        return FALSE;
    // A memory context with its initial one-bit bitmap makes monochrome bitmaps.
    bool mono = st->memory && st->bitmap() && st->bitmap()->mono;
    SurfacePtr s(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height));
    if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS)
        return FALSE;
    return AdoptSurface(*this, std::move(s), mono);
}

BOOL CBitmap::LoadBitmap(UINT resourceId)
{
    auto it = Resources().find(resourceId);
    if (it == Resources().end())
        return FALSE;
    SurfacePtr s = DecodeImage(it->second.data(), it->second.size());
    if (!s)
        return FALSE;
    return AdoptSurface(*this, std::move(s), false);
}

int CBitmap::GetBitmap(BITMAP* info) const { return GetObject(sizeof(BITMAP), info) ? TRUE : FALSE; }

BOOL CBitmap::SaveAsPNG(const char* path) const
{
    BitmapObj* b = BitmapOf(m_hObject);
    if (!b || !path)
        return FALSE;
    // Drawing still held back has to reach the surface before its pixels are written out.
    FlushPending();
    return cairo_surface_write_to_png(b->surface.get(), path) == CAIRO_STATUS_SUCCESS;
}

namespace platform {

BOOL RegisterBitmapResource(UINT id, const unsigned char* data, size_t size)
{
    if (!data || size == 0)
        return FALSE;
    // Registering an id again replaces its bytes for later LoadBitmap calls.
    Resources()[id].assign(data, data + size);
    return TRUE;
}

} // namespace platform

CBitmap* CBitmap::FromHandle(HBITMAP handle) { return Wrap<CBitmap>(BitmapOf(reinterpret_cast<HGDIOBJ>(handle))); }
