// order_grid_test.cpp: an application's grid under test on the headless screen.
#include "grid/control/VekCtrl.h"
#include "platform/Platform.h"
#include "testkit/TestKit.h"

using zorvel::testkit::GridCells;
using zorvel::testkit::HeadlessTest;

// The application's grid: a key typed into a cell opens its editor with that key.
class OrderGrid : public CVekCtrl {
public:
    void OnCharDown(UINT* vcKey, int processed) override
    {
        if (!processed && vcKey && *vcKey)
            StartEdit(static_cast<int>(*vcKey));
    }
};

class OrderGridTest : public HeadlessTest {
protected:
    void SetUp() override
    {
        CWnd* frame = CreateFrame(CRect(0, 0, 420, 320));
        CRect rect(10, 10, 410, 310);
        ASSERT_TRUE(grid.CreateGrid(WS_CHILD | WS_VISIBLE, &rect, frame, 1));
        grid.SetNumberCols(4);
        grid.SetNumberRows(20);
        RunUntilIdle();
    }

    OrderGrid grid;
    GridCells cells{*this, grid};
};

TEST_F(OrderGridTest, TypedTextIsStoredWhenEnterIsPressed)
{
    ASSERT_TRUE(cells.Click(1, 2));  // a real click: the cell becomes current
    TypeAndRun("Widget");            // the first key opens the editor, the rest go into it
    EXPECT_EQ(cells.EditorText(), "Widget");

    PressKey(VK_RETURN);             // Enter stores the text; editing goes on in the cell below
    RunUntilIdle();
    EXPECT_EQ(cells.Text(1, 2), "Widget");
    EXPECT_EQ(grid.GetCurrentRow(), 3);
    SaveScreenshot("order_grid");    // test-output/order_grid.png
}
