// CVekCtrl: FindNext and the requests of the find/replace dialog. The default data
// source searches data columns; the control maps them to and from the grid
// columns that show them.
#include <set>
#include <utility>

#include "grid/control/VekCtrl.h"
#include "platform/controls/MessageBox.h"

namespace {
// The data source's search flags.
constexpr int kPartial = 1;
constexpr int kIgnoreCase = 2;
constexpr int kBackwards = 4;
constexpr int kAllColumns = 8;
}  // namespace

int CVekCtrl::FindNext(CString* text, int* col, long* row, int flags)
{
    if (!text || !col || !row || *col < 0 || *col >= m_GI->m_numberCols)
        return 1;
    *col = GetColTranslation(*col);
    CVekDataSource* ds = m_GI->m_defDataSource;
    return ds ? ds->FindNext(text, col, row, flags) : 1;
}

int CVekCtrl::FindFlagsOf(DWORD dialogFlags) const
{
    int flags = 0;
    if (!(dialogFlags & FR_MATCHCASE))
        flags |= kIgnoreCase;
    if (!(dialogFlags & FR_WHOLEWORD))
        flags |= kPartial;
    if (!(dialogFlags & FR_DOWN))
        flags |= kBackwards;
    if (m_findAllColumns)
        flags |= kAllColumns;
    return flags;
}

// The grid column showing a data column of the default source; -1 when none does.
int CVekCtrl::GridColOfDataCol(int dataCol)
{
    for (int col = 0; col < m_GI->m_numberCols; ++col) {
        if (GetColTranslation(col) == dataCol && GetDataSourceOf(col) == m_GI->m_defDataSource)
            return col;
    }
    return -1;
}

// Searches on from (*col, *row) and makes the match current. False when nothing
// was found, or the match lies in data no column shows.
bool CVekCtrl::FindAndGo(CString* text, int flags, int* col, long* row)
{
    if (FindNext(text, col, row, flags) != 0)
        return false;
    *col = GridColOfDataCol(*col);
    if (*col < 0)
        return false;
    GotoCell(*col, *row);
    return true;
}

void CVekCtrl::ReplaceAt(int col, long row, const char* text)
{
    QuickSetText(col, row, text);
    RedrawCell(col, row);
}

// Replaces the match at (col, row) and every further one. A replacement that
// matches again (say, a different case of the text) would be found for ever: the
// loop stops when a search comes back to a cell it already replaced.
void CVekCtrl::ReplaceAll(CString* text, const char* replacement, int flags, int col, long row)
{
    std::set<std::pair<int, long>> replaced;
    do {
        if (!replaced.insert({col, row}).second)
            return;
        ReplaceAt(col, row, replacement);
    } while (FindAndGo(text, flags, &col, &row));
}

void CVekCtrl::ReportNotFound()
{
    ::MessageBox(m_findDialog->GetSafeHwnd(), "Item not found", "Not Found", MB_OK);
    // The box ran a message loop: the dialog may have closed meanwhile.
    if (m_findDialog && m_findDialog->GetSafeHwnd())
        m_findDialog->SetFocus();
}

LRESULT CVekCtrl::OnFindReplace(FINDREPLACE* request)
{
    if (!m_findDialog || !request)
        return 1;
    if (request->Flags & FR_DIALOGTERM) {
        // The dialog is going away: forget it so no later request reaches it.
        m_findRunning = 0;
        m_findDialogOpen = 0;
        m_findDialog = nullptr;
        Invalidate();
        return 1;
    }
    const int flags = FindFlagsOf(request->Flags);
    m_findRunning = 0;
    CString search = request->lpstrFindWhat ? request->lpstrFindWhat : "";
    const char* replacement = request->lpstrReplaceWith ? request->lpstrReplaceWith : "";
    const bool replaceAll = (request->Flags & FR_REPLACEALL) != 0;
    // Replace All starts from the first match, never from an unmatched current cell.
    if ((request->Flags & FR_REPLACE) && !replaceAll)
        ReplaceAt(m_GI->m_currentCol, m_GI->m_currentRow, replacement);
    int col = m_GI->m_currentCol;
    long row = m_GI->m_currentRow;
    if (!FindAndGo(&search, flags, &col, &row))
        ReportNotFound();
    else if (replaceAll)
        ReplaceAll(&search, replacement, flags, col, row);
    return 0;
}
