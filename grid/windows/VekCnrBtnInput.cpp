// CVekCnrBtn: mouse messages. The last 3 pixels of the button's width and height
// are resize edges for the side heading width and the top heading height.
#include <algorithm>

#include "grid/control/VekCtrl.h"
#include "grid/windows/VekCnrBtn.h"
#include "grid/windows/VekHdgClick.h"
#include "platform/controls/CToolTipCtrl.h"
#include "platform/window/WindowApi.h"

namespace {
// In a client area 20 pixels wide, x > 16 holds for 17, 18 and 19, which makes the three pixels.
constexpr int kEdgeZone = 4;  // a point is on an edge when it is past size - 4
constexpr int kTipMaxWidth = 32767;
constexpr int kTipAutoPop = 32767;
constexpr int kTipDelay = 200;
}

RECT* CVekCnrBtn::CornerRect() const
{
    // Points at the stored rectangle itself, not a copy, and needs m_GI to be set.
    return &m_GI->m_cnrBtnRect;
}

void CVekCnrBtn::CheckEdges(const CPoint& point)
{
    // The old flag tells whether the pointer has just left an edge; the arrow is put back only
    // then.
    const int was = m_canSize;
    m_canSize = m_sizingTopHdg = m_sizingSideHdg = 0;
    CRect client;
    GetClientRect(&client);
    // The side heading is tested first and wins where both edges meet; if the control refuses it,
    // the bottom edge is still tried.
    if (point.x > client.right - kEdgeZone && m_ctrl->OnCanSizeSideHdg()) {
        m_canSize = m_sizingSideHdg = 1;
        ::SetCursor(m_GI->m_WEResizeCursor);
    } else if (point.y > client.bottom - kEdgeZone && m_ctrl->OnCanSizeTopHdg()) {
        m_canSize = m_sizingTopHdg = 1;
        ::SetCursor(m_GI->m_NSResizeCursor);
    } else if (was) {
        ::SetCursor(m_GI->m_arrowCursor);
    }
}

void CVekCnrBtn::SizeHeadings(const CPoint& point)
{
    if (m_sizingTopHdg) {
        // The pointer's y is itself the new height. Captured moves can lie above the window, so y
        // = -5 becomes 0. The callback gets the address of h and can change it before it is
        // applied.
        int h = std::max(0, static_cast<int>(point.y));
        m_ctrl->OnTopHdgSizing(&h);
        m_ctrl->SetTH_Height(h);
    } else {
        int w = std::max(0, static_cast<int>(point.x));
        m_ctrl->OnSideHdgSizing(&w);
        m_ctrl->SetSH_Width(w);
    }
    m_ctrl->AdjustComponentSizes();
}

BOOL CVekCnrBtn::OnSetCursor(CWnd*, UINT, UINT)
{
    if (!m_GI)
        return FALSE;
    if (m_canSize && m_sizingSideHdg)
        ::SetCursor(m_GI->m_WEResizeCursor);
    else if (m_canSize && m_sizingTopHdg)
        ::SetCursor(m_GI->m_NSResizeCursor);
    else
        ::SetCursor(m_GI->m_arrowCursor);
    // TRUE ends the processing of the message, so the default handler does not set another cursor.
    return TRUE;
}

void CVekCnrBtn::OnMouseMove(UINT flags, CPoint point)
{
    if (!m_GI || !m_ctrl)
        return;
    // Edges are not tested while the left button is down, so a drag keeps sizing the heading it
    // began with.
    if (m_isSizing)
        SizeHeadings(point);
    else if (!(flags & MK_LBUTTON) && m_GI->m_userSizingMode > 0)
        CheckEdges(point);
}

void CVekCnrBtn::OnLButtonDown(UINT, CPoint point)
{
    if (!m_GI || !m_ctrl)
        return;
    VekFocusCellArea(m_ctrl);
    int processed = 0;
    if (m_canSize) {
        m_isSizing = 1;
        // Capture keeps the moves and the button release coming here once the pointer leaves the
        // button.
        SetCapture();
        processed = 1;
    }
    // The first argument is 1 for a press and 0 for a release; processed is 1 when the click
    // belongs to a resize.
    m_ctrl->OnCB_LClicked(1, CornerRect(), &point, processed);
}

void CVekCnrBtn::OnLButtonUp(UINT, CPoint point)
{
    if (!m_GI || !m_ctrl)
        return;
    int processed = 0;
    if (m_isSizing) {
        m_isSizing = 0;
        // Another window may have taken the capture during the drag, and then it is not released
        // here.
        if (CWnd::GetCapture() == this)
            ::ReleaseCapture();
        if (m_sizingTopHdg)
            m_ctrl->OnTopHdgSized(&m_GI->m_topHdgHeight);
        else
            m_ctrl->OnSideHdgSized(&m_GI->m_sideHdgWidth);
        processed = 1;
    }
    m_ctrl->OnCB_LClicked(0, CornerRect(), &point, processed);
}

void CVekCnrBtn::OnLButtonDblClk(UINT, CPoint point)
{
    if (m_GI && m_ctrl)
        m_ctrl->OnCB_DClicked(CornerRect(), &point, 0);
}

void CVekCnrBtn::OnRButtonDown(UINT, CPoint point)
{
    if (!m_GI || !m_ctrl)
        return;
    m_ctrl->OnCB_RClicked(1, CornerRect(), &point, 0);
    m_ctrl->StartMenuAt(this, -1, -1, point, VEK_SECTION_CNRBTN);
}

void CVekCnrBtn::OnRButtonUp(UINT, CPoint point)
{
    if (m_GI && m_ctrl)
        m_ctrl->OnCB_RClicked(0, CornerRect(), &point, 0);
}

// ---------------------------------------------------------------------------
// Tooltips and help

int CVekCnrBtn::Section() const
{
    return VEK_SECTION_CNRBTN;
}

int CVekCnrBtn::HitCell(CPoint, int* col, long* row, RECT* rect)
{
    *col = -1;
    *row = -1;
    // The rectangle is optional, but col and row must not be null.
    if (rect)
        *rect = *CornerRect();
    return 0;
}

bool CVekCnrBtn::GetToolText(CString* text) const
{
    return CVekHeadingWnd::GetToolText(CPoint(0, 0), text);
}

void CVekCnrBtn::PrepareTip(CToolTipCtrl* tip)
{
    tip->SetMaxTipWidth(kTipMaxWidth);
    // Delays are in milliseconds, so the tip stays for about 32.8 seconds and appears after 0.2.
    tip->SetDelayTime(TTDT_AUTOPOP, kTipAutoPop);
    tip->SetDelayTime(TTDT_INITIAL, kTipDelay);
    tip->SetDelayTime(TTDT_RESHOW, kTipDelay);
}
