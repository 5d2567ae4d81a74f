// CVekCtrl: backups of cells and sizes, and the reset (View > Reset) that puts
// them back. A cell's backup travels with its stored record; a sheet keeps its
// saved column widths and row heights itself.
#include "grid/control/VekCtrl.h"

int CVekCtrl::Reset()
{
    ResetAll(TRUE);
    return RedrawAll();
}

int CVekCtrl::ResetAll(BOOL allSheets)
{
    if (!allSheets) {
        ResetSheet();
        return 0;
    }
    const int current = m_currentSheet;
    for (int sheet = 0; sheet < m_numberSheets; ++sheet) {
        SetSheetNumber(sheet, TRUE);
        ResetSheet();
    }
    SetSheetNumber(current, TRUE);
    return 0;
}

void CVekCtrl::ResetSheet()
{
    ResetCells(0, m_GI->m_numberRows - 1, 0, m_GI->m_numberCols - 1);
    ResetSizes();
}

// A cell without a backup is written back as it is, so afterwards every cell of
// the range has a stored record.
void CVekCtrl::ResetCells(long startRow, long endRow, int startCol, int endCol)
{
    StopEditing();
    for (int col = startCol; col <= endCol; ++col) {
        for (long row = startRow; row <= endRow; ++row) {
            CVekCell cell;
            GetCell(col, row, &cell);
            cell.RestoreBackup();
            SetCell(col, row, &cell);
        }
    }
    RedrawAll();
}

int CVekCtrl::ResetSizes()
{
    CVekGridInfo* gi = m_GI;
    for (int col = 0; col < gi->m_numberCols; ++col) {
        const bool saved = col < gi->m_savedColCount && col < static_cast<int>(gi->m_savedColWidths.size());
        SetColWidth(col, saved ? gi->m_savedColWidths[static_cast<size_t>(col)] : gi->m_defColWidth);
    }
    // Without individual heights every row already has the default height.
    if (gi->m_rowHeights.empty() && gi->m_savedRowCount == 0)
        return 0;
    for (long row = 0; row < gi->m_numberRows; ++row) {
        const bool saved = row < gi->m_savedRowCount && row < static_cast<long>(gi->m_savedRowHeights.size());
        SetRowHeight(row, saved ? gi->m_savedRowHeights[static_cast<size_t>(row)] : gi->m_defRowHeight);
    }
    return 0;
}

int CVekCtrl::BackupAllCells()
{
    for (int sheet = 0; sheet < m_numberSheets; ++sheet) {
        SetSheetNumber(sheet, FALSE);
        BackupSheetCells();
    }
    SetSheetNumber(0, FALSE);
    return 0;
}

int CVekCtrl::BackupSizes()
{
    for (int sheet = 0; sheet < m_numberSheets; ++sheet) {
        SetSheetNumber(sheet, FALSE);
        BackupSheetSizes();
    }
    SetSheetNumber(0, FALSE);
    return 0;
}

// Only stored cells get a backup; GetCell answers 1 for the others.
void CVekCtrl::BackupSheetCells()
{
    for (int col = 0; col < m_GI->m_numberCols; ++col) {
        for (long row = 0; row < m_GI->m_numberRows; ++row) {
            CVekCell cell;
            if (GetCell(col, row, &cell) != 0)
                continue;
            cell.SaveBackup();
            SetCell(col, row, &cell);
        }
    }
}

void CVekCtrl::BackupSheetSizes()
{
    CVekGridInfo* gi = m_GI;
    gi->m_savedColWidths.clear();
    for (int col = 0; col < gi->m_numberCols; ++col)
        gi->m_savedColWidths.push_back(GetColWidth(col));
    gi->m_savedColCount = gi->m_numberCols;
    gi->m_savedRowHeights.clear();
    for (long row = 0; row < gi->m_numberRows; ++row)
        gi->m_savedRowHeights.push_back(GetRowHeight(row));
    gi->m_savedRowCount = gi->m_numberRows;
}
