// CVekGrid: focus, context help and tooltips of the cell area. Gaining the focus
// paints the current cell (or row) with its focus rectangle at once; losing it
// repaints the current cell without.
#include "grid/control/VekCtrl.h"
#include "grid/windows/VekGrid.h"
#include "platform/controls/CToolTipCtrl.h"
#include "platform/window/WindowApi.h"

namespace {
// The class library's private request for the help context id under a point
// (lParam: the point in client coordinates).
constexpr UINT kHelpHitTest = 0x0366;
constexpr int kTipMaxWidth = 32767;
constexpr int kTipAutoPop = 32767;
constexpr int kTipDelay = 200;
}  // namespace

int CVekGrid::s_tipCol = -1;
long CVekGrid::s_tipRow = -1;

void CVekGrid::OnSetFocus(CWnd* oldWnd)
{
    m_hasFocus = 1;
    m_cellTypeCapture = 0;
    m_keyRepeatCount = 0;
    CWnd::OnSetFocus(oldWnd);
    m_ctrl->OnSetFocus(VEK_SECTION_GRID);
    HintFocusCell();
}

void CVekGrid::HintFocusCell()
{
    const CVekGridInfo* gi = m_GI;
    RECT rect{};
    if (gi->m_highlightRowFlag) {
        m_ctrl->GetRangeRect(0, gi->m_currentRow, gi->m_numberCols - 1, gi->m_currentRow, &rect);
        m_drawHint.AddHint(0, gi->m_currentRow, gi->m_numberCols - 1, gi->m_currentRow);
    } else {
        m_ctrl->GetCellRect(gi->m_currentCol, gi->m_currentRow, &rect);
        m_drawHint.AddHint(gi->m_currentCol, gi->m_currentRow);
    }
    PaintHintedNow(&rect);
}

void CVekGrid::OnKillFocus(CWnd* newWnd)
{
    m_hasFocus = 0;
    CWnd::OnKillFocus(newWnd);
    m_ctrl->OnKillFocus(VEK_SECTION_GRID, newWnd);
    RedrawCell(m_GI->m_currentCol, m_GI->m_currentRow);
}

int CVekGrid::OnCreate(LPCREATESTRUCT cs)
{
    const int result = CWnd::OnCreate(cs);
    if (result != -1 && m_GI && m_GI->m_enableHints)
        EnableToolTips(TRUE);
    return result;
}

int CVekGrid::HelpIdAt(CPoint point)
{
    const CellHit hit = HitCell(point);
    return m_ctrl->OnGetContextHelpID(hit.col, hit.row, VEK_SECTION_GRID);
}

BOOL CVekGrid::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (message == kHelpHitTest) {
        const CPoint point(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
        *result = HelpIdAt(point);
        return TRUE;
    }
    return CWnd::OnWndMsg(message, wParam, lParam, result);
}

// A new cell is only remembered (and the tip that showed is hidden); the tool
// exists once the pointer rests on the same cell.
INT_PTR CVekGrid::OnToolHitTest(CPoint point, TOOLINFO* info) const
{
    const CellHit hit = HitCell(point);
    if (!hit.hit)
        return -1;
    if (hit.col != s_tipCol || hit.row != s_tipRow) {
        s_tipCol = hit.col;
        s_tipRow = hit.row;
        CancelToolTips();
        return -1;
    }
    if (info) {
        info->hwnd = m_hWnd;
        info->uId = reinterpret_cast<UINT_PTR>(m_hWnd);
        info->uFlags |= TTF_IDISHWND;
        info->lpszText = LPSTR_TEXTCALLBACK;
        GetClientRect(&info->rect);
    }
    return 1;
}

BOOL CVekGrid::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header && header->code == TTN_NEEDTEXT && OnToolTipText(lParam)) {
        *result = 0;
        return TRUE;
    }
    return CWnd::OnNotify(wParam, lParam, result);
}

BOOL CVekGrid::OnToolTipText(LPARAM lParam)
{
    auto* info = reinterpret_cast<NMTTDISPINFO*>(lParam);
    POINT cursor{};
    GetCursorPos(&cursor);
    ScreenToClient(&cursor);
    const CellHit hit = HitCell(CPoint(cursor));
    if (!hit.hit)
        return FALSE;
    CString text;
    if (m_ctrl->OnHint(hit.col, hit.row, VEK_SECTION_GRID, &text) != 1)
        return FALSE;
    if (auto* tip = dynamic_cast<CToolTipCtrl*>(CWnd::FromHandle(info->hdr.hwndFrom))) {
        tip->SetMaxTipWidth(kTipMaxWidth);
        tip->SetDelayTime(TTDT_AUTOPOP, kTipAutoPop);
        tip->SetDelayTime(TTDT_INITIAL, kTipDelay);
        tip->SetDelayTime(TTDT_RESHOW, kTipDelay);
    }
    m_tipText = text;
    info->lpszText = const_cast<LPTSTR>(static_cast<LPCTSTR>(m_tipText));
    return TRUE;
}
