// Fills, frames, inversion, focus rectangles, rectangles, polygons, regions and paths.
#include <gtest/gtest.h>

#include "support/GdiProbe.h"

using namespace gdiprobe;

namespace {

// The rectangle spans columns 2 to 7 and rows 3 to 8, which gives 36 pixels and an ink box equal
// to the rectangle itself.
TEST(Fill, FillRectExcludesRightAndBottom)
{
    Canvas cv(20, 20);
    CBrush red(kRed);
    RECT r{2, 3, 8, 9};
    cv.dc.FillRect(&r, &red);
    EXPECT_EQ(cv.CountOf(RECT{0, 0, 20, 20}, kRed), 6 * 6);
    RECT ink = cv.InkBox();
    EXPECT_TRUE(EqualRect(&ink, &r));
}

TEST(Fill, EmptyOrInvertedRectanglesAndNullBrushesDrawNothing)
{
    Canvas cv(20, 20);
    CBrush red(kRed);
    // In turn: zero width, zero height, left and right swapped, top and bottom swapped. One count
    // at the end covers these and the null and empty brushes, as none may leave a mark.
    RECT cases[] = {{5, 5, 5, 10}, {5, 5, 10, 5}, {10, 5, 5, 10}, {5, 10, 10, 5}};
    for (const RECT& r : cases) {
        cv.dc.FillRect(&r, &red);
        cv.dc.FrameRect(&r, &red);
        cv.dc.InvertRect(&r);
        cv.dc.DrawFocusRect(&r);
    }
    RECT ok{1, 1, 4, 4};
    cv.dc.FillRect(&ok, nullptr);
    cv.dc.FillRect(nullptr, &red);
    CBrush never;  // holds no brush
    cv.dc.FillRect(&ok, &never);
    EXPECT_EQ(cv.CountNot(RECT{0, 0, 20, 20}, kWhite), 0);
}

TEST(Fill, FrameRectIsOnePixelInsideTheRectangle)
{
    Canvas cv(20, 20);
    CBrush blue(kBlue);
    RECT r{2, 2, 12, 8};
    cv.dc.FrameRect(&r, &blue);
    EXPECT_EQ(cv.At(2, 2), kBlue);
    EXPECT_EQ(cv.At(11, 7), kBlue);
    EXPECT_EQ(cv.At(12, 7), kWhite);
    EXPECT_EQ(cv.At(5, 5), kWhite);
    // Two full rows of 10 pixels plus two columns of 4, because the corners already belong to the
    // rows: 28 in all.
    EXPECT_EQ(cv.CountOf(RECT{0, 0, 20, 20}, kBlue), 2 * 10 + 2 * 4);
}

TEST(Fill, InvertAndFocusRectangleTwiceRestoreThePixels)
{
    Canvas cv(40, 30, RGB(12, 34, 56));
    RECT band{0, 10, 40, 20};
    CBrush stripe(RGB(200, 100, 0));
    // The band gives the focus and inverted rectangles two background colours to cross, so
    // restoring has to work from each pixel's own value.
    cv.dc.FillRect(&band, &stripe);
    Canvas before(40, 30);
    before.dc.BitBlt(0, 0, 40, 30, &cv.dc, 0, 0, SRCCOPY);

    // The rectangle is 27 by 21 pixels, so its border has 2 x 27 + 2 x 19 = 92. The dots start at
    // the top-left corner: (3, 4) is inverted, (4, 4) is not, (5, 4) is again.
    RECT focus{3, 4, 30, 25};
    cv.dc.DrawFocusRect(&focus);
    int changed = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            changed += cv.At(x, y) != before.At(x, y);
    // Dotted: every other one of the 92 border pixels, none inside or outside.
    EXPECT_EQ(changed, 46);
    EXPECT_EQ(cv.At(10, 10), before.At(10, 10));
    EXPECT_EQ(cv.At(3, 4), RGB(255 - 12, 255 - 34, 255 - 56));
    EXPECT_EQ(cv.At(4, 4), before.At(4, 4));
    EXPECT_EQ(cv.At(5, 4), RGB(255 - 12, 255 - 34, 255 - 56));
    // Drawing the same rectangle again flips the same dots back. It must come before the inversion
    // below, so that the final comparison sees both effects undone.
    cv.dc.DrawFocusRect(&focus);

    RECT inv{5, 5, 15, 25};
    cv.dc.InvertRect(&inv);
    // (6, 15) lies in the band, so 200, 100, 0 turns into 55, 155, 255.
    EXPECT_EQ(cv.At(6, 15), RGB(55, 155, 255));
    cv.dc.InvertRect(&inv);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            ASSERT_EQ(cv.At(x, y), before.At(x, y)) << x << "," << y;
}

TEST(Fill, RectangleOutlinesWithThePenAndFillsWithTheBrush)
{
    Canvas cv(20, 20);
    CBrush green(kGreen);
    CPen red(PS_SOLID, 1, kRed);
    cv.dc.SelectObject(&green);
    cv.dc.SelectObject(&red);
    ASSERT_TRUE(cv.dc.Rectangle(2, 2, 10, 8));
    EXPECT_EQ(cv.At(2, 2), kRed);
    EXPECT_EQ(cv.At(9, 7), kRed);
    EXPECT_EQ(cv.At(10, 7), kWhite);
    EXPECT_EQ(cv.At(5, 5), kGreen);

    // A hollow brush leaves the inside; a null pen shrinks the fill by one.
    cv.dc.SelectStockObject(HOLLOW_BRUSH);
    ASSERT_TRUE(cv.dc.Rectangle(11, 11, 19, 19));
    EXPECT_EQ(cv.At(15, 15), kWhite);
    // The hollow brush replaced the green one, so it has to be selected again before a fill can
    // show.
    cv.dc.SelectObject(&green);
    cv.dc.SelectStockObject(NULL_PEN);
    // Without a pen the fill covers columns 12 to 14 and leaves column 15 white, where an outline
    // would have been.
    ASSERT_TRUE(cv.dc.Rectangle(12, 2, 16, 6));
    EXPECT_EQ(cv.At(12, 2), kGreen);
    EXPECT_EQ(cv.At(14, 4), kGreen);
    EXPECT_EQ(cv.At(15, 4), kWhite);
}

TEST(Fill, PolygonFillModesAndRegions)
{
    // A pentagram: its centre is outside by the alternate rule, inside by winding.
    POINT star[] = {{20, 2}, {31, 36}, {2, 14}, {38, 14}, {9, 36}};
    for (int mode : {ALTERNATE, WINDING}) {
        Canvas cv(40, 40);
        CBrush red(kRed);
        cv.dc.SelectObject(&red);
        cv.dc.SelectStockObject(NULL_PEN);
        cv.dc.SetPolyFillMode(mode);
        ASSERT_TRUE(cv.dc.Polygon(star, 5));
        // This point lies in the top spike, which the outline circles once, so both rules fill it.
        // The centre is circled twice: an even number for the alternate rule, but not zero for
        // winding.
        EXPECT_EQ(cv.At(20, 8), kRed);
        EXPECT_EQ(cv.At(20, 20), mode == WINDING ? kRed : kWhite) << mode;

        CRgn rgn;
        // The region takes its fill mode as an argument, independent of the context's setting, and
        // must agree with the drawn polygon.
        ASSERT_TRUE(rgn.CreatePolygonRgn(star, 5, mode));
        EXPECT_EQ(rgn.PtInRegion(20, 20), mode == WINDING);
        EXPECT_TRUE(rgn.PtInRegion(20, 8));
        EXPECT_FALSE(rgn.PtInRegion(1, 1));
    }
}

TEST(Fill, PolygonOutlineAndRegionFill)
{
    Canvas cv(30, 30);
    CBrush blue(kBlue);
    cv.dc.SelectObject(&blue);
    POINT tri[] = {{2, 2}, {20, 2}, {2, 20}};
    ASSERT_TRUE(cv.dc.Polygon(tri, 3));
    EXPECT_EQ(cv.At(2, 2), kBlack);
    EXPECT_EQ(cv.At(20, 2), kBlack);  // closed: every vertex is drawn
    EXPECT_EQ(cv.At(6, 6), kBlue);

    CRgn rect, hole, ring;
    rect.CreateRectRgn(0, 22, 30, 30);
    hole.CreateRectRgn(5, 24, 25, 28);
    // CombineRgn writes into a region that already exists, so an empty one is created first.
    ring.CreateRectRgn(0, 0, 0, 0);
    // The result is the strip with a hole at columns 5 to 24 and rows 24 to 27. Its bounding box
    // is still that of the whole strip.
    EXPECT_EQ(ring.CombineRgn(&rect, &hole, RGN_DIFF), COMPLEXREGION);
    CBrush red(kRed);
    ASSERT_TRUE(cv.dc.FillRgn(&ring, &red));
    EXPECT_EQ(cv.At(1, 23), kRed);
    EXPECT_EQ(cv.At(10, 25), kWhite);
    RECT box;
    EXPECT_EQ(ring.GetRgnBox(&box), COMPLEXREGION);
    EXPECT_EQ(CRect(box), CRect(0, 22, 30, 30));
}

TEST(Fill, PathOfLinesFillsTheClosedFigure)
{
    Canvas cv(20, 20);
    CBrush red(kRed);
    cv.dc.SelectObject(&red);
    ASSERT_TRUE(cv.dc.BeginPath());
    // The triangle has its right angle at (19, 0) and its slanted side along x - y = 13. Point
    // (18, 1) gives 17 and is inside; (14, 4) gives 10 and is outside.
    cv.dc.MoveTo(19, 0);
    cv.dc.LineTo(19, 6);
    cv.dc.LineTo(13, 0);
    cv.dc.LineTo(19, 0);
    ASSERT_TRUE(cv.dc.EndPath());
    EXPECT_EQ(cv.CountNot(RECT{0, 0, 20, 20}, kWhite), 0);  // lines in a path draw nothing
    ASSERT_TRUE(cv.dc.FillPath());
    EXPECT_EQ(cv.At(18, 1), kRed);
    EXPECT_EQ(cv.At(14, 4), kWhite);
    EXPECT_FALSE(cv.dc.FillPath());  // the path is used up
}

TEST(Fill, MonochromePatternBrushUsesTextAndBackgroundColours)
{
    // Each word is one row padded to 16 bits. The pattern sits in the low byte, which comes first
    // in memory, and alternating 0xAA with 0x55 makes a checkerboard.
    const WORD rows[8] = {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55};
    CBitmap pattern;
    ASSERT_TRUE(pattern.CreateBitmap(8, 8, 1, 1, rows));
    CBrush dither;
    ASSERT_TRUE(dither.CreatePatternBrush(&pattern));
    pattern.DeleteObject();  // the brush keeps its own copy

    Canvas cv(16, 16);
    cv.dc.SetTextColor(kRed);
    cv.dc.SetBkColor(kBlue);
    RECT r{0, 0, 16, 16};
    cv.dc.FillRect(&r, &dither);
    // Row 0 is 0xAA: bit 7 (x = 0) set -> background colour.
    EXPECT_EQ(cv.At(0, 0), kBlue);
    EXPECT_EQ(cv.At(1, 0), kRed);
    EXPECT_EQ(cv.At(0, 1), kRed);
    // The 8-pixel tile repeats, so column 8 matches column 0, and half of the 256 pixels take the
    // background colour.
    EXPECT_EQ(cv.At(8, 0), kBlue);
    EXPECT_EQ(cv.CountOf(r, kBlue), 128);
}

TEST(Fill, SystemColourBrushesAndIndexPlusOne)
{
    Canvas cv(10, 10);
    RECT r{0, 0, 5, 5};
    // A brush handle may also be a system colour index plus one; the added one keeps index 0 apart
    // from a null handle.
    EXPECT_EQ(FillRect(cv.dc.GetSafeHdc(), &r, reinterpret_cast<HBRUSH>(static_cast<uintptr_t>(COLOR_HIGHLIGHT + 1))), 1);
    EXPECT_EQ(cv.At(1, 1), GetSysColor(COLOR_HIGHLIGHT));
    RECT r2{5, 5, 10, 10};
    EXPECT_EQ(FillRect(cv.dc.GetSafeHdc(), &r2, GetSysColorBrush(COLOR_BTNFACE)), 1);
    EXPECT_EQ(cv.At(7, 7), GetSysColor(COLOR_BTNFACE));
    // This value is neither a brush nor a colour index plus one, so the fill must report 0.
    EXPECT_EQ(FillRect(cv.dc.GetSafeHdc(), &r2, reinterpret_cast<HBRUSH>(static_cast<uintptr_t>(0x1234))), 0);
}

} // namespace
