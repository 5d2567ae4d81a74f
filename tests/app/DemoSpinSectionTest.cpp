// The "Spin Button" section's handler: clicks on the spin buttons step numbers,
// words and colours with wrap-around; odd contents step back into their list; a
// double click on the buttons of an editable spin cell steps twice and opens no
// editor.
#include <gtest/gtest.h>

#include <string>

#include "DemoGridFixture.h"
#include "platform/base/SysColors.h"

namespace {

class DemoSpinSection : public DemoGridTest {
protected:
    void SetUp() override
    {
        DemoGridTest::SetUp();
        ShowRow(49);
    }
    // Presses the upper (up) or lower (down) spin button of a cell, then lets the
    // double-click time pass.
    void Spin(int col, long row, bool up)
    {
        ClickCell(col, row, -6, up ? 4 : -5);
        Advance(1000, 1000);
    }
    std::string Text(int col, long row)
    {
        CVekCell cell;
        grid.GetCell(col, row, &cell);
        const char* text = cell.GetText();
        return text ? text : "";
    }
    // Notifies the spin type's message for a cell directly.
    std::string Notified(int col, long row, long msg)
    {
        EXPECT_EQ(grid.OnCellTypeNotify(grid.m_spinIndex, col, row, msg, 0), 1);
        return Text(col, row);
    }
};

TEST_F(DemoSpinSection, ClicksStepThroughTheListsAndWrapAround)
{
    struct Case {
        int col;
        long row;
        const char* start;
        bool up;
        const char* result;
    };
    const Case cases[] = {
        {2, 51, "Dr", true, "Mr"},
        {2, 51, "Mr", false, "Dr"},
        {2, 51, "Mr", true, "Mrs"},
        {1, 51, "10", true, "0"},
        {1, 51, "0", false, "10"},
        {1, 51, "4", true, "5"},
        {1, 52, "Ten", true, "One"},
        {1, 52, "One", false, "Ten"},
        {4, 51, "A Long Piece of Text", true, "Another Piece of Text"},
        {4, 51, "A Long Piece of Text", false, "This is the End"},
        {4, 52, "Editable", true, "Two"},  // not in the list: counts as its first word
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.start) + (c.up ? " up" : " down"));
        grid.QuickSetText(c.col, c.row, c.start);
        Spin(c.col, c.row, c.up);
        EXPECT_EQ(Text(c.col, c.row), c.result);
    }
}

TEST_F(DemoSpinSection, ColourSpinChangesTheBackColourOnScreen)
{
    // The text part of (2,52), away from its grid line and the buttons.
    auto shown = [this] { return CellPixel(2, 52, 10, 8); };
    EXPECT_EQ(shown(), RGB(255, 0, 0));
    Spin(2, 52, true);
    EXPECT_EQ(shown(), RGB(255, 255, 0));
    Spin(2, 52, true);
    EXPECT_EQ(shown(), RGB(0, 255, 0));
    Spin(2, 52, false);
    Spin(2, 52, false);
    EXPECT_EQ(shown(), RGB(255, 0, 0));
    Spin(2, 52, false);
    EXPECT_EQ(shown(), RGB(0, 0, 255)) << "down from the first colour is the last";
    Spin(2, 52, true);
    EXPECT_EQ(shown(), RGB(255, 0, 0));
    // A colour not in the list counts as its first.
    grid.QuickSetBackColor(2, 52, RGB(10, 20, 30));
    Spin(2, 52, true);
    EXPECT_EQ(shown(), RGB(255, 255, 0));
}

TEST_F(DemoSpinSection, OddContentsStepBackIntoTheirLists)
{
    struct Case {
        int col;
        long row;
        const char* start;  // "" clears the text
        long msg;
        const char* result;
    };
    constexpr long up = CTN_SPIN_UP;
    constexpr long down = CTN_SPIN_DOWN;
    const Case cases[] = {
        {1, 51, "99999999999", up, "0"},  // beyond 32 bits
        {1, 51, "99999999999", down, "10"},
        {1, 51, "-99999999999", up, "0"},
        {1, 51, "-99999999999", down, "10"},
        {1, 51, "not a number", up, "1"},
        {1, 51, "", up, "1"},
        {1, 51, "7", 99, "7"},  // another message leaves the value
        {1, 52, "", up, "Two"},
        {2, 51, "Sir", up, "Mrs"},
        {2, 51, "Sir", down, "Dr"},
        {2, 51, "Sir", 99, "Mr"},  // another message writes the current entry back
        {2, 51, "mr", up, "Mrs"},  // exact comparison: "mr" is not in the list
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.start) + " " + std::to_string(c.msg));
        grid.QuickSetText(c.col, c.row, c.start);
        EXPECT_EQ(Notified(c.col, c.row, c.msg), c.result);
    }
    // A spin cell whose parameter names no list keeps its text.
    CVekCell cell;
    grid.GetCell(2, 51, &cell);
    cell.SetParam(999);
    cell.SetText("kept");
    grid.SetCell(2, 51, &cell);
    EXPECT_EQ(Notified(2, 51, up), "kept");
    EXPECT_EQ(Notified(2, 51, down), "kept");
}

TEST_F(DemoSpinSection, DoubleClickOnTheButtonsStepsTwiceAndOpensNoEditor)
{
    grid.QuickSetText(4, 52, "Three");
    DoubleClickCell(4, 52, -6, 4);
    EXPECT_EQ(Text(4, 52), "Five");
    EXPECT_EQ(grid.m_editInProgress, 0) << "the spin type consumed the double click";
    Advance(1000, 1000);

    // On the text part of the editable cell the double click opens the editor.
    DoubleClickCell(4, 52, 10, 8);
    EXPECT_EQ(grid.m_editInProgress, 1);
    grid.StopEditing();
    Advance(1000, 1000);
    // A spin cell that is not editable opens none.
    DoubleClickCell(1, 51, 10, 8);
    EXPECT_EQ(grid.m_editInProgress, 0);
}

TEST_F(DemoSpinSection, EditableEllipsisCellOpensItsEditorOnADoubleClickOnItsText)
{
    ShowRow(42);
    DoubleClickCell(4, 44, 10, 8);
    EXPECT_EQ(grid.m_editInProgress, 1);
    grid.StopEditing();
}

} // namespace
