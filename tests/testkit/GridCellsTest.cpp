// The test kit's cell addressing: a cell in view has the control's rectangle and
// takes real clicks that arrive as the control's notifications for that cell; a
// cell out of view is refused rather than clicked somewhere else.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "grid/control/VekCtrl.h"
#include "support/HeadlessFixture.h"
#include "testkit/GridCells.h"

namespace {

using zorvel::testkit::GridCells;

// Records the control's click notifications as text such as "left 1,2". Calls with updn zero are
// dropped, so a full click, press and release, leaves a single entry. A double click has no updn
// of its own and passes 1 to be logged.
class ClickLog : public CVekCtrl {
public:
    void OnLClicked(int col, long row, int updn, RECT*, POINT*, int) override { Log("left", col, row, updn); }
    void OnRClicked(int col, long row, int updn, RECT*, POINT*, int) override { Log("right", col, row, updn); }
    void OnDClicked(int col, long row, RECT*, POINT*, int) override { Log("double", col, row, 1); }
    void Log(const char* what, int col, long row, int updn)
    {
        if (updn)
            log.push_back(std::string(what) + " " + std::to_string(col) + "," + std::to_string(row));
    }
    std::vector<std::string> log;
};

// Puts a 320 by 220 control at 10,10 in its frame, so control and frame coordinates differ. Sixty
// rows are far more than fit, which leaves row 55 out of view until a test scrolls.
class KitCells : public HeadlessTest {
protected:
    void SetUp() override
    {
        CWnd* frame = CreateFrame(CRect(0, 0, 340, 240));
        CRect rect(10, 10, 330, 230);
        ASSERT_TRUE(grid.CreateGrid(WS_CHILD | WS_VISIBLE, &rect, frame, 1));
        grid.SetNumberCols(6);
        grid.SetNumberRows(60);
        grid.QuickSetBackColor(2, 3, RGB(0, 128, 255));
        RunUntilIdle();
    }

    ClickLog grid;
    GridCells cells{*this, grid};
};

TEST_F(KitCells, ACellInViewHasTheControlsRectangleAndItsPixels)
{
    RECT expected{};
    ASSERT_EQ(grid.GetCellRect(2, 3, &expected), 0);
    const CRect r = cells.Rect(2, 3);
    EXPECT_EQ(r, CRect(expected));
    EXPECT_EQ(cells.Point(2, 3), r.CenterPoint());
    EXPECT_EQ(cells.Point(2, 3, 1, 2), CPoint(r.left + 1, r.top + 2));
    // Negative offsets count back from the right and bottom edges. Those edges lie just outside
    // the rectangle, so -1,-1 is the last pixel inside.
    EXPECT_EQ(cells.Point(2, 3, -1, -1), CPoint(r.right - 1, r.bottom - 1));
    EXPECT_EQ(cells.CellArea(), grid.m_grid);
    EXPECT_EQ(cells.Pixel(2, 3, 4, 4), RGB(0, 128, 255));
    EXPECT_EQ(cells.Text(2, 3), "");
    grid.QuickSetText(2, 3, "stored");
    EXPECT_EQ(cells.Text(2, 3), "stored");
}

TEST_F(KitCells, ClicksArriveAsTheControlsNotificationsForThatCell)
{
    struct Case {
        const char* what;
        std::function<bool()> click;
        std::vector<std::string> expected;
    };
    // The double click expects two entries, because its first press is reported as an ordinary
    // left click.
    const Case cases[] = {
        {"click", [&] { return cells.Click(1, 2); }, {"left 1,2"}},
        {"click at an offset", [&] { return cells.Click(2, 1, -2, -2); }, {"left 2,1"}},
        {"right click", [&] { return cells.RightClick(1, 5); }, {"right 1,5"}},
        {"double click", [&] { return cells.DoubleClick(0, 6); }, {"left 0,6", "double 0,6"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        grid.log.clear();
        Advance(1000); // apart from the click before
        EXPECT_TRUE(c.click());
        EXPECT_EQ(grid.log, c.expected);
    }
}

TEST_F(KitCells, ACellOutOfViewIsNotClicked)
{
    // An empty rectangle is how a cell out of view shows itself; clicks then return false and
    // Pixel gives CLR_INVALID.
    EXPECT_TRUE(cells.Rect(1, 55).IsRectEmpty());
    EXPECT_FALSE(cells.Click(1, 55));
    EXPECT_FALSE(cells.DoubleClick(1, 55));
    EXPECT_EQ(cells.Pixel(1, 55, 0, 0), CLR_INVALID);
    EXPECT_TRUE(grid.log.empty()) << "nothing was clicked in its place";
    EXPECT_FALSE(cells.Editing());
    EXPECT_EQ(cells.EditorText(), "");

    grid.SetTopRow(50);
    RunUntilIdle();
    EXPECT_TRUE(cells.Click(1, 55)) << "scrolled into view it can be";
    EXPECT_EQ(grid.log, (std::vector<std::string>{"left 1,55"}));

    // The last column shows only its left part: a point in the hidden part is refused.
    CRect area;
    cells.CellArea()->GetClientRect(&area);
    // With row 50 on top, row 51 is in view, and column 3 runs past the right edge of the client
    // area.
    const CRect partly = cells.Rect(3, 51);
    ASSERT_FALSE(partly.IsRectEmpty());
    // Makes sure the cell really is cut off; otherwise the refusal below would prove nothing.
    ASSERT_GT(partly.right, area.right);
    grid.log.clear();
    // The offset -2 counts from the cell's full right edge, not from its visible part, so the
    // point is hidden; 2,2 in the same cell is visible and works.
    EXPECT_FALSE(cells.Click(3, 51, -2, 2));
    EXPECT_EQ(cells.Pixel(3, 51, -2, 2), CLR_INVALID);
    EXPECT_TRUE(cells.Click(3, 51, 2, 2));
    EXPECT_EQ(grid.log, (std::vector<std::string>{"left 3,51"}));
}

} // namespace
