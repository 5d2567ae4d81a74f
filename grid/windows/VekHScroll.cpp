// CVekHScroll: range, thumb and requests of the horizontal bar. Positions count
// from the first scrolled column; the page is the scrolled part's width in default
// column widths.
#include "grid/windows/VekHScroll.h"

#include <algorithm>

#include "grid/control/VekCtrl.h"
#include "grid/windows/VekScrollSupport.h"
#include "platform/window/MessageApi.h"

namespace {
constexpr int kFollowThumbMode = 1;
constexpr int kHintHCenterBottom = 4 | 16;
constexpr int kHintMinWidth = 20;
}  // namespace

void CVekHScroll::SyncRange()
{
    CVekGridInfo* gi = m_GI;
    if (gi->m_maxLeftCol == m_lastMaxLeftCol && gi->m_numLockCols == m_lastLockCols)
        return;
    m_lastMaxLeftCol = gi->m_maxLeftCol;
    m_lastLockCols = gi->m_numLockCols;
    // A default width of zero or less counts as 1, so the division below cannot fail.
    const int colWidth = gi->m_defColWidth > 0 ? gi->m_defColWidth : 1;
    const int page = std::max(0, (gi->m_gridWidth - gi->m_lockColWidth) / colWidth);
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_RANGE | SIF_PAGE;
    info.nMin = 0;
    // The platform stops the thumb at nMax - nPage + 1, so the page is added here to let the last
    // position reach m_maxLeftCol. With a largest left column of 50, a page of 8 and 2 locked
    // columns, nMax is 55, the last position is 48, and 48 + 2 is column 50.
    info.nMax = std::max(0, gi->m_maxLeftCol + page - gi->m_numLockCols - 1);
    info.nPage = static_cast<UINT>(page);
    SetScrollInfo(&info, FALSE);
    // A bar the layout hid may be needed now.
    if (gi->m_hScrollRect.bottom - gi->m_hScrollRect.top == 0)
        m_ctrl->AdjustComponentSizes();
}

void CVekHScroll::Moved()
{
    if (!m_GI || !m_GI->m_paintEnabled || !GetSafeHwnd())
        return;
    // The range goes first, even when the left column stayed put: SetScrollPos clips the thumb to
    // whatever range the bar has at that moment.
    SyncRange();
    const CVekGridInfo* gi = m_GI;
    if (gi->m_leftCol == gi->m_lastLeftCol)
        return;
    SetScrollPos(gi->m_leftCol - gi->m_numLockCols, TRUE);
    m_ctrl->OnViewMoved(VEK_SECTION_HSCROLL, gi->m_lastLeftCol, gi->m_leftCol);
}

void CVekHScroll::HScroll(UINT code, UINT pos)
{
    vekscroll::BeginRequest(m_ctrl);
    // Undoes the subtraction in Moved: with 2 locked columns, position 3 asks for column 5.
    const int col = static_cast<int>(pos) + m_GI->m_numLockCols;
    int action = 0;
    if (vekscroll::ViewAction(code, &action))
        m_ctrl->MoveLeftCol(action);
    switch (code) {
    case SB_THUMBPOSITION:
        if (m_GI->m_enableHScrollHints)
            vekscroll::HideHint(m_ctrl);
        m_ctrl->SetLeftCol(col);
        break;
    // In follow mode the view moves during the drag; in other modes it waits for SB_THUMBPOSITION,
    // when the thumb is let go.
    case SB_THUMBTRACK:
        if (m_GI->m_hScrollMode == kFollowThumbMode)
            m_ctrl->SetLeftCol(col);
        // Stored before the hint is shown, since ShowTrackHint passes it to OnHScrollHint.
        m_trackCol = col;
        if (m_GI->m_enableHScrollHints)
            ShowTrackHint();
        break;
    default: break;
    }
    m_GI->m_moveType = 0;
}

// Above the bar, centred on the pointer's x.
void CVekHScroll::ShowTrackHint()
{
    CRect rect;
    GetWindowRect(&rect);
    const DWORD messagePos = GetMessagePos();
    // The packed coordinates are signed 16-bit values; without the cast a pointer left of the
    // primary screen would give a large positive x (0xFF9C is -100, not 65436).
    rect.left = static_cast<short>(LOWORD(messagePos));
    m_ctrl->ScreenToClient(&rect);
    CString text;
    m_ctrl->OnHScrollHint(m_trackCol, &text);
    vekscroll::ShowHint(m_ctrl, kHintHCenterBottom, text, rect.left, rect.top - 1, kHintMinWidth);
}

int CVekHScroll::OnCreate(LPCREATESTRUCT cs)
{
    const int result = CScrollBar::OnCreate(cs);
    if (result != -1 && m_GI && m_GI->m_enableHScrollHints)
        EnableToolTips(TRUE);
    return result;
}

BOOL CVekHScroll::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (message == vekscroll::kHelpHitTest) {
        *result = vekscroll::HelpId(m_ctrl, VEK_SECTION_HSCROLL);
        return TRUE;
    }
    // The menu comes first; the bar then handles the press as usual.
    if (message == WM_RBUTTONDOWN && m_ctrl)
        m_ctrl->StartMenuAt(this, 0, 0, CPoint(lParam), VEK_SECTION_HSCROLL);
    return CScrollBar::OnWndMsg(message, wParam, lParam, result);
}
