// Resizing columns and heading rows in the top heading with real mouse input:
// edges and cursors, the marker line and live modes, vetoes, hidden columns,
// clamping, best fit on double click, and the heading row rules.
#include <gtest/gtest.h>

#include "platform/window/WindowApi.h"
#include "support/HeadingSheet.h"

namespace {

constexpr COLORREF kGridLine = RGB(220, 220, 220);

class TopHdgSizing : public HeadingTest {
protected:
    void SetUp() override { Create(440, 200, 8, 30); }
    CWnd* Top() { return ctrl.m_topHdg; }
    // Pixels of cell area column x that differ from a fresh paint's.
    int ChangedInColumn(int x, const std::vector<COLORREF>& before) const
    {
        int n = 0;
        for (int y = 0; y < GI()->m_gridHeight; ++y)
            n += GridPixel(x, y) != before[static_cast<size_t>(y)];
        return n;
    }
    std::vector<COLORREF> Column(int x) const
    {
        std::vector<COLORREF> out;
        for (int y = 0; y < GI()->m_gridHeight; ++y)
            out.push_back(GridPixel(x, y));
        return out;
    }
};

TEST_F(TopHdgSizing, MarkerLineModeRepaintsOnlyTheHeadingUntilTheRelease)
{
    MoveMouseClient(Top(), CPoint(75, 10));
    RunUntilIdle();
    EXPECT_EQ(::GetCursor(), GI()->m_WEResizeCursor);
    const std::vector<COLORREF> before = Column(99);
    CPoint a = ScreenPoint(Top(), CPoint(75, 10));
    Press(a.x, a.y);
    RunUntilIdle();
    MoveMouseClient(Top(), CPoint(100, 10));
    RunUntilIdle();
    EXPECT_EQ(ctrl.GetColWidth(0), 100);
    EXPECT_GT(ChangedInColumn(99, before), 0) << "the inverted marker";
    EXPECT_EQ(GridPixel(74, 10), kGridLine) << "the cell area keeps its old pixels";
    EXPECT_EQ(ctrl.Last("ColSizing"), "ColSizing 0 100");
    EXPECT_EQ(ctrl.Count("ColSized"), 1) << "storing the width notifies once";
    Release(a.x + 25, a.y);
    RunUntilIdle();
    EXPECT_EQ(ctrl.Last("ColSized"), "ColSized 0 100");
    // The release repainted the cell area: its pixels are a fresh paint's.
    EXPECT_EQ(GridPixel(99, 10), kGridLine);
    const std::vector<COLORREF> released = Column(98);
    ctrl.m_grid->Update();
    RunUntilIdle();
    EXPECT_EQ(Column(98), released);
    EXPECT_EQ(::GetCursor(), GI()->m_WEResizeCursor);
}

TEST_F(TopHdgSizing, LiveModeRepaintsEverythingOnEveryMove)
{
    ctrl.SetUserSizingMode(2);
    MoveMouseClient(Top(), CPoint(75, 10));
    RunUntilIdle();
    CPoint a = ScreenPoint(Top(), CPoint(75, 10));
    Press(a.x, a.y);
    RunUntilIdle();
    MoveMouseClient(Top(), CPoint(110, 10));
    RunUntilIdle();
    EXPECT_EQ(ctrl.GetColWidth(0), 110);
    EXPECT_EQ(GridPixel(109, 10), kGridLine) << "the cell area shows the new edge while dragging";
    EXPECT_NE(GridPixel(74, 10), kGridLine);
    Release(a.x + 35, a.y);
    RunUntilIdle();
}

TEST_F(TopHdgSizing, EdgesVetoesHiddenColumnsAndClamping)
{
    // A refused column edge is no edge: the press is a click on the cell.
    ctrl.answers["CanSizeCol 0"] = 0;
    HoverAndDrag(Top(), CPoint(75, 10), CPoint(95, 10));
    EXPECT_EQ(ctrl.GetColWidth(0), 75);
    EXPECT_EQ(ctrl.Count("ColSizing"), 0);
    EXPECT_EQ(ctrl.Count("TH_LClicked 1 -1 1"), 1);
    EXPECT_EQ(::GetCursor(), GI()->m_arrowCursor);
    ctrl.answers.erase("CanSizeCol 0");
    Settle();

    // A hidden column right of the edge is the one the edge pulls open.
    ctrl.SetColWidth(1, 0);
    HoverAndDrag(Top(), CPoint(75, 10), CPoint(105, 10));
    EXPECT_EQ(ctrl.GetColWidth(0), 75);
    EXPECT_EQ(ctrl.GetColWidth(1), 30);
    Settle();

    // Dragged left past its own left edge, a column becomes 0 wide, not negative,
    // and the marker stays on that left edge.
    Advance(1000, 100);
    const std::vector<COLORREF> before = Column(75);
    MoveMouseClient(Top(), CPoint(105, 10));
    RunUntilIdle();
    CPoint a = ScreenPoint(Top(), CPoint(105, 10));
    Press(a.x, a.y);
    RunUntilIdle();
    MoveMouseClient(Top(), CPoint(20, 10));
    RunUntilIdle();
    EXPECT_EQ(ctrl.GetColWidth(1), 0);
    EXPECT_GT(ChangedInColumn(75, before), 0) << "the marker at the clamped x";
    Release(a.x - 85, a.y);
    RunUntilIdle();
    EXPECT_EQ(ctrl.Last("ColSized"), "ColSized 1 0");
}

TEST_F(TopHdgSizing, NotificationsMayChangeTheWidth)
{
    ctrl.colSizingAdd = 5;
    HoverAndDrag(Top(), CPoint(75, 10), CPoint(90, 10), 1);
    EXPECT_EQ(ctrl.GetColWidth(0), 95);
}

TEST_F(TopHdgSizing, DoubleClickOnAnEdgeBestFitsTheColumn)
{
    ctrl.QuickSetText(0, 3, "a rather long text that needs much more room");
    MoveMouseClient(Top(), CPoint(75, 10));
    RunUntilIdle();
    DoubleClickClient(Top(), CPoint(75, 10));
    RunUntilIdle();
    const int fitted = ctrl.GetColWidth(0);
    EXPECT_GT(fitted, 150);
    EXPECT_EQ(ctrl.Count("TH_DClicked"), 0) << "an edge double click is no cell double click";
    EXPECT_EQ(ctrl.Last("ColSized"), "ColSized 0 " + std::to_string(fitted));
    ctrl.SetColWidth(0, 75);
    ctrl.BestFit(0, 0, 20, 1);
    EXPECT_EQ(ctrl.GetColWidth(0), fitted);

    // A double click on the heading row's edge is no column edge: nothing is fitted.
    ctrl.SetColWidth(0, 75);
    Advance(1000, 100);
    MoveMouseClient(Top(), CPoint(100, 19));
    RunUntilIdle();
    DoubleClickClient(Top(), CPoint(100, 19));
    RunUntilIdle();
    EXPECT_EQ(ctrl.GetColWidth(0), 75);
    EXPECT_EQ(ctrl.GetColWidth(1), 75);

    // Switched off, the double click leaves the width alone.
    ctrl.SetColWidth(0, 75);
    GI()->m_bestFitDblClk = FALSE;
    MoveMouseClient(Top(), CPoint(75, 10));
    RunUntilIdle();
    DoubleClickClient(Top(), CPoint(75, 10));
    RunUntilIdle();
    EXPECT_EQ(ctrl.GetColWidth(0), 75);
}

TEST_F(TopHdgSizing, HeadingRowsFollowOnlyWhenTheSizingNotificationAnswersOne)
{
    GI()->m_numberTopHdgRows = 2;
    GI()->m_topHdgHeights = {20, 15};
    ctrl.SetTH_Height(35);
    ctrl.RedrawAll();
    Settle();

    // The edge at the total height is row -1's bottom and the heading's.
    HoverAndDrag(Top(), CPoint(100, 34), CPoint(100, 44));
    EXPECT_EQ(GI()->m_topHdgHeights[0], 30);
    EXPECT_EQ(GI()->m_topHdgHeight, 45);
    EXPECT_EQ(ctrl.Last("TopHdgSizing"), "TopHdgSizing 45");
    EXPECT_EQ(ctrl.Last("TopHdgSized"), "TopHdgSized 45");
    CRect top;
    Top()->GetClientRect(&top);
    EXPECT_EQ(top.Height(), 45);

    for (int answer : {0, 2}) {
        ctrl.answers["TopHdgSizing"] = answer;
        Settle();
        HoverAndDrag(Top(), CPoint(100, 44), CPoint(100, 60));
            EXPECT_EQ(ctrl.Last("TopHdgSizing"), "TopHdgSizing 61") << answer;
        EXPECT_EQ(GI()->m_topHdgHeights[0], 30) << answer;
        EXPECT_EQ(GI()->m_topHdgHeight, 45) << answer;
    }
    ctrl.answers["TopHdgSizing"] = 1;

    // The edge between the rows resizes row -2.
    HoverAndDrag(Top(), CPoint(100, 15), CPoint(100, 25));
    EXPECT_EQ(GI()->m_topHdgHeights[1], 25);
    EXPECT_EQ(GI()->m_topHdgHeight, 55);
}

}  // namespace
