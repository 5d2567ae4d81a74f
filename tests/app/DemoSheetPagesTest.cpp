// The whole demonstration sheet page by page in the three looks, with a current
// cell (focus rectangle) and a selection, as pictures: drawn with the drawing
// shortcuts they must equal the pictures drawn call by call. The disabled test
// writes them for tests/app/demo_pictures.sh, which compares the pictures of two
// builds pixel for pixel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DemoGridFixture.h"
#include "platform/gdi/CDC.h"
#include "support/ProgramRun.h"

namespace {

class DemoSheetPages : public DemoGridTest {
protected:
    // Walks the sheet a page at a time from the top in each look and saves
    // test-output/<prefix>_<look>_<page>.png; returns the paths in order.
    std::vector<std::string> SavePages(const std::string& prefix)
    {
        static const char* const kLooks[] = {"classic", "style1", "style2"};
        std::vector<std::string> paths;
        MakeCurrent(1, 2);
        grid.m_GI->m_multiSelect->StartBlock(1, 3);
        grid.m_GI->m_multiSelect->EndBlock(2, 5);
        for (int look = 0; look < 3; ++look) {
            UseLook(look);
            long top = 0;
            for (int page = 0; top < grid.GetNumberRows(); ++page) {
                ShowRow(top);
                char name[96];
                snprintf(name, sizeof name, "%s_%s_%02d", prefix.c_str(), kLooks[look], page);
                paths.push_back(SaveScreenshot(name));
                const long next = grid.m_GI->m_bottomRow;
                top = next > top ? next : top + 1;
            }
        }
        UseLook(0);
        return paths;
    }
};

TEST_F(DemoSheetPages, ShortcutsDrawTheSameSheetAsImmediateDrawing)
{
    const BOOL was = platform::SetDrawingShortcuts(FALSE);
    const std::vector<std::string> immediate = SavePages("immediate");
    platform::SetDrawingShortcuts(TRUE);
    const std::vector<std::string> shortcut = SavePages("shortcut");
    platform::SetDrawingShortcuts(was);
    ASSERT_EQ(immediate.size(), shortcut.size());
    for (size_t i = 0; i < immediate.size(); ++i) {
        testsupport::PngPixels a, b;
        ASSERT_TRUE(a.Read(immediate[i]) && b.Read(shortcut[i])) << immediate[i];
        ASSERT_EQ(a.width, b.width);
        int differ = 0;
        for (size_t p = 0; p < a.pixels.size(); ++p)
            differ += a.pixels[p] != b.pixels[p];
        EXPECT_EQ(differ, 0) << shortcut[i];
    }
}

TEST_F(DemoSheetPages, DISABLED_SavePicturesForComparison)
{
    for (const std::string& path : SavePages("sheetpage"))
        EXPECT_FALSE(path.empty());
}

}  // namespace
