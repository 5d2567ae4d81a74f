// The "Pie Chart" section of the demonstration sheet: two pie charts over
// ranges of cells. The legend cells beside each chart are also its data cells;
// those of the second chart may be edited.
#include <cstdio>

#include "app/CCellTypeDemoGrid.h"

namespace {

constexpr long kHeadingRow = 104;
constexpr long kFirstRow = 106;
constexpr long kLastRow = 109;
constexpr long kEditableParam = 120;

struct LegendCell {
    const char* text;
    const char* label;  // null: none
    COLORREF color;
};

const LegendCell kBasicLegend[] = {
    {"40", nullptr, RGB(220, 0, 0)},
    {"70", nullptr, RGB(0, 0, 220)},
    {"30", nullptr, RGB(0, 220, 0)},
    {"60", nullptr, RGB(0, 220, 220)},
};

const LegendCell kEditableLegend[] = {
    {"200", "Widgets", RGB(200, 200, 0)},
    {"600", "Stuff", RGB(200, 0, 200)},
    {"300", "Things", RGB(0, 50, 240)},
    {"800", "Gadgets", RGB(0, 220, 220)},
};

} // namespace

void CCellTypeDemoGrid::SetupPieChartSection()
{
    StartSection(kHeadingRow, "Pie Chart");
    SetSectionTitle(1, kHeadingRow, "Basic", 3);
    SetSectionTitle(5, kHeadingRow, "Editable Values", 7);
    for (long i = 0; i < 4; ++i) {
        const LegendCell& basic = kBasicLegend[i];
        const LegendCell& editable = kEditableLegend[i];
        SetPieLegend(1, kFirstRow + i, basic.text, basic.label, basic.color);
        SetPieLegend(5, kFirstRow + i, editable.text, editable.label, editable.color);
    }
    SetPieChart(2, 1);
    SetPieChart(6, 5);
}

// A legend cell. One with a label is editable: it shows its label beside the box
// on the left and keeps its number editable through a three-digit mask.
void CCellTypeDemoGrid::SetPieLegend(int col, long row, const char* text, const char* label, COLORREF color)
{
    CVekCell cell;
    GetCell(col, row, &cell);
    cell.SetText(text);
    cell.SetCellType(m_pieChartIndex);
    cell.SetHBackColor(color);
    if (label) {
        cell.SetLabelText(label);
        cell.SetCellTypeEx(PIECHART_LEGEND | PIECHART_LEGENDLEFT | EXSTYLE_LABELTEXT);
        cell.SetParam(kEditableParam);
        cell.SetMask("999");
    } else {
        cell.SetCellTypeEx(PIECHART_LEGEND);
    }
    SetCell(col, row, &cell);
}

// The chart at (col, first row), joined over two columns and the legend's rows,
// charting the legend cells of dataCol.
void CCellTypeDemoGrid::SetPieChart(int col, int dataCol)
{
    char range[64];
    std::snprintf(range, sizeof range, "%d\n%ld\n%d\n%ld\n", dataCol, kFirstRow, dataCol, kLastRow);
    CVekCell cell;
    GetCell(col, kFirstRow, &cell);
    cell.SetText(range);
    cell.SetCellType(m_pieChartIndex);
    SetCell(col, kFirstRow, &cell);
    JoinCells(col, kFirstRow, col + 1, kLastRow);
}
