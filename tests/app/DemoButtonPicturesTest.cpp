// Pictures of the push button, ellipsis button and spin button sections in the
// classic look, Style1 and Style2, each with one button held down: (1,39), the
// "..." of (3,46) and the upper spin button of (1,52).
#include <gtest/gtest.h>

#include "DemoGridFixture.h"
#include "platform/base/VirtualKeys.h"

namespace {

class DemoButtonPictures : public DemoGridTest {};

TEST_F(DemoButtonPictures, SectionsInTheThreeLooksWithAButtonHeldDown)
{
    struct Section {
        const char* name;
        long heading;
        int col;
        long row;
        int dx, dy;  // where the held press is, counted as CellPoint counts
        bool releaseShowsBox;
    };
    const Section sections[] = {
        {"push_button", 36, 1, 39, 30, 15, true},
        {"ellipsis", 42, 3, 46, -6, 8, true},
        {"spin", 49, 1, 52, -6, 4, false},
    };
    for (const Section& s : sections) {
        SCOPED_TRACE(s.name);
        ShowRow(s.heading);
        const CPoint held = ScreenPoint(grid.m_grid, CellPoint(s.col, s.row, s.dx, s.dy));
        Press(held.x, held.y);
        RunUntilIdle();
        const std::vector<std::string> paths = SaveSectionPictures(s.name, s.heading);
        if (s.releaseShowsBox)
            Script([this] { PressKey(VK_RETURN); });
        Release(held.x, held.y);
        RunUntilIdle();
        Advance(1000, 1000);
        ASSERT_EQ(paths.size(), 3u);
        for (const std::string& path : paths)
            EXPECT_FALSE(path.empty());
    }
}

} // namespace
