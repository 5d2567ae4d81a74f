// Lines: one pixel wide, aliased, the end point not drawn; styled pens and mixes.
#include <gtest/gtest.h>

#include "support/GdiProbe.h"

using namespace gdiprobe;

namespace {

// Draws lines with a device context on small canvases and reads the pixels back to check which
// ones changed. Rows of a case table feed one parameterised test that checks the end point rule in
// several directions; the other tests each build their own canvas for polylines, pens and mix
// modes. Selected pens, the current position and the mix mode persist in the context, so the order
// of calls within a test matters.
struct LineCase {
    const char* name;
    POINT from, to;
    int pixels;  // pixels drawn, end point excluded
};

class LineEnds : public ::testing::TestWithParam<LineCase> {};

TEST_P(LineEnds, DrawsUpToButNotIncludingTheEndPoint)
{
    const LineCase& c = GetParam();
    Canvas cv(32, 32);
    cv.dc.MoveTo(c.from.x, c.from.y);
    ASSERT_TRUE(cv.dc.LineTo(c.to.x, c.to.y));
    // For "right", x runs from 2 to 11: ten black pixels, with (12, 5) left white.
    EXPECT_EQ(cv.At(c.from.x, c.from.y), kBlack) << cv.Dump();
    EXPECT_EQ(cv.At(c.to.x, c.to.y), kWhite) << cv.Dump();
    EXPECT_EQ(cv.CountOf(RECT{0, 0, 32, 32}, kBlack), c.pixels) << cv.Dump();
    // Aliased: nothing but the two colours.
    EXPECT_EQ(cv.Count(RECT{0, 0, 32, 32}, [](COLORREF k) { return k != kBlack && k != kWhite; }), 0);
    // The position moves to the end point although that pixel is not drawn, so a following LineTo
    // would start by drawing it.
    EXPECT_EQ(cv.dc.GetCurrentPosition(), CPoint(c.to));
}

// The expected count is the larger of the two distances: "steep" goes 4 across and 20 down, so 20
// pixels. The names become test name suffixes and must stay unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(Directions, LineEnds,
                         ::testing::Values(LineCase{"right", {2, 5}, {12, 5}, 10}, LineCase{"left", {12, 5}, {2, 5}, 10},
                                           LineCase{"down", {4, 1}, {4, 21}, 20}, LineCase{"up", {4, 21}, {4, 1}, 20},
                                           LineCase{"diagonal", {1, 1}, {11, 11}, 10},
                                           LineCase{"steep", {3, 2}, {7, 22}, 20},
                                           LineCase{"single", {5, 5}, {6, 5}, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Lines, DegenerateLineDrawsNothing)
{
    Canvas cv(8, 8);
    cv.dc.MoveTo(3, 3);
    EXPECT_TRUE(cv.dc.LineTo(3, 3));
    EXPECT_EQ(cv.CountNot(RECT{0, 0, 8, 8}, kWhite), 0);
}

TEST(Lines, PolylineDrawsEveryVertexButTheLast)
{
    Canvas cv(20, 20);
    POINT pts[] = {{2, 2}, {10, 2}, {10, 10}, {2, 10}};
    ASSERT_TRUE(cv.dc.Polyline(pts, 4));
    EXPECT_EQ(cv.At(10, 2), kBlack);
    EXPECT_EQ(cv.At(10, 10), kBlack);
    EXPECT_EQ(cv.At(2, 10), kWhite);
    EXPECT_EQ(cv.At(3, 10), kBlack);
    // Three segments of 8 pixels, each with its start but not its end, so corners count once: 3 *
    // 8 = 24.
    EXPECT_EQ(cv.CountOf(RECT{0, 0, 20, 20}, kBlack), 24);
}

TEST(Lines, PenColourWidthAndDots)
{
    Canvas cv(30, 30);
    CPen red(PS_SOLID, 1, kRed);
    CPen* old = cv.dc.SelectObject(&red);
    cv.dc.MoveTo(0, 0);
    cv.dc.LineTo(10, 0);
    EXPECT_EQ(cv.CountOf(RECT{0, 0, 30, 1}, kRed), 10);

    CPen wide(PS_SOLID, 3, kBlue);
    cv.dc.SelectObject(&wide);
    cv.dc.MoveTo(5, 15);
    cv.dc.LineTo(25, 15);
    // A 3-pixel pen covers three rows around the line.
    for (int y = 14; y <= 16; ++y)
        EXPECT_EQ(cv.At(15, y), kBlue) << y;
    EXPECT_EQ(cv.At(15, 13), kWhite);
    EXPECT_EQ(cv.At(15, 17), kWhite);

    CPen dot(PS_DOT, 1, kBlack);
    cv.dc.SelectObject(&dot);
    cv.dc.MoveTo(0, 25);
    cv.dc.LineTo(20, 25);
    // Only bounds are checked, so the test does not depend on the exact dot pattern.
    int on = cv.CountOf(RECT{0, 25, 20, 26}, kBlack);
    EXPECT_GT(on, 0);
    EXPECT_LT(on, 20);
    EXPECT_EQ(cv.dc.SelectObject(old), &dot);
}

TEST(Lines, NotMixInvertsAndTwiceRestores)
{
    Canvas cv(20, 20, RGB(10, 200, 30));
    EXPECT_EQ(cv.dc.SetROP2(R2_NOT), R2_COPYPEN);
    // The last point repeats the first, which closes the triangle: the pixel left out by the last
    // segment is the one the first segment starts on.
    POINT pts[] = {{1, 1}, {15, 1}, {15, 15}, {1, 1}};
    cv.dc.Polyline(pts, 4);
    // Each channel is inverted once: 255 - 10, 255 - 200, 255 - 30.
    EXPECT_EQ(cv.At(15, 1), RGB(245, 55, 225));
    cv.dc.Polyline(pts, 4);
    EXPECT_EQ(cv.CountNot(RECT{0, 0, 20, 20}, RGB(10, 200, 30)), 0);

    EXPECT_EQ(cv.dc.SetROP2(R2_XORPEN), R2_NOT);
    CPen pen(PS_SOLID, 1, RGB(255, 0, 0));
    cv.dc.SelectObject(&pen);
    cv.dc.MoveTo(0, 5);
    cv.dc.LineTo(5, 5);
    EXPECT_EQ(cv.At(2, 5), RGB(10 ^ 255, 200, 30));
    EXPECT_EQ(cv.dc.SetROP2(99), 0);  // unknown mix refused
    // The refused value must leave the earlier mode in force.
    EXPECT_EQ(cv.dc.GetROP2(), R2_XORPEN);
}

TEST(Lines, NullPenDrawsNothing)
{
    Canvas cv(10, 10);
    cv.dc.SelectStockObject(NULL_PEN);
    cv.dc.MoveTo(0, 0);
    EXPECT_TRUE(cv.dc.LineTo(9, 0));
    EXPECT_EQ(cv.CountNot(RECT{0, 0, 10, 10}, kWhite), 0);
}

} // namespace
