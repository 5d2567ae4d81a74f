// GridCells: a grid control's cells as a test addresses them. It finds where a
// cell is painted and clicks there through a HeadlessScreen, so a click reaches the
// control exactly as a user's would (hit test, cell type, notifications), and it
// reads back what the grid shows and stores.
//
//   GridCells cells(screen, grid);
//   ASSERT_TRUE(cells.Click(1, 2));       // the middle of column 1, row 2
//   screen.Type("Widget");
//   screen.PressKey(VK_RETURN);
//   screen.RunUntilIdle();
//   EXPECT_EQ(cells.Text(1, 2), "Widget");
//
// Columns and rows are the control's own numbers: negative columns are the side
// heading's, negative rows the top heading's. Rectangles and points are in client
// coordinates of the window that paints the cell (WindowOf: the cell area, or a
// heading); an offset below 0 counts from the cell's right or bottom edge, so
// Point(c, r, -1, -1) is its bottom-right pixel. Calls that need the cell on screen
// return false, or an empty rectangle, when it is scrolled out of view or hidden.
#pragma once

#include <string>

#include "platform/base/Geometry.h"
#include "platform/base/Types.h"

class CVekCtrl;
class CWnd;

namespace zorvel::testkit {

class HeadlessScreen;

class GridCells {
public:
    GridCells(HeadlessScreen& screen, CVekCtrl& grid) : m_screen(screen), m_grid(grid) {}

    // The window the ordinary cells are painted in (the control's m_grid).
    CWnd* CellArea() const;
    // The window that paints the cell: the side heading for negative columns, else
    // the top heading for negative rows, else the cell area.
    CWnd* WindowOf(int col, long row) const;
    // The cell's rectangle; empty when no part of it is in view. A joined cell
    // answers with the whole join.
    CRect Rect(int col, long row) const;
    // The middle of the cell, or the point dx, dy from its top-left corner.
    CPoint Point(int col, long row) const;
    CPoint Point(int col, long row, int dx, int dy) const;
    // The screen pixel at dx, dy of the cell (CLR_INVALID when it is not in view).
    COLORREF Pixel(int col, long row, int dx, int dy) const;

    // A click, right click or double click in the middle of the cell (or at dx, dy),
    // followed by running the message loop until idle; false, with nothing clicked,
    // when that point is not in view.
    bool Click(int col, long row);
    bool Click(int col, long row, int dx, int dy);
    bool RightClick(int col, long row);
    bool DoubleClick(int col, long row);
    bool DoubleClick(int col, long row, int dx, int dy);

    // The text the data source stores for the cell ("" when nothing is stored).
    std::string Text(int col, long row) const;
    // Whether an in-place editor is open, and its text.
    bool Editing() const;
    std::string EditorText() const;

private:
    bool InView(int col, long row, CPoint point) const;
    bool ClickAt(int col, long row, int dx, int dy, bool centre, int kind);

    HeadlessScreen& m_screen;
    CVekCtrl& m_grid;
};

} // namespace zorvel::testkit
