/*
 * Prepares the demonstration grid and fills its sheet with the catalogue of cell types. OnSetup
 * creates the fonts, loads the bitmaps and registers the cell types, and only then runs
 * OnSetupDone, because the sections refer to those members and to the indexes that registration
 * returned. OnSetupDone sets the size of the sheet first and then lets each section write its own
 * fixed rows. The heading helpers at the end give the sections their common look.
 */
#include "app/CCellTypeDemoGrid.h"

#include "app/AppIds.h"
#include "platform/gdi/GdiTypes.h"

namespace {

// A positive height asks for the height of the whole character cell, not of the letters alone.
// Weights follow the Windows scale, where 400 is normal and 700 is bold.
BOOL MakeFont(CFont& font, int height, int weight, const char* face)
{
    return font.CreateFont(height, 0, 0, 0, weight, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                           CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, face);
}

} // namespace

// An open editor hands the focus back to the cell area, which repaints the current
// cell: that must happen before the cell types are destroyed.
CCellTypeDemoGrid::~CCellTypeDemoGrid()
{
    StopEditing();
    // This has to happen in the destructor's body, while the object is still a CCellTypeDemoGrid
    // and its members exist. A grid whose window was never created skips it.
    if (GetSafeHwnd())
        DestroyWindow();
}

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
    // The grid is given the font's address, so the font is a member and not a local variable.
    SetDefFont(&m_arialFont);
    m_listBitmap.LoadBitmap(IDB_LIST_BITMAP);
    m_cellBitmap.LoadBitmap(IDB_CELL_BITMAP);
    RegisterCellTypes();
    OnSetupDone();
}

// Registration order fixes the indexes: radio 4, date-time 5, then 6 to 20.
void CCellTypeDemoGrid::RegisterCellTypes()
{
    // The sections use the stored indexes, so a new type is best added at the end: one put in the
    // middle moves all later ones up. As it stands, m_autoFontIndex, the thirteenth, becomes 16.
    m_radioIndex = AddCellType(&m_radioType);
    m_dateTimeIndex = AddCellType(&m_dateTimeType);
    m_buttonIndex = AddCellType(&m_buttonType);
    m_ellipsisIndex = AddCellType(&m_ellipsisType);
    m_spinIndex = AddCellType(&m_spinType);
    m_sliderIndex = AddCellType(&m_sliderType);
    m_sortArrowIndex = AddCellType(&m_sortArrowType);
    m_progressIndex = AddCellType(&m_progressType);
    m_advProgressIndex1 = AddCellType(&m_advProgressType1);
    m_advProgressIndex2 = AddCellType(&m_advProgressType2);
    m_advProgressIndex3 = AddCellType(&m_advProgressType3);
    m_multiFontIndex = AddCellType(&m_multiFontType);
    m_autoFontIndex = AddCellType(&m_autoFontType);
    m_noteIndex = AddCellType(&m_noteType);
    m_labeledIndex = AddCellType(&m_labeledType);
    m_marqueeIndex = AddCellType(&m_marqueeType);
    m_pieChartIndex = AddCellType(&m_pieChartType);
}

// The eighteen sections in sheet order.
void CCellTypeDemoGrid::OnSetupDone()
{
    // The rows and columns must exist before a section writes to them, and each heading row takes
    // its width from the column count set here.
    ApplyGeneralSettings();
    SetupSheetTabs();
    SetupStandardSection();
    SetupDroplistSection();
    SetupCheckboxSection();
    SetupRadioSection();
    SetupDateTimeSection();
    SetupPushButtonSection();
    SetupEllipsisSection();
    SetupSpinSection();
    SetupSliderSection();
    SetupArrowSection();
    SetupSortArrowSection();
    SetupProgressSection();
    SetupMultiFontSection();
    SetupAutoFontSection();
    SetupNoteSection();
    SetupLabeledSection();
    SetupMarqueeSection();
    SetupPieChartSection();
}

void CCellTypeDemoGrid::ApplyGeneralSettings()
{
    EnableMenu(TRUE);
    SetSH_Width(105);
    SetNumberCols(10, TRUE);
    // Rows count from 0, so 111 rows end at row 110; a section placed further down needs a larger
    // number here.
    SetNumberRows(111, TRUE);
    SetDoubleBufferMode(1);
    SetUserSizingMode(2);
    CVekCell heading;
    // The default is read, changed and written back, so that only its font differs.
    GetHeadingDefault(&heading);
    heading.SetFont(&m_largeBoldFont);
    SetHeadingDefault(&heading);
    SetColWidth(0, 30);
    SetVScrollMode(1);
    // Edit > Find looks through the whole catalogue, not one column.
    SetFindAllColumns(TRUE);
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
    // With ten columns the range runs from column 0 to 9.
    SetCellRange(0, row, GetNumberCols() - 1, row, &cell);
    // Column -1 is the side heading to the left of the sheet.
    QuickSetText(-1, row, text);
}


// Must come before the section's titles, because it writes the whole heading row. For heading row
// 59 the thin spacer is row 60, and the examples can start in row 61.
void CCellTypeDemoGrid::StartSection(long headingRow, const char* name)
{
    SetSectionHeading(headingRow, name);
    SetRowHeight(headingRow + 1, 10);
}

void CCellTypeDemoGrid::SetSectionTitle(int col, long headingRow, const char* text, int joinTo)
{
    QuickSetText(col, headingRow, text);
    // The default of -1 is never greater than a sheet column, so a title without joinTo stays in
    // its own cell. A title in column 1 with joinTo 4 spans columns 1 to 4.
    if (joinTo > col)
        JoinCells(col, headingRow, joinTo, headingRow);
}
