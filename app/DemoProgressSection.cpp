// The "Progress Bars" section of the demonstration sheet: plain progress bars in
// column 1 and advanced ones in columns 4 to 6 (three levels, a hundred-level
// gradient, and one growing upwards). Every bar steps by its parameter when
// clicked (DemoEvents.cpp).
#include "app/CCellTypeDemoGrid.h"

namespace {

constexpr long kHeadingRow = 67;

// A bar cell read from the sheet, given its type, value and step; the caller
// adds its style and stores it.
void StartBar(CVekCtrl& grid, int col, long row, int typeIndex, const char* text, long param, CVekCell& cell)
{
    grid.GetCell(col, row, &cell);
    cell.SetCellType(typeIndex);
    cell.SetText(text);
    cell.SetParam(param);
}

void SetupBasicBars(CCellTypeDemoGrid& grid)
{
    const int type = grid.m_progressIndex;
    {
        CVekCell cell;
        StartBar(grid, 1, 69, type, "30", 3, cell);
        grid.SetCell(1, 69, &cell);
    }
    {
        CVekCell cell;
        StartBar(grid, 1, 70, type, "40", 0, cell);
        cell.SetHBackColor(RGB(255, 0, 0));
        cell.SetAlignment(36);
        grid.SetCell(1, 70, &cell);
    }
    {
        CVekCell cell;
        StartBar(grid, 1, 71, type, "60", 5, cell);
        cell.SetHBackColor(RGB(0, 220, 0));
        cell.SetLabelText("Progress");
        cell.SetCellTypeEx(PROGRESS_LABELTEXT);
        cell.SetAlignment(34);
        grid.SetCell(1, 71, &cell);
    }
    {
        CVekCell cell;
        StartBar(grid, 1, 72, type, "70", 5, cell);
        cell.SetHBackColor(RGB(100, 0, 0));
        cell.SetBackColor(RGB(250, 250, 220));
        cell.SetTextColor(RGB(0, 0, 100));
        cell.SetHTextColor(RGB(250, 220, 250));
        cell.SetFont(&grid.m_largeBoldFont);
        cell.SetAlignment(36);
        grid.SetCell(1, 72, &cell);
        grid.JoinCells(1, 72, 2, 73);
    }
}

// Level j ends at j + 1 per cent; the colours run from purple at the empty end
// to orange at the full end.
void MakeGradient(CVekAdvProgressType& type)
{
    type.SetNumberLevels(100);
    for (int i = 0; i < 100; ++i) {
        type.SetLevelPercent(i, i + 1);
        type.SetLevelColor(99 - i, RGB(255 - i, 200 - 2 * i, 20 + i));
    }
}

// Setting the types up again (the set-up runs twice) gives the same result.
void SetupAdvancedBars(CCellTypeDemoGrid& grid)
{
    MakeGradient(grid.m_advProgressType2);
    grid.m_advProgressType3.SetDirection(ADVPROGRESS_BOTTOMTOTOP);
    const struct {
        int col;
        long row;
        int typeIndex;
        int joinCol;
        long joinRow;
    } bars[] = {
        {4, 69, grid.m_advProgressIndex1, 5, 70},
        {4, 71, grid.m_advProgressIndex2, 5, 73},
        {6, 69, grid.m_advProgressIndex3, 6, 73},
    };
    for (const auto& bar : bars) {
        CVekCell cell;
        StartBar(grid, bar.col, bar.row, bar.typeIndex, "30", 3, cell);
        grid.SetCell(bar.col, bar.row, &cell);
        grid.JoinCells(bar.col, bar.row, bar.joinCol, bar.joinRow);
    }
}

} // namespace

void CCellTypeDemoGrid::SetupProgressSection()
{
    StartSection(kHeadingRow, "Progress Bars");
    SetSectionTitle(1, kHeadingRow, "Basic", 2);
    SetSectionTitle(4, kHeadingRow, "More Styles", 5);
    SetupBasicBars(*this);
    SetupAdvancedBars(*this);
}
