// CVekCtrl: editing in place. StartEdit lays an editor over a cell, the editor
// hands its text back through EditCtrlFinished, and the control stores it, keeps
// the editor open on a veto, or continues in the next cell.
//
//   StartEdit          checks, editor choice, OnEditStart, placing the editor
//   EditCtrlFinished   OnEditFinish, storing, overflow repaint, OnEditContinue
//   ContinueCell       where a continue request lands (joins skipped, wrap around)
#include <algorithm>

#include "grid/control/VekCtrl.h"
#include "platform/controls/DCSelect.h"
#include "platform/gdi/CDC.h"
#include "platform/gdi/CFont.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/window/CClientDC.h"

namespace {
// Data types whose text is converted back into their value when stored.
bool ConvertsText(short type)
{
    return type >= 2 && type <= 5;
}

bool SameText(const char* a, const char* b)
{
    return CString(a ? a : "") == CString(b ? b : "");
}
}  // namespace

int CVekCtrl::StartEdit()
{
    return StartEdit(m_GI->m_currentCol, m_GI->m_currentRow, 0);
}

int CVekCtrl::StartEdit(int key)
{
    return StartEdit(m_GI->m_currentCol, m_GI->m_currentRow, key);
}

int CVekCtrl::StartEdit(int col, long row, int key)
{
    CVekGridInfo* gi = m_GI;
    if (m_editInProgress || !GetSafeHwnd())
        return 1;
    const bool ordinary = col >= 0 && row >= 0;
    const bool inSheet = col < gi->m_numberCols && row < gi->m_numberRows && col >= -gi->m_numberSideHdgCols &&
                         row >= -gi->m_numberTopHdgRows && (col >= 0 || row >= 0);
    if (!inSheet)
        return 1;
    // A joined cell is edited at its origin.
    if (ordinary)
        GetJoinStartCell(&col, &row);
    m_editInProgress = 1;
    m_editCol = col;
    m_editRow = row;
    m_editCell.ClearAll();

    int left = gi->m_currentCol, right = gi->m_currentCol;
    long top = gi->m_currentRow, bottom = gi->m_currentRow;
    gi->m_multiSelect->GetTotalRange(&left, &top, &right, &bottom);
    ClearSelections();
    if (left != col || right != col || top != row || bottom != row)
        RedrawRange(left, top, right, bottom);

    if (ordinary && (col != gi->m_currentCol || row != gi->m_currentRow) && GotoCell(col, row) != 0) {
        m_editInProgress = 0;
        return 2;
    }
    GetCellIndirect(col, row, &m_editCell);
    if (!EditableTypeOf(&m_editCell)) {
        m_editInProgress = 0;
        RedrawCell(col, row);
        return 1;
    }
    RECT rect{};
    CWnd* parent = EditParentAndRect(col, row, &rect);
    CWnd* editor = ChooseEditor(&m_editCell);
    if (!AskEditStart(col, row, &editor)) {
        m_editInProgress = 0;
        RedrawCell(col, row);
        return 1;
    }
    ShowEditor(editor, parent, rect, key);
    return 0;
}

// The cell's type when it allows text editing and the cell is not read-only.
CVekCellType* CVekCtrl::EditableTypeOf(CVekCell* cell)
{
    CVekCellType* type = GetCellTypeOf(cell);
    if (!type || !type->m_canTextEdit || cell->GetReadOnly())
        return nullptr;
    return type;
}

// The window that shows the cell, and the editor's rectangle in it: the cell
// less its right and bottom line, shrunk to the type's edit area.
CWnd* CVekCtrl::EditParentAndRect(int col, long row, RECT* rect)
{
    CWnd* parent = m_grid;
    GetCellRect(col, row, rect);  // heading cells come from their heading window
    if (col < 0 || row < 0)
        parent = col >= 0 ? static_cast<CWnd*>(m_topHdg) : static_cast<CWnd*>(m_sideHdg);
    rect->right -= 1;
    rect->bottom -= 1;
    if (CVekCellType* type = GetCellTypeOf(&m_editCell))
        type->GetEditArea(rect);
    return parent;
}

// The sheet's editor, or its masked editor for a cell with an input mask. An
// application's editor wins over the built-in ones: one in the mask slot over
// both, one in the plain slot over the built-in masked editor.
CWnd* CVekCtrl::ChooseEditor(CVekCell* cell)
{
    CVekGridInfo* gi = m_GI;
    if (!cell->IsPropertySet(CELLPROP_MASK))
        return gi->m_editClass;
    if (gi->m_maskEditClass && gi->m_maskEditClass != &m_maskedEditCtrl)
        return gi->m_maskEditClass;
    if (gi->m_editClass != &m_editCtrl)
        return gi->m_editClass;
    return gi->m_maskEditClass;
}

// The data source first, then the application; either may replace the editor,
// and replacing it with none refuses.
int CVekCtrl::AskEditStart(int col, long row, CWnd** editor)
{
    CVekDataSource* ds = GetDataSourceOf(col);
    if (ds && !ds->OnEditStart(col, row, editor))
        return 0;
    if (!OnEditStart(col, row, editor))
        return 0;
    return *editor && (*editor)->GetSafeHwnd() ? 1 : 0;
}

void CVekCtrl::ShowEditor(CWnd* editor, CWnd* parent, const RECT& rect, int key)
{
    m_editCtrlActive = editor;
    m_editParent = parent;
    const char* text = m_editCell.GetText();
    editor->SetWindowText(text ? text : "");
    // No font at all gives the editor the system font, not the last cell's.
    CFont* font = m_editCell.IsPropertySet(CELLPROP_FONT) ? m_editCell.GetFont() : nullptr;
    if (!font)
        font = m_GI->m_defFont;
    editor->SetFont(font, TRUE);
    editor->SetParent(parent);
    editor->SetWindowPos(&CWnd::wndTop, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                         SWP_SHOWWINDOW);
    editor->ShowWindow(SW_SHOW);
    editor->SetActiveWindow();
    editor->SetFocus();
    if (key > 0 && m_editInProgress && editor->GetSafeHwnd())
        editor->SendMessage(WM_CHAR, static_cast<WPARAM>(key), 0);
}

int CVekCtrl::StopEditing()
{
    if (!m_editInProgress)
        return 0;
    m_editInProgress = 0;
    CWnd* editor = m_editCtrlActive;
    if (editor && editor->GetSafeHwnd()) {
        if (CWnd::GetFocus() == editor)
            m_grid->SetFocus();
        editor->ShowWindow(SW_HIDE);
    }
    return 0;
}

int CVekCtrl::EditCtrlFinished(const char* text, BOOL cancel, BOOL continueFlag, int continueCol, long continueRow)
{
    const int col = m_editCol;
    const long row = m_editRow;
    CWnd* editor = m_editCtrlActive;
    const int c = m_editInProgress ? (cancel ? 1 : 0) : 1;
    CVekDataSource* ds = GetDataSourceOf(col);
    const bool sourceAllows = !ds || ds->OnEditFinish(col, row, editor, text, c) == 1;
    if (sourceAllows && OnEditFinish(col, row, editor, text, c)) {
        // Closed before the editor hides, so that its losing the focus on the way
        // does not finish a second time.
        m_editInProgress = 0;
        if (editor && editor->GetSafeHwnd())
            editor->ShowWindow(SW_HIDE);
        if (!c)
            StoreEditText(text);
        if (!c)
            RedrawIfOverflowing(editor, text);
        if (continueFlag && m_editParent == m_grid && col >= 0 && row >= 0) {
            ContinueCell(&continueCol, &continueRow);
            int newCol = continueCol;
            long newRow = continueRow;
            const bool sourceContinues = !ds || ds->OnEditContinue(col, row, &newCol, &newRow) == 1;
            if (sourceContinues && OnEditContinue(col, row, &newCol, &newRow)) {
                RedrawCell(col, row);
                StartEdit(newCol, newRow, 0);
                return 1;
            }
        }
    }
    if (m_editInProgress)
        return 0;  // vetoed: the editor stays open
    RedrawCell(col, row);
    return 1;
}

// Stores the edited text. An unchanged text stores nothing, so a number is not
// rounded through the text it was shown with.
void CVekCtrl::StoreEditText(const char* text)
{
    if (SameText(text, m_editCell.GetText()))
        return;
    CVekCell cell;
    GetCellIndirect(m_editCol, m_editRow, &cell);
    const short type = cell.GetDataType();
    cell.SetText(text);
    if (ConvertsText(type))
        cell.SetDataType(type);
    SetCell(m_editCol, m_editRow, &cell);
}

// Text wider than its column shows over an empty right neighbour, so the
// neighbours must repaint too.
void CVekCtrl::RedrawIfOverflowing(CWnd* editor, const char* text)
{
    const int col = m_editCol;
    if (col < 0 || m_editRow < 0 || !editor || !editor->GetSafeHwnd() || !text || !m_GI->m_enableCellOverlap)
        return;
    CRect client;
    editor->GetClientRect(&client);
    const int width = GetColWidth(col);
    if (width < client.Width() || col >= m_GI->m_numberCols - 1)
        return;
    const char* neighbour = QuickGetText(col + 1, m_editRow);
    if (neighbour && *neighbour)
        return;
    CRect cellRect;
    GetCellRect(col, m_editRow, &cellRect);
    CClientDC dc(editor);
    CFont* editorFont = editor->GetFont();
    const platform::ctl::DCSelect font(dc.GetSafeHdc(), editorFont ? editorFont->GetSafeHandle() : nullptr);
    CRect measured = cellRect;
    dc.DrawText(text, -1, &measured, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    if (measured.Width() > width)
        RedrawAll();
}

// Where a continue request from the edited cell lands: past a join the edited
// cell belongs to, at the origin of any other join, and wrapped around the sheet.
void CVekCtrl::ContinueCell(int* col, long* row)
{
    const CVekGridInfo* gi = m_GI;
    if (*col >= 0 && *row >= 0 && *col < gi->m_numberCols && *row < gi->m_numberRows) {
        int originCol = *col, endCol = *col;
        long originRow = *row, endRow = *row;
        if (GetJoinRange(&originCol, &originRow, &endCol, &endRow) == 0) {
            if (originCol != m_editCol)
                *col = originCol;
            else if (*col > m_editCol)
                *col = *col + endCol - originCol;
            if (originRow != m_editRow)
                *row = originRow;
            else if (*row > m_editRow)
                *row = *row + endRow - originRow;
        }
    }
    if (*col < 0)
        *col = gi->m_numberCols - 1;
    else if (*col >= gi->m_numberCols)
        *col = 0;
    if (*row < 0)
        *row = gi->m_numberRows - 1;
    else if (*row >= gi->m_numberRows)
        *row = 0;
}
