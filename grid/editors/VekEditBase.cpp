// CVekEditBase: keys, characters and focus of the in-place editors.
#include "grid/editors/VekEditBase.h"

#include "grid/control/VekCtrl.h"
#include "platform/base/VirtualKeys.h"
#include "platform/window/MessageApi.h"
#include "platform/window/WindowApi.h"

namespace {
bool KeyHeld(int vk)
{
    return (::GetKeyState(vk) & 0x8000) != 0;
}
}  // namespace

CVekEditBase::CVekEditBase()
{
    m_hollowBrush.CreateStockObject(HOLLOW_BRUSH);
}

BOOL CVekEditBase::Create(LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect, CWnd* parent,
                          UINT id, void* context)
{
    (void)className;
    (void)context;
    if (!CEdit::Create(style, rect, parent, id))
        return FALSE;
    if (windowName && *windowName)
        SetWindowText(windowName);
    Ctrl();
    return TRUE;
}

// The owning control: the first CVekCtrl among the parents, found once.
CVekCtrl* CVekEditBase::Ctrl()
{
    for (CWnd* w = GetSafeHwnd() ? GetParent() : nullptr; !m_ctrl && w; w = w->GetParent())
        m_ctrl = dynamic_cast<CVekCtrl*>(w);
    return m_ctrl;
}

// ---------------------------------------------------------------------------
// Focus

void CVekEditBase::OnSetFocus(CWnd* oldWnd)
{
    Ctrl();
    CEdit::OnSetFocus(oldWnd);
    m_lastKey = 0;
    m_cancel = 0;
    m_continue = 0;
    SetSel(TextLength(), 0);
    CVekCtrl* ctrl = m_ctrl;
    if (!ctrl || !ctrl->m_editInProgress)
        return;
    CVekCell cell;
    ctrl->GetCellIndirect(ctrl->m_editCol, ctrl->m_editRow, &cell);
    if (cell.GetReadOnly())
        SetReadOnly(TRUE);
}

void CVekEditBase::OnKillFocus(CWnd* newWnd)
{
    SetReadOnly(FALSE);
    CEdit::OnKillFocus(newWnd);
    CVekCtrl* ctrl = Ctrl();
    // Closed already (StopEditing, a finish that hid the editor): nothing to report.
    if (!ctrl || !ctrl->m_editInProgress || ctrl->m_editCtrlActive != this)
        return;
    if (CancelsOnFocusTo(newWnd))
        m_cancel = 1;
    if (newWnd != ctrl)
        ctrl->OnKillFocus(VEK_SECTION_GRID, newWnd);
    else if (ctrl->m_grid->GetSafeHwnd())
        ctrl->m_grid->SetFocus();
    if (!GetSafeHwnd() || ctrl->m_editCtrlActive != this)
        return;
    CString text;
    GetWindowText(text);
    if (ctrl->EditCtrlFinished(text, m_cancel, m_continue, m_continueCol, m_continueRow) != 0)
        return;
    // Refused: editing goes on in the same cell.
    ctrl->GotoCell(ctrl->m_editCol, ctrl->m_editRow);
    SetCapture();
    ::ReleaseCapture();
    SetFocus();
}

// With the sheet's switch on, losing the focus outside the control cancels.
bool CVekEditBase::CancelsOnFocusTo(CWnd* newWnd)
{
    CVekCtrl* ctrl = m_ctrl;
    if (!ctrl->m_GI->m_cancelEditOnKillFocus)
        return false;
    return !newWnd || (newWnd != ctrl && !ctrl->IsChild(newWnd));
}

int CVekEditBase::OnMouseActivate(CWnd*, UINT, UINT)
{
    return MA_ACTIVATE;
}

UINT CVekEditBase::OnGetDlgCode()
{
    return DLGC_WANTARROWS | DLGC_WANTALLKEYS;
}

// ---------------------------------------------------------------------------
// Keys

void CVekEditBase::FinishToward(int col, long row)
{
    m_continueCol = col;
    m_continueRow = row;
    m_continue = 1;
    if (CVekCtrl* ctrl = Ctrl())
        ctrl->SetFocus();
}

void CVekEditBase::CancelEdit()
{
    m_cancel = 1;
    m_continue = 0;
    if (CVekCtrl* ctrl = Ctrl())
        ctrl->SetFocus();
}

// In the edit's own positions, a line break counting two.
int CVekEditBase::TextLength() const
{
    const int start = LineIndex(GetLineCount() - 1);
    return start < 0 ? 0 : start + LineLength(start);
}

// Left leaves the cell only from position 0 with nothing selected.
bool CVekEditBase::LeavesAtLeft()
{
    int start = 0, end = 0;
    GetSel(start, end);
    return start == end && start == 0;
}

// Right leaves the cell at the end of the text, or when everything is selected
// (as it is right after editing started).
bool CVekEditBase::LeavesAtRight()
{
    int start = 0, end = 0;
    GetSel(start, end);
    const int length = TextLength();
    return (start == end && end == length) || (start == 0 && end == length);
}

void CVekEditBase::OnKeyDown(UINT key, UINT repeat, UINT flags)
{
    m_lastKey = static_cast<int>(key);
    CVekCtrl* ctrl = Ctrl();
    if (!ctrl) {
        CEdit::OnKeyDown(key, repeat, flags);
        return;
    }
    const int col = ctrl->m_editCol;
    const long row = ctrl->m_editRow;
    switch (key) {
    case VK_TAB:
        FinishToward(KeyHeld(VK_SHIFT) ? col - 1 : col + 1, row);
        return;
    case VK_RETURN:
        if (KeyHeld(VK_CONTROL) && (ctrl->m_editCell.GetCellTypeEx() & EXSTYLE_MULTILINE))
            return;  // the line feed character that follows breaks the line
        [[fallthrough]];
    case VK_DOWN:
        RepaintUnder();
        FinishToward(col, row + 1);
        return;
    case VK_UP:
        RepaintUnder();
        FinishToward(col, row - 1);
        return;
    case VK_ESCAPE:
        CancelEdit();
        return;
    case VK_LEFT:
    case VK_RIGHT:
        if (key == VK_LEFT ? LeavesAtLeft() : LeavesAtRight()) {
            RepaintUnder();
            FinishToward(key == VK_LEFT ? col - 1 : col + 1, row);
            return;
        }
        if (ThemesOn())
            Invalidate(FALSE);
        break;
    case VK_DELETE: {
        UINT ch = 0x7F;
        if (!Verify(&ch))
            return;
        break;
    }
    default:
        break;
    }
    CEdit::OnKeyDown(key, repeat, flags);
}

void CVekEditBase::OnChar(UINT ch, UINT repeat, UINT flags)
{
    m_lastKey = static_cast<int>(ch);
    if (ch == '\t' || ch == '\r' || ch == 0x1B)
        return;
    UINT verified = ch;
    if (!Verify(&verified))
        return;
    if (verified == ch)
        CEdit::OnChar(ch, repeat, flags);
    else
        DefWindowProc(WM_CHAR, verified, 0);
}

// The character filter is asked about the cell being edited.
bool CVekEditBase::Verify(UINT* ch)
{
    CVekCtrl* ctrl = Ctrl();
    if (!ctrl)
        return true;
    const int col = ctrl->m_editCol;
    const long row = ctrl->m_editRow;
    CVekDataSource* ds = ctrl->GetDataSourceOf(col);
    if (ds && !ds->OnEditVerify(col, row, this, ch))
        return false;
    return ctrl->OnEditVerify(col, row, this, ch) != 0;
}
