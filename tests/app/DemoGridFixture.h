// The demonstration grid on its own in a 1000 x 700 frame on the headless host,
// classic look, with helpers that address its cells: a cell's rectangle and its
// pixels, clicks at a point inside a cell, bringing a section into view, and
// pictures of a section in the three looks.
#pragma once

#include <string>
#include <vector>

#include "app/CCellTypeDemoGrid.h"
#include "support/HeadlessFixture.h"

class DemoGridTest : public HeadlessTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The cell's rectangle in the cell area's client coordinates (it must be visible).
    CRect CellRect(int col, long row);
    // A pixel dx, dy from the cell's top-left corner; negative offsets count from
    // its right or bottom edge.
    COLORREF CellPixel(int col, long row, int dx, int dy);
    // The client point dx, dy inside the cell, counted as CellPixel counts.
    CPoint CellPoint(int col, long row, int dx, int dy);
    void ClickCell(int col, long row, int dx, int dy);
    void RightClickCell(int col, long row, int dx, int dy);
    void DoubleClickCell(int col, long row, int dx, int dy);
    // Drags the right edge of column col in the top heading by dx pixels.
    void DragColumnEdge(int col, int dx);
    // Scrolls so that row is the top row and paints.
    void ShowRow(long row);
    // Makes (col, row) the current cell and gives the cell area the focus.
    void MakeCurrent(int col, long row);
    // The side-heading cell of the row as dark ('#') and light ('.') pixels, row by
    // row, its two outer pixels on each side left out: it shows the row's name.
    std::string SideHeadingInk(long row);
    // Switches the look: 0 classic, 1 Style1, 2 Style2; repaints the grid.
    void UseLook(int look);
    // Brings the section whose heading is headingRow to the top and saves
    // test-output/section_<name>_{classic,style1,style2}.png; returns the paths.
    std::vector<std::string> SaveSectionPictures(const std::string& name, long headingRow);

    CWnd* frame = nullptr;
    CCellTypeDemoGrid grid;
};
