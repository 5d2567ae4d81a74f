// Clipping, saved states and window-style contexts attached to a surface.
#include <gtest/gtest.h>

#include <cairo.h>

#include "platform/gdi/CairoAccess.h"
#include "support/GdiProbe.h"

using namespace gdiprobe;

namespace {

// Fills a rectangle far larger than the surfaces used here, so the extent of the colour is set by
// the clip and the surface alone.
void FillAll(CDC& dc, COLORREF color)
{
    CBrush b(color);
    RECT all{-100, -100, 1000, 1000};
    dc.FillRect(&all, &b);
}

TEST(Clip, RegionIntersectAndExclude)
{
    Canvas cv(30, 30);
    CRgn rgn;
    rgn.CreateRectRgn(5, 5, 20, 20);
    EXPECT_EQ(cv.dc.SelectClipRgn(&rgn), SIMPLEREGION);
    // The square 5 to 20 loses its columns below 10, leaving (10, 5, 20, 20), still one rectangle.
    // Excluding the 2 x 2 hole next makes the region complex but leaves its bounding box as it
    // was.
    EXPECT_EQ(cv.dc.IntersectClipRect(10, 0, 30, 30), SIMPLEREGION);
    EXPECT_EQ(cv.dc.ExcludeClipRect(12, 12, 14, 14), COMPLEXREGION);
    RECT box;
    EXPECT_EQ(cv.dc.GetClipBox(&box), COMPLEXREGION);
    EXPECT_EQ(CRect(box), CRect(10, 5, 20, 20));
    FillAll(cv.dc, kRed);
    EXPECT_FALSE(cv.dc.PtVisible(6, 6));
    EXPECT_TRUE(cv.dc.PtVisible(11, 6));
    EXPECT_EQ(cv.At(6, 6), CLR_INVALID);  // pixels outside the clip cannot be read
    cv.dc.MoveTo(0, 25);
    cv.dc.LineTo(30, 25);
    cv.dc.TextOut(0, 22, "Wide text", 9);

    // The region object may change afterwards; the context keeps its copy.
    rgn.SetRectRgn(0, 0, 30, 30);
    // The clip has to go before the pixels are counted, since reads outside it answer CLR_INVALID.
    // The fill reached 10 x 15 pixels less the 4 of the hole, 146 in all.
    EXPECT_EQ(cv.dc.SelectClipRgn(nullptr), SIMPLEREGION);
    EXPECT_EQ(cv.CountOf(RECT{0, 0, 30, 30}, kRed), 10 * 15 - 4);
    EXPECT_EQ(cv.At(13, 13), kWhite);
    EXPECT_EQ(cv.CountNot(RECT{0, 20, 30, 30}, kWhite), 0);  // neither the line nor the text
    EXPECT_EQ(cv.dc.GetClipBox(&box), SIMPLEREGION);
    EXPECT_EQ(CRect(box), CRect(0, 0, 30, 30));
}

TEST(Clip, EmptyClipDrawsNothing)
{
    Canvas cv(10, 10);
    // An empty clip is not the same as no clip: it blocks all drawing until a null region is
    // selected.
    EXPECT_EQ(cv.dc.IntersectClipRect(5, 5, 5, 5), NULLREGION);
    FillAll(cv.dc, kRed);
    cv.dc.TextOut(0, 0, "Hello", 5);
    RECT box;
    EXPECT_EQ(cv.dc.GetClipBox(&box), NULLREGION);
    cv.dc.SelectClipRgn(nullptr);
    EXPECT_EQ(cv.CountNot(RECT{0, 0, 10, 10}, kWhite), 0);
}

TEST(SaveRestore, RestoresObjectsColoursModesAndClip)
{
    Canvas cv(20, 20);
    CPen red(PS_SOLID, 1, kRed);
    CBrush blue(kBlue);
    CPen* pen0 = cv.dc.GetCurrentPen();
    int saved = cv.dc.SaveDC();
    EXPECT_EQ(saved, 1);
    cv.dc.SelectObject(&red);
    cv.dc.SelectObject(&blue);
    cv.dc.SetTextColor(kGreen);
    cv.dc.SetBkMode(TRANSPARENT);
    cv.dc.IntersectClipRect(0, 0, 5, 5);
    EXPECT_EQ(cv.dc.SaveDC(), 2);
    cv.dc.SetTextColor(kRed);
    // A negative argument counts back from the newest state, so -1 undoes only the change to red.
    // A positive one names a level: returning to level 1 brings back the defaults and uses up that
    // state, so a second RestoreDC(1) fails.
    EXPECT_TRUE(cv.dc.RestoreDC(-1));
    EXPECT_EQ(cv.dc.GetTextColor(), kGreen);
    EXPECT_TRUE(cv.dc.RestoreDC(saved));
    EXPECT_EQ(cv.dc.GetCurrentPen(), pen0);
    EXPECT_EQ(cv.dc.GetTextColor(), kBlack);
    EXPECT_EQ(cv.dc.GetBkMode(), OPAQUE);
    FillAll(cv.dc, kRed);
    EXPECT_EQ(cv.At(15, 15), kRed);  // clip gone
    EXPECT_FALSE(cv.dc.RestoreDC(1));  // nothing saved any more
    EXPECT_FALSE(cv.dc.RestoreDC(0));
}

TEST(SaveRestore, ObjectsDeletedWhileSavedStayUsableUntilReleased)
{
    Canvas cv(20, 20);
    auto pen = std::make_unique<CPen>(PS_SOLID, 1, kRed);
    cv.dc.SelectObject(pen.get());
    cv.dc.SaveDC();
    // Swapping in the stock pen leaves the red one held by the saved state alone, which is the
    // situation under test when the CPen is destroyed.
    cv.dc.SelectStockObject(BLACK_PEN);
    pen.reset();  // deleted while a saved state still holds it
    ASSERT_TRUE(cv.dc.RestoreDC(-1));
    cv.dc.MoveTo(0, 0);
    cv.dc.LineTo(5, 0);
    EXPECT_EQ(cv.At(2, 0), kRed);
    // Swapping it out lets it go; the answer is then no object.
    EXPECT_EQ(cv.dc.SelectStockObject(BLACK_PEN), nullptr);
}

TEST(Surface, OriginAndVisibleAreaBoundEveryDrawing)
{
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 40, 40);
    cairo_rectangle_int_t vis{10, 10, 20, 20};
    cairo_region_t* visible = cairo_region_create_rectangle(&vis);
    CDC dc;
    // Context point (0, 0) is placed on surface pixel (10, 10), while the visible region is given
    // in surface coordinates. The caller drops its own reference to the region straight
    // afterwards, and the context must go on clipping to it.
    ASSERT_TRUE(dc.AttachSurface(surface, POINT{10, 10}, visible));
    cairo_region_destroy(visible);
    // A clip region bigger than the visible area cannot widen it.
    CRgn all;
    all.CreateRectRgn(-50, -50, 100, 100);
    dc.SelectClipRgn(&all);
    RECT box;
    dc.GetClipBox(&box);
    // The box is in context coordinates: surface pixels 10 to 29 read as 0 to 19.
    EXPECT_EQ(CRect(box), CRect(0, 0, 20, 20));
    FillAll(dc, kRed);
    dc.SetPixel(2, 3, kBlue);
    EXPECT_EQ(dc.GetPixel(2, 3), kBlue);
    EXPECT_EQ(dc.GetPixel(25, 25), CLR_INVALID);

    cairo_surface_flush(surface);
    // Reads raw pixels, so pending drawing must be flushed first. Rows are stride bytes apart, the
    // unused top byte is masked off, and red sits in the high byte here, unlike in a COLORREF.
    auto px = [&](int x, int y) {
        return reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface))[x] & 0xFFFFFF;
    };
    EXPECT_EQ(px(12, 13), 0x0000FFu);  // (2,3) lies at origin + (2,3)
    EXPECT_EQ(px(10, 10), 0xFF0000u);
    EXPECT_EQ(px(29, 29), 0xFF0000u);
    EXPECT_EQ(px(9, 15), 0u);
    EXPECT_EQ(px(30, 15), 0u);

    // The bridge for themed drawing sees the same space and clip.
    cairo_t* cr = platform::CairoFromDC(dc.GetSafeHdc());
    ASSERT_NE(cr, nullptr);
    // Saving and restoring keeps the green source from leaking into the context's later drawing.
    cairo_save(cr);
    cairo_set_source_rgb(cr, 0, 1, 0);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_flush(surface);
    EXPECT_EQ(px(15, 15), 0x00FF00u);
    EXPECT_EQ(px(5, 5), 0u);

    // The context lets go of the surface before the caller destroys it; from then on drawing and
    // reading must fail.
    dc.DetachSurface();
    EXPECT_FALSE(dc.LineTo(3, 3));
    EXPECT_EQ(dc.GetPixel(2, 3), CLR_INVALID);
    cairo_surface_destroy(surface);
}

TEST(Surface, HandlesMapBackToTheirContext)
{
    Canvas cv(4, 4);
    HDC h = cv.dc.GetSafeHdc();
    EXPECT_EQ(CDC::FromHandle(h), &cv.dc);
    EXPECT_EQ(CDC::FromHandle(nullptr), nullptr);
    // An address that belongs to no context must be answered with null.
    EXPECT_EQ(CDC::FromHandle(reinterpret_cast<HDC>(&cv)), nullptr);

    // This handle is created without a CDC object, so FromHandle has to supply one. Deleting the
    // handle ends the mapping, and a second delete reports failure.
    HDC mem = CreateCompatibleDC(h);
    ASSERT_NE(mem, nullptr);
    CDC* wrapper = CDC::FromHandle(mem);
    ASSERT_NE(wrapper, nullptr);
    EXPECT_EQ(wrapper->GetSafeHdc(), mem);
    EXPECT_TRUE(DeleteDC(mem));
    EXPECT_EQ(CDC::FromHandle(mem), nullptr);
    EXPECT_FALSE(DeleteDC(mem));
}

} // namespace
