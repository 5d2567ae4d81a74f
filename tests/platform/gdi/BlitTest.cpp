// Bitmap copies: plain and stretched blits, raster operations, monochrome
// conversion, copies within one surface, DIB reads and writes.
#include <gtest/gtest.h>

#include <vector>

#include "support/GdiProbe.h"

using namespace gdiprobe;

namespace {

// A 4 x 4 source: left half red, right half blue, bottom-right pixel green.
void PaintSource(Canvas& src)
{
    // The green pixel goes on last because (3, 3) lies in the blue half; a later blue fill would
    // wipe it out.
    src.dc.FillSolidRect(0, 0, 2, 4, kRed);
    src.dc.FillSolidRect(2, 0, 2, 4, kBlue);
    src.dc.SetPixel(3, 3, kGreen);
}

TEST(Blit, PlainCopyLandsAtTheDestinationOffset)
{
    Canvas src(4, 4), dst(20, 20);
    PaintSource(src);
    // The copy covers columns 5 to 8 and rows 6 to 9, so source (2, 0) lands on (7, 6) and source
    // (3, 3) on (8, 9). The ink box has exclusive right and bottom edges, hence 9 and 10.
    ASSERT_TRUE(dst.dc.BitBlt(5, 6, 4, 4, &src.dc, 0, 0, SRCCOPY));
    EXPECT_EQ(dst.At(5, 6), kRed);
    EXPECT_EQ(dst.At(7, 6), kBlue);
    EXPECT_EQ(dst.At(8, 9), kGreen);
    EXPECT_EQ(CRect(dst.InkBox()), CRect(5, 6, 9, 10));
    // A source offset picks the part copied.
    ASSERT_TRUE(dst.dc.BitBlt(0, 0, 2, 2, &src.dc, 2, 2, SRCCOPY));
    EXPECT_EQ(dst.At(0, 0), kBlue);
    EXPECT_EQ(dst.At(1, 1), kGreen);
}

TEST(Blit, StretchScalesByWholePixelsAndMirrorsWithNegativeSizes)
{
    Canvas src(4, 4), dst(20, 20);
    PaintSource(src);
    // The factors are 3 across and 2 down. Source column 1 fills columns 3 to 5 and column 2
    // starts at 6, so the red and blue meet there without blending. The single green pixel becomes
    // the block x 9 to 11, y 6 to 7, which is six pixels.
    ASSERT_TRUE(dst.dc.StretchBlt(0, 0, 12, 8, &src.dc, 0, 0, 4, 4, SRCCOPY));
    EXPECT_EQ(CRect(dst.InkBox()), CRect(0, 0, 12, 8));
    EXPECT_EQ(dst.At(5, 0), kRed);
    EXPECT_EQ(dst.At(6, 0), kBlue);
    EXPECT_EQ(dst.CountOf(RECT{0, 0, 20, 20}, kGreen), 3 * 2);
    EXPECT_EQ(dst.At(9, 6), kGreen);

    Canvas mirrored(8, 4);
    // With a width of -4 the destination runs leftward from x = 4 and covers columns 0 to 3.
    // Source column 3 therefore lands in column 0, taking the green pixel to (0, 3), while red
    // ends up on the right.
    ASSERT_TRUE(mirrored.dc.StretchBlt(4, 0, -4, 4, &src.dc, 0, 0, 4, 4, SRCCOPY));
    EXPECT_EQ(mirrored.At(0, 0), kBlue);
    EXPECT_EQ(mirrored.At(3, 0), kRed);
    EXPECT_EQ(mirrored.At(0, 3), kGreen);
}

struct RopCase {
    const char* name;
    DWORD rop;
    COLORREF expected;  // source 0x0F0F0F onto destination 0x3C3C3C, brush 0x550000 (red channel)
};

// The operands are chosen so that each operation in the table gives a different colour; a mix-up
// between two of them cannot pass. For example 0x0F and 0x3C give 0x0C with AND, 0x3F with OR and
// 0x33 with XOR, and the brush's 0x55 XOR 0x3C gives 0x69 in red.
class RasterOps : public ::testing::TestWithParam<RopCase> {};

TEST_P(RasterOps, CombineSourceDestinationAndBrushBitwise)
{
    const RopCase& c = GetParam();
    Canvas src(2, 2, RGB(0x0F, 0x0F, 0x0F)), dst(2, 2, RGB(0x3C, 0x3C, 0x3C));
    CBrush brush(RGB(0x55, 0, 0));
    // Pattern operations take their brush from the destination context, so it is selected there
    // and not into the source.
    dst.dc.SelectObject(&brush);
    ASSERT_TRUE(dst.dc.BitBlt(0, 0, 2, 2, &src.dc, 0, 0, c.rop));
    EXPECT_EQ(dst.At(1, 1), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Ops, RasterOps,
    ::testing::Values(RopCase{"srccopy", SRCCOPY, RGB(0x0F, 0x0F, 0x0F)},
                      RopCase{"srcand", SRCAND, RGB(0x0C, 0x0C, 0x0C)},
                      RopCase{"srcpaint", SRCPAINT, RGB(0x3F, 0x3F, 0x3F)},
                      RopCase{"srcinvert", SRCINVERT, RGB(0x33, 0x33, 0x33)},
                      RopCase{"notsrccopy", NOTSRCCOPY, RGB(0xF0, 0xF0, 0xF0)},
                      RopCase{"dstinvert", DSTINVERT, RGB(0xC3, 0xC3, 0xC3)},
                      RopCase{"patcopy", PATCOPY, RGB(0x55, 0, 0)},
                      RopCase{"patinvert", PATINVERT, RGB(0x55 ^ 0x3C, 0x3C, 0x3C)},
                      RopCase{"blackness", BLACKNESS, RGB(0, 0, 0)},
                      RopCase{"whiteness", WHITENESS, RGB(255, 255, 255)}),
    [](const auto& info) { return std::string(info.param.name); });

// Checks both directions of the conversion. Going to colour, a set bit takes the destination's
// background colour and a clear bit its text colour; going to monochrome, it is the source's
// background colour that decides.
TEST(Blit, MonochromeSourcesTakeTheDestinationColours)
{
    // Rows are bytes, most significant bit first, padded to 16 bits: (0,0) and (1,1)
    // white, the rest black.
    const unsigned char rows[4] = {0x80, 0, 0x40, 0};
    CBitmap mono;
    ASSERT_TRUE(mono.CreateBitmap(2, 2, 1, 1, rows));
    CDC memory;
    memory.CreateCompatibleDC(nullptr);
    // The memory context draws on whatever bitmap is selected into it, so this selection makes it
    // a one-bit surface, first as source and later as destination.
    memory.SelectObject(&mono);
    Canvas dst(2, 2);
    dst.dc.SetTextColor(kRed);
    dst.dc.SetBkColor(kBlue);
    ASSERT_TRUE(dst.dc.BitBlt(0, 0, 2, 2, &memory, 0, 0, SRCCOPY));
    EXPECT_EQ(dst.At(0, 0), kBlue);
    EXPECT_EQ(dst.At(1, 1), kBlue);
    EXPECT_EQ(dst.At(1, 0), kRed);

    // Colour to monochrome: the source's background colour becomes white.
    Canvas colour(2, 2, kGreen);
    colour.dc.SetPixel(0, 1, kRed);
    colour.dc.SetBkColor(kGreen);
    // Green equals the source's background colour and becomes white; red at (0, 1) differs from it
    // and becomes black.
    ASSERT_TRUE(memory.BitBlt(0, 0, 2, 2, &colour.dc, 0, 0, SRCCOPY));
    EXPECT_EQ(memory.GetPixel(0, 0), kWhite);
    EXPECT_EQ(memory.GetPixel(0, 1), kBlack);
}

TEST(Blit, OverlappingCopyWithinOneSurface)
{
    Canvas cv(10, 1);
    for (int x = 0; x < 10; ++x)
        cv.dc.SetPixel(x, 0, RGB(x * 20, 0, 0));
    // Source columns 0 to 7 overlap destination columns 2 to 9. A naive left-to-right copy would
    // read columns it had already overwritten: column 4 would receive the 0 just written to column
    // 2 where 40 is expected.
    ASSERT_TRUE(cv.dc.BitBlt(2, 0, 8, 1, &cv.dc, 0, 0, SRCCOPY));
    for (int x = 2; x < 10; ++x)
        EXPECT_EQ(cv.At(x, 0), RGB((x - 2) * 20, 0, 0)) << x;
}

TEST(Dib, ReadBackAndDrawStretched)
{
    Canvas src(3, 2);
    src.dc.SetPixel(0, 0, kRed);
    src.dc.SetPixel(2, 1, kBlue);
    CBitmap* bitmap = src.dc.GetCurrentBitmap();
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(bitmap->GetSafeHandle(), src.bitmap.GetSafeHandle());

    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    // With no buffer and a zero bit count the call only describes the bitmap in the header. The
    // test then changes the depth to 24 and asks again, which yields the buffer size needed before
    // the third call can fetch pixels.
    ASSERT_EQ(GetDIBits(src.dc.GetSafeHdc(), src.bitmap, 0, 2, nullptr, &info, DIB_RGB_COLORS), 2);
    EXPECT_EQ(info.bmiHeader.biWidth, 3);
    EXPECT_EQ(info.bmiHeader.biBitCount, 32);
    info.bmiHeader.biBitCount = 24;
    ASSERT_EQ(GetDIBits(src.dc.GetSafeHdc(), src.bitmap, 0, 2, nullptr, &info, DIB_RGB_COLORS), 2);
    // Three pixels of 3 bytes make 9 bytes, rounded up to 12 for each of the two rows.
    EXPECT_EQ(info.bmiHeader.biSizeImage, 2u * 12u);  // rows padded to 32 bits
    std::vector<unsigned char> bits(info.bmiHeader.biSizeImage);
    ASSERT_EQ(GetDIBits(src.dc.GetSafeHdc(), src.bitmap, 0, 2, bits.data(), &info, DIB_RGB_COLORS), 2);
    // Bottom-up: the first row in memory is the bottom one; pixels are blue, green, red.
    EXPECT_EQ(bits[6], 255);   // (2,1) blue
    EXPECT_EQ(bits[12 + 2], 255);  // (0,0) red
    EXPECT_EQ(bits[12 + 0], 0);

    Canvas dst(6, 4);
    // The result counts source scan lines, so it is 2 although four rows are drawn. Each source
    // pixel becomes a 2 x 2 block, which puts blue on columns 4 to 5 and rows 2 to 3.
    ASSERT_EQ(StretchDIBits(dst.dc.GetSafeHdc(), 0, 0, 6, 4, 0, 0, 3, 2, bits.data(), &info, DIB_RGB_COLORS, SRCCOPY), 2);
    EXPECT_EQ(dst.At(0, 0), kRed);
    EXPECT_EQ(dst.At(1, 1), kRed);
    EXPECT_EQ(dst.At(5, 3), kBlue);
    EXPECT_EQ(dst.At(3, 0), kWhite);
}

TEST(Dib, BadHeadersAndArgumentsFail)
{
    Canvas cv(4, 4);
    HDC h = cv.dc.GetSafeHdc();
    // This header is valid to begin with, and each call below spoils one thing, so a failure can
    // be pinned on that argument. That is why the compression is set back before the width is made
    // negative.
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = 4;
    info.bmiHeader.biHeight = 4;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    unsigned char bits[64] = {};
    EXPECT_EQ(StretchDIBits(h, 0, 0, 4, 4, 0, 0, 4, 4, nullptr, &info, DIB_RGB_COLORS, SRCCOPY), 0);
    EXPECT_EQ(StretchDIBits(h, 0, 0, 4, 4, 0, 0, 4, 4, bits, nullptr, DIB_RGB_COLORS, SRCCOPY), 0);
    EXPECT_EQ(StretchDIBits(nullptr, 0, 0, 4, 4, 0, 0, 4, 4, bits, &info, DIB_RGB_COLORS, SRCCOPY), 0);
    EXPECT_EQ(StretchDIBits(h, 0, 0, 0, 4, 0, 0, 4, 4, bits, &info, DIB_RGB_COLORS, SRCCOPY), 0);
    info.bmiHeader.biCompression = 1;  // run-length encoded: not read
    EXPECT_EQ(StretchDIBits(h, 0, 0, 4, 4, 0, 0, 4, 4, bits, &info, DIB_RGB_COLORS, SRCCOPY), 0);
    info.bmiHeader.biCompression = BI_RGB;
    info.bmiHeader.biWidth = -4;
    EXPECT_EQ(StretchDIBits(h, 0, 0, 4, 4, 0, 0, 4, 4, bits, &info, DIB_RGB_COLORS, SRCCOPY), 0);
    EXPECT_EQ(GetDIBits(h, nullptr, 0, 4, bits, &info, DIB_RGB_COLORS), 0);
    EXPECT_EQ(cv.CountNot(RECT{0, 0, 4, 4}, kWhite), 0);

    EXPECT_FALSE(cv.dc.BitBlt(0, 0, 4, 4, nullptr, 0, 0, SRCCOPY));
    // A negative width is refused here, whereas StretchBlt takes it as a request to mirror.
    EXPECT_FALSE(cv.dc.BitBlt(0, 0, -4, 4, &cv.dc, 0, 0, SRCCOPY));
    EXPECT_FALSE(cv.dc.StretchBlt(0, 0, 4, 4, &cv.dc, 0, 0, 0, 4, SRCCOPY));
    CDC empty;
    EXPECT_FALSE(empty.BitBlt(0, 0, 4, 4, &cv.dc, 0, 0, SRCCOPY));
}

} // namespace
