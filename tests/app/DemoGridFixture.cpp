/*
 * Sets up the demonstration grid in a frame of its own and turns cell addresses into pointer
 * positions and pixels. CellRect is the base: CellPoint measures from it, and the click and pixel
 * helpers build on CellPoint, so they need a visible cell. Helpers that send input or change the
 * view run the message queue until idle, so a test sees the finished result.
 */
#include "DemoGridFixture.h"

#include "app/AppResources.h"
#include "grid/themes/VekThemes.h"
#include "platform/window/CClientDC.h"

void DemoGridTest::SetUp()
{
    RegisterZorvelResources();
    // The look is static state that outlives a test, so it is set before the grid exists and put
    // back in TearDown.
    CVekThemes::SetThemeStyle(0);
    CVekThemes::SetUseThemes(false);
    frame = CreateFrame(CRect(0, 0, 1000, 700));
    RECT r{0, 0, 1000, 700};
    ASSERT_TRUE(grid.CreateGrid(WS_CHILD | WS_VISIBLE, &r, frame, 1));
    RunUntilIdle();
}

void DemoGridTest::TearDown()
{
    CVekThemes::SetThemeStyle(0);
    CVekThemes::SetUseThemes(false);
    CVekThemes::ReleaseThemes();
}

CRect DemoGridTest::CellRect(int col, long row)
{
    RECT r{};
    EXPECT_EQ(grid.GetCellRect(col, row, &r), 0) << "cell (" << col << "," << row << ") is not visible";
    return CRect(r);
}

CPoint DemoGridTest::CellPoint(int col, long row, int dx, int dy)
{
    const CRect r = CellRect(col, row);
    // In a cell from 100 to 180, dx 5 gives 105 and dx -5 gives 175; zero counts from the left or
    // top.
    return CPoint(dx >= 0 ? r.left + dx : r.right + dx, dy >= 0 ? r.top + dy : r.bottom + dy);
}

COLORREF DemoGridTest::CellPixel(int col, long row, int dx, int dy)
{
    const CPoint p = CellPoint(col, row, dx, dy);
    return PixelIn(grid.m_grid, p.x, p.y);
}

void DemoGridTest::ClickCell(int col, long row, int dx, int dy)
{
    ClickClient(grid.m_grid, CellPoint(col, row, dx, dy));
    RunUntilIdle();
}

void DemoGridTest::RightClickCell(int col, long row, int dx, int dy)
{
    const CPoint p = ScreenPoint(grid.m_grid, CellPoint(col, row, dx, dy));
    Click(p.x, p.y, platform::input::Button::Right);
    RunUntilIdle();
}

void DemoGridTest::DoubleClickCell(int col, long row, int dx, int dy)
{
    DoubleClickClient(grid.m_grid, CellPoint(col, row, dx, dy));
    RunUntilIdle();
}

void DemoGridTest::DragColumnEdge(int col, int dx)
{
    // The heading's columns line up with the cell area's.
    const CPoint edge(CellRect(col, grid.GetTopRow()).right - 1, 10);
    // The pointer rests on the edge before the press, and the release repeats the last move's
    // position, so the width changes by dx.
    MoveMouseClient(grid.m_topHdg, edge);
    RunUntilIdle();
    const CPoint from = ScreenPoint(grid.m_topHdg, edge);
    Press(from.x, from.y);
    RunUntilIdle();
    MoveMouseClient(grid.m_topHdg, CPoint(edge.x + dx, edge.y));
    RunUntilIdle();
    Release(from.x + dx, from.y);
    RunUntilIdle();
}

void DemoGridTest::ShowRow(long row)
{
    grid.SetTopRow(row);
    RunUntilIdle();
}

void DemoGridTest::MakeCurrent(int col, long row)
{
    grid.GotoCell(col, row);
    grid.m_grid->SetFocus();
    RunUntilIdle();
}

std::string DemoGridTest::SideHeadingInk(long row)
{
    const CRect r = CellRect(0, row);
    CClientDC dc(grid.m_sideHdg);
    std::string ink;
    for (int y = r.top; y < r.bottom - 1; ++y) {
        for (int x = 2; x < grid.m_GI->m_sideHdgWidth - 2; ++x) {
            const COLORREF c = dc.GetPixel(x, y);
            // The limit applies to the three channels added up: grey 90 gives 270 and is dark,
            // grey 100 gives 300 and is light.
            ink += GetRValue(c) + GetGValue(c) + GetBValue(c) < 300 ? '#' : '.';
        }
    }
    return ink;
}

void DemoGridTest::UseLook(int look)
{
    // Look 1 selects style 0 and look 2 style 1; look 0 only turns themes off and leaves the style
    // alone.
    CVekThemes::SetUseThemes(look != 0);
    if (look != 0)
        CVekThemes::SetThemeStyle(look - 1);
    grid.RedrawAll();
    RunUntilIdle();
}

std::vector<std::string> DemoGridTest::SaveSectionPictures(const std::string& name, long headingRow)
{
    static const char* const kLooks[] = {"classic", "style1", "style2"};
    std::vector<std::string> paths;
    ShowRow(headingRow);
    for (int look = 0; look < 3; ++look) {
        UseLook(look);
        paths.push_back(SaveScreenshot("section_" + name + "_" + kLooks[look]));
    }
    UseLook(0);
    return paths;
}
