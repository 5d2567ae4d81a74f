// Scroll-bar state rules and geometry, without windows.
#include <gtest/gtest.h>

#include "platform/controls/ScrollBarGeometry.h"
#include "platform/controls/ScrollState.h"
#include "platform/window/WindowStyles.h"

using platform::ctl::ScrollBarGeometry;
using platform::ctl::ScrollPart;
using platform::ctl::ScrollState;

namespace {

// Checks how scroll values are clamped and how a bar's rectangle is divided into arrows, track and
// thumb. Info packs the numbers for ScrollState::Set, which corrects them and returns the
// resulting position. ScrollBarGeometry takes that state plus a position of its own, so one state
// can be laid out at several positions. No window is created, which leaves plain arithmetic to
// compare.
SCROLLINFO Info(UINT mask, int min, int max, UINT page, int pos)
{
    return SCROLLINFO{sizeof(SCROLLINFO), mask, min, max, page, pos, 0};
}

} // namespace

TEST(ScrollStateTest, PositionAndPageStayWithinTheRange)
{
    // The numbers after info are what the state must report once Set has corrected the input. With
    // a page the limit is max - page + 1, so 0..100 with page 10 stops at 91; without one it is
    // max. A page of 50 over 0..9 is cut to the 10 positions there are, which leaves a limit of 0.
    struct Case {
        const char* what;
        SCROLLINFO info;
        int min, max;
        UINT page;
        int pos, limit;
    } cases[] = {
        {"plain", Info(SIF_ALL, 0, 100, 10, 50), 0, 100, 10, 50, 91},
        {"pos past the last page", Info(SIF_ALL, 0, 100, 10, 99), 0, 100, 10, 91, 91},
        {"pos below the minimum", Info(SIF_ALL, 2, 59, 10, 0), 2, 59, 10, 2, 50},
        {"page larger than the range", Info(SIF_ALL, 0, 9, 50, 5), 0, 9, 10, 0, 0},
        {"max below min", Info(SIF_ALL, 5, 1, 0, 3), 5, 5, 0, 5, 5},
        {"no page", Info(SIF_ALL, 0, 2, 0, 1), 0, 2, 0, 1, 2},
        {"three positions, page 1", Info(SIF_ALL, 0, 1000, 1, 1000), 0, 1000, 1, 1000, 1000},
    };
    for (const Case& c : cases) {
        ScrollState s;
        const int pos = s.Set(c.info);
        EXPECT_EQ(pos, c.pos) << c.what;
        EXPECT_EQ(s.Min(), c.min) << c.what;
        EXPECT_EQ(s.Max(), c.max) << c.what;
        EXPECT_EQ(s.Page(), c.page) << c.what;
        EXPECT_EQ(s.Limit(), c.limit) << c.what;
    }
}

TEST(ScrollStateTest, MasksSelectWhatIsSetAndRead)
{
    ScrollState s;
    s.Set(Info(SIF_ALL, 0, 100, 10, 40));
    s.Set(Info(SIF_RANGE, 0, 20, 99, 99));   // only the range: the position is clamped to it
    // The 99s are ignored because the mask names the range alone. Page 10 stays, the new limit is
    // 20 - 10 + 1 = 11, and the old position 40 drops to it.
    EXPECT_EQ(s.Page(), 10u);
    EXPECT_EQ(s.Pos(), 11);
    SCROLLINFO out{sizeof(SCROLLINFO), SIF_POS, -7, -7, 7, 0, -7};
    EXPECT_TRUE(s.Get(out));
    EXPECT_EQ(out.nPos, 11);
    EXPECT_EQ(out.nMin, -7);   // not asked for
    out.fMask = 0;
    EXPECT_FALSE(s.Get(out));
}

TEST(ScrollStateTest, GeometryPlacesTheThumbAndMapsItBack)
{
    ScrollState s;
    s.Set(Info(SIF_ALL, 0, 100, 10, 0));
    const CRect bar(0, 0, 16, 216);   // arrows of 16, a track of 184
    ScrollBarGeometry top(bar, true, s, 0, true);
    EXPECT_EQ(top.ArrowUp(), CRect(0, 0, 16, 16));
    EXPECT_EQ(top.ArrowDown(), CRect(0, 200, 16, 216));
    ASSERT_TRUE(top.HasThumb());
    EXPECT_EQ(top.Thumb().top, 16);
    // Ten of 101 positions are in view: 1840 / 101 gives 18 pixels, which leaves the thumb 184 -
    // 18 = 166 pixels of travel.
    EXPECT_EQ(top.Thumb().Height(), 184 * 10 / 101);
    ScrollBarGeometry bottom(bar, true, s, 91, true);
    EXPECT_EQ(bottom.Thumb().bottom, 200);

    struct Hit {
        int y;
        ScrollPart part;
    } hits[] = {{3, ScrollPart::ArrowUp},   {20, ScrollPart::Thumb},       {150, ScrollPart::PageDown},
                {205, ScrollPart::ArrowDown}, {-1, ScrollPart::None}, {216, ScrollPart::None}};
    for (const Hit& h : hits)
        EXPECT_EQ(top.PartAt(CPoint(8, h.y)), h.part) << "y " << h.y;
    EXPECT_EQ(bottom.PartAt(CPoint(8, 100)), ScrollPart::PageUp);

    // The thumb's travel maps linearly onto the positions, ends included.
    EXPECT_EQ(top.PosForThumbAt(16), 0);
    EXPECT_EQ(top.PosForThumbAt(200 - top.Thumb().Height()), 91);
    EXPECT_EQ(top.PosForThumbAt(1000), 91);
    EXPECT_EQ(top.PosForThumbAt(-50), 0);
    // With 166 pixels for 91 steps there is more than one pixel per position, so a position can
    // survive the trip to a pixel and back.
    for (int pos : {13, 45, 77}) {
        ScrollBarGeometry at(bar, true, s, pos, true);
        EXPECT_EQ(top.PosForThumbAt(at.ThumbStart()), pos);
    }

    // Horizontal bars run along x.
    ScrollBarGeometry across(CRect(0, 0, 216, 16), false, s, 0, true);
    EXPECT_EQ(across.ArrowDown(), CRect(200, 0, 216, 16));
    EXPECT_EQ(across.PartAt(CPoint(150, 8)), ScrollPart::PageDown);
}

TEST(ScrollStateTest, NoThumbWhenNothingScrollsOrTheBarIsTooSmall)
{
    ScrollState s;
    // Ten positions and a page of ten give a limit of 0, so there is nowhere to scroll.
    s.Set(Info(SIF_ALL, 0, 9, 10, 0));
    ScrollBarGeometry full(CRect(0, 0, 16, 200), true, s, 0, true);
    EXPECT_FALSE(full.HasThumb());
    EXPECT_EQ(full.PartAt(CPoint(8, 100)), ScrollPart::None);

    s.Set(Info(SIF_ALL, 0, 100, 10, 0));
    ScrollBarGeometry tiny(CRect(0, 0, 16, 30), true, s, 0, true);
    EXPECT_FALSE(tiny.HasThumb());
    EXPECT_EQ(tiny.ArrowUp().Height(), 15);   // arrows share a short bar
    ScrollBarGeometry disabled(CRect(0, 0, 16, 200), true, s, 0, false);
    EXPECT_FALSE(disabled.HasThumb());
}
