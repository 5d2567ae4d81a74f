// Dragging a column to a new position through the top heading with real mouse
// input: the marker and the selected heading while dragging, the drop asked of
// the application, plain clicks, drops on the column's own place, and the
// auto-scroll loop beyond the window's edges.
#include <gtest/gtest.h>

#include "support/HeadingSheet.h"

namespace {

class TopHdgDrag : public HeadingTest {
protected:
    void SetUp() override
    {
        Create(440, 200, 20, 30);
        GI()->m_enableColSwapping = TRUE;
        for (int c = 0; c < 20; ++c)
            ctrl.QuickSetText(c, 0, ("c" + std::to_string(c)).c_str());
        Settle();
    }
    CWnd* Top() { return ctrl.m_topHdg; }
    std::string Order(int count)
    {
        std::string out;
        for (int c = 0; c < count; ++c)
            out += std::string(ctrl.QuickGetText(c, 0)) + " ";
        return out;
    }
    bool DrewSelected(int col) const
    {
        for (const HdgDraw& d : ctrl.recorder.draws) {
            if (d.col == col && d.row == -1 && d.selected)
                return true;
        }
        return false;
    }
    int MarkerInk(int x)
    {
        int n = 0;
        for (int y = 0; y < GI()->m_gridHeight; ++y)
            n += GridPixel(x, y) != cleanGrid[static_cast<size_t>(y)];
        return n;
    }
    void RememberGridColumn(int x)
    {
        cleanGrid.clear();
        for (int y = 0; y < GI()->m_gridHeight; ++y)
            cleanGrid.push_back(GridPixel(x, y));
    }
    std::vector<COLORREF> cleanGrid;
};

TEST_F(TopHdgDrag, DroppedColumnMovesWhereTheMarkerShowedIt)
{
    RememberGridColumn(225);
    CPoint a = ScreenPoint(Top(), CPoint(30, 10));
    Press(a.x, a.y);
    RunUntilIdle();
    MoveMouseClient(Top(), CPoint(200, 10));  // right half of column 2: before column 3
    RunUntilIdle();
    EXPECT_EQ(ctrl.m_topHdg->m_swapTarget, 3);
    EXPECT_TRUE(DrewSelected(0)) << "the picked column's heading shows selected";
    EXPECT_GT(MarkerInk(225), 0);
    CPoint b = ScreenPoint(Top(), CPoint(200, 10));
    Release(b.x, b.y);
    RunUntilIdle();
    EXPECT_EQ(ctrl.Last("ColDragDrop"), "ColDragDrop 0 2");
    EXPECT_EQ(ctrl.Last("ColSwapped"), "ColSwapped 0 2");
    EXPECT_EQ(Order(4), "c1 c2 c0 c3 ");
    EXPECT_EQ(MarkerInk(225), 0) << "everything repainted";
    EXPECT_EQ(ctrl.m_topHdg->m_swapCol, -1);
    EXPECT_EQ(ctrl.m_topHdg->m_swapTarget, -1);
}

TEST_F(TopHdgDrag, RefusedDropsClicksAndOwnPlaceLeaveTheOrder)
{
    ctrl.answers["ColDragDrop"] = 0;
    HoverAndDrag(Top(), CPoint(30, 10), CPoint(260, 10));
    EXPECT_EQ(ctrl.Last("ColDragDrop"), "ColDragDrop 0 2");
    EXPECT_EQ(ctrl.Count("ColSwapped"), 0);
    EXPECT_EQ(Order(4), "c0 c1 c2 c3 ");
    ctrl.answers["ColDragDrop"] = 1;
    Settle();

    // A plain click picks the column up but shows no target: nothing to ask.
    HoverAndDrag(Top(), CPoint(100, 10), CPoint(100, 10), 1);
    EXPECT_EQ(ctrl.Count("ColDragStart 1"), 1);
    EXPECT_EQ(ctrl.Count("ColDragDrop"), 0);
    EXPECT_EQ(ctrl.Count("TH_LClicked 1 -1 0"), 1);

    // Away and back onto either half of its own place: asked, but nothing moves.
    for (int x : {80, 140}) {
        Settle();
        Advance(1000, 100);
        CPoint a = ScreenPoint(Top(), CPoint(100, 10));
        Press(a.x, a.y);
        RunUntilIdle();
        MoveMouseClient(Top(), CPoint(260, 10));
        RunUntilIdle();
        MoveMouseClient(Top(), CPoint(x, 10));
        RunUntilIdle();
        CPoint b = ScreenPoint(Top(), CPoint(x, 10));
        Release(b.x, b.y);
        RunUntilIdle();
        EXPECT_EQ(ctrl.Last("ColDragDrop"), "ColDragDrop 1 1") << x;
        EXPECT_EQ(ctrl.Count("ColSwapped"), 0) << x;
        EXPECT_EQ(Order(4), "c0 c1 c2 c3 ") << x;
    }

    // The application refuses the pick-up: no target, no drop.
    Settle();
    ctrl.answers["ColDragStart"] = 0;
    HoverAndDrag(Top(), CPoint(30, 10), CPoint(260, 10));
    EXPECT_EQ(ctrl.Count("ColDragDrop"), 0);
    EXPECT_EQ(Order(4), "c0 c1 c2 c3 ");
}

TEST_F(TopHdgDrag, BeyondTheEdgesTheViewScrollsOneColumnPerPassUntilTheMouseMoves)
{
    std::vector<int> lefts;
    auto record = [&] { lefts.push_back(ctrl.GetLeftCol()); };
    CPoint a = ScreenPoint(Top(), CPoint(100, 10));
    Press(a.x, a.y);
    RunUntilIdle();
    const CPoint inside = ScreenPoint(Top(), CPoint(200, 10));
    for (int i = 0; i < 3; ++i)
        Script(record);
    Script([&] {
        record();
        MoveMouse(inside.x, inside.y);
    });
    MoveMouseClient(Top(), CPoint(GI()->m_gridWidth + 20, 10));
    RunUntilIdle();
    EXPECT_EQ(lefts, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(ctrl.GetLeftCol(), 4);

    // Left of the window it scrolls back; releasing the button ends it too.
    lefts.clear();
    Script(record);
    Script([&] {
        record();
        Release(inside.x, inside.y);
    });
    MoveMouseClient(Top(), CPoint(-10, 10));
    RunUntilIdle();
    EXPECT_EQ(lefts, (std::vector<int>{3, 2}));
    EXPECT_EQ(ctrl.m_topHdg->m_swapCol, -1) << "the release ended the drag";
}

TEST_F(TopHdgDrag, WithoutTheSwitchAPressOnlyClicks)
{
    GI()->m_enableColSwapping = FALSE;
    HoverAndDrag(Top(), CPoint(30, 10), CPoint(260, 10));
    EXPECT_EQ(ctrl.Count("ColDragDrop"), 0);
    EXPECT_EQ(ctrl.m_topHdg->m_swapTarget, -1);
    EXPECT_EQ(Order(3), "c0 c1 c2 ");
}

}  // namespace
