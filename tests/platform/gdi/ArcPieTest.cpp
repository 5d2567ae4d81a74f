// Ellipses, arcs and pies: bounds, angles counter-clockwise from the start radial,
// whole ellipses for equal radials.
#include <gtest/gtest.h>

#include "support/GdiProbe.h"

using namespace gdiprobe;

namespace {

// Quadrant probes around the centre (20, 20) of the box (0, 0, 40, 40).
constexpr POINT kUpperRight{28, 12}, kUpperLeft{12, 12}, kLowerLeft{12, 28}, kLowerRight{28, 28};

TEST(Ellipse, StaysInsideItsBoxWithOutlineAndFill)
{
    Canvas cv(50, 50);
    CBrush green(kGreen);
    cv.dc.SelectObject(&green);
    ASSERT_TRUE(cv.dc.Ellipse(5, 5, 45, 35));
    RECT ink = cv.InkBox();
    EXPECT_EQ(CRect(ink), CRect(5, 5, 45, 35));
    EXPECT_EQ(cv.At(25, 20), kGreen);
    EXPECT_EQ(cv.At(5, 20), kBlack);   // leftmost pixel of the outline
    EXPECT_EQ(cv.At(25, 34), kBlack);  // bottom of the outline
    EXPECT_EQ(cv.At(6, 6), kWhite);    // corners stay clear
}

struct PieCase {
    const char* name;
    POINT start, end;
    bool ur, ul, ll, lr;
};

class PieAngles : public ::testing::TestWithParam<PieCase> {};

TEST_P(PieAngles, FillsCounterClockwiseFromStartToEnd)
{
    const PieCase& c = GetParam();
    Canvas cv(40, 40);
    CBrush red(kRed);
    cv.dc.SelectObject(&red);
    ASSERT_TRUE(cv.dc.Pie(0, 0, 40, 40, c.start.x, c.start.y, c.end.x, c.end.y));
    EXPECT_EQ(cv.At(kUpperRight.x, kUpperRight.y) == kRed, c.ur) << cv.Dump();
    EXPECT_EQ(cv.At(kUpperLeft.x, kUpperLeft.y) == kRed, c.ul) << cv.Dump();
    EXPECT_EQ(cv.At(kLowerLeft.x, kLowerLeft.y) == kRed, c.ll) << cv.Dump();
    EXPECT_EQ(cv.At(kLowerRight.x, kLowerRight.y) == kRed, c.lr) << cv.Dump();
    EXPECT_EQ(CRect(cv.InkBox()).IsRectEmpty(), FALSE);
    RECT ink = cv.InkBox();
    EXPECT_GE(ink.left, 0);
    EXPECT_LE(ink.right, 40);
}

// Radial points may lie anywhere on the ray; the pie charts pass points twice the
// radius away.
INSTANTIATE_TEST_SUITE_P(
    Angles, PieAngles,
    ::testing::Values(PieCase{"threeToTwelve", {60, 20}, {20, -20}, true, false, false, false},
                      PieCase{"twelveToThree", {20, -20}, {60, 20}, false, true, true, true},
                      PieCase{"threeToNine", {40, 20}, {0, 20}, true, true, false, false},
                      PieCase{"nineToThree", {0, 20}, {40, 20}, false, false, true, true},
                      PieCase{"sixToThree", {20, 60}, {60, 20}, false, false, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Pie, OutlineRunsAlongTheRadials)
{
    Canvas cv(40, 40);
    cv.dc.SelectStockObject(HOLLOW_BRUSH);
    ASSERT_TRUE(cv.dc.Pie(0, 0, 40, 40, 40, 20, 20, 0));
    EXPECT_EQ(cv.At(30, 20), kBlack);  // the radial toward three o'clock
    EXPECT_EQ(cv.At(20, 10), kBlack);  // the radial toward twelve
    EXPECT_EQ(cv.At(28, 12), kWhite);  // hollow inside
    EXPECT_EQ(cv.At(10, 30), kWhite);
}

TEST(Arc, EqualRadialsDrawTheWholeEllipseAndAQuarterOnlyItsQuadrant)
{
    Canvas full(40, 40);
    ASSERT_TRUE(full.dc.Arc(0, 0, 40, 40, 40, 20, 40, 20));
    EXPECT_EQ(full.At(0, 20), kBlack);
    EXPECT_EQ(full.At(39, 20), kBlack);
    EXPECT_EQ(full.At(20, 0), kBlack);
    EXPECT_EQ(full.At(20, 39), kBlack);
    EXPECT_EQ(full.At(20, 20), kWhite);

    Canvas quarter(40, 40);
    ASSERT_TRUE(quarter.dc.Arc(0, 0, 40, 40, 40, 20, 20, 0));
    RECT ink = quarter.InkBox();
    EXPECT_GE(ink.left, 19);
    EXPECT_LE(ink.bottom, 21);
    EXPECT_EQ(quarter.At(0, 20), kWhite);
    EXPECT_GT(quarter.CountOf(RECT{20, 0, 40, 20}, kBlack), 20);
}

} // namespace
