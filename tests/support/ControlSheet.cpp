/*
 * Shapes a grid's current sheet by writing its column records and counts directly, and adds checks
 * and cell text to the recording control's sheet notifications.
 */
#include "support/ControlSheet.h"

void GiveSheetShape(CVekCtrl& ctrl, int cols, long rows)
{
    CVekGridInfo* gi = ctrl.m_GI;
    // The records hold colDefault as a raw pointer, so the old cells must be freed before assign
    // overwrites the pointers.
    for (CVekGridInfo::ColInfo& info : gi->m_colInfo)
        delete info.colDefault;
    gi->m_colInfo.assign(static_cast<size_t>(cols), CVekGridInfo::ColInfo{});
    for (int c = 0; c < cols; ++c) {
        CVekGridInfo::ColInfo& info = gi->m_colInfo[static_cast<size_t>(c)];
        info.width = gi->m_defColWidth;
        info.dataSource = gi->m_defDataSource;
        info.colDefault = new CVekCell;
        info.colDefault->CopyInfoFrom(gi->m_gridDefaults);
        info.dataCol = c;
    }
    gi->m_numberCols = cols;
    gi->m_numberRows = rows;
}

void SheetCtrl::OnSheetSetup(int sheetNumber)
{
    RecordingCtrl::OnSheetSetup(sheetNumber);
    // The bounds test comes first because it guards the index into m_sheets.
    const bool current = sheetNumber < static_cast<int>(m_sheets.size()) && m_GI == m_sheets[sheetNumber] &&
                         m_grid->m_GI == m_GI && m_topHdg->m_GI == m_GI && m_vScroll->m_GI == m_GI;
    setupWhileCurrent.push_back(current);
}

void SheetCtrl::OnGetCell(int col, long row, CVekCell* cell)
{
    // The base runs first, so getCellText replaces any text it gave the cell.
    RecordingCtrl::OnGetCell(col, row, cell);
    if (getCellText)
        cell->SetText(getCellText);
}
