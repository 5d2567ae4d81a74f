// The "Labeled" section of the demonstration sheet:
// text under a small caption; the last cell may be edited.
#include "app/CCellTypeDemoGrid.h"

namespace {

constexpr long kHeadingRow = 94;
// This has to equal the 120 that IsEditableCell in app/DemoEvents.cpp tests for.
constexpr long kEditableParam = 120;

} // namespace

void CCellTypeDemoGrid::SetupLabeledSection()
{
    StartSection(kHeadingRow, "Labeled");
    SetSectionTitle(1, kHeadingRow, "Basic", 2);
    SetSectionTitle(4, kHeadingRow, "More Styles", 5);
    SetRowHeight(96, 30);
    SetRowHeight(97, 30);

    // Text is the cell's value and label the small caption shown with it.
    const struct {
        int col;
        long row;
        const char* text;
        const char* label;
    } cells[] = {
        {1, 96, "Smith", "Last"},
        {1, 97, "John", "First"},
        {4, 96, "jane.doe@example.com", "Email"},
        {4, 97, "$128.95", "Amount"},
        {5, 96, "abcdefg", "Editable"},
    };
    // The loop gives every cell the same type and font; the calls after it add what single cells
    // need.
    for (const auto& c : cells) {
        QuickSetCellType(c.col, c.row, m_labeledIndex);
        QuickSetText(c.col, c.row, c.text);
        QuickSetLabelText(c.col, c.row, c.label);
        QuickSetFont(c.col, c.row, &m_largeBoldFont);
    }
    QuickSetTextColor(1, 97, RGB(0, 0, 120));
    QuickSetBackColor(4, 96, RGB(240, 240, 180));
    QuickSetCellTypeEx(4, 96, EXSTYLE_ELLIPSIS);
    QuickSetAlignment(4, 97, ALIGN_RIGHT | ALIGN_VCENTER);
    // The label of (5,96) is taken by its caption, so the cell is marked editable through its
    // parameter instead. It is read back after the loop so that the text, type and font set there
    // are stored again with it.
    CVekCell editable;
    GetCell(5, 96, &editable);
    editable.SetCellTypeEx(EXSTYLE_ELLIPSIS);
    editable.SetParam(kEditableParam);
    SetCell(5, 96, &editable);
}
