// CDC: bitmap copies between contexts and from device-independent bitmaps, with
// the raster operations; saving pixels as PNG.
#include "platform/gdi/CDC.h"

#include <cstdlib>

#include "platform/gdi/DCState.h"
#include "platform/gdi/DibConvert.h"
#include "platform/gdi/DrawBatch.h"
#include "platform/gdi/Painter.h"
#include "platform/gdi/PixelOps.h"

using namespace platform::gdi;

namespace {

constexpr uint8_t kSrcCopy = 0xCC;
constexpr int kMaxSide = 32768;
// Raster operations Cairo cannot do run per pixel over at most this many pixels.
constexpr long long kMaxMixedPixels = 4096LL * 4096;

// A copy request in destination logical and source surface pixels.
struct Blit {
    int x, y, w, h;          // destination, positive size
    double sx, sy, sw, sh;   // source rectangle in source surface pixels
    // Set by negative sizes. Destination and source each toggle them, so two negatives cancel out.
    bool flipX = false, flipY = false;
    // Borrowed: whoever fills in the request keeps the surface alive until Run returns.
    cairo_surface_t* src = nullptr;
    bool srcMono = false;
    COLORREF srcBk = 0;      // the source context's background colour
    uint8_t code = kSrcCopy;
};

// Turns signed sizes into positive ones plus flip flags, moving the origin to match: x = 10 with w
// = -4 becomes x = 6, w = 4, mirrored. Fails on an empty destination or any size beyond kMaxSide.
bool Normalize(Blit& b, int w, int h, int sw, int sh)
{
    auto tooBig = [](int v) { return v > kMaxSide || v < -kMaxSide; };
    if (w == 0 || h == 0 || tooBig(w) || tooBig(h) || tooBig(sw) || tooBig(sh))
        return false;
    b.x = ClampCoord(b.x);
    b.y = ClampCoord(b.y);
    b.sx = ClampCoord(static_cast<long long>(b.sx));
    b.sy = ClampCoord(static_cast<long long>(b.sy));
    if (w < 0) { b.x += w; w = -w; b.flipX = !b.flipX; }
    if (h < 0) { b.y += h; h = -h; b.flipY = !b.flipY; }
    if (sw < 0) { b.sx += sw; sw = -sw; b.flipX = !b.flipX; }
    if (sh < 0) { b.sy += sh; sh = -sh; b.flipY = !b.flipY; }
    // A zero source size would give a scale of zero, and Cairo needs a pattern matrix it can
    // invert. Operations without a source skip the test.
    if (b.src && (sw == 0 || sh == 0))
        return false;
    b.w = w;
    b.h = h;
    b.sw = sw;
    b.sh = sh;
    return true;
}

// Makes the source the cairo source so that it lands on the destination rectangle
// (whose top-left is the current origin of cr).
void SetScaledSource(cairo_t* cr, const Blit& b, cairo_surface_t* src, int stretchMode)
{
    cairo_matrix_t m;
    cairo_matrix_init_identity(&m);
    // Pattern space maps destination user space to source pixels.
    cairo_matrix_translate(&m, b.sx + (b.flipX ? b.sw : 0), b.sy + (b.flipY ? b.sh : 0));
    // The scale applies before the translation. With sw = 20 and w = 10, destination column 3
    // reads from sx + 6; mirrored, it starts at sx + 20 and steps back to sx + 14.
    cairo_matrix_scale(&m, (b.flipX ? -b.sw : b.sw) / b.w, (b.flipY ? -b.sh : b.sh) / b.h);
    PatternPtr pattern(cairo_pattern_create_for_surface(src));
    cairo_pattern_set_matrix(pattern.get(), &m);
    cairo_pattern_set_filter(pattern.get(), stretchMode == HALFTONE ? CAIRO_FILTER_BILINEAR : CAIRO_FILTER_NEAREST);
    // Samples past the edge repeat the border pixels; without this, bilinear filtering would blend
    // in empty ones there.
    cairo_pattern_set_extend(pattern.get(), CAIRO_EXTEND_PAD);
    cairo_set_source(cr, pattern.get());
}

// The source scaled to the destination size, colours converted between
// monochrome and colour as the platform does.
SurfacePtr ScaledSource(const Blit& b, const CDC::State* dst, bool dstMono)
{
    SurfacePtr out(cairo_image_surface_create(CAIRO_FORMAT_RGB24, b.w, b.h));
    {
        // The inner scope ends the Cairo context before the pixels are edited directly.
        CairoPtr cr(cairo_create(out.get()));
        SetScaledSource(cr.get(), b, b.src, dst->attrs.stretchMode);
        cairo_set_operator(cr.get(), CAIRO_OPERATOR_SOURCE);
        cairo_paint(cr.get());
    }
    cairo_surface_flush(out.get());
    unsigned char* data = cairo_image_surface_get_data(out.get());
    int stride = cairo_image_surface_get_stride(out.get());
    // From monochrome to colour, white pixels take the destination's background colour and the
    // others its text colour. From colour to monochrome, pixels equal to the source's background
    // colour turn white and the rest black. The match is exact, so a pixel one step off the key
    // counts as black.
    uint32_t fg = PixelOf(dst->attrs.textColor), bg = PixelOf(dst->attrs.bkColor), key = PixelOf(b.srcBk);
    for (int y = 0; y < b.h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + static_cast<ptrdiff_t>(stride) * y);
        for (int x = 0; x < b.w; ++x) {
            uint32_t px = row[x] & 0xFFFFFF;
            if (b.srcMono && !dstMono)
                px = px == 0xFFFFFF ? bg : fg;
            else if (!b.srcMono && dstMono)
                px = px == key ? 0xFFFFFF : 0;
            row[x] = px;
        }
    }
    cairo_surface_mark_dirty(out.get());
    return out;
}

bool DestMono(const CDC::State* st) { return st->memory && st->bitmap() && st->bitmap()->mono; }

// Carries out a normalized request. A plain copy between different surfaces of the same kind is
// left to Cairo; every other case is scaled into a temporary image if it has a source and then
// combined per pixel under the clip.
BOOL Run(CDC::State* dst, Blit& b)
{
    bool dstMono = DestMono(dst);
    bool convert = b.src && b.srcMono != dstMono;
    cairo_t* cr = dst->Cairo();
    if (b.code == kSrcCopy && !convert && b.src != dst->surface.get()) {
        CairoSaved saved(cr);
        // Limits the paint to the destination rectangle; with the padded source it would otherwise
        // spread over the whole clip.
        cairo_rectangle(cr, b.x, b.y, b.w, b.h);
        cairo_clip(cr);
        cairo_translate(cr, b.x, b.y);
        SetScaledSource(cr, b, b.src, dst->attrs.stretchMode);
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_paint(cr);
        return TRUE;
    }
    // The limit is on the pixel count, not the sides, so 8192 x 2048 just passes. Per-pixel work
    // also needs an image surface, whose memory can be reached directly.
    if (static_cast<long long>(b.w) * b.h > kMaxMixedPixels ||
        cairo_surface_get_type(dst->surface.get()) != CAIRO_SURFACE_TYPE_IMAGE)
        return FALSE;
    SurfacePtr scaled = b.src ? ScaledSource(b, dst, dstMono) : nullptr;
    RegionPtr region = RectRegion(RECT{b.x, b.y, b.x + b.w, b.y + b.h});
    // The rectangle is logical, so it is moved by the origin into surface coordinates before it
    // meets the clip.
    cairo_region_translate(region.get(), dst->origin.x, dst->origin.y);
    cairo_region_intersect(region.get(), dst->EffectiveClip());
    BrushObj* brush = dst->brush();
    // With no brush, or a hollow one, the pattern operand is 0, which is black.
    uint32_t pattern = brush && brush->style != BS_NULL ? PixelOf(brush->Color()) : 0;
    if (scaled)
        BlendRegion(dst->surface.get(), region.get(), b.code, pattern, scaled.get(), b.x + dst->origin.x,
                    b.y + dst->origin.y);
    else
        MixRegion(dst->surface.get(), region.get(), b.code, pattern);
    return TRUE;
}

BOOL BlitFromContext(CDC::State* dst, CDC::State* src, int x, int y, int w, int h, int xs, int ys, int ws, int hs,
                     DWORD rop)
{
    if (!dst)
        return FALSE;
    // The source's pixels and the destination's must be complete before they mix.
    FlushPending();
    Blit b{};
    b.x = x;
    b.y = y;
    // The operation code is the third byte of rop: SRCCOPY, 0x00CC0020, gives 0xCC.
    b.code = static_cast<uint8_t>(rop >> 16);
    // Operations that ignore the source leave b.src null, so they work with a null source context
    // too.
    if (UsesSource(b.code)) {
        if (!src || !src->cr || cairo_surface_get_type(src->surface.get()) != CAIRO_SURFACE_TYPE_IMAGE)
            return FALSE;
        b.src = src->surface.get();
        b.srcMono = DestMono(src);
        b.srcBk = src->attrs.bkColor;
        // Logical source coordinates become surface pixels, which matters for window contexts
        // whose origin is not (0,0).
        b.sx = xs + src->origin.x;
        b.sy = ys + src->origin.y;
    }
    if (!Normalize(b, w, h, ws, hs))
        return FALSE;
    // Declared out here so that the copy outlives the block and is still there when Run reads it.
    // It covers the whole surface, so the source coordinates stay valid.
    SurfacePtr snapshot;
    if (b.src == dst->surface.get()) {
        // Copying within one surface goes through a snapshot of the source.
        snapshot.reset(cairo_surface_create_similar_image(b.src, CAIRO_FORMAT_RGB24, cairo_image_surface_get_width(b.src),
                                                           cairo_image_surface_get_height(b.src)));
        CairoPtr cr(cairo_create(snapshot.get()));
        cairo_set_source_surface(cr.get(), b.src, 0, 0);
        cairo_set_operator(cr.get(), CAIRO_OPERATOR_SOURCE);
        cairo_paint(cr.get());
        b.src = snapshot.get();
    }
    return Run(dst, b);
}

} // namespace

BOOL CDC::BitBlt(int x, int y, int width, int height, CDC* source, int xSrc, int ySrc, DWORD rop)
{
    // Negative sizes are refused here, whereas StretchBlt lets them through to mirror the picture.
    if (width < 0 || height < 0)
        return FALSE;
    State* src = source ? source->Ready() : nullptr;
    return BlitFromContext(Ready(), src, x, y, width, height, xSrc, ySrc, width, height, rop);
}

BOOL CDC::StretchBlt(int x, int y, int width, int height, CDC* source, int xSrc, int ySrc, int srcWidth,
                     int srcHeight, DWORD rop)
{
    State* src = source ? source->Ready() : nullptr;
    return BlitFromContext(Ready(), src, x, y, width, height, xSrc, ySrc, srcWidth, srcHeight, rop);
}

int StretchDIBits(HDC hdc, int x, int y, int width, int height, int xSrc, int ySrc, int srcWidth, int srcHeight,
                  const void* bits, const BITMAPINFO* info, UINT usage, DWORD rop)
{
    CDC::State* dst = StateOf(hdc);
    if (!dst || !dst->cr || usage != DIB_RGB_COLORS)
        return 0;
    SurfacePtr image = SurfaceFromDib(info, bits, 0);
    if (!image)
        return 0;
    int rows = cairo_image_surface_get_height(image.get());
    Blit b{};
    b.x = x;
    b.y = y;
    b.code = static_cast<uint8_t>(rop >> 16);
    b.src = image.get();
    // Source rows of a bottom-up bitmap count from its bottom.
    b.sx = xSrc;
    // The decoded image is addressed from its top: with 100 rows, ySrc = 10 and srcHeight = 20,
    // the source starts at row 70. A negative biHeight marks a top-down bitmap, whose ySrc is used
    // as it is.
    b.sy = info->bmiHeader.biHeight > 0 ? rows - ySrc - srcHeight : ySrc;
    if (!Normalize(b, width, height, srcWidth, srcHeight))
        return 0;
    // Success reports the rows of the whole image, not srcHeight.
    return Run(dst, b) ? rows : 0;
}

int GetDIBits(HDC hdc, HBITMAP bitmap, UINT start, UINT lines, LPVOID bits, BITMAPINFO* info, UINT usage)
{
    BitmapObj* b = BitmapOf(reinterpret_cast<HGDIOBJ>(bitmap));
    if (!StateOf(hdc) || !b || !info || usage != DIB_RGB_COLORS || info->bmiHeader.biSize < sizeof(BITMAPINFOHEADER))
        return 0;
    BITMAPINFOHEADER& h = info->bmiHeader;
    // Query mode: a bit count set by the caller is kept and only 0 is replaced, and the image size
    // then follows from that count.
    if (!bits) {
        if (h.biBitCount == 0)
            h.biBitCount = b->mono ? 1 : 32;
        h.biWidth = b->width;
        h.biHeight = b->height;
        h.biPlanes = 1;
        h.biCompression = BI_RGB;
        h.biSizeImage = static_cast<DWORD>(DibStride(b->width, h.biBitCount) * b->height);
        return b->height;
    }
    // Rows are not rescaled or compressed, so the caller's width must equal the bitmap's; the
    // height may differ.
    if (h.biWidth != b->width || h.biPlanes != 1 || h.biCompression != BI_RGB)
        return 0;
    FlushPending();
    int rows = DibFromSurface(b->surface.get(), start, lines, bits, info);
    // The size covers the full height in the header, not just the rows copied; a top-down header
    // has a negative height, hence the sign change.
    if (rows > 0)
        h.biSizeImage = static_cast<DWORD>(DibStride(b->width, h.biBitCount) * (h.biHeight < 0 ? -h.biHeight : h.biHeight));
    return rows;
}

namespace platform {

BOOL SavePNG(CDC& dc, const char* path)
{
    CDC::State* st = StateOf(dc.GetSafeHdc());
    if (!st || !st->surface || !path)
        return FALSE;
    // Two steps: held-back drawing goes to Cairo first, then Cairo finishes its own work on the
    // surface.
    FlushPending();
    cairo_surface_flush(st->surface.get());
    return cairo_surface_write_to_png(st->surface.get(), path) == CAIRO_STATUS_SUCCESS;
}

} // namespace platform
