// The demonstration's Droplist section: its cells as stored, its pictures in the
// three looks (closed and with a list open), and the lists driven through input:
// opening, choosing, the lists the notifications fill and the texts they rewrite,
// and the editable cell.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DemoGridFixture.h"
#include "grid/celltype/VekDropListType.h"
#include "platform/base/Time.h"
#include "platform/base/VirtualKeys.h"
#include "platform/window/WindowApi.h"

namespace {

// Starts each test with the section's heading, row 9, at the top, so that its cells can be
// clicked. The helpers work on the one list box kept in grid.m_dropListType, which serves
// whichever cell was opened last. Items() needs a list that is already open, while Choose() opens
// one and leaves it closed.
class DemoDroplist : public DemoGridTest {
protected:
    void SetUp() override
    {
        DemoGridTest::SetUp();
        ShowRow(9);
    }
    CVekLstBox& List() { return grid.m_dropListType.m_listBox; }
    // Judged by the window itself: without one the handle is null and IsWindow gives false, which
    // counts as closed.
    bool ListOpen() { return ::IsWindow(List().GetSafeHwnd()) != 0; }
    // Presses and releases the drop button of (col, row), each handled before the
    // next arrives, as with a real pointer.
    void ClickButton(int col, long row)
    {
        // Five pixels in from the right edge and eight down from the top lands on the button; the
        // cell has to be visible, or CellRect reports a failure.
        const CPoint p = ScreenPoint(grid.m_grid, CellPoint(col, row, -5, 8));
        Press(p.x, p.y);
        RunUntilIdle();
        Release(p.x, p.y);
        RunUntilIdle();
    }
    std::vector<std::string> Items()
    {
        std::vector<std::string> items;
        for (int i = 0; i < List().GetCount(); ++i) {
            CString text;
            List().GetText(i, text);
            items.emplace_back(text);
        }
        return items;
    }
    // Opens (col, row)'s list, chooses the item with this text by clicking it.
    void Choose(int col, long row, const std::string& item)
    {
        ClickButton(col, row);
        ASSERT_TRUE(ListOpen());
        // Searching from -1 covers the whole list and compares whole items, so a longer item that
        // merely starts with the text is not taken. No match gives a negative index, which the
        // next check stops on.
        const int index = List().FindStringExact(-1, item.c_str());
        ASSERT_GE(index, 0) << item;
        // Scrolls first because GetItemRect depends on the scroll position; a far item such as
        // NORTHERN MARIANA ISLANDS could otherwise lie outside the window, and the click would
        // miss it.
        List().SetTopIndex(index);
        RECT r{};
        List().GetItemRect(index, &r);
        const CPoint p = ScreenPoint(&List(), CPoint(r.left + 5, (r.top + r.bottom) / 2));
        Press(p.x, p.y);
        RunUntilIdle();
        Release(p.x, p.y);
        RunUntilIdle();
        ASSERT_FALSE(ListOpen());
    }
    std::string Text(int col, long row)
    {
        CVekCell cell;
        grid.GetCell(col, row, &cell);
        // Null text is read as empty, since a std::string cannot be built from a null pointer.
        const char* text = cell.GetText();
        return text ? text : "";
    }
};

enum FontId { NoFont, LargeFont };

// What one cell has to hold. A null text or label means the property must not be set at all, while
// 0 in exStyle or param accepts both an unset property and a stored zero.
struct DroplistCell {
    int col;
    long row;
    const char* text;
    const char* label;
    long exStyle;
    long param;
    short alignment;  // -1: the default
    FontId font;
    bool bitmap;
    COLORREF textColor;  // 0xFFFFFFFF: the default
    COLORREF backColor;
};

// No RGB() value can equal this, since RGB() leaves the top byte zero.
constexpr COLORREF kUnset = 0xFFFFFFFF;
// Compared character for character with the stored label, so "Elevn" has to stay spelled as the
// cell has it.
const char kTwenty[] =
    "One\nTwo\nThree\nFour\nFive\nSix\nSeven\nEight\nNine\nTen\nElevn\nTwelve\nThirteen\nFourteen\nFifteen\n"
    "Sixteen\nSeventeen\nEighteen\nNineteen\nTwenty\n";

// The cells without a label, (5,11), (5,12) and (7,12), store no items; the tests below find their
// lists filled once opened.
const DroplistCell kCells[] = {
    {1, 11, "One", "One\nTwo\nThree\n", 0, 0, -1, NoFont, false, kUnset, kUnset},
    {1, 12, "Two", kTwenty, 0, 0, 36, NoFont, false, kUnset, kUnset},
    {1, 13, "Three", "One\nTwo\nThree\nFour\nFive\n", 0, 0, 2, LargeFont, false, kUnset, kUnset},
    {1, 14, "Image", "Image\nBitmap\nGraphic\n", 0, 0, -1, NoFont, true, kUnset, kUnset},
    {3, 11, "One", "One\nTwo\nThree\n", 0x200, 0, -1, NoFont, false, kUnset, kUnset},
    {3, 12, "Two", kTwenty, 0x200, 0, -1, NoFont, false, kUnset, RGB(0, 255, 0)},
    {3, 13, "Three", "One\nTwo\nThree\nFour\nFive\n", 0x200, 0, -1, NoFont, false, RGB(255, 0, 0), kUnset},
    {5, 11, nullptr, nullptr, 0, 110, -1, NoFont, false, kUnset, kUnset},
    {5, 12, "Red", nullptr, 0, 111, -1, NoFont, false, kUnset, kUnset},
    {7, 11, "One", "1\n2\n3\n", 0, 113, -1, NoFont, false, kUnset, kUnset},
    {7, 12, "<state>", nullptr, 0, 114, -1, NoFont, false, kUnset, kUnset},
    {9, 11, "One", "One\nTwo\nThree\n", 0, 120, -1, NoFont, false, kUnset, kUnset},
};

TEST_F(DemoDroplist, CellsHoldTheirProperties)
{
    EXPECT_STREQ(grid.QuickGetText(-1, 9), "Droplist");
    EXPECT_EQ(grid.GetRowHeight(10), 10);
    EXPECT_EQ(grid.GetRowHeight(14), 24);
    CVekCell plain;
    // Cell (0,12) supplies the default alignment and colours that unset table entries are checked
    // against.
    grid.GetCellIndirect(0, 12, &plain);
    for (const DroplistCell& c : kCells) {
        SCOPED_TRACE(testing::Message() << "(" << c.col << "," << c.row << ")");
        CVekCell cell;
        ASSERT_EQ(grid.GetCell(c.col, c.row, &cell), 0);
        EXPECT_EQ(cell.GetCellType(), 1);
        EXPECT_EQ(cell.IsPropertySet(CELLPROP_TEXT), c.text != nullptr);
        if (c.text) {
            EXPECT_STREQ(cell.GetText(), c.text);
        }
        EXPECT_EQ(cell.IsPropertySet(CELLPROP_LABEL), c.label != nullptr);
        if (c.label) {
            EXPECT_STREQ(cell.GetLabelText(), c.label);
        }
        EXPECT_EQ(cell.IsPropertySet(CELLPROP_CELLTYPEEX) ? cell.GetCellTypeEx() : 0, c.exStyle);
        EXPECT_EQ(cell.IsPropertySet(CELLPROP_PARAM) ? cell.GetParam() : 0, c.param);
        // Compared by address: the cell has to point to the grid's own font object, and an equal
        // copy would fail.
        EXPECT_EQ(cell.IsPropertySet(CELLPROP_FONT) ? cell.GetFont() : nullptr,
                  c.font == LargeFont ? &grid.m_largeFont : nullptr);
        EXPECT_EQ(cell.IsPropertySet(CELLPROP_BITMAP) ? cell.GetBitmap() : nullptr,
                  c.bitmap ? &grid.m_listBitmap : nullptr);
        CVekCell drawn;
        grid.GetCellIndirect(c.col, c.row, &drawn);
        // These are the values with defaults filled in: (1,12) must show its own 36, while (1,11),
        // marked -1, must match the plain cell.
        EXPECT_EQ(drawn.GetAlignment(), c.alignment < 0 ? plain.GetAlignment() : c.alignment);
        EXPECT_EQ(drawn.GetTextColor(), c.textColor == kUnset ? plain.GetTextColor() : c.textColor);
        EXPECT_EQ(drawn.GetBackColor(), c.backColor == kUnset ? plain.GetBackColor() : c.backColor);
    }
}

TEST_F(DemoDroplist, Pictures)
{
    for (const std::string& path : SaveSectionPictures("droplist", 9))
        EXPECT_FALSE(path.empty());
    static const char* const kLooks[] = {"classic", "style1", "style2"};
    // The index is also UseLook's number, so the names must stay in this order.
    for (int look = 0; look < 3; ++look) {
        UseLook(look);
        ClickButton(1, 12);
        ASSERT_TRUE(ListOpen());
        PressKey(VK_DOWN);
        RunUntilIdle();
        PressKey(VK_DOWN);
        RunUntilIdle();
        EXPECT_FALSE(SaveScreenshot(std::string("section_droplist_open_") + kLooks[look]).empty());
        PressKey(VK_ESCAPE);
        RunUntilIdle();
        EXPECT_FALSE(ListOpen());
    }
}

TEST_F(DemoDroplist, ChoicesAreRewrittenToTheirCodes)
{
    ClickButton(7, 12);
    ASSERT_TRUE(ListOpen());
    const std::vector<std::string> states = Items();
    ASSERT_EQ(states.size(), 57u);
    EXPECT_EQ(states.front(), "ALABAMA");
    EXPECT_EQ(states[8], "DISTRICT OF COLUMBIA");
    EXPECT_EQ(states.back(), "WYOMING");
    PressKey(VK_ESCAPE);
    RunUntilIdle();

    Choose(7, 12, "ALASKA");
    EXPECT_EQ(Text(7, 12), "AK");
    Choose(7, 12, "NORTHERN MARIANA ISLANDS");
    EXPECT_EQ(Text(7, 12), "MP");
    // This list offers 1, 2 and 3 but the cell stores words, so choosing 2 leaves Two.
    Choose(7, 11, "2");
    EXPECT_EQ(Text(7, 11), "Two");
    Choose(1, 11, "Three");
    EXPECT_EQ(Text(1, 11), "Three") << "lists without a rule store the item itself";
}

TEST_F(DemoDroplist, ListsBuiltWhenTheyOpen)
{
    ClickButton(5, 12);
    ASSERT_TRUE(ListOpen());
    // The cell holds Red, and its list leaves out the current text; once Blue is chosen, Red is
    // offered again and Blue is missing.
    EXPECT_EQ(Items(), (std::vector<std::string>{"Green", "Blue"}));
    PressKey(VK_ESCAPE);
    RunUntilIdle();
    Choose(5, 12, "Blue");
    ClickButton(5, 12);
    EXPECT_EQ(Items(), (std::vector<std::string>{"Red", "Green"}));
    PressKey(VK_ESCAPE);
    RunUntilIdle();

    for (int opening = 0; opening < 5; ++opening) {
        platform::AdvanceClock(37);  // the list is seeded from the tick count
        ClickButton(5, 11);
        ASSERT_TRUE(ListOpen());
        const std::vector<std::string> items = Items();
        ASSERT_GE(items.size(), 2u);
        ASSERT_LE(items.size(), 21u);
        EXPECT_EQ(items[0], "Rnd # of Items");
        // Numbering starts at 0 after the heading item, so items[1] is "Dyn Item 0" and a full
        // list of 21 ends with "Dyn Item 19".
        for (size_t i = 1; i < items.size(); ++i)
            EXPECT_EQ(items[i], "Dyn Item " + std::to_string(i - 1));
        PressKey(VK_ESCAPE);
        RunUntilIdle();
    }
}

TEST_F(DemoDroplist, OnlyTheEditableListOpensTheEditorAndNeverOverItsList)
{
    MakeCurrent(1, 11);
    Type("x");
    RunUntilIdle();
    EXPECT_EQ(grid.m_editInProgress, 0);

    MakeCurrent(9, 11);
    PressKey(VK_RETURN);
    RunUntilIdle();
    EXPECT_TRUE(ListOpen()) << "Enter opens the list";
    EXPECT_EQ(grid.m_editInProgress, 0) << "and does not start the editor";
    PressKey(VK_ESCAPE);
    RunUntilIdle();

    // A double click on the button opens the list; the editor stays closed.
    const CPoint onButton = CellPoint(9, 11, -5, 8);
    // Sent straight to the window, in its client coordinates, because a real double click begins
    // with a single click, which would already open the list.
    grid.m_grid->SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(onButton.x, onButton.y));
    RunUntilIdle();
    EXPECT_TRUE(ListOpen());
    EXPECT_EQ(grid.m_editInProgress, 0);
    PressKey(VK_ESCAPE);
    RunUntilIdle();

    // The first key both opens the editor and becomes its whole content, in place of the stored
    // One.
    Type("x");
    RunUntilIdle();
    EXPECT_EQ(grid.m_editInProgress, 1);
    CString typed;
    grid.m_editCtrl.GetWindowText(typed);
    EXPECT_EQ(std::string(typed), "x");
    PressKey(VK_ESCAPE);
    RunUntilIdle();
    EXPECT_EQ(grid.m_editInProgress, 0);

    DoubleClickCell(9, 11, 8, 8);
    EXPECT_EQ(grid.m_editInProgress, 1) << "a double click on the text edits";
    PressKey(VK_ESCAPE);
    RunUntilIdle();
}

}  // namespace
