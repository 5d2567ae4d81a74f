#include "app/CCellTypeDemoGrid.h"

#include "app/AppIds.h"
#include "platform/gdi/GdiTypes.h"

namespace {

BOOL MakeFont(CFont& font, int height, int weight, const char* face)
{
    return font.CreateFont(height, 0, 0, 0, weight, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                           CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, face);
}

} // namespace

void CCellTypeDemoGrid::CreateFonts()
{
    MakeFont(m_arialFont, 14, 500, "Arial");
    MakeFont(m_boldFont, 14, 900, "MS Sans Serif");
    MakeFont(m_largeFont, 16, 500, "MS Sans Serif");
    MakeFont(m_largeBoldFont, 16, 900, "MS Sans Serif");
    MakeFont(m_timesFont, 20, 600, "Times New Roman");
}

void CCellTypeDemoGrid::OnSetup()
{
    CreateFonts();
    SetDefFont(&m_arialFont);
    m_listBitmap.LoadBitmap(IDB_LIST_BITMAP);
    m_cellBitmap.LoadBitmap(IDB_CELL_BITMAP);
    OnSetupDone();
}

void CCellTypeDemoGrid::OnSetupDone()
{
    ApplyGeneralSettings();
    SetupStandardSection();
}

void CCellTypeDemoGrid::ApplyGeneralSettings()
{
    EnableMenu(TRUE);
    SetSH_Width(105);
    SetNumberCols(10, TRUE);
    SetNumberRows(111, TRUE);
    SetDoubleBufferMode(1);
    SetUserSizingMode(2);
    CVekCell heading;
    GetHeadingDefault(&heading);
    heading.SetFont(&m_largeBoldFont);
    SetHeadingDefault(&heading);
    SetColWidth(0, 30);
    SetVScrollMode(1);
    // Our edit window keeps the height of its cell while the text grows.
    if (auto* edit = dynamic_cast<CVekEdit*>(GetEditClass()))
        edit->SetAutoSize(FALSE);
}

void CCellTypeDemoGrid::SetSectionHeading(long row, const char* text)
{
    CVekCell cell;
    cell.SetBackColor(RGB(240, 240, 240));
    cell.SetTextColor(RGB(0, 0, 128));
    cell.SetFont(&m_boldFont);
    cell.SetAlignment(32);
    SetCellRange(0, row, GetNumberCols() - 1, row, &cell);
    QuickSetText(-1, row, text);
}

int CCellTypeDemoGrid::ResetAllSheets()
{
    const int current = GetSheetNumber();
    for (int sheet = 0; sheet < m_numberSheets; ++sheet) {
        SetSheetNumber(sheet, TRUE);
        ResetCurrentSheet();
    }
    SetSheetNumber(current, TRUE);
    RedrawAll();
    return 0;
}

// An open editor closes first. Every cell of the sheet goes back to its backup (a cell without one is written
// back as it is); every column and row to its saved size, or the default.
void CCellTypeDemoGrid::ResetCurrentSheet()
{
    StopEditing();
    const int cols = GetNumberCols();
    const long rows = GetNumberRows();
    for (int col = 0; col < cols; ++col) {
        for (long row = 0; row < rows; ++row) {
            CVekCell cell;
            GetCell(col, row, &cell);
            cell.RestoreBackup();
            SetCell(col, row, &cell);
        }
    }
    const CVekGridInfo& gi = *m_GI;
    for (int col = 0; col < cols; ++col) {
        const bool saved = col < gi.m_savedColCount && col < static_cast<int>(gi.m_savedColWidths.size());
        SetColWidth(col, saved ? gi.m_savedColWidths[static_cast<size_t>(col)] : gi.m_defColWidth);
    }
    for (long row = 0; row < rows; ++row) {
        const bool saved = row < gi.m_savedRowCount && row < static_cast<long>(gi.m_savedRowHeights.size());
        SetRowHeight(row, saved ? gi.m_savedRowHeights[static_cast<size_t>(row)] : gi.m_defRowHeight);
    }
}
