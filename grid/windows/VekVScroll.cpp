// CVekVScroll: range, thumb and requests of the vertical bar. Up to 1000 scrollable
// rows the positions are the rows themselves (the minimum is the number of locked
// rows); above that the bar keeps a fixed range 0 … 1000 with page 1 and rows map
// proportionally. Mode 2 shows three positions with the thumb put back in the
// middle after every move.
#include "grid/windows/VekVScroll.h"

#include <algorithm>

#include "grid/control/VekCtrl.h"
#include "grid/windows/VekScrollSupport.h"
#include "platform/window/MessageApi.h"

namespace {
constexpr long kCompressAbove = 1000;
constexpr int kThreePositionMode = 2;
constexpr int kFollowThumbMode = 1;
constexpr int kHintRightVCenter = 2 | 32;
constexpr int kHintMinWidth = 40;

// pos × num / den, truncated, in integers: the factors as doubles lose the last
// row (99990 / 1000 × 1000 gives 99989.99…).
long Scale(long pos, long num, long den)
{
    return den > 0 ? static_cast<long>(static_cast<long long>(pos) * num / den) : pos;
}

void SetRange(CScrollBar* bar, int minPos, int maxPos, UINT page)
{
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_RANGE | SIF_PAGE;
    info.nMin = minPos;
    info.nMax = maxPos;
    info.nPage = page;
    bar->SetScrollInfo(&info, FALSE);
}
}  // namespace

// True when the range was computed anew.
bool CVekVScroll::SyncRange()
{
    CVekGridInfo* gi = m_GI;
    const long maxTop = gi->m_maxTopRow;
    if (maxTop == m_lastMaxTopRow && gi->m_vScrollMode == m_lastScrollMode && gi->m_numLockRows == m_lastLockRows)
        return false;
    m_lastMaxTopRow = static_cast<int>(maxTop);
    m_lastScrollMode = gi->m_vScrollMode;
    m_lastLockRows = static_cast<int>(gi->m_numLockRows);
    const bool threePositions = gi->m_vScrollMode == kThreePositionMode;
    m_rangeFactor = m_rowFactor = 1.0;
    if (maxTop > kCompressAbove) {
        if (threePositions) {
            SetRange(this, 0, 2, 0);
        } else {
            m_rangeFactor = static_cast<double>(kCompressAbove) / static_cast<double>(maxTop);
            m_rowFactor = static_cast<double>(maxTop) / static_cast<double>(kCompressAbove);
            SetRange(this, 0, static_cast<int>(kCompressAbove), 1);
        }
        return true;
    }
    if (threePositions) {
        SetRange(this, 0, 2, 0);
        SetScrollPos(1, FALSE);
        return true;
    }
    if (gi->m_defRowHeight <= 0)
        gi->m_defRowHeight = 1;
    const int page = gi->m_gridHeight / gi->m_defRowHeight;
    const int minPos = static_cast<int>(gi->m_numLockRows);
    SetRange(this, minPos, std::max(minPos, page + static_cast<int>(maxTop) - 1), static_cast<UINT>(std::max(page, 0)));
    Invalidate(TRUE);
    return true;
}

void CVekVScroll::Moved()
{
    if (!m_GI || !m_GI->m_paintEnabled || !GetSafeHwnd())
        return;
    const bool changed = SyncRange();
    const CVekGridInfo* gi = m_GI;
    if (gi->m_topRow == gi->m_lastTopRow && !changed)
        return;
    const int pos = gi->m_vScrollMode == kThreePositionMode ? 1 : static_cast<int>(ThumbOfRow(gi->m_topRow));
    SetScrollPos(pos, TRUE);
    m_ctrl->OnViewMoved(VEK_SECTION_VSCROLL, gi->m_lastTopRow, gi->m_topRow);
}

// Top row × m_rangeFactor and thumb × m_rowFactor, computed exactly.
long CVekVScroll::ThumbOfRow(long row) const
{
    return m_rangeFactor == 1.0 ? row : Scale(row, kCompressAbove, m_lastMaxTopRow);
}

long CVekVScroll::RowOfThumb(long pos) const
{
    return m_rowFactor == 1.0 ? pos : Scale(pos, m_lastMaxTopRow, kCompressAbove);
}

int CVekVScroll::VScroll(UINT code, UINT pos)
{
    vekscroll::BeginRequest(m_ctrl);
    const long row = RowOfThumb(static_cast<long>(pos));
    int action = 0;
    if (vekscroll::ViewAction(code, &action))
        m_ctrl->MoveTopRow(action);
    switch (code) {
    case SB_THUMBPOSITION:
        if (m_GI->m_enableVScrollHints)
            vekscroll::HideHint(m_ctrl);
        m_ctrl->SetTopRow(row);
        break;
    case SB_THUMBTRACK:
        if (m_GI->m_vScrollMode == kFollowThumbMode)
            m_ctrl->SetTopRow(row);
        // The hint names the row a release here would scroll to.
        m_trackRow = row;
        if (m_GI->m_enableVScrollHints)
            ShowTrackHint();
        break;
    default: break;
    }
    m_ctrl->m_sideHdg->Invalidate(TRUE);
    m_GI->m_moveType = 0;
    return 0;
}

// Right of the bar, centred on the pointer's height.
void CVekVScroll::ShowTrackHint()
{
    CRect rect;
    GetWindowRect(&rect);
    const DWORD messagePos = GetMessagePos();
    rect.top = static_cast<short>(HIWORD(messagePos));
    m_ctrl->ScreenToClient(&rect);
    CString text;
    m_ctrl->OnVScrollHint(m_trackRow, &text);
    vekscroll::ShowHint(m_ctrl, kHintRightVCenter, text, rect.left - 1, rect.top, kHintMinWidth);
}

int CVekVScroll::OnCreate(LPCREATESTRUCT cs)
{
    const int result = CScrollBar::OnCreate(cs);
    if (result != -1 && m_GI && m_GI->m_enableVScrollHints)
        EnableToolTips(TRUE);
    return result;
}

BOOL CVekVScroll::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (message == vekscroll::kHelpHitTest) {
        *result = vekscroll::HelpId(m_ctrl, VEK_SECTION_VSCROLL);
        return TRUE;
    }
    // The menu comes first; the bar then handles the press as usual.
    if (message == WM_RBUTTONDOWN && m_ctrl)
        m_ctrl->StartMenuAt(this, 0, 0, CPoint(lParam), VEK_SECTION_VSCROLL);
    return CScrollBar::OnWndMsg(message, wParam, lParam, result);
}
