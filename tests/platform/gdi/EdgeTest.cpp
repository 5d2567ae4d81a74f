// DrawEdge: the four edge kinds, the sides asked for, the middle and adjusting.
#include <gtest/gtest.h>

#include "support/GdiProbe.h"

using namespace gdiprobe;

namespace {

// Each ring is described by two colours, one shared by its top and left sides and one by its right
// and bottom.
struct EdgeCase {
    const char* name;
    UINT edge;
    int outerTL, outerBR, innerTL, innerBR;  // system colour indexes
};

class EdgeKinds : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(EdgeKinds, OuterAndInnerRingsTakeTheirColours)
{
    const EdgeCase& c = GetParam();
    // The closing checks look for this background to show that a pixel was left alone, so it must
    // differ from the system colours being drawn.
    Canvas cv(30, 30, RGB(1, 2, 3));
    // Right and bottom are exclusive: the outer ring lies on column 24 and row 19, the inner one
    // on column 23 and row 18.
    RECT r{5, 5, 25, 20};
    ASSERT_TRUE(cv.dc.DrawEdge(&r, c.edge, BF_RECT));
    EXPECT_EQ(cv.At(10, 5), GetSysColor(c.outerTL));   // top
    EXPECT_EQ(cv.At(5, 10), GetSysColor(c.outerTL));   // left
    EXPECT_EQ(cv.At(24, 10), GetSysColor(c.outerBR));  // right
    EXPECT_EQ(cv.At(10, 19), GetSysColor(c.outerBR));  // bottom
    EXPECT_EQ(cv.At(24, 5), GetSysColor(c.outerBR));   // top-right corner belongs to the right side
    EXPECT_EQ(cv.At(10, 6), GetSysColor(c.innerTL));
    EXPECT_EQ(cv.At(6, 10), GetSysColor(c.innerTL));
    EXPECT_EQ(cv.At(23, 10), GetSysColor(c.innerBR));
    EXPECT_EQ(cv.At(10, 18), GetSysColor(c.innerBR));
    EXPECT_EQ(cv.At(12, 12), RGB(1, 2, 3));  // no middle asked for
    EXPECT_EQ(cv.At(4, 4), RGB(1, 2, 3));
    EXPECT_EQ(cv.At(25, 20), RGB(1, 2, 3));
    EXPECT_EQ(CRect(r), CRect(5, 5, 25, 20));  // not adjusted
}

// Etched joins the sunken outer ring to the raised inner one, and bump joins the raised outer ring
// to the sunken inner one, so the last two rows reuse colour pairs from the first two.
INSTANTIATE_TEST_SUITE_P(
    Kinds, EdgeKinds,
    ::testing::Values(EdgeCase{"raised", EDGE_RAISED, COLOR_3DLIGHT, COLOR_3DDKSHADOW, COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW},
                      EdgeCase{"sunken", EDGE_SUNKEN, COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT, COLOR_3DDKSHADOW, COLOR_3DLIGHT},
                      EdgeCase{"etched", EDGE_ETCHED, COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT, COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW},
                      EdgeCase{"bump", EDGE_BUMP, COLOR_3DLIGHT, COLOR_3DDKSHADOW, COLOR_3DDKSHADOW, COLOR_3DLIGHT}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Edges, OnlyTheSidesAskedForAreDrawn)
{
    Canvas cv(30, 30, RGB(1, 2, 3));
    RECT r{5, 5, 25, 20};
    ASSERT_TRUE(cv.dc.DrawEdge(&r, EDGE_BUMP, BF_TOP | BF_RIGHT));
    EXPECT_EQ(cv.At(5, 5), GetSysColor(COLOR_3DLIGHT));  // the top runs to the left edge
    EXPECT_EQ(cv.At(24, 19), GetSysColor(COLOR_3DDKSHADOW));
    EXPECT_EQ(cv.At(5, 10), RGB(1, 2, 3));
    EXPECT_EQ(cv.At(10, 19), RGB(1, 2, 3));
}

TEST(Edges, AdjustShrinksByTheDrawnWidthAndMiddleFills)
{
    Canvas cv(30, 30);
    RECT r{5, 5, 25, 20};
    ASSERT_TRUE(cv.dc.DrawEdge(&r, EDGE_SUNKEN, BF_RECT | BF_ADJUST | BF_MIDDLE));
    // Two rings take 2 pixels from every side, so 5 becomes 7, 25 becomes 23 and 20 becomes 18.
    EXPECT_EQ(CRect(r), CRect(7, 7, 23, 18));
    EXPECT_EQ(cv.At(12, 12), GetSysColor(COLOR_BTNFACE));
    RECT one{0, 0, 10, 10};
    // A single ring on one side moves only that side, by one pixel: left goes from 0 to 1 and the
    // others stay.
    ASSERT_TRUE(cv.dc.DrawEdge(&one, BDR_RAISEDINNER, BF_LEFT | BF_ADJUST));
    EXPECT_EQ(CRect(one), CRect(1, 0, 10, 10));
}

TEST(Edges, BadArgumentsFail)
{
    Canvas cv(10, 10);
    EXPECT_FALSE(cv.dc.DrawEdge(nullptr, EDGE_RAISED, BF_RECT));
    RECT r{0, 0, 5, 5};
    EXPECT_FALSE(cv.dc.DrawEdge(&r, 0x100, BF_RECT));
    RECT inverted{8, 8, 2, 2};
    // An inverted rectangle counts as success yet draws nothing, unlike a null rectangle or an
    // unknown edge flag, which fail. The pixel count that follows covers all three calls.
    EXPECT_TRUE(cv.dc.DrawEdge(&inverted, EDGE_RAISED, BF_RECT));
    EXPECT_EQ(cv.CountNot(RECT{0, 0, 10, 10}, kWhite), 0);
    CDC none;
    EXPECT_FALSE(none.DrawEdge(&r, EDGE_RAISED, BF_RECT));
}

} // namespace
