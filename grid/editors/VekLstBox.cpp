// CVekLstBox: focus and capture, clicks, keys, and the commit of a choice.
#include "grid/editors/VekLstBox.h"

#include <cstdint>

#include "grid/celltype/VekDropListType.h"
#include "grid/control/VekCtrl.h"
#include "grid/model/VekCell.h"
#include "platform/base/VirtualKeys.h"
#include "platform/controls/ControlClasses.h"
#include "platform/window/WindowApi.h"

namespace {
// This WM_GETDLGCODE answer keeps a dialog manager from taking the arrows, Enter and Esc for
// itself, so OnKeyDown gets them.
constexpr UINT kDlgWantArrowsAndAllKeys = DLGC_WANTARROWS | DLGC_WANTALLKEYS;
}  // namespace

CVekLstBox::~CVekLstBox() { Disown(); }

BOOL CVekLstBox::CreateList(CWnd* cellArea, const RECT& rect)
{
    if (!cellArea || !::IsWindow(cellArea->GetSafeHwnd()))
        return FALSE;
    if (::IsWindow(GetSafeHwnd()))
        DestroyWindow();
    platform::RegisterControlClasses();
    // A pop-up is placed in screen coordinates: with the cell area's client origin at (200, 100)
    // on screen, a rect starting at (10, 20) opens at (210, 120).
    CRect screen(rect);
    cellArea->ClientToScreen(&screen);
    return CreateEx(0, "LISTBOX", "", WS_POPUP | WS_BORDER | WS_VSCROLL, screen, cellArea, 0);
}

void CVekLstBox::Disown()
{
    // Cleared before the window goes: destroying a focused list runs OnKillFocus, which would
    // otherwise write -2 through the owner's pointers.
    m_ctrl = nullptr;
    m_cellType = nullptr;
    m_col = nullptr;
    m_row = nullptr;
    if (::IsWindow(GetSafeHwnd()))
        DestroyWindow();
}

CWnd* CVekLstBox::CellArea() const
{
    CWnd* area = m_ctrl ? m_ctrl->m_grid : nullptr;
    return area && ::IsWindow(area->GetSafeHwnd()) ? area : nullptr;
}

void CVekLstBox::WriteOwner(int value)
{
    if (m_col)
        *m_col = value;
    if (m_row)
        *m_row = value;
}

int CVekLstBox::Notify(int col, long row, long msg, long param)
{
    // Without a cell type the answer is 1, which Select reads as consent, so the text is still
    // stored.
    return m_cellType ? m_cellType->OnCellTypeNotify(m_cellTypeId, col, row, msg, param) : 1;
}

void CVekLstBox::FocusCellArea()
{
    if (CWnd* area = CellArea())
        area->SetFocus();
}

void CVekLstBox::KeepCapture()
{
    if (m_hasFocus && ::IsWindow(GetSafeHwnd()) && GetCapture() != this)
        SetCapture();
}

bool CVekLstBox::OnItem(CPoint point) const
{
    BOOL outside = TRUE;
    ItemFromPoint(point, outside);
    return !outside;
}

void CVekLstBox::OnSetFocus(CWnd* oldWnd)
{
    CListBox::OnSetFocus(oldWnd);
    ReleaseCapture();
    SetCapture();
    m_hasFocus = 1;
    m_selectionMade = 0;
    m_pressSeen = false;
}

void CVekLstBox::OnKillFocus(CWnd* newWnd)
{
    if (GetCapture() == this)
        ReleaseCapture();
    CListBox::OnKillFocus(newWnd);
    DestroyWindow();
    m_hasFocus = 0;
    // Select sets m_selectionMade and writes -1 before it moves the focus, so its result must
    // survive here; a close without a choice reports -2.
    if (!m_selectionMade)
        WriteOwner(-2);
    m_selectionMade = 0;
    m_pressSeen = false;
    // Whatever the choice made the cell area repaint appears before the next message.
    if (CWnd* area = CellArea())
        area->UpdateWindow();
}

void CVekLstBox::OnLButtonDown(UINT flags, CPoint point)
{
    m_pressSeen = true;
    CListBox::OnLButtonDown(flags, point);
    // A press on the scroll bar tracks it in a loop of its own, which ends with the
    // capture released: take it back so that clicks outside still reach the list.
    KeepCapture();
}

void CVekLstBox::OnLButtonDblClk(UINT flags, CPoint point)
{
    // The second press of a double-click comes as this message instead of a button-down; unmarked,
    // its release would be ignored by OnLButtonUp.
    m_pressSeen = true;
    CListBox::OnLButtonDblClk(flags, point);
    KeepCapture();
}

// A release off the items' area (outside the list or on its scroll bar) closes the
// list without a choice; a release on an item chooses it; any other release leaves
// the list open.
void CVekLstBox::OnLButtonUp(UINT flags, CPoint point)
{
    if (!m_pressSeen)
        return;
    m_pressSeen = false;
    CListBox::OnLButtonUp(flags, point);
    // The capture is given up before the outcome is known; only the path that leaves the list open
    // takes it back, through KeepCapture.
    if (GetCapture() == this)
        ReleaseCapture();
    CRect client;
    GetClientRect(&client);
    // The right and bottom edges count as outside: in a client area 100 wide, x = 99 is in and x =
    // 100 is out.
    if (!client.PtInRect(point)) {
        Dismiss();
        return;
    }
    if (OnItem(point) && GetCurSel() >= 0) {
        Select();
        return;
    }
    KeepCapture();
}

void CVekLstBox::OnKeyDown(UINT key, UINT repeat, UINT flags)
{
    if (key == VK_ESCAPE) {
        Dismiss();
        return;
    }
    if (key == VK_RETURN) {
        if (GetCurSel() < 0) {
            m_hasFocus = 0;
            Dismiss();
        } else {
            Select();
        }
        return;
    }
    CListBox::OnKeyDown(key, repeat, flags);
}

// MA_ACTIVATE does not discard the click, so the press that activates the list still reaches
// OnLButtonDown.
int CVekLstBox::OnMouseActivate(CWnd*, UINT, UINT) { return MA_ACTIVATE; }

UINT CVekLstBox::OnGetDlgCode() { return CListBox::OnGetDlgCode() | kDlgWantArrowsAndAllKeys; }

void CVekLstBox::Dismiss()
{
    DestroyWindow();
    FocusCellArea();
}

void CVekLstBox::Select()
{
    if (!m_ctrl || !m_col || !m_row)
        return;
    const int col = *m_col;
    const long row = *m_row;
    CVekCell cell;
    m_ctrl->GetCellIndirect(col, row, &cell);
    // Set before the notifications: if a handler moves the focus, OnKillFocus must not report -2.
    m_selectionMade = 1;
    const int index = ::IsWindow(GetSafeHwnd()) ? GetCurSel() : -1;
    // A read-only cell or a missing selection skips the notifications and the store, but the list
    // still closes with -1.
    if (cell.GetReadOnly() == 0 && index >= 0) {
        CString text;
        GetText(index, text);
        const long textParam = static_cast<long>(reinterpret_cast<intptr_t>(&text));
        Notify(col, row, CTN_DROPLIST_SELECTINDEX, index);
        // m_ctrl is tested again after the call because a handler may have called Disown, which
        // nulls it.
        if (Notify(col, row, CTN_DROPLIST_SELECT, textParam) != 0 && m_ctrl) {
            // Read afresh, since the handlers may have changed the cell and SetCell would write
            // the older copy over their changes.
            m_ctrl->GetCellIndirect(col, row, &cell);
            cell.SetText(text);
            m_ctrl->SetCell(col, row, &cell);
            Notify(col, row, CTN_DROPLIST_SELECTED, textParam);
            if (m_ctrl)
                m_ctrl->RedrawCell(col, row);
        }
    }
    m_hasFocus = 0;
    // Must come before the focus moves: that runs OnKillFocus, which destroys the window and
    // leaves this -1 in place.
    WriteOwner(-1);
    FocusCellArea();
}
