// The demonstration's cell types sit at fixed indexes (radio 4, date-time 5, then
// 6 to 20 in section order), and the sheet carries all eighteen section headings.
#include <gtest/gtest.h>

#include <string>

#include "DemoGridFixture.h"

namespace {

using DemoRegistry = DemoGridTest;

TEST_F(DemoRegistry, EveryKindOfCellHasItsIndex)
{
    struct Slot {
        const char* what;
        int index;
        CVekCellType* type;
    };
    // The order of the entries is part of the check: each must sit one index after the entry
    // before it, so progress, the eighth, is expected at 4 + 7 = 11. A type added in the middle
    // shifts all that follow.
    const Slot slots[] = {
        {"radio", grid.m_radioIndex, &grid.m_radioType},
        {"date-time", grid.m_dateTimeIndex, &grid.m_dateTimeType},
        {"button", grid.m_buttonIndex, &grid.m_buttonType},
        {"ellipsis", grid.m_ellipsisIndex, &grid.m_ellipsisType},
        {"spin", grid.m_spinIndex, &grid.m_spinType},
        {"slider", grid.m_sliderIndex, &grid.m_sliderType},
        {"sort arrow", grid.m_sortArrowIndex, &grid.m_sortArrowType},
        {"progress", grid.m_progressIndex, &grid.m_progressType},
        {"advanced progress 1", grid.m_advProgressIndex1, &grid.m_advProgressType1},
        {"advanced progress 2", grid.m_advProgressIndex2, &grid.m_advProgressType2},
        {"advanced progress 3", grid.m_advProgressIndex3, &grid.m_advProgressType3},
        {"multi-font", grid.m_multiFontIndex, &grid.m_multiFontType},
        {"auto-font", grid.m_autoFontIndex, &grid.m_autoFontType},
        {"note", grid.m_noteIndex, &grid.m_noteType},
        {"labeled", grid.m_labeledIndex, &grid.m_labeledType},
        {"marquee", grid.m_marqueeIndex, &grid.m_marqueeType},
        {"pie chart", grid.m_pieChartIndex, &grid.m_pieChartType},
    };
    int expected = 4;
    for (const Slot& slot : slots) {
        SCOPED_TRACE(slot.what);
        EXPECT_EQ(slot.index, expected);
        // Compares addresses: the grid must hand back the member object itself, and that object's
        // m_ID must agree with the index.
        EXPECT_EQ(grid.GetCellType(slot.index), slot.type);
        EXPECT_EQ(slot.type->m_ID, expected);
        ++expected;
    }
}

TEST_F(DemoRegistry, SideHeadingNamesTheEighteenSections)
{
    struct Section {
        long row;
        const char* name;
    };
    // Each row is that of the heading; the row below it is checked as a spacer 10 high, so
    // "Droplist" at 9 has its spacer at 10.
    const Section sections[] = {
        {1, "Standard"},       {9, "Droplist"},     {16, "Checkbox"},      {26, "Radio Button"},
        {31, "Date Time"},     {36, "Push Button"}, {42, "Ellipsis Button"}, {49, "Spin Button"},
        {54, "Slider"},        {59, "Arrow"},       {63, "Sort Arrow"},    {67, "Progress Bars"},
        {75, "Multi-Font"},    {82, "Auto Size Font"}, {88, "Note"},       {94, "Labeled"},
        {99, "Marquee"},       {104, "Pie Chart"},
    };
    for (const Section& s : sections) {
        SCOPED_TRACE(s.name);
        // Column -1 holds the side heading's text, while the colours are read from column 0 on.
        EXPECT_STREQ(grid.QuickGetText(-1, s.row), s.name);
        EXPECT_EQ(grid.GetRowHeight(s.row + 1), 10);
        CVekCell cell;
        ASSERT_EQ(grid.GetCell(0, s.row, &cell), 0);
        EXPECT_EQ(cell.GetBackColor(), RGB(240, 240, 240));
        EXPECT_EQ(cell.GetTextColor(), RGB(0, 0, 128));
        // The band's background is probed at its two ends only, here in the last column.
        ASSERT_EQ(grid.GetCell(grid.GetNumberCols() - 1, s.row, &cell), 0);
        EXPECT_EQ(cell.GetBackColor(), RGB(240, 240, 240));
    }
}

TEST_F(DemoRegistry, EditingNeverMovesOnByItself)
{
    // A next cell for the call to work on; only the returned 0 is checked, not what becomes of col
    // and row.
    int col = 3;
    long row = 4;
    EXPECT_EQ(grid.OnEditContinue(1, 1, &col, &row), 0);
}

TEST_F(DemoRegistry, OnlyParameter120OrTheEditableLabelMarksACellEditable)
{
    struct Case {
        long param;
        const char* label;
        bool editable;
    };
    // The label must match whole and in the same case: lower case or one trailing space makes the
    // cell not editable. The parameter must be exactly 120, so 121 fails.
    const Case cases[] = {
        {120, nullptr, true},
        {0, "CELLTYPE_IS_EDITABLE", true},
        {121, nullptr, false},
        {0, "celltype_is_editable", false},
        {0, "CELLTYPE_IS_EDITABLE ", false},
        {0, "", false},
        {0, nullptr, false},
    };
    for (const Case& c : cases) {
        CVekCell cell;
        // A parameter of 0 or a null label is never set, so the last case tests an untouched cell,
        // while the empty label is really stored.
        if (c.param)
            cell.SetParam(c.param);
        if (c.label)
            cell.SetLabelText(c.label);
        EXPECT_EQ(CCellTypeDemoGrid::IsEditableCell(&cell), c.editable)
            << "param " << c.param << " label " << (c.label ? c.label : "(none)");
    }
}

} // namespace
