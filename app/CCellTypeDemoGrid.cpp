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

