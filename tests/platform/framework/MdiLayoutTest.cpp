// Geometry of Cascade, Tile and Arrange Icons.
#include <gtest/gtest.h>

#include "platform/framework/MdiLayout.h"

namespace {

// Every cell inside the client, none overlapping, together covering it.
void ExpectPartition(const CRect& client, const std::vector<CRect>& rects)
{
    long long area = 0;
    for (size_t i = 0; i < rects.size(); ++i) {
        CRect inter;
        EXPECT_TRUE(inter.IntersectRect(rects[i], client) && inter == rects[i]) << i;
        area += static_cast<long long>(rects[i].Width()) * rects[i].Height();
        for (size_t j = i + 1; j < rects.size(); ++j)
            EXPECT_FALSE(inter.IntersectRect(rects[i], rects[j])) << i << " overlaps " << j;
    }
    EXPECT_EQ(area, static_cast<long long>(client.Width()) * client.Height());
}

TEST(MdiLayout, TileCoversTheClientWithoutOverlap)
{
    const CRect client(0, 0, 800, 601);
    for (int n = 1; n <= 7; ++n) {
        SCOPED_TRACE(n);
        for (bool horizontal : {true, false}) {
            auto rects = TileRects(client, n, horizontal);
            ASSERT_EQ(rects.size(), static_cast<size_t>(n));
            ExpectPartition(client, rects);
        }
    }
    // Two windows: stacked when horizontal, side by side otherwise.
    auto stacked = TileRects(client, 2, true);
    EXPECT_EQ(stacked[0], CRect(0, 0, 800, 300));
    EXPECT_EQ(stacked[1], CRect(0, 300, 800, 601));
    auto sideBySide = TileRects(client, 2, false);
    EXPECT_EQ(sideBySide[0], CRect(0, 0, 400, 601));
    // Four windows make a 2 x 2 grid.
    EXPECT_EQ(TileRects(client, 4, false)[3], CRect(400, 300, 800, 601));
    EXPECT_TRUE(TileRects(client, 0, true).empty());
}

TEST(MdiLayout, CascadeStepsDownRightAndStaysInside)
{
    const CRect client(0, 0, 640, 480);
    auto rects = CascadeRects(client, 3, 20);
    ASSERT_EQ(rects.size(), 3u);
    EXPECT_EQ(rects[0], CRect(0, 0, 600, 440));
    EXPECT_EQ(rects[1], CRect(20, 20, 620, 460));
    EXPECT_EQ(rects[2], CRect(40, 40, 640, 480));
    // Many windows: sizes stay at least half the client, the steps wrap, and every
    // window stays inside.
    auto many = CascadeRects(client, 40, 20);
    for (const CRect& r : many) {
        EXPECT_GE(r.Width(), 320);
        EXPECT_LE(r.right, client.right);
        EXPECT_LE(r.bottom, client.bottom);
    }
    EXPECT_EQ(many[0].TopLeft(), many[13].TopLeft());
    EXPECT_EQ(CascadeRects(client, 2, 0).size(), 2u) << "a zero step does not divide by zero";
}

TEST(MdiLayout, IconsRowAlongTheBottom)
{
    auto rects = IconRects(CRect(0, 0, 300, 400), 4, CSize(160, 30));
    EXPECT_EQ(rects[0], CRect(0, 370, 160, 400));
    EXPECT_EQ(rects[1], CRect(0, 340, 160, 370)) << "only one fits per row";
}

} // namespace
