// The side heading end to end: geometry with locked rows and two heading columns,
// painting and the repaint after moves, row sizing (free and uniform heights),
// heading column sizing, and clicks.
#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "platform/window/WindowApi.h"
#include "support/HeadingSheet.h"

namespace {

constexpr COLORREF kGridLine = RGB(220, 220, 220);

COLORREF RowColor(long row)
{
    return RGB(static_cast<int>(row * 2 % 256), 100, 200);
}

class SideHdg : public HeadingTest {
protected:
    void SetUp() override { Create(440, 300, 8, 100); }
    CWnd* Side() { return ctrl.m_sideHdg; }
    std::set<long> DrawnRows() const
    {
        std::set<long> rows;
        for (const HdgDraw& d : ctrl.recorder.draws) {
            if (d.col < 0 && d.row >= 0)
                rows.insert(d.row);
        }
        return rows;
    }
    std::vector<COLORREF> SideColumn(int x) const
    {
        std::vector<COLORREF> out;
        for (int y = 0; y < GI()->m_gridHeight; ++y)
            out.push_back(SidePixel(x, y));
        return out;
    }
    void ColorRows()
    {
        for (long r = 0; r < 100; ++r)
            ctrl.QuickSetBackColor(-1, r, RowColor(r));
        ctrl.RedrawAll();
        Settle();
    }
};

TEST_F(SideHdg, PointsMapToCellsWithLockedRowsAndTwoHeadingColumns)
{
    GI()->m_numberSideHdgCols = 2;
    GI()->m_sideHdgWidths = {25, 15};
    ctrl.SetSH_Width(40);
    ctrl.LockRows(2);
    ctrl.SetTopRow(10);
    Settle();
    struct Case {
        CPoint pt;
        int result, col;
        long row;
        CRect rect;
    };
    const Case cases[] = {
        {{5, 5}, 0, -2, 0, {0, 0, 15, 20}},
        {{20, 25}, 0, -1, 1, {15, 20, 40, 40}},
        {{20, 45}, 0, -1, 10, {15, 40, 40, 60}},  // first scrolled row
        {{45, 5}, 1, -1, -1, {}},                 // right of the heading columns
    };
    for (const Case& c : cases) {
        POINT pt = c.pt;
        int col = 7;
        long row = 7;
        CRect rect;
        EXPECT_EQ(ctrl.m_sideHdg->GetCellFromPoint(&pt, &col, &row, &rect), c.result) << c.pt.x << "," << c.pt.y;
        EXPECT_EQ(col, c.col) << c.pt.x << "," << c.pt.y;
        EXPECT_EQ(row, c.row) << c.pt.x << "," << c.pt.y;
        if (c.result == 0) {
            EXPECT_EQ(rect, c.rect) << Str(rect);
        }
    }
    CRect rect;
    ctrl.m_sideHdg->GetCellRect(-1, 5, &rect);  // scrolled out: on the locked edge
    EXPECT_EQ(rect, CRect(15, 40, 40, 40)) << Str(rect);
    EXPECT_EQ(ctrl.m_sideHdg->GetSHColWidth(-2), 15);
    EXPECT_EQ(ctrl.m_sideHdg->GetSHColWidth(-3), 0);
    EXPECT_EQ(ctrl.m_sideHdg->GetSHColWidth(0), 0);
}

TEST_F(SideHdg, LockedRowsStayWhileTheOthersScroll)
{
    ColorRows();
    ctrl.LockRows(2);
    ctrl.SetTopRow(10);
    RunUntilIdle();
    EXPECT_EQ(SidePixel(30, 10), RowColor(0));
    EXPECT_EQ(SidePixel(30, 50), RowColor(10));
    ctrl.SetTopRow(11);
    RunUntilIdle();
    EXPECT_EQ(SidePixel(30, 10), RowColor(0));
    EXPECT_EQ(SidePixel(30, 30), RowColor(1));
    EXPECT_EQ(SidePixel(30, 50), RowColor(11));
    EXPECT_EQ(SidePixel(30, 255), RowColor(21));
}

TEST_F(SideHdg, MovesScrollPixelsAndPaintOnlyWhatChanged)
{
    ColorRows();
    ctrl.GotoCell(0, 0);
    RunUntilIdle();
    ctrl.recorder.draws.clear();

    // One row down (the area is 264 high): from the row that was partly shown to
    // the one that ends past the area; the current row 0 scrolled out of view.
    ASSERT_EQ(GI()->m_gridHeight, 264);
    ctrl.SetTopRow(1);
    EXPECT_EQ(DrawnRows(), (std::set<long>{13, 14}));
    RunUntilIdle();
    const std::vector<COLORREF> scrolled = SideColumn(30);
    ctrl.m_sideHdg->Update();
    RunUntilIdle();
    EXPECT_EQ(SideColumn(30), scrolled) << "scrolled pixels equal a full repaint";

    // A move of the current row repaints the previous and the new current row.
    ctrl.recorder.draws.clear();
    ctrl.GotoCell(0, 3);
    ctrl.GotoCell(0, 5);
    EXPECT_EQ(DrawnRows(), (std::set<long>{3, 5}));

    // A pop-up over the heading: no pixels are scrolled, everything repaints.
    ctrl.m_hint->SetText("over the heading", false);
    ctrl.m_hint->MoveHintWindow(5, 100, 0);
    RunUntilIdle();
    ctrl.recorder.draws.clear();
    ctrl.SetTopRow(2);
    RunUntilIdle();
    EXPECT_EQ(DrawnRows().size(), 14u) << "rows 2 to 15, the whole heading";
    ctrl.m_hint->Hide();
    RunUntilIdle();
    EXPECT_EQ(SidePixel(30, 110), RowColor(7));

    // More than a page: everything shown is repainted.
    ctrl.recorder.draws.clear();
    ctrl.SetTopRow(60);
    RunUntilIdle();
    const std::set<long> rows = DrawnRows();
    EXPECT_EQ(*rows.begin(), 60);
    EXPECT_GE(rows.size(), 14u);
    EXPECT_EQ(SidePixel(30, 10), RowColor(60));
}

TEST_F(SideHdg, RowEdgesResizeWithVetoesHiddenRowsAndClamping)
{
    MoveMouseClient(Side(), CPoint(20, 20));
    RunUntilIdle();
    EXPECT_EQ(::GetCursor(), GI()->m_NSResizeCursor);
    std::vector<COLORREF> clean;
    for (int x = 0; x < GI()->m_gridWidth; ++x)
        clean.push_back(GridPixel(x, 34));
    CPoint a = ScreenPoint(Side(), CPoint(20, 20));
    Press(a.x, a.y);
    RunUntilIdle();
    MoveMouseClient(Side(), CPoint(20, 35));
    RunUntilIdle();
    EXPECT_EQ(ctrl.GetRowHeight(0), 35);
    EXPECT_EQ(ctrl.Last("RowSizing"), "RowSizing 0 35");
    int ink = 0;
    for (int x = 0; x < GI()->m_gridWidth; ++x)
        ink += GridPixel(x, 34) != clean[static_cast<size_t>(x)];
    EXPECT_GT(ink, 0) << "the marker line";
    Release(a.x, a.y + 15);
    RunUntilIdle();
    EXPECT_EQ(ctrl.Last("RowSized"), "RowSized 0 35");
    EXPECT_EQ(GridPixel(10, 34), kGridLine) << "the cell area repainted with the new height";

    ctrl.answers["CanSizeRow 0"] = 0;
    Settle();
    HoverAndDrag(Side(), CPoint(20, 35), CPoint(20, 50));
    EXPECT_EQ(ctrl.GetRowHeight(0), 35);
    EXPECT_EQ(ctrl.Count("RowSizing"), 0);
    EXPECT_EQ(ctrl.Count("SH_LClicked -1 1 1"), 1) << "the press was a click on row 1";
    ctrl.answers.erase("CanSizeRow 0");

    // A hidden row below the edge is the one the edge pulls open; a row never
    // becomes negative.
    ctrl.SetRowHeight(1, 0);
    HoverAndDrag(Side(), CPoint(20, 35), CPoint(20, 47));
    EXPECT_EQ(ctrl.GetRowHeight(0), 35);
    EXPECT_EQ(ctrl.GetRowHeight(1), 12);
    HoverAndDrag(Side(), CPoint(20, 47), CPoint(20, 0));
    EXPECT_EQ(ctrl.GetRowHeight(1), 0);
}

TEST_F(SideHdg, UniformHeightFollowsTheMouseOverTheRowsDownToTheEdge)
{
    ctrl.SetUniformRowHeight(1);
    ctrl.RedrawAll();
    Settle();
    // Just above the third row's edge: three rows down to the hit row.
    HoverAndDrag(Side(), CPoint(20, 59), CPoint(20, 89));
    EXPECT_EQ(GI()->m_defRowHeight, 29);
    EXPECT_EQ(ctrl.GetRowHeight(40), 29);
    // Dragged to the top, the common height stays at least 1.
    HoverAndDrag(Side(), CPoint(20, 87), CPoint(20, 0));
    EXPECT_EQ(GI()->m_defRowHeight, 1);
}

TEST_F(SideHdg, HeadingColumnWidthFollowsEvenWhenTheSizingNotificationObjects)
{
    ctrl.answers["SideHdgSizing"] = 0;
    HoverAndDrag(Side(), CPoint(38, 100), CPoint(58, 100));
    EXPECT_EQ(GI()->m_sideHdgWidth, 60);
    EXPECT_EQ(GI()->m_sideHdgWidths[0], 60) << "the only heading column takes the whole width";
    EXPECT_EQ(ctrl.Last("SideHdgSizing"), "SideHdgSizing 60");
    EXPECT_EQ(ctrl.Last("SideHdgSized"), "SideHdgSized 60");
    CRect side;
    Side()->GetClientRect(&side);
    EXPECT_EQ(side.Width(), 60);
}

TEST_F(SideHdg, ClicksGoToTheCellsTypeAndTheControl)
{
    ctrl.m_topHdg->SetFocus();
    ClickClient(Side(), CPoint(10, 25));
    RunUntilIdle();
    EXPECT_EQ(CWnd::GetFocus(), ctrl.m_grid);
    EXPECT_EQ(ctrl.calls, (std::vector<std::string>{"SH_LClicked -1 1 1 0,20,40,40 0",
                                                    "SH_LClicked -1 1 0 0,20,40,40 0"}));
    Settle();
    CPoint p = ScreenPoint(Side(), CPoint(10, 45));
    Click(p.x, p.y, platform::input::Button::Right);
    RunUntilIdle();
    EXPECT_EQ(ctrl.calls, (std::vector<std::string>{"SH_RClicked -1 2 1 0,40,40,60 0",
                                                    "SH_RClicked -1 2 0 0,40,40,60 0"}));
    Settle();
    Advance(1000, 100);
    DoubleClickClient(Side(), CPoint(10, 65));
    RunUntilIdle();
    EXPECT_EQ(ctrl.Count("SH_DClicked -1 3"), 1);
}

}  // namespace
