// CVekCtrl: FindNext, opening the find/replace dialog and its requests. The
// default data source searches data columns; the control maps them to and from
// the grid columns that show them.
#include <memory>
#include <new>
#include <set>
#include <utility>

#include "grid/control/VekCtrl.h"
#include "platform/controls/CFindReplaceDialog.h"
#include "platform/controls/MessageBox.h"
#include "platform/window/WindowApi.h"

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

// The box runs a message loop: the dialog, or even the control, may be gone
// afterwards.
void CVekCtrl::ReportNotFound()
{
    const std::weak_ptr<int> alive = m_lifeToken;
    ::MessageBox(m_findDialog->GetSafeHwnd(), "Item not found", "Not Found", MB_OK);
    if (alive.expired())
        return;
    if (m_findDialog && m_findDialog->GetSafeHwnd())
        m_findDialog->SetFocus();
}

// Whether the current cell holds a match under the dialog's options, as the data
// source compares: the whole text, or a part of it, in any case or in the same.
bool CVekCtrl::CurrentCellMatches(const CString& text, DWORD dialogFlags)
{
    CVekCell cell;
    if (m_GI->m_currentCol < 0 || m_GI->m_currentRow < 0 ||
        GetCell(m_GI->m_currentCol, m_GI->m_currentRow, &cell) != 0)
        return false;
    CString cellText = cell.GetText();
    CString search = text;
    if (!(dialogFlags & FR_MATCHCASE)) {
        cellText.MakeUpper();
        search.MakeUpper();
    }
    if (dialogFlags & FR_WHOLEWORD)
        return !cellText.IsEmpty() && cellText.Compare(search) == 0;
    return cellText.Find(search) >= 0;
}

// From the current cell; without one, from before the first row, so that the
// search begins with the first cell (or, upwards, the last).
void CVekCtrl::SearchStart(int* col, long* row) const
{
    const bool current = m_GI->m_currentCol >= 0 && m_GI->m_currentRow >= 0;
    *col = current ? m_GI->m_currentCol : 0;
    *row = current ? m_GI->m_currentRow : -1;
}

LRESULT CVekCtrl::OnFindReplace(FINDREPLACE* request)
{
    if (!m_findDialog || !request)
        return 1;
    const DWORD asked = request->Flags;
    if (asked & FR_DIALOGTERM) {
        // The dialog is going away: forget it so no later request reaches it.
        m_findRunning = 0;
        m_findDialogOpen = 0;
        m_findDialog = nullptr;
        Invalidate();
        return 1;
    }
    const int flags = FindFlagsOf(asked);
    m_findRunning = 0;
    // Copies: the texts belong to the dialog, which may go while this runs.
    CString search = request->lpstrFindWhat ? request->lpstrFindWhat : "";
    const CString replacement = request->lpstrReplaceWith ? request->lpstrReplaceWith : "";
    // An empty text would match every cell; there is nothing to look for.
    if (search.IsEmpty())
        return 0;
    const bool replaceAll = (asked & FR_REPLACEALL) != 0;
    // Replace writes the current cell only when it holds a match (a cell the user
    // moved to keeps its text); Replace All starts from the first match.
    if ((asked & FR_REPLACE) && !replaceAll && CurrentCellMatches(search, asked))
        ReplaceAt(m_GI->m_currentCol, m_GI->m_currentRow, replacement);
    int col = 0;
    long row = 0;
    SearchStart(&col, &row);
    if (!FindAndGo(&search, flags, &col, &row))
        ReportNotFound();
    else if (replaceAll)
        ReplaceAll(&search, replacement, flags, col, row);
    return 0;
}

int CVekCtrl::OpenFindDialog(BOOL replace)
{
    if (!GetSafeHwnd())
        return 1;
    if (m_findDialog) {
        auto* open = dynamic_cast<CFindReplaceDialog*>(m_findDialog);
        if (!open || open->IsFindOnly() == !replace) {
            ::SetActiveWindow(m_findDialog->GetSafeHwnd());
            if (CWnd* field = m_findDialog->GetDlgItem(IDC_FIND_WHAT))
                field->SetFocus();
            return 0;
        }
        CloseFindDialog();
    }
    auto* dialog = new (std::nothrow) CFindReplaceDialog;
    if (!dialog)
        return 1;
    if (!dialog->Create(!replace, "", nullptr, FR_DOWN, this)) {
        delete dialog;
        return 1;
    }
    m_findDialog = dialog;
    m_findDialogOpen = 1;
    m_findRunning = 0;
    return 0;
}

// Closes a dialog the control opened; its closing request forgets it. A dialog
// the application put here is only forgotten.
void CVekCtrl::CloseFindDialog()
{
    auto* own = dynamic_cast<CFindReplaceDialog*>(m_findDialog);
    if (own && own->GetSafeHwnd())
        own->DestroyWindow();
    m_findDialog = nullptr;
    m_findDialogOpen = 0;
    m_findRunning = 0;
}

int CVekCtrl::SetFindAllColumns(BOOL allColumns)
{
    m_findAllColumns = allColumns ? 1 : 0;
    return 0;
}
