// Drawing objects: creation, selection answers, stock objects, deletion while
// selected, bitmap resources and PNG output, and bad arguments.
#include <gtest/gtest.h>

#include <cairo.h>

#include <climits>
#include <cstdio>
#include <vector>

#include "support/GdiProbe.h"

using namespace gdiprobe;

namespace {

// Checks the life of drawing objects through their wrappers and raw handles: creating, describing,
// selecting, deleting, loading from registered image bytes and saving as PNG. Two helpers build
// small PNG and BMP files in memory, which the resource test registers under ids and loads back as
// bitmaps. Most tests select objects into a canvas's context and judge the result by the returned
// previous object or by pixels. The later tests feed in null, empty, unknown and extreme arguments
// and expect a failure value or a harmless return.
std::vector<unsigned char> PngBytes(int w, int h, double r, double g, double b)
{
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(s);
    cairo_set_source_rgb(cr, r, g, b);
    cairo_paint(cr);
    cairo_destroy(cr);
    std::vector<unsigned char> out;
    // Cairo may deliver the file in several pieces, so the callback appends each one to the vector
    // passed as closure; assigning would keep only the last piece.
    cairo_surface_write_to_png_stream(
        s,
        [](void* closure, const unsigned char* data, unsigned int length) {
            auto* v = static_cast<std::vector<unsigned char>*>(closure);
            v->insert(v->end(), data, data + length);
            return CAIRO_STATUS_SUCCESS;
        },
        &out);
    cairo_surface_destroy(s);
    return out;
}

// Lays out a file header, an info header and the pixels back to back. With headers of 14 and 40
// bytes the pixels start at 54 and the whole file is 54 + 16 = 70 bytes.
std::vector<unsigned char> BmpBytes()
{
    // 2 x 2, 24 bits, bottom-up: bottom row blue, green; top row red, white.
    BITMAPFILEHEADER file{};
    BITMAPINFOHEADER info{};
    // Bytes run blue, green, red. A row of two pixels takes 6 bytes and is padded to a multiple of
    // 4, so each row ends with two zeros and fills 8 bytes.
    const unsigned char pixels[16] = {255, 0, 0, 0, 255, 0, 0, 0, 0, 0, 255, 255, 255, 255, 0, 0};
    file.bfType = 0x4D42;
    file.bfOffBits = sizeof file + sizeof info;
    file.bfSize = file.bfOffBits + sizeof pixels;
    info.biSize = sizeof info;
    info.biWidth = 2;
    info.biHeight = 2;
    info.biPlanes = 1;
    info.biBitCount = 24;
    std::vector<unsigned char> out(file.bfSize);
    memcpy(out.data(), &file, sizeof file);
    memcpy(out.data() + sizeof file, &info, sizeof info);
    memcpy(out.data() + file.bfOffBits, pixels, sizeof pixels);
    return out;
}

TEST(Objects, SelectionReturnsThePreviousObject)
{
    Canvas cv(4, 4);
    CPen a(PS_SOLID, 1, kRed), b(PS_SOLID, 2, kBlue);
    CPen* initial = cv.dc.SelectObject(&a);
    // A new context already holds default objects, so even the first selection has something to
    // return.
    ASSERT_NE(initial, nullptr);
    EXPECT_EQ(initial->GetSafeHandle(), GetStockObject(BLACK_PEN));
    // The answer is the same wrapper that was selected earlier, not merely one with an equal
    // handle.
    EXPECT_EQ(cv.dc.SelectObject(&b), &a);
    EXPECT_EQ(cv.dc.SelectObject(initial), &b);
    EXPECT_EQ(cv.dc.GetCurrentPen(), initial);

    CFont font;
    // The size is in tenths of a point: 90 is 9 points, and 9 * 96 / 72 = 12 pixels. It is stored
    // as a negative height, meaning character height rather than cell height.
    font.CreatePointFont(90, "Arial");
    CFont* oldFont = cv.dc.SelectObject(&font);
    ASSERT_NE(oldFont, nullptr);
    EXPECT_EQ(oldFont->GetSafeHandle(), GetStockObject(SYSTEM_FONT));
    LOGFONT lf;
    font.GetLogFont(&lf);
    EXPECT_EQ(lf.lfHeight, -12);  // 9 points at 96 pixels per inch

    // The white brush is the default, so selecting it again returns the very same handle.
    EXPECT_EQ(SelectObject(cv.dc.GetSafeHdc(), GetStockObject(WHITE_BRUSH)), GetStockObject(WHITE_BRUSH));
    EXPECT_EQ(cv.dc.SelectStockObject(999), nullptr);
}

TEST(Objects, DescriptionsOfPensBrushesAndBitmaps)
{
    CPen pen(PS_DOT, 1, RGB(1, 2, 3));
    LOGPEN lp;
    ASSERT_TRUE(pen.GetLogPen(&lp));
    EXPECT_EQ(lp.lopnStyle, static_cast<UINT>(PS_DOT));
    EXPECT_EQ(lp.lopnColor, RGB(1, 2, 3));
    CBrush brush(RGB(4, 5, 6));
    LOGBRUSH lb;
    ASSERT_TRUE(brush.GetLogBrush(&lb));
    EXPECT_EQ(lb.lbStyle, BS_SOLID);
    EXPECT_EQ(lb.lbColor, RGB(4, 5, 6));
    // On success GetObject returns the number of bytes it wrote.
    EXPECT_EQ(GetObject(GetStockObject(NULL_BRUSH), sizeof lb, &lb), static_cast<int>(sizeof lb));
    EXPECT_EQ(lb.lbStyle, BS_NULL);

    Canvas screenLike(2, 2);
    CBitmap colour, mono;
    // The new bitmap takes its depth from the bitmap selected in the reference context, hence 32
    // bits here and 1 bit for the fresh context below.
    ASSERT_TRUE(colour.CreateCompatibleBitmap(&screenLike.dc, 30, 20));
    BITMAP bm;
    ASSERT_TRUE(colour.GetBitmap(&bm));
    EXPECT_EQ(bm.bmWidth, 30);
    EXPECT_EQ(bm.bmHeight, 20);
    EXPECT_EQ(bm.bmPlanes, 1);
    EXPECT_EQ(bm.bmBitsPixel, 32);
    // A fresh memory context holds a monochrome bitmap, and so are its compatibles.
    CDC fresh;
    fresh.CreateCompatibleDC(nullptr);
    ASSERT_TRUE(mono.CreateCompatibleBitmap(&fresh, 8, 8));
    mono.GetBitmap(&bm);
    EXPECT_EQ(bm.bmBitsPixel, 1);
    // With no buffer, the call answers how many bytes a buffer would need.
    EXPECT_EQ(GetObject(colour, 0, nullptr), static_cast<int>(sizeof(BITMAP)));
    EXPECT_EQ(GetObjectType(colour), OBJ_BITMAP);
}

TEST(Objects, DeletingASelectedObjectWaitsUntilItIsDeselected)
{
    Canvas cv(10, 10);
    auto brush = std::make_unique<CBrush>(kRed);
    // The raw handle is kept because the wrapper is about to be destroyed, and the checks below
    // must still name the object.
    HGDIOBJ handle = brush->GetSafeHandle();
    cv.dc.SelectObject(brush.get());
    brush.reset();
    EXPECT_EQ(GetObjectType(handle), OBJ_BRUSH);  // still alive while selected
    // Without an outline, the rectangle's pixels come from the brush alone, which proves that the
    // deleted wrapper's brush still paints.
    cv.dc.SelectStockObject(NULL_PEN);
    ASSERT_TRUE(cv.dc.Rectangle(0, 0, 6, 6));
    EXPECT_EQ(cv.At(2, 2), kRed);
    // Selecting another brush ends the last use of the red one, and the postponed deletion takes
    // place.
    cv.dc.SelectStockObject(WHITE_BRUSH);
    EXPECT_EQ(GetObjectType(handle), 0u);  // gone now
    EXPECT_FALSE(DeleteObject(handle));
    // The call reports success but has no effect, so code that deletes whatever it holds may pass
    // a stock object.
    EXPECT_TRUE(DeleteObject(GetStockObject(BLACK_PEN)));  // stock objects are never deleted
    EXPECT_EQ(GetObjectType(GetStockObject(BLACK_PEN)), OBJ_PEN);
}

TEST(Objects, ABitmapIsSelectedIntoOneContextAtATime)
{
    Canvas cv(4, 4);
    CDC other;
    other.CreateCompatibleDC(&cv.dc);
    // The canvas's bitmap is still selected in its own context, so the second context must refuse
    // it. A bitmap of its own is accepted just below.
    EXPECT_EQ(other.SelectObject(&cv.bitmap), nullptr);
    CBitmap own;
    own.CreateBitmap(4, 4, 1, 32, nullptr);
    EXPECT_NE(other.SelectObject(&own), nullptr);
    // A window context has no bitmap to swap.
    CDC window;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 4, 4);
    window.AttachSurface(s, POINT{0, 0}, nullptr);
    CBitmap spare;
    spare.CreateBitmap(4, 4, 1, 32, nullptr);
    EXPECT_EQ(window.SelectObject(&spare), nullptr);
    cairo_surface_destroy(s);
}

TEST(Resources, RegisteredPngAndBmpLoadAndMissingIdsFail)
{
    std::vector<unsigned char> png = PngBytes(5, 3, 1, 0, 0);
    ASSERT_TRUE(platform::RegisterBitmapResource(4001, png.data(), png.size()));
    std::vector<unsigned char> bmp = BmpBytes();
    ASSERT_TRUE(platform::RegisterBitmapResource(4002, bmp.data(), bmp.size()));
    const unsigned char junk[] = "not an image at all";
    // Registration does not examine the content: junk is accepted here and fails only when
    // LoadBitmap tries to decode it. A null pointer or a zero length is refused at once.
    ASSERT_TRUE(platform::RegisterBitmapResource(4003, junk, sizeof junk));
    EXPECT_FALSE(platform::RegisterBitmapResource(4004, nullptr, 10));
    EXPECT_FALSE(platform::RegisterBitmapResource(4004, junk, 0));

    CBitmap picture;
    ASSERT_TRUE(picture.LoadBitmap(4001));
    BITMAP bm;
    picture.GetBitmap(&bm);
    EXPECT_EQ(bm.bmWidth, 5);
    EXPECT_EQ(bm.bmHeight, 3);
    CDC mem;
    mem.CreateCompatibleDC(nullptr);
    mem.SelectObject(&picture);
    // The bottom right pixel of the 5 x 3 picture, so the whole width and height were decoded.
    EXPECT_EQ(mem.GetPixel(4, 2), kRed);

    CBitmap fromBmp;
    ASSERT_TRUE(fromBmp.LoadBitmap(4002));
    mem.SelectObject(&fromBmp);
    // The file stores its bottom row first, so its leading blue and green pixels must appear at y
    // = 1, and red and white at y = 0.
    EXPECT_EQ(mem.GetPixel(0, 0), kRed);
    EXPECT_EQ(mem.GetPixel(1, 0), kWhite);
    EXPECT_EQ(mem.GetPixel(0, 1), kBlue);
    EXPECT_EQ(mem.GetPixel(1, 1), kGreen);

    CBitmap none;
    EXPECT_FALSE(none.LoadBitmap(4003));
    EXPECT_FALSE(none.LoadBitmap(4999));
    // A failed load leaves the wrapper empty.
    EXPECT_EQ(none.GetSafeHandle(), nullptr);
}

TEST(Resources, PngOutputOfContextsAndBitmaps)
{
    Canvas cv(6, 4, kBlue);
    std::string path = std::string(ZORVEL_BINARY_DIR) + "/gdi_probe_out.png";
    ASSERT_TRUE(platform::SavePNG(cv.dc, path.c_str()));
    cairo_surface_t* back = cairo_image_surface_create_from_png(path.c_str());
    EXPECT_EQ(cairo_image_surface_get_width(back), 6);
    // Cairo requires a flush before the pixel memory is read directly.
    cairo_surface_flush(back);
    // The mask drops the top byte, which is not part of the colour. Cairo keeps blue in the lowest
    // byte, unlike a COLORREF, so the expected value is 0x0000FF.
    EXPECT_EQ(reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(back))[0] & 0xFFFFFF, 0x0000FFu);
    cairo_surface_destroy(back);
    // The bitmap can be saved while it is still selected in the canvas's context.
    EXPECT_TRUE(cv.bitmap.SaveAsPNG(path.c_str()));
    std::remove(path.c_str());
    CDC nothing;
    EXPECT_FALSE(platform::SavePNG(nothing, path.c_str()));
    EXPECT_FALSE(platform::SavePNG(cv.dc, nullptr));
}

TEST(BadArguments, FailWithoutCrashing)
{
    // Every creation below fails, so this wrapper stays empty and later serves as the bitmap
    // without a handle in GetBitmap and CreatePatternBrush.
    CBitmap bm;
    EXPECT_FALSE(bm.CreateBitmap(0, 5, 1, 32, nullptr));
    EXPECT_FALSE(bm.CreateBitmap(5, -1, 1, 32, nullptr));
    EXPECT_FALSE(bm.CreateBitmap(5, 5, 1, 7, nullptr));
    // Refused for its width alone, though it has just 5 rows.
    EXPECT_FALSE(bm.CreateBitmap(100000, 5, 1, 32, nullptr));
    EXPECT_FALSE(bm.CreateCompatibleBitmap(nullptr, 5, 5));
    BITMAP info;
    EXPECT_FALSE(bm.GetBitmap(&info));
    CPen pen;
    EXPECT_FALSE(pen.CreatePen(PS_SOLID, -1, 0));
    EXPECT_FALSE(pen.CreatePen(42, 1, 0));
    CBrush brush;
    EXPECT_FALSE(brush.CreatePatternBrush(nullptr));
    EXPECT_FALSE(brush.CreatePatternBrush(&bm));
    EXPECT_FALSE(brush.CreateSysColorBrush(-1));
    CFont font;
    EXPECT_FALSE(font.CreateFontIndirect(nullptr));
    EXPECT_FALSE(font.CreatePointFont(0, "Arial"));
    CRgn rgn;
    POINT one{1, 1};
    EXPECT_FALSE(rgn.CreatePolygonRgn(&one, 1, ALTERNATE));
    EXPECT_FALSE(rgn.CreatePolygonRgn(nullptr, 3, ALTERNATE));
    // Region calls answer with a region type, so failure is ERROR and not FALSE.
    EXPECT_EQ(rgn.CombineRgn(nullptr, nullptr, RGN_OR), ERROR);
    EXPECT_EQ(rgn.GetRgnBox(nullptr), ERROR);

    Canvas cv(10, 10);
    // The cast chooses the pen overload, since a bare null fits several.
    EXPECT_EQ(cv.dc.SelectObject(static_cast<CPen*>(nullptr)), nullptr);
    EXPECT_EQ(cv.dc.SelectObject(&pen), nullptr);  // holds no pen
    // The canvas's address stands in for a handle that no object owns.
    EXPECT_EQ(cv.dc.SelectObject(reinterpret_cast<HGDIOBJ>(&cv)), nullptr);
    POINT pts[3] = {{0, 0}, {5, 0}, {5, 5}};
    EXPECT_FALSE(cv.dc.Polygon(pts, -3));
    EXPECT_FALSE(cv.dc.Polyline(pts, 1));
    EXPECT_FALSE(cv.dc.Polyline(nullptr, 3));
    DWORD counts[1] = {0};
    // The pointer and the number of polylines are valid, but a polyline of zero points is refused.
    EXPECT_FALSE(cv.dc.PolyPolyline(pts, counts, 1));
    EXPECT_FALSE(cv.dc.Rectangle(nullptr));
    EXPECT_FALSE(cv.dc.FillRgn(nullptr, nullptr));
    EXPECT_EQ(cv.dc.SelectClipRgn(&rgn), ERROR);  // a region that was never made
    EXPECT_EQ(cv.dc.SetBkMode(7), 0);
    // None of the refused calls may have left a mark on the canvas.
    EXPECT_EQ(cv.CountNot(RECT{0, 0, 10, 10}, kWhite), 0);

    // A context with nothing behind it answers every call with failure.
    CDC none;
    CBrush red(kRed);
    RECT r{0, 0, 5, 5};
    EXPECT_FALSE(none.LineTo(5, 5));
    EXPECT_FALSE(none.TextOut(0, 0, "x", 1));
    EXPECT_EQ(none.DrawText("x", 1, &r, DT_CALCRECT), 0);
    // No result is checked here; the call only has to return.
    none.FillRect(&r, &red);
    EXPECT_EQ(none.GetPixel(0, 0), CLR_INVALID);
    EXPECT_EQ(none.SaveDC(), 0);
    EXPECT_EQ(none.GetClipBox(&r), ERROR);
    EXPECT_EQ(none.SelectObject(&red), nullptr);
    EXPECT_EQ(none.SetTextColor(kRed), CLR_INVALID);
    EXPECT_FALSE(none.AttachSurface(nullptr, POINT{0, 0}, nullptr));
}

} // namespace

namespace {

TEST(Objects, HandlesMapBackToWrappers)
{
    CBrush own(kRed);
    // A handle made by a wrapper leads back to that same wrapper.
    EXPECT_EQ(CBrush::FromHandle(own), &own);
    CBrush* sys = CBrush::FromHandle(GetSysColorBrush(COLOR_WINDOW));
    ASSERT_NE(sys, nullptr);
    // Starts black so that a fill in the window colour can be told from no fill at all.
    Canvas cv(4, 4, kBlack);
    RECT r{0, 0, 4, 4};
    cv.dc.FillRect(&r, sys);
    EXPECT_EQ(cv.At(1, 1), GetSysColor(COLOR_WINDOW));
    // The lookup checks the kind of object, so a brush handle cast to a pen handle finds nothing.
    EXPECT_EQ(CPen::FromHandle(reinterpret_cast<HPEN>(own.GetSafeHandle())), nullptr);  // not a pen
    EXPECT_EQ(CFont::FromHandle(nullptr), nullptr);
    // A generic selection answers with the previous object of that kind.
    CGdiObject* previous = cv.dc.SelectObject(static_cast<CGdiObject*>(&own));
    ASSERT_NE(previous, nullptr);
    EXPECT_EQ(previous->GetSafeHandle(), GetStockObject(WHITE_BRUSH));
    EXPECT_EQ(cv.dc.SelectObject(previous), &own);
}

} // namespace

namespace {

// Shapes reaching far outside the context are computed only where they can show:
// these return at once instead of walking billions of pixels.
TEST(BadArguments, FarAwayCoordinatesCostNothing)
{
    Canvas cv(20, 20);
    // From -kFar to kFar is 2000000000, which still fits a 32-bit int; the INT_MIN to INT_MAX
    // cases further down do not.
    constexpr int kFar = 1000000000;
    cv.dc.MoveTo(-kFar, -kFar);
    ASSERT_TRUE(cv.dc.LineTo(kFar, kFar));
    EXPECT_EQ(cv.At(5, 5), kBlack);  // the diagonal still passes through
    EXPECT_EQ(cv.At(5, 6), kWhite);
    CBrush red(kRed);
    cv.dc.SelectObject(&red);
    EXPECT_TRUE(cv.dc.Ellipse(-kFar, -kFar, kFar, kFar));
    // The ellipse is centred on (0, 0) and so large that the whole canvas lies inside it.
    EXPECT_EQ(cv.At(10, 10), kRed);
    EXPECT_TRUE(cv.dc.Pie(-kFar, -kFar, kFar, kFar, kFar, 0, 0, -kFar));
    POINT far[] = {{-kFar, 0}, {kFar, -kFar}, {kFar, kFar}};
    EXPECT_TRUE(cv.dc.Polygon(far, 3));
    CPen wide(PS_SOLID, 5, kBlue);
    cv.dc.SelectObject(&wide);
    cv.dc.MoveTo(-kFar, 10);
    EXPECT_TRUE(cv.dc.LineTo(kFar, 10));
    EXPECT_EQ(cv.At(3, 10), kBlue);
    RECT huge{-kFar, -kFar, kFar, kFar};
    cv.dc.DrawFocusRect(&huge);
    // Its width is 4294967295, so computing right - left in an int would overflow.
    RECT extreme{INT_MIN, INT_MIN, INT_MAX, INT_MAX};
    cv.dc.DrawFocusRect(&extreme);
    cv.dc.FillRect(&extreme, &red);
    EXPECT_TRUE(cv.dc.Rectangle(&extreme));
    EXPECT_TRUE(cv.dc.Arc(INT_MIN, INT_MIN, INT_MAX, INT_MAX, INT_MIN, 0, INT_MAX, 0));
    cv.dc.MoveTo(INT_MIN, INT_MIN);
    EXPECT_TRUE(cv.dc.LineTo(INT_MAX, 5));
    CRgn rgn;
    ASSERT_TRUE(rgn.CreatePolygonRgn(far, 3, WINDING));
    EXPECT_TRUE(cv.dc.FillRgn(&rgn, &red));
    // This would be 900 million pixels. It is refused outright, while the small copy two lines
    // down lies wholly outside and succeeds without drawing.
    EXPECT_FALSE(cv.dc.BitBlt(0, 0, 30000, 30000, &cv.dc, 0, 0, SRCINVERT));
    EXPECT_FALSE(cv.dc.StretchBlt(INT_MAX, 0, INT_MIN, 4, &cv.dc, 0, 0, 4, 4, SRCCOPY));
    EXPECT_TRUE(cv.dc.BitBlt(INT_MAX, INT_MIN, 4, 4, &cv.dc, INT_MIN, 0, SRCCOPY));
    // The left edge plus the width exceeds the int range, so the far edge cannot be computed in an
    // int.
    cv.dc.FillSolidRect(INT_MAX, INT_MAX, INT_MAX, INT_MAX, kRed);
    EXPECT_EQ(cv.dc.GetPixel(INT_MAX, INT_MIN), CLR_INVALID);
}

} // namespace
