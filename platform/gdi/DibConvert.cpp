/*
 * Converts pixels both ways between packed DIB rows and 32-bit RGB24 Cairo surfaces, and decodes
 * PNG or BMP bytes into such surfaces. DecodeImage picks the decoder by signature; the BMP path
 * checks the file's offsets and colour table, then hands over to SurfaceFromDib, while the PNG
 * path lets Cairo decode and then flattens onto white. SurfaceFromDib and DibFromSurface share the
 * row size from DibStride and work one row at a time, so row order is settled in them and pixel
 * layout in the row helpers. Rejected input gives a null surface or a count of 0.
 */
#include "platform/gdi/DibConvert.h"

#include <cstdint>
#include <cstring>

namespace platform::gdi {

namespace {

// Bounds width and height alike, which also keeps byte offsets within a row, such as 4 * x, far
// inside int range.
constexpr int kMaxSide = 32768;

uint32_t PaletteColor(const BITMAPINFO* info, unsigned index, unsigned entries)
{
    // An index past the table gives black instead of reading beyond it: with biClrUsed 16, an
    // 8-bit pixel of 200 becomes 0.
    if (index >= entries)
        return 0;
    const RGBQUAD& q = info->bmiColors[index];
    return (uint32_t(q.rgbRed) << 16) | (uint32_t(q.rgbGreen) << 8) | q.rgbBlue;
}

uint32_t ReadPixel(const BITMAPINFO* info, const uint8_t* row, int x, unsigned entries)
{
    // Packed pixels start at the high bits of a byte. At 1 bit, x = 10 reads byte 1 shifted right
    // by 5; at 4 bits, an even x takes the high half. 24-bit pixels are stored blue, green, red.
    switch (info->bmiHeader.biBitCount) {
    case 1: return PaletteColor(info, (row[x >> 3] >> (7 - (x & 7))) & 1, entries);
    case 4: return PaletteColor(info, (row[x >> 1] >> ((x & 1) ? 0 : 4)) & 15, entries);
    case 8: return PaletteColor(info, row[x], entries);
    case 24: return (uint32_t(row[3 * x + 2]) << 16) | (uint32_t(row[3 * x + 1]) << 8) | row[3 * x];
    default: {
        uint32_t v;
        // Copying the bytes avoids any alignment demand on the caller's buffer; the mask then
        // drops the unused top byte.
        memcpy(&v, row + 4 * x, 4);
        return v & 0xFFFFFF;
    }
    }
}

void CopyRow(const BITMAPINFO* info, const uint8_t* src, uint32_t* dst, int width)
{
    int bits = info->bmiHeader.biBitCount;
    // A biClrUsed of 0 means a full table, so 4 bits give 16 entries. Above 8 bits the count is
    // not used by ReadPixel.
    unsigned entries = info->bmiHeader.biClrUsed ? info->bmiHeader.biClrUsed : (bits <= 8 ? 1u << bits : 0u);
    for (int x = 0; x < width; ++x)
        dst[x] = ReadPixel(info, src, x, entries);
}

// One-bit pixels: 1 where the surface pixel is white.
void WriteMonoRow(const uint32_t* src, uint8_t* dst, int width)
{
    // The loop only sets bits, so the whole row, padding included, has to start at zero.
    memset(dst, 0, DibStride(width, 1));
    for (int x = 0; x < width; ++x)
        if ((src[x] & 0xFFFFFF) == 0xFFFFFF)
            dst[x >> 3] |= static_cast<uint8_t>(0x80 >> (x & 7));
}

void WriteRow(const uint32_t* src, uint8_t* dst, int width, int bits)
{
    for (int x = 0; x < width; ++x) {
        uint32_t v = src[x] & 0xFFFFFF;
        if (bits == 24) {
            dst[3 * x] = v & 0xFF;
            dst[3 * x + 1] = (v >> 8) & 0xFF;
            dst[3 * x + 2] = (v >> 16) & 0xFF;
        } else {
            memcpy(dst + 4 * x, &v, 4);
        }
    }
}

struct ByteReader {
    const unsigned char* data;
    size_t size;
    size_t pos = 0;
};

cairo_status_t ReadBytes(void* closure, unsigned char* out, unsigned int length)
{
    auto* r = static_cast<ByteReader*>(closure);
    // Since pos never passes size, this subtraction cannot wrap, whereas pos + length might. A
    // short read is reported as an error, which ends the decoding and makes DecodePng return null.
    if (r->size - r->pos < length)
        return CAIRO_STATUS_READ_ERROR;
    memcpy(out, r->data + r->pos, length);
    r->pos += length;
    return CAIRO_STATUS_SUCCESS;
}

// Flattens an ARGB image onto white into a new RGB24 surface.
SurfacePtr Flatten(cairo_surface_t* image)
{
    int w = cairo_image_surface_get_width(image), h = cairo_image_surface_get_height(image);
    SurfacePtr out(cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h));
    CairoPtr cr(cairo_create(out.get()));
    // White goes down first and the image is painted over it, so a fully transparent pixel ends up
    // white and half-transparent black ends up mid-grey.
    cairo_set_source_rgb(cr.get(), 1, 1, 1);
    cairo_paint(cr.get());
    cairo_set_source_surface(cr.get(), image, 0, 0);
    cairo_paint(cr.get());
    cairo_surface_flush(out.get());
    return out;
}

SurfacePtr DecodePng(const unsigned char* data, size_t size)
{
    ByteReader reader{data, size};
    SurfacePtr image(cairo_image_surface_create_from_png_stream(ReadBytes, &reader));
    // Cairo reports failure through an error surface, not a null pointer, so the status must be
    // checked.
    if (cairo_surface_status(image.get()) != CAIRO_STATUS_SUCCESS)
        return nullptr;
    return Flatten(image.get());
}

SurfacePtr DecodeBmp(const unsigned char* data, size_t size)
{
    if (size < sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER) || data[0] != 'B' || data[1] != 'M')
        return nullptr;
    BITMAPFILEHEADER file;
    memcpy(&file, data, sizeof file);
    size_t infoAt = sizeof(BITMAPFILEHEADER);
    // An offset equal to size is refused too: it would leave 0 image bytes, which SurfaceFromDib
    // takes as no limit on its reads.
    if (file.bfOffBits >= size || file.bfOffBits < infoAt + sizeof(BITMAPINFOHEADER))
        return nullptr;
    // The header and colour table are copied so that they are suitably aligned.
    std::unique_ptr<unsigned char[]> header(new unsigned char[file.bfOffBits - infoAt + sizeof(RGBQUAD)]());
    // The buffer has one extra zeroed RGBQUAD, so it covers a whole BITMAPINFO even when the file
    // has no colour table.
    memcpy(header.get(), data + infoAt, file.bfOffBits - infoAt);
    const auto* info = reinterpret_cast<const BITMAPINFO*>(header.get());
    if (info->bmiHeader.biSize < sizeof(BITMAPINFOHEADER))
        return nullptr;
    unsigned bits = info->bmiHeader.biBitCount;
    // This wraps if biSize exceeds the copied block, but the test below refuses any biSize other
    // than the plain header's before the table size matters.
    size_t tableBytes = file.bfOffBits - infoAt - info->bmiHeader.biSize;
    // For example, 4 bits with biClrUsed 0 need 16 entries, or 64 bytes, between the header and
    // the pixels.
    size_t needEntries = info->bmiHeader.biClrUsed ? info->bmiHeader.biClrUsed : (bits <= 8 ? 1u << bits : 0u);
    if (info->bmiHeader.biSize != sizeof(BITMAPINFOHEADER) || tableBytes < needEntries * sizeof(RGBQUAD))
        return nullptr;
    return SurfaceFromDib(info, data + file.bfOffBits, size - file.bfOffBits);
}

} // namespace

size_t DibStride(int width, int bitCount)
{
    if (width <= 0 || width > kMaxSide || bitCount <= 0 || bitCount > 32)
        return 0;
    // Rounds the bits up to whole 32-bit words: 3 pixels at 24 bits are 72 bits, so 3 words or 12
    // bytes.
    return ((static_cast<size_t>(width) * bitCount + 31) / 32) * 4;
}

SurfacePtr SurfaceFromDib(const BITMAPINFO* info, const void* bits, size_t imageBytes)
{
    if (!info || !bits)
        return nullptr;
    const BITMAPINFOHEADER& h = info->bmiHeader;
    int bc = h.biBitCount;
    bool depthOk = bc == 1 || bc == 4 || bc == 8 || bc == 24 || bc == 32;
    int height = h.biHeight < 0 ? -h.biHeight : h.biHeight;
    size_t stride = DibStride(h.biWidth, bc);
    if (!depthOk || h.biCompression != BI_RGB || stride == 0 || height <= 0 || height > kMaxSide)
        return nullptr;
    // A 3 x 2 image at 24 bits needs 2 * 12 = 24 bytes; fewer are refused before any pixel is
    // read.
    if (imageBytes && imageBytes < stride * height)
        return nullptr;
    SurfacePtr out(cairo_image_surface_create(CAIRO_FORMAT_RGB24, h.biWidth, height));
    cairo_surface_flush(out.get());
    auto* dst = cairo_image_surface_get_data(out.get());
    int dstStride = cairo_image_surface_get_stride(out.get());
    const auto* src = static_cast<const uint8_t*>(bits);
    for (int y = 0; y < height; ++y) {
        // A positive biHeight stores the bottom row first, so with height 3 surface row 0 comes
        // from DIB row 2. A negative one is already top-down.
        int srcRow = h.biHeight > 0 ? height - 1 - y : y;
        CopyRow(info, src + stride * srcRow, reinterpret_cast<uint32_t*>(dst + dstStride * y), h.biWidth);
    }
    // Cairo must be told that the pixels were changed directly, or it may go on using cached
    // contents.
    cairo_surface_mark_dirty(out.get());
    return out;
}

int DibFromSurface(cairo_surface_t* surface, UINT start, UINT lines, void* bits, BITMAPINFO* info)
{
    BITMAPINFOHEADER& h = info->bmiHeader;
    int width = cairo_image_surface_get_width(surface), height = cairo_image_surface_get_height(surface);
    int bc = h.biBitCount;
    // No scaling is done, so the widths must match. Refusing start >= height also keeps the
    // subtraction below from wrapping.
    if ((bc != 1 && bc != 24 && bc != 32) || h.biWidth != width || start >= static_cast<UINT>(height))
        return 0;
    UINT count = lines < static_cast<UINT>(height) - start ? lines : static_cast<UINT>(height) - start;
    size_t stride = DibStride(width, bc);
    // Only the sign of biHeight matters here. Bottom-up with height 10 and start 2 begins at
    // surface row 7; otherwise it begins at row 2.
    bool bottomUp = h.biHeight > 0;
    cairo_surface_flush(surface);
    const auto* data = cairo_image_surface_get_data(surface);
    int srcStride = cairo_image_surface_get_stride(surface);
    auto* out = static_cast<uint8_t*>(bits);
    for (UINT i = 0; i < count; ++i) {
        // Row i of the output is the (start + i)-th row from the bottom.
        int surfaceRow = bottomUp ? height - 1 - static_cast<int>(start + i) : static_cast<int>(start + i);
        const auto* src = reinterpret_cast<const uint32_t*>(data + srcStride * surfaceRow);
        if (bc == 1)
            WriteMonoRow(src, out + stride * i, width);
        else
            WriteRow(src, out + stride * i, width, bc);
    }
    // The table matches WriteMonoRow's bits, 0 black and 1 white. The caller's block must have
    // room for two entries, though BITMAPINFO declares one.
    if (bc == 1) {
        info->bmiColors[0] = RGBQUAD{0, 0, 0, 0};
        // The table's second entry follows the header in the caller's block.
        RGBQUAD white{255, 255, 255, 0};
        memcpy(reinterpret_cast<uint8_t*>(info->bmiColors) + sizeof(RGBQUAD), &white, sizeof white);
    }
    return static_cast<int>(count);
}

SurfacePtr DecodeImage(const unsigned char* data, size_t size)
{
    // Eight bytes is the length of the PNG signature compared below.
    if (!data || size < 8)
        return nullptr;
    static const unsigned char kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (memcmp(data, kPng, 8) == 0)
        return DecodePng(data, size);
    return DecodeBmp(data, size);
}

} // namespace platform::gdi
