// CVekCtrl: the default bodies of the notifications. Every veto allows, every
// event notification does nothing, so a control without overrides behaves plainly.
#include "grid/control/VekCtrl.h"

#include "grid/control/VekVirtualTarget.h"
#include "grid/model/VekCellCompare.h"
#include "platform/base/SysColors.h"
#include "platform/gdi/CDC.h"

// Supplies the fallback for hooks that a derived control may override. Other parts of the control
// call them at fixed points: CreateGrid runs OnSetup, OnSetupDone and OnSheetSetup in that order,
// and SetColWidth and SetRowHeight announce a size before storing it. A few bodies do real work:
// they format a hint, compare cells for sorting, choose a background colour, draw the focus
// rectangle or forward one OnKillFocus overload to the other.
void CVekCtrl::OnSetFocus(int) {}
void CVekCtrl::OnSetup() {}
void CVekCtrl::OnSetupDone() {}
void CVekCtrl::OnSheetSetup(int) {}
int CVekCtrl::OnCanMove(int, long, int, long) { return 1; }
int CVekCtrl::OnCanViewMove(int, long, int, long) { return 1; }
void CVekCtrl::OnHitBottom(long, long, long) {}
void CVekCtrl::OnReserved10(long, long) {}
int CVekCtrl::OnCanSizeCol(int) { return 1; }
void CVekCtrl::OnColSizing(int, int*) {}
// On a visible control with painting enabled, SetColWidth passes its pending width here after the
// cell types of the visible rows have had their turn. What an override leaves in the int* is
// raised to at least 0 and stored.
void CVekCtrl::OnColSized(int, int*) {}
int CVekCtrl::OnCanSizeRow(long) { return 1; }
void CVekCtrl::OnRowSizing(long, int*) {}
// On a sheet with uniform row heights, the value left in the int* becomes the default height of
// every row, not just of the row passed.
void CVekCtrl::OnRowSized(long, int*) {}
int CVekCtrl::OnCanSizeTopHdg() { return 1; }
int CVekCtrl::OnCanSizeSideHdg() { return 1; }
int CVekCtrl::OnTopHdgSizing(int*) { return 1; }
int CVekCtrl::OnSideHdgSizing(int*) { return 1; }
int CVekCtrl::OnTopHdgSized(int*) { return 1; }
int CVekCtrl::OnSideHdgSized(int*) { return 1; }
void CVekCtrl::OnColChange(int, int) {}
void CVekCtrl::OnRowChange(long, long) {}
void CVekCtrl::OnCellChange(int, int, long, long) {}
void CVekCtrl::OnLeftColChange(int, int) {}
void CVekCtrl::OnTopRowChange(long, long) {}
void CVekCtrl::OnViewMoved(int, long, long) {}
void CVekCtrl::OnSelectionChanged(int, long, int, long, int) {}
void CVekCtrl::OnLClicked(int, long, int, RECT*, POINT*, int) {}
void CVekCtrl::OnRClicked(int, long, int, RECT*, POINT*, int) {}
void CVekCtrl::OnDClicked(int, long, RECT*, POINT*, int) {}
void CVekCtrl::OnMouseMove(int, long, POINT*, UINT, int) {}
void CVekCtrl::OnTH_LClicked(int, long, int, RECT*, POINT*, int) {}
void CVekCtrl::OnTH_RClicked(int, long, int, RECT*, POINT*, int) {}
void CVekCtrl::OnTH_DClicked(int, long, RECT*, POINT*, int) {}
void CVekCtrl::OnSH_LClicked(int, long, int, RECT*, POINT*, int) {}
void CVekCtrl::OnSH_RClicked(int, long, int, RECT*, POINT*, int) {}
void CVekCtrl::OnSH_DClicked(int, long, RECT*, POINT*, int) {}
void CVekCtrl::OnCB_LClicked(int, RECT*, POINT*, int) {}
void CVekCtrl::OnCB_RClicked(int, RECT*, POINT*, int) {}
void CVekCtrl::OnCB_DClicked(RECT*, POINT*, int) {}
void CVekCtrl::OnKeyDown(UINT*, int) {}
void CVekCtrl::OnKeyUp(UINT*, int) {}
void CVekCtrl::OnCharDown(UINT*, int) {}
void CVekCtrl::OnGetCell(int, long, CVekCell*) {}
void CVekCtrl::OnSetCell(int, long, CVekCell*) {}
void CVekCtrl::OnReserved48(long, long, long) {}
int CVekCtrl::OnCellTypeNotify(long, int, long, long, long) { return 1; }
int CVekCtrl::OnEditStart(int, long, CWnd**) { return 1; }
int CVekCtrl::OnEditVerify(int, long, CWnd*, UINT*) { return 1; }
int CVekCtrl::OnEditFinish(int, long, CWnd*, const char*, int) { return 1; }
int CVekCtrl::OnEditContinue(int, long, int*, long*) { return 1; }
int CVekCtrl::OnReserved54(long, long, long, long) { return 1; }
int CVekCtrl::OnReserved55(long, long, long, long) { return 1; }
void CVekCtrl::OnMenuCommand(int, long, int, int) {}
int CVekCtrl::OnMenuStart(int, long, int) { return 1; }
int CVekCtrl::OnGetContextHelpID(int, long, int) { return 0; }

int CVekCtrl::OnHint(int col, long row, int, CString* text)
{
    // Indexes are shown as they are, counted from 0: column 2, row 15 gives "Col:2 Row:15".
    if (text)
        text->Format("Col:%d Row:%ld", col, row);
    return 1;
}

int CVekCtrl::OnVScrollHint(long, CString*) { return 1; }
int CVekCtrl::OnHScrollHint(int, CString*) { return 1; }

int CVekCtrl::OnSortEvaluate(CVekCell* cell1, CVekCell* cell2, int flags)
{
    return VekCompareCells(cell1, cell2, flags);
}

bool CVekCtrl::HasStandardSortOrder() const
{
    // Compares the function OnSortEvaluate resolves to for this object with the remembered one, so
    // an override answers false. A null m_ownSortEvaluate also answers false, before the lookup.
    return m_ownSortEvaluate && VekVirtualTarget(this, &CVekCtrl::OnSortEvaluate) == m_ownSortEvaluate;
}

void CVekCtrl::OnScreenDCSetup(CDC*, CDC*, int) {}
// AdjustComponentSizes calls this between computing the rectangles and storing them, so changes
// made by an override are what the child windows get.
void CVekCtrl::OnAdjustComponentSizes(RECT*, RECT*, RECT*, RECT*, RECT*, RECT*, RECT*) {}
void CVekCtrl::OnTabSelected(int) {}

COLORREF CVekCtrl::OnGetDefBackColor(int section)
{
    return GetSysColor(section == VEK_SECTION_GRID ? COLOR_WINDOW : COLOR_BTNFACE);
}

// The current cell's type may draw its own focus; otherwise the standard dotted
// rectangle inside the cell's right and bottom edges.
int CVekCtrl::OnDrawFocusRect(CDC* dc, RECT* rect)
{
    if (!dc || !rect)
        return 0;
    // Never null, because the lookup falls back to m_normalType. It overwrites the shared m_cell
    // on the way.
    CVekCellType* type = GetCellTypeAt(m_GI->m_currentCol, m_GI->m_currentRow);
    if (int drawn = type->OnDrawFocusRect(dc, rect, m_GI->m_currentCol, m_GI->m_currentRow))
        return drawn;
    // Works on a copy, so the caller's rectangle stays unchanged. A nonzero result means only that
    // the cell type drew; this standard drawing returns 0.
    CRect focus(rect);
    focus.right -= 1;
    focus.bottom -= 1;
    dc->DrawFocusRect(&focus);
    return 0;
}

void CVekCtrl::OnKillFocus(int section, CWnd*)
{
    // Keeps overrides of the one-argument form working. An override of the two-argument form must
    // make this call itself if it still wants them to run.
    OnKillFocus(section);
}

void CVekCtrl::OnKillFocus(int) {}
int CVekCtrl::OnColDragStart(int) { return 1; }
int CVekCtrl::OnColDragDrop(int, int) { return 1; }
void CVekCtrl::OnColSwapped(int, int) {}
void CVekCtrl::OnTrackingWindowMove(RECT*, RECT*) {}
