#include "support/ControlSheet.h"

void GiveSheetShape(CVekCtrl& ctrl, int cols, long rows)
{
    CVekGridInfo* gi = ctrl.m_GI;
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

void RecordingCtrl::OnSelectionChanged(int rightCol, long topRow, int leftCol, long bottomRow, int blockCount)
{
    calls.push_back("sel " + std::to_string(rightCol) + "," + std::to_string(topRow) + "," + std::to_string(leftCol) +
                    "," + std::to_string(bottomRow) + "," + std::to_string(blockCount));
}

void RecordingCtrl::OnSheetSetup(int sheetNumber)
{
    calls.push_back("sheet " + std::to_string(sheetNumber));
    const bool current = sheetNumber < static_cast<int>(m_sheets.size()) && m_GI == m_sheets[sheetNumber] &&
                         m_grid->m_GI == m_GI && m_topHdg->m_GI == m_GI && m_vScroll->m_GI == m_GI;
    setupWhileCurrent.push_back(current);
}

void RecordingCtrl::OnGetCell(int col, long row, CVekCell* cell)
{
    calls.push_back("get " + std::to_string(col) + "," + std::to_string(row));
    if (getCellText)
        cell->SetText(getCellText);
}

void RecordingCtrl::OnKillFocus(int section)
{
    calls.push_back("kill " + std::to_string(section));
}
