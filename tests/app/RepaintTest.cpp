// What the screen shows after the user changes the layout of the program's
// windows, against the same windows painted afresh: nothing is left behind.
#include <gtest/gtest.h>

#include "ZorvelFixture.h"
#include "app/AppIds.h"
#include "platform/framework/CMDIChildWnd.h"
#include "platform/framework/CMDIClientWnd.h"
#include "platform/framework/FrameworkIds.h"
#include "platform/window/WindowApi.h"
#include "platform/window/WindowStyles.h"

namespace {

class ZorvelRepaint : public ZorvelTest {
protected:
    // Pixels of the main window that differ once everything is painted again.
    int StalePixels()
    {
        CRect r;
        Main()->GetWindowRect(&r);
        const std::vector<COLORREF> before = Host().ScreenPixels(r);
        Main()->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
        RunUntilIdle();
        const std::vector<COLORREF> after = Host().ScreenPixels(r);
        int stale = 0;
        for (size_t i = 0; i < before.size() && i < after.size(); ++i)
            stale += before[i] != after[i];
        return stale;
    }
};

// Two cascaded documents; the front one's side heading is widened, then the
// document is closed: the one behind shows its own narrower heading and cells,
// with no strip of the closed grid's heading over them.
TEST_F(ZorvelRepaint, ClosingADocumentWithAWiderHeadingLeavesNothingOfItInTheNext)
{
    StartApp();
    Command(ID_FILE_NEW);
    Command(ID_WINDOW_CASCADE);
    ASSERT_EQ(Children().size(), 2u);
    CZorvelView* front = ViewOf(Children()[0]);
    ASSERT_NE(front, nullptr);
    front->m_grid.SetSH_Width(260);
    front->m_grid.RedrawAll();
    Pump();
    EXPECT_EQ(StalePixels(), 0) << "the widened grid is painted whole";
    Command(ID_FILE_CLOSE);
    ASSERT_EQ(Children().size(), 1u);
    EXPECT_EQ(StalePixels(), 0);
}

} // namespace
