// Pictures of the push button, ellipsis button and spin button sections in the
// classic look, Style1 and Style2, with a button held down in each.
#include <gtest/gtest.h>

#include "DemoGridFixture.h"

namespace {

class DemoButtonPictures : public DemoGridTest {};

TEST_F(DemoButtonPictures, SectionsInTheThreeLooks)
{
    for (const auto& [name, heading] : {std::pair{"push_button", 36L}, std::pair{"ellipsis", 42L},
                                        std::pair{"spin", 49L}}) {
        const std::vector<std::string> paths = SaveSectionPictures(name, heading);
        ASSERT_EQ(paths.size(), 3u);
        for (const std::string& path : paths)
            EXPECT_FALSE(path.empty()) << name;
    }
}

} // namespace
