/*
 * Pins down rectangle and point arithmetic: overlap, union, difference, hit testing, moving, and
 * what the free functions do with null pointers. The expected values rest on one rule: a rectangle
 * includes its left and top edges but not its right and bottom ones. An empty or inverted
 * rectangle therefore holds no points, so it overlaps nothing and does not widen a union.
 */
#include <gtest/gtest.h>

#include "platform/base/Geometry.h"

namespace {

TEST(CRect, IntersectAndUnionFollowPlatformRules)
{
    // In the second row x = 10 lies outside the first rectangle and inside the second, so they
    // share no point, though the union runs from 0 to 20. Without an overlap the result is all
    // zeros.
    struct Case {
        CRect a, b;
        CRect intersection;
        BOOL intersects;
        CRect unionRect;
    } cases[] = {
        {{0, 0, 10, 10}, {5, 5, 15, 15}, {5, 5, 10, 10}, TRUE, {0, 0, 15, 15}},
        {{0, 0, 10, 10}, {10, 0, 20, 10}, {0, 0, 0, 0}, FALSE, {0, 0, 20, 10}},   // touching edges
        {{0, 0, 10, 10}, {20, 20, 30, 30}, {0, 0, 0, 0}, FALSE, {0, 0, 30, 30}},
        {{0, 0, 0, 0}, {2, 2, 4, 4}, {0, 0, 0, 0}, FALSE, {2, 2, 4, 4}},          // empty ignored by union
        {{5, 5, 1, 1}, {0, 0, 10, 10}, {0, 0, 0, 0}, FALSE, {0, 0, 10, 10}},      // inverted counts as empty
    };
    for (const auto& c : cases) {
        CRect i;
        EXPECT_EQ(i.IntersectRect(&c.a, &c.b), c.intersects);
        EXPECT_EQ(i, c.intersection);
        CRect u;
        u.UnionRect(&c.a, &c.b);
        EXPECT_EQ(u, c.unionRect);
        EXPECT_EQ(c.a & c.b, c.intersection);
    }
}

TEST(CRect, PointsInsideExcludeRightAndBottom)
{
    const CRect r(10, 20, 30, 40);
    EXPECT_TRUE(r.PtInRect(CPoint(10, 20)));
    EXPECT_TRUE(r.PtInRect(CPoint(29, 39)));
    EXPECT_FALSE(r.PtInRect(CPoint(30, 39)));
    EXPECT_FALSE(r.PtInRect(CPoint(29, 40)));
    // With a width of 0 not even the rectangle's own corner is inside.
    EXPECT_FALSE(CRect(0, 0, 0, 5).PtInRect(CPoint(0, 0)));
    EXPECT_EQ(r.Width(), 20);
    EXPECT_EQ(r.Height(), 20);
    EXPECT_EQ(r.CenterPoint(), CPoint(20, 30));
    EXPECT_EQ(r.TopLeft(), CPoint(10, 20));
    EXPECT_EQ(r.BottomRight(), CPoint(30, 40));
}

TEST(CRect, MovesAndResizes)
{
    CRect r(0, 0, 10, 10);
    r.InflateRect(2, 3);
    EXPECT_EQ(r, CRect(-2, -3, 12, 13));
    // Four arguments move each side on its own: -2+1, -3+2, 12-3 and 13-4 give -1, -1, 9, 9.
    r.DeflateRect(1, 2, 3, 4);
    EXPECT_EQ(r, CRect(-1, -1, 9, 9));
    r.OffsetRect(1, 1);
    EXPECT_EQ(r, CRect(0, 0, 10, 10));
    r.MoveToXY(5, 6);
    EXPECT_EQ(r, CRect(5, 6, 15, 16));
    CRect n(10, 10, 0, 0);
    EXPECT_TRUE(n.IsRectEmpty());
    n.NormalizeRect();
    EXPECT_EQ(n, CRect(0, 0, 10, 10));
    EXPECT_EQ(CRect(CPoint(1, 2), CSize(3, 4)), CRect(1, 2, 4, 6));
    EXPECT_EQ(CRect(nullptr), CRect(0, 0, 0, 0));
}

TEST(CRect, SubtractKeepsRectangularResults)
{
    // Something is cut off only if the rest is still a rectangle, so b must span a completely in
    // one direction. From -5 to 20 it covers the full height, and the strip from 0 to 3 goes. A
    // hole would leave a frame, so a comes back whole. FALSE means that nothing is left.
    struct Case {
        CRect a, b, expected;
        BOOL ok;
    } cases[] = {
        {{0, 0, 10, 10}, {0, 0, 10, 4}, {0, 4, 10, 10}, TRUE},   // top strip
        {{0, 0, 10, 10}, {0, 6, 10, 12}, {0, 0, 10, 6}, TRUE},   // bottom strip
        {{0, 0, 10, 10}, {-5, -5, 3, 20}, {3, 0, 10, 10}, TRUE}, // left strip
        {{0, 0, 10, 10}, {2, 2, 4, 4}, {0, 0, 10, 10}, TRUE},    // hole: unchanged
        {{0, 0, 10, 10}, {-1, -1, 11, 11}, {0, 0, 0, 0}, FALSE}, // covered
    };
    for (const auto& c : cases) {
        CRect out;
        EXPECT_EQ(out.SubtractRect(&c.a, &c.b), c.ok);
        EXPECT_EQ(out, c.expected);
    }
}

TEST(RectFunctions, NullArgumentsFail)
{
    RECT r{1, 2, 3, 4};
    EXPECT_FALSE(SetRect(nullptr, 0, 0, 1, 1));
    EXPECT_FALSE(CopyRect(&r, nullptr));
    EXPECT_FALSE(CopyRect(nullptr, &r));
    EXPECT_TRUE(IsRectEmpty(nullptr));
    EXPECT_FALSE(EqualRect(&r, nullptr));
    EXPECT_FALSE(PtInRect(nullptr, POINT{0, 0}));
    EXPECT_FALSE(InflateRect(nullptr, 1, 1));
    EXPECT_FALSE(OffsetRect(nullptr, 1, 1));
    EXPECT_FALSE(IntersectRect(nullptr, &r, &r));
    EXPECT_FALSE(IntersectRect(&r, nullptr, &r));
    // r began as 1, 2, 3, 4 and is zero now: a null source makes the call fail but still clears
    // the destination.
    EXPECT_EQ(CRect(r), CRect(0, 0, 0, 0));
    EXPECT_FALSE(UnionRect(nullptr, &r, &r));
}

TEST(CPoint, ArithmeticAndPacking)
{
    CPoint p(3, 4);
    p += CSize(1, 1);
    EXPECT_EQ(p, CPoint(4, 5));
    EXPECT_EQ(p - CPoint(1, 2), CSize(3, 3));
    // The coordinates are packed as 16-bit halves, where -5 becomes 65531. Unpacking must extend
    // the sign, or x would stay 65531.
    EXPECT_EQ(CPoint(MAKELPARAM(static_cast<WORD>(-5), 7)), CPoint(-5, 7));
}

} // namespace
