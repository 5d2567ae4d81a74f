// The "Checkbox" section of the demonstration: its cells as set up, the check box
// whose caption font follows its clicks, the pop-up menu that disables and enables
// a box, and pictures of the section in the three looks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DemoGridFixture.h"
#include "grid/celltype/VekCheckBoxType.h"
#include "platform/base/SysColors.h"
#include "platform/base/VirtualKeys.h"
#include "platform/window/CClientDC.h"

namespace {

constexpr long kHeadingRow = 16;
constexpr long kCheckBox = 2;

class CheckboxSection : public DemoGridTest {
protected:
    void SetUp() override
    {
        DemoGridTest::SetUp();
        ShowRow(kHeadingRow);
    }
    CVekCell& Cell(int col, long row)
    {
        m_cell.ClearAll();
        grid.GetCell(col, row, &m_cell);
        return m_cell;
    }
    long Style(int col, long row) { return Cell(col, row).GetCellTypeEx(); }
    double Value(int col, long row) { return Cell(col, row).GetNumber(); }
    // A point in the middle of the cell's box (the cell's left, vertically centred).
    CPoint BoxPoint(int col, long row)
    {
        const CRect r = CellRect(col, row);
        return CPoint(r.left + 9, r.top + (r.Height() - 1) / 2);
    }
    // Right-clicks the point; while the menu is open, records its items, then picks
    // item `index` with the keyboard (-1 cancels).
    std::vector<std::string> RightClickChoosing(CPoint client, int index)
    {
        std::vector<std::string> items;
        Advance(1000, 500);  // no double click with the previous press
        const CPoint screen = ScreenPoint(grid.m_grid, client);
        Script([this, screen, index, &items] {
            Release(screen.x, screen.y, platform::input::Button::Right);
            for (int i = 0; i < grid.m_menu.GetMenuItemCount(); ++i) {
                CString text;
                grid.m_menu.GetMenuString(static_cast<UINT>(i), text, MF_BYPOSITION);
                items.emplace_back(text);
            }
            for (int i = 0; i <= index; ++i)
                PressKey(VK_DOWN);
            PressKey(index < 0 ? VK_ESCAPE : VK_RETURN);
        });
        MoveMouse(screen.x, screen.y);
        Press(screen.x, screen.y, platform::input::Button::Right);
        RunUntilIdle();
        return items;
    }
    // Pixels of the cell's inner area close to a colour.
    int PixelsNear(int col, long row, COLORREF color)
    {
        const CRect r = CellRect(col, row);
        CClientDC dc(grid.m_grid);
        int count = 0;
        for (int y = r.top; y < r.bottom - 1; ++y) {
            for (int x = r.left; x < r.right - 1; ++x) {
                const COLORREF c = dc.GetPixel(x, y);
                const int d = std::abs(GetRValue(c) - GetRValue(color)) + std::abs(GetGValue(c) - GetGValue(color)) +
                              std::abs(GetBValue(c) - GetBValue(color));
                count += d < 90 ? 1 : 0;
            }
        }
        return count;
    }

private:
    CVekCell m_cell;
};

struct BoxCell {
    int col;
    long row;
    long style;
    const char* label;
    short alignment;  // -1: not set
};

// The eighteen cells of the basic styles: column style | row style.
std::vector<BoxCell> BasicCells()
{
    struct Column {
        int col;
        long style;
        short alignment;
    };
    struct Row {
        long row;
        long style;
        const char* label;
    };
    const Column columns[] = {{2, 0, 9}, {3, 0x100, 36}, {4, 0x200, 18}};
    const Row rows[] = {{19, 0, "Checkbox"}, {20, 2, "Checkbox\nText"}, {21, 0x1000, "Checkbox"},
                        {22, 0x2000, "Checkbox"}, {23, 0x800, "Text"}, {24, 0, "Text"}};
    std::vector<BoxCell> cells;
    for (const Row& r : rows)
        for (const Column& c : columns)
            cells.push_back({c.col, r.row, c.style | r.style, r.label, r.row >= 23 ? c.alignment : short(-1)});
    return cells;
}

TEST_F(CheckboxSection, CellsAreTheSectionsTable)
{
    EXPECT_EQ(grid.GetCellType(kCheckBox), &grid.m_checkBoxType);
    EXPECT_STREQ(grid.m_checkBoxType.GetName(), "CheckBox");
    for (const BoxCell& b : BasicCells()) {
        SCOPED_TRACE(std::to_string(b.col) + "," + std::to_string(b.row));
        CVekCell& cell = Cell(b.col, b.row);
        EXPECT_EQ(cell.GetCellType(), kCheckBox);
        EXPECT_EQ(cell.GetCellTypeEx(), b.style);
        EXPECT_STREQ(cell.GetLabelText(), b.label);
        EXPECT_EQ(cell.IsPropertySet(CELLPROP_ALIGNMENT) ? cell.GetAlignment() : -1, b.alignment);
        EXPECT_FALSE(cell.IsPropertySet(CELLPROP_TEXT)) << "no value: unchecked";
    }
    struct Title {
        int col;
        long row;
        const char* text;
    };
    const Title titles[] = {{2, 18, "Flat"},      {3, 18, "3D Recess"}, {4, 18, "3D Raised"}, {1, 19, "Normal"},
                            {1, 20, "MultiLine"}, {1, 21, "Checkmark"}, {1, 22, "Tri-State"}, {1, 23, "Alignment"},
                            {1, 24, ""}};
    for (const Title& t : titles) {
        CVekCell& cell = Cell(t.col, t.row);
        EXPECT_STREQ(cell.GetText() ? cell.GetText() : "", t.text);
        EXPECT_EQ(cell.GetFont(), &grid.m_boldFont) << t.text;
    }
    for (long row : {20L, 23L, 24L})
        EXPECT_EQ(grid.GetRowHeight(row), 30);

    CVekCell& tri = Cell(6, 18);
    EXPECT_EQ(tri.GetCellType(), kCheckBox);
    EXPECT_EQ(tri.GetCellTypeEx(), 0x3200);
    EXPECT_STREQ(tri.GetLabelText(), "Checkbox");
    EXPECT_EQ(tri.GetBackColor(), GetSysColor(COLOR_BTNFACE));
    CVekCell& fonts = Cell(6, 19);
    EXPECT_EQ(fonts.GetCellTypeEx(), 0x100);
    EXPECT_STREQ(fonts.GetLabelText(), "Fonts");
    EXPECT_EQ(fonts.GetFont(), &grid.m_largeFont);
    EXPECT_EQ(fonts.GetTextColor(), RGB(0, 255, 0));
    EXPECT_EQ(fonts.GetAlignment(), 4);
    EXPECT_EQ(fonts.GetParam(), 130);
    CVekCell& image = Cell(6, 20);
    EXPECT_STREQ(image.GetText(), "1");
    EXPECT_STREQ(image.GetLabelText(), "Image");
    EXPECT_EQ(image.GetCellTypeEx(), 4);
    EXPECT_EQ(image.GetAlignment(), 32);
    EXPECT_EQ(image.GetBitmap(), &grid.m_cellBitmap);
}

// Every click on the "Fonts" box swaps its caption between the large green font
// and the red Arial one, on screen as in the cell.
TEST_F(CheckboxSection, FontsBoxTogglesItsCaptionFont)
{
    const COLORREF kRed = RGB(255, 0, 0);
    const COLORREF kGreen = RGB(0, 255, 0);
    EXPECT_GT(PixelsNear(6, 19, kGreen), 5);
    EXPECT_EQ(PixelsNear(6, 19, kRed), 0);
    ClickCell(6, 19, 9, 10);
    EXPECT_EQ(Value(6, 19), 1);
    EXPECT_EQ(Cell(6, 19).GetFont(), &grid.m_arialFont);
    EXPECT_EQ(Cell(6, 19).GetTextColor(), kRed);
    EXPECT_GT(PixelsNear(6, 19, kRed), 5);
    EXPECT_EQ(PixelsNear(6, 19, kGreen), 0);
    Advance(1000, 500);
    MakeCurrent(6, 19);
    Type(" ");
    RunUntilIdle();
    EXPECT_EQ(Value(6, 19), 0);
    EXPECT_EQ(Cell(6, 19).GetFont(), &grid.m_largeFont);
    EXPECT_EQ(Cell(6, 19).GetTextColor(), kGreen);
    EXPECT_GT(PixelsNear(6, 19, kGreen), 5);

    // Other boxes keep their font.
    Advance(1000, 500);
    ClickCell(2, 19, 9, 10);
    EXPECT_EQ(Value(2, 19), 1);
    EXPECT_FALSE(Cell(2, 19).IsPropertySet(CELLPROP_FONT));
}

// Right-click a box: "Disable checkbox"; choosing it sets the disabled bit on that
// box only, and the next menu offers "Enable checkbox". A menu left over from a box
// does nothing to a cell that is not one.
TEST_F(CheckboxSection, MenuDisablesAndEnablesTheBoxItWasBuiltFor)
{
    using Items = std::vector<std::string>;
    EXPECT_EQ(RightClickChoosing(BoxPoint(6, 19), 0), Items{"Disable checkbox"});
    EXPECT_EQ(Style(6, 19), 0x100 | EXSTYLE_DISABLED);
    EXPECT_EQ(Style(2, 19), 0) << "only the box the menu was built for";
    EXPECT_EQ(Style(6, 18), 0x3200);

    Advance(1000, 500);
    ClickCell(6, 19, 9, 10);
    EXPECT_EQ(Value(6, 19), 0) << "a disabled box ignores clicks";
    EXPECT_EQ(Cell(6, 19).GetFont(), &grid.m_largeFont);

    EXPECT_EQ(RightClickChoosing(BoxPoint(6, 19), -1), Items{"Enable checkbox"});
    EXPECT_EQ(Style(6, 19), 0x100 | EXSTYLE_DISABLED) << "cancelled: nothing changes";
    EXPECT_EQ(RightClickChoosing(BoxPoint(6, 19), 0), Items{"Enable checkbox"});
    EXPECT_EQ(Style(6, 19), 0x100);
    Advance(1000, 500);
    ClickCell(6, 19, 9, 10);
    EXPECT_EQ(Value(6, 19), 1) << "enabled again";

    // The row title (1,19) is a plain cell: the menu keeps the items last built
    // (for the disabled box), and its command leaves the title and every box alone.
    EXPECT_EQ(RightClickChoosing(CellPoint(1, 19, 10, 10), 0), Items{"Enable checkbox"});
    EXPECT_FALSE(Cell(1, 19).IsPropertySet(CELLPROP_CELLTYPEEX));
    EXPECT_EQ(Style(6, 19), 0x100);
}

// Pictures of the section as set up, and with boxes checked and in the third
// state, in the three looks.
TEST_F(CheckboxSection, Pictures)
{
    for (const std::string& path : SaveSectionPictures("checkbox", kHeadingRow))
        EXPECT_FALSE(path.empty());
    for (const BoxCell& b : BasicCells())
        grid.QuickSetText(b.col, b.row, b.row == 22 && b.col == 3 ? "2" : "1");
    grid.QuickSetText(6, 18, "2");
    grid.QuickSetText(6, 19, "1");
    MakeCurrent(3, 19);
    for (const std::string& path : SaveSectionPictures("checkbox_checked", kHeadingRow))
        EXPECT_FALSE(path.empty());
}

} // namespace
