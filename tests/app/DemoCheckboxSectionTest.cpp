#include <gtest/gtest.h>

#include "DemoGridFixture.h"

namespace {

class CheckboxSection : public DemoGridTest {};

TEST_F(CheckboxSection, Pictures)
{
    for (const std::string& path : SaveSectionPictures("checkbox", 16))
        EXPECT_FALSE(path.empty());
    for (const std::string& path : SaveSectionPictures("radio", 26))
        EXPECT_FALSE(path.empty());
}

} // namespace
