// CVekCtrl: reading and writing cells through the current sheet, the quick
// single-property operations, joined ranges and repaint requests.
#include "grid/control/VekCtrl.h"

#include "grid/model/VekCellFormat.h"
#include "grid/themes/VekThemeCodes.h"

namespace {
// Makes cell forget its backup and extra memory pointers, so that a record read
// for a cell that has nothing stored cannot carry another cell's backup into the
// data source. Merging an empty record does exactly that; the theme flag is kept.
void ForgetBackup(CVekCell* cell)
{
    CVekCell empty;
    empty.SetPropertyFlags(0);
    // Both are read before the merge and put back after it, so the rest of the record's state
    // outlives the merge.
    const bool useThemes = cell->GetUseThemes();
    const long flags = cell->GetPropertyFlags();
    cell->AddInfoFrom(&empty);
    // The extra memory bit stays out of the restored flags, since the pointer it stands for has
    // just been dropped.
    cell->SetPropertyFlags(flags & ~CELLPROP_EXTRAMEM);
    cell->SetUseThemes(useThemes);
}
}  // namespace

// ---------------------------------------------------------------------------
// Columns and their data sources

int CVekCtrl::GetColTranslation(int col)
{
    // Heading columns are negative and have no entry in m_colInfo, so their number passes through
    // unchanged: -1 stays -1. A column past the last one does the same.
    if (col >= 0 && col < m_GI->m_numberCols)
        return m_GI->m_colInfo[static_cast<size_t>(col)].dataCol;
    return col;
}

// A column's own data source wins over the sheet's default, and heading columns use the default.
// The result is null when neither is set, so callers must test it.
CVekDataSource* CVekCtrl::GetDataSourceOf(int col)
{
    if (col >= 0 && col < m_GI->m_numberCols) {
        if (CVekDataSource* ds = m_GI->m_colInfo[static_cast<size_t>(col)].dataSource)
            return ds;
    }
    return m_GI->m_defDataSource;
}

// Goes through every sheet, not just the current one, because several may show the same source.
// With firstDataCol 3 and delta 1, a column showing data column 5 moves to 6 and one showing 2
// stays.
void CVekCtrl::ShiftColTranslations(CVekDataSource* ds, int firstDataCol, int delta)
{
    for (CVekGridInfo* sheet : m_sheets) {
        for (CVekGridInfo::ColInfo& info : sheet->m_colInfo) {
            // A column without its own source counts under its own sheet's default, which is why
            // GetDataSourceOf, tied to the current sheet, cannot be used here.
            CVekDataSource* shown = info.dataSource ? info.dataSource : sheet->m_defDataSource;
            if (shown == ds && info.dataCol >= firstDataCol)
                info.dataCol += delta;
        }
    }
}

// ---------------------------------------------------------------------------
// Reading and writing

int CVekCtrl::GetCell(int col, long row, CVekCell* cell)
{
    if (!cell)
        return 1;
    ForgetBackup(cell);
    // Only the upper end is checked: heading columns go on to the default source, and the row is
    // left for the source to judge.
    if (col >= m_GI->m_numberCols)
        return 1;
    cell->SetPropertyFlags(0);
    CVekDataSource* ds = GetDataSourceOf(col);
    return ds ? ds->GetCell(GetColTranslation(col), row, cell) : 1;
}

// Builds the cell as it is to be shown, in layers: defaults, the stored record, OnGetCell, then
// format and style. GetCell returns the stored layer alone, so use that one before writing a
// record back.
int CVekCtrl::GetCellIndirect(int col, long row, CVekCell* cell)
{
    if (!cell)
        return 1;
    CVekGridInfo* sheet = m_GI;
    cell->SetPropertyFlags(0);
    const bool ordinary = col >= 0 && row >= 0 && col < sheet->m_numberCols;
    if (ordinary) {
        if (CVekCell* colDefault = sheet->m_colInfo[static_cast<size_t>(col)].colDefault)
            cell->CopyInfoFrom(colDefault);
    } else {
        cell->CopyInfoFrom(sheet->m_hdgDefaults);
        // The row is tested first, so the corner gets the top heading part. With two heading rows
        // only row -2, the outermost, matches.
        if (row == -sheet->m_numberTopHdgRows)
            cell->SetThemePart(ThemeTopHeading);
        else if (col == -sheet->m_numberSideHdgCols)
            cell->SetThemePart(ThemeSideHeading);
    }
    // Rows past the end get defaults only; neither the data source nor OnGetCell is asked, and the
    // call still succeeds.
    if (row >= sheet->m_numberRows)
        return 0;
    const int dataCol = GetColTranslation(col);
    if (CVekDataSource* ds = GetDataSourceOf(col))
        ds->GetCell(dataCol, row, cell);
    // Runs after the source, so the application can change what was read, and before the format
    // and style steps, so those it sets here are applied too. It receives the data column, not the
    // grid column.
    OnGetCell(dataCol, row, cell);
    if (cell->IsPropertySet(CELLPROP_FORMAT)) {
        if (CVekCellFormat* format = cell->GetFormatObject())
            format->ApplyFormat(cell);
    }
    if (cell->IsPropertySet(CELLPROP_STYLE)) {
        if (CVekCell* style = cell->GetCellStyle())
            style->AddInfoTo(cell);
    }
    return 0;
}

int CVekCtrl::SetCell(int col, long row, CVekCell* cell)
{
    if (!cell)
        return 1;
    if (col < -m_GI->m_numberSideHdgCols || col > m_GI->m_numberCols || row < -m_GI->m_numberTopHdgRows ||
        row > m_GI->m_numberRows)
        return 1;
    OnSetCell(col, row, cell);
    // Read again: the notification may have switched sheets or changed columns.
    if (CVekDataSource* ds = GetDataSourceOf(col))
        ds->SetCell(GetColTranslation(col), row, cell);
    // Zero means the position was accepted; the data source's own result is not passed on.
    return 0;
}

// Returns the number of refused cells, not an error code, and carries on after a refusal. A
// reversed range writes nothing and returns 0. All cells share one record, so a change OnSetCell
// makes to it carries over to the cells that follow.
int CVekCtrl::SetCellRange(int startCol, long startRow, int endCol, long endRow, CVekCell* cell)
{
    int failures = 0;
    for (long row = startRow; row <= endRow; ++row) {
        for (int col = startCol; col <= endCol; ++col)
            failures += SetCell(col, row, cell) != 0 ? 1 : 0;
    }
    return failures;
}

int CVekCtrl::SetHeadingDefault(CVekCell* cell)
{
    if (cell)
        m_GI->m_hdgDefaults->CopyInfoFrom(cell);
    return 0;
}

int CVekCtrl::GetHeadingDefault(CVekCell* cell)
{
    if (cell)
        cell->CopyInfoFrom(m_GI->m_hdgDefaults);
    return 0;
}

// ---------------------------------------------------------------------------
// Quick operations

const char* CVekCtrl::QuickGetText(int col, long row)
{
    // The text returned belongs to the shared scratch record. It lasts only until m_cell is used
    // again, which the quick setters and the join lookups also do.
    m_cell.ClearAll();
    GetCellIndirect(col, row, &m_cell);
    return m_cell.GetText();
}

// Starts from the stored record only, so properties that come from defaults are
// not written back. The value is copied before the scratch record is cleared: it
// may be the text an earlier QuickGetText returned from that record.
int CVekCtrl::QuickSet(int col, long row, void (*apply)(CVekCell*, const void*), const void* value)
{
    m_cell.ClearAll();
    // A failed read does not stop the operation: the record is then simply empty and gets the one
    // property.
    GetCell(col, row, &m_cell);
    apply(&m_cell, value);
    SetCell(col, row, &m_cell);
    return 0;
}

int CVekCtrl::QuickSetText(int col, long row, const char* text)
{
    const CString copy(text);
    // A lambda without captures converts to the plain function pointer QuickSet takes. The value
    // travels as an untyped address, so the cast must name exactly the type whose address is
    // passed.
    return QuickSet(col, row, [](CVekCell* c, const void* v) { c->SetText(*static_cast<const CString*>(v)); },
                    &copy);
}

int CVekCtrl::QuickSetLabelText(int col, long row, const char* text)
{
    const CString copy(text);
    return QuickSet(
        col, row, [](CVekCell* c, const void* v) { c->SetLabelText(*static_cast<const CString*>(v)); }, &copy);
}

int CVekCtrl::QuickSetTextColor(int col, long row, COLORREF color)
{
    return QuickSet(
        col, row, [](CVekCell* c, const void* v) { c->SetTextColor(*static_cast<const COLORREF*>(v)); }, &color);
}

int CVekCtrl::QuickSetBackColor(int col, long row, COLORREF color)
{
    return QuickSet(
        col, row, [](CVekCell* c, const void* v) { c->SetBackColor(*static_cast<const COLORREF*>(v)); }, &color);
}

int CVekCtrl::QuickSetBitmap(int col, long row, CBitmap* bitmap)
{
    // What is passed is the address of the pointer, hence the extra level in the cast.
    return QuickSet(
        col, row, [](CVekCell* c, const void* v) { c->SetBitmap(*static_cast<CBitmap* const*>(v)); }, &bitmap);
}

int CVekCtrl::QuickSetFont(int col, long row, CFont* font)
{
    return QuickSet(
        col, row, [](CVekCell* c, const void* v) { c->SetFont(*static_cast<CFont* const*>(v)); }, &font);
}

int CVekCtrl::QuickSetAlignment(int col, long row, short alignment)
{
    return QuickSet(
        col, row, [](CVekCell* c, const void* v) { c->SetAlignment(*static_cast<const short*>(v)); }, &alignment);
}

int CVekCtrl::QuickSetCellType(int col, long row, long index)
{
    return QuickSet(
        col, row, [](CVekCell* c, const void* v) { c->SetCellType(*static_cast<const long*>(v)); }, &index);
}

int CVekCtrl::QuickSetCellTypeEx(int col, long row, long style)
{
    return QuickSet(
        col, row, [](CVekCell* c, const void* v) { c->SetCellTypeEx(*static_cast<const long*>(v)); }, &style);
}

// ---------------------------------------------------------------------------
// Joins

int CVekCtrl::JoinCells(int startCol, long startRow, int endCol, long endRow)
{
    if (endCol < startCol || endRow < startRow)
        return 1;
    // The whole range is checked before the first write, so a refused join leaves no cell half
    // joined. Heading cells may be joined as well.
    if (endCol >= m_GI->m_numberCols || endRow >= m_GI->m_numberRows || startCol < -m_GI->m_numberSideHdgCols ||
        startRow < -m_GI->m_numberTopHdgRows)
        return 1;
    CVekCell cell;
    for (long row = startRow; row <= endRow; ++row) {
        for (int col = startCol; col <= endCol; ++col) {
            cell.ClearAll();
            // Starting from the stored record keeps the cell's other properties and writes no
            // defaults back.
            GetCell(col, row, &cell);
            // Each cell stores the way back to the origin. Joining (2, 3) to (4, 5) gives cell (3,
            // 5) the offsets -1 and -2.
            cell.SetJoinInfo(FALSE, startCol - col, startRow - row);
            SetCell(col, row, &cell);
        }
    }
    cell.ClearAll();
    GetCell(startCol, startRow, &cell);
    // The loop marked the origin as an ordinary member with offsets 0 and 0, so it must be written
    // again afterwards. It holds the distance to the far corner, not a count: columns 2 to 4 give
    // 2.
    cell.SetJoinInfo(TRUE, endCol - startCol, endRow - startRow);
    SetCell(startCol, startRow, &cell);
    return 0;
}

// Moves col and row to the origin of the join and fills cell with the origin's record. Returns 1
// for a missing argument or when joins are off, and 2 when the cell is not joined; col and row
// then stay as they were.
int CVekCtrl::GetJoinStartCell(int* col, long* row, CVekCell* cell)
{
    if (!col || !row || !cell)
        return 1;
    if (!m_GI->m_enableJoins)
        return 1;
    // The indirect read also finds joins that come from defaults or OnGetCell.
    GetCellIndirect(*col, *row, cell);
    BOOL origin = FALSE;
    int dCol = 0;
    long dRow = 0;
    if (cell->GetJoinInfo(&origin, &dCol, &dRow) != 0)
        return 2;
    if (origin)
        return 0;
    *col += dCol;
    *row += dRow;
    // One step is enough, as members point straight at the origin: (3, 5) with -1 and -2 lands on
    // (2, 3).
    GetCellIndirect(*col, *row, cell);
    return 0;
}

int CVekCtrl::GetJoinStartCell(int* col, long* row)
{
    return GetJoinStartCell(col, row, &m_cell);
}

int CVekCtrl::GetJoinRange(int* col, long* row, int* endCol, long* endRow)
{
    if (!col || !row || !endCol || !endRow)
        return 1;
    if (!m_GI->m_enableJoins)
        return 1;
    m_cell.ClearAll();
    const int result = GetJoinStartCell(col, row, &m_cell);
    // For an unjoined cell endCol and endRow keep the caller's values, so callers can preset them.
    if (result != 0)
        return result;
    BOOL origin = FALSE;
    int spanCol = 0;
    long spanRow = 0;
    // The record now is the origin's, so these numbers are the span and no longer offsets: origin
    // column 2 with span 2 ends at column 4.
    m_cell.GetJoinInfo(&origin, &spanCol, &spanRow);
    *endCol = *col + spanCol;
    *endRow = *row + spanRow;
    return 0;
}

// ---------------------------------------------------------------------------
// Repaint requests

int CVekCtrl::RedrawAll()
{
    if (m_paintMode == 0 || !GetSafeHwnd())
        return 0;
    m_grid->Update();
    m_cnrBtn->Update();
    m_vScroll->Update();
    m_hScroll->Update();
    m_tab->Update();
    m_topHdg->Update();
    m_sideHdg->Update();
    return 0;
}

int CVekCtrl::RedrawCell(int col, long row)
{
    // Heading windows are repainted whole. The column is tested first, so a cell negative both
    // ways goes to the side heading.
    if (col < 0)
        m_sideHdg->Update();
    else if (row < 0)
        m_topHdg->Update();
    else
        m_grid->RedrawCell(col, row);
    return 0;
}

int CVekCtrl::RedrawRange(int startCol, long startRow, int endCol, long endRow)
{
    // Reaches the cell area only; the heading windows are not updated.
    m_grid->RedrawRange(startCol, startRow, endCol, endRow);
    return 0;
}

void CVekCtrl::SuppressFocusRectOnce()
{
    // Only sets a flag on the cell area; no repaint is requested here.
    m_grid->m_skipFocusRect = 1;
}
