// The demonstration's Droplist section: its cells as stored, its pictures in the
// three looks (closed and with a list open), and the lists driven through input:
// opening, choosing, the lists the notifications fill and the texts they rewrite,
// and the editable cell.
#include <gtest/gtest.h>

#include "DemoGridFixture.h"
#include "grid/celltype/VekDropListType.h"
#include "platform/base/VirtualKeys.h"
#include "platform/window/WindowApi.h"

namespace {

class DemoDroplist : public DemoGridTest {
protected:
    CVekLstBox& List() { return grid.m_dropListType.m_listBox; }
    bool ListOpen() { return ::IsWindow(List().GetSafeHwnd()) != 0; }
    // Presses the drop button of (col, row).
    void ClickButton(int col, long row) { ClickCell(col, row, -5, 8); }
};

TEST_F(DemoDroplist, Pictures)
{
    for (const std::string& path : SaveSectionPictures("droplist", 9))
        EXPECT_FALSE(path.empty());
    ShowRow(9);
    static const char* const kLooks[] = {"classic", "style1", "style2"};
    for (int look = 0; look < 3; ++look) {
        UseLook(look);
        ClickButton(1, 12);
        ASSERT_TRUE(ListOpen());
        PressKey(VK_DOWN);
        RunUntilIdle();
        PressKey(VK_DOWN);
        RunUntilIdle();
        EXPECT_FALSE(SaveScreenshot(std::string("section_droplist_open_") + kLooks[look]).empty());
        PressKey(VK_ESCAPE);
        RunUntilIdle();
        EXPECT_FALSE(ListOpen());
    }
}

}  // namespace
