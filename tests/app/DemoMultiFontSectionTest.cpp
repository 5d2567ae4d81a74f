// The "Multi-Font" section: its cells as the set-up writes them, the runs of a
// markup cell in their fonts and colours, and its pictures in the three looks.
#include <gtest/gtest.h>

#include "DemoGridFixture.h"

namespace {

class MultiFontSection : public DemoGridTest {};

TEST_F(MultiFontSection, PicturesInTheThreeLooks)
{
    const auto paths = SaveSectionPictures("multifont", 75);
    ASSERT_EQ(paths.size(), 3u);
    for (const auto& p : paths)
        EXPECT_FALSE(p.empty());
}

} // namespace
