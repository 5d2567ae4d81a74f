// CVekTab: the strip's window and input — its scroll bar, picking a tab, resizing
// the strip by its right end, the pop-up menu and help.
#include <algorithm>

#include "grid/control/VekCtrl.h"
#include "grid/windows/VekScrollSupport.h"
#include "grid/windows/VekTab.h"
#include "platform/window/WindowApi.h"

namespace {
// The sizing grip: the last 6 pixels of the strip.
constexpr int kGripWidth = 7;
constexpr int kScrollStep = 5;
}  // namespace

BOOL CVekTab::PreCreateWindow(CREATESTRUCT& cs)
{
    // Keeps OnPaint's fill of the whole client area from painting over the scroll bar, which is a
    // child window.
    cs.style |= WS_CLIPCHILDREN;
    return CVekChildWnd::PreCreateWindow(cs);
}

int CVekTab::OnCreate(LPCREATESTRUCT cs)
{
    if (CVekChildWnd::OnCreate(cs) == -1)
        return -1;
    CRect client;
    GetClientRect(&client);
    const CRect bar(0, 0, m_scrollWidth, client.bottom);
    return m_scrollBar.Create(WS_CHILD | WS_VISIBLE | SBS_HORZ, bar, this, kScrollBarId) ? 0 : -1;
}

void CVekTab::OnSize(UINT type, int cx, int cy)
{
    CVekChildWnd::OnSize(type, cx, cy);
    if (m_scrollBar.GetSafeHwnd())
        m_scrollBar.MoveWindow(0, 1, m_scrollWidth, std::max(cy - 1, 0), TRUE);
    AdjustScrollBars();
}

void CVekTab::OnHScroll(UINT code, UINT, CScrollBar*)
{
    const int before = m_scrollOffset;
    // Only the arrow codes scroll. Left is clamped, so 3 goes to 0; right needs the result to stay
    // below the limit: with a limit of 20, 14 goes to 19 but 15 stays.
    if (code == SB_LINELEFT && m_scrollOffset > 0)
        m_scrollOffset = std::max(0, m_scrollOffset - kScrollStep);
    else if (code == SB_LINERIGHT && m_scrollOffset < m_maxScrollOffset - kScrollStep)
        m_scrollOffset += kScrollStep;
    if (m_scrollOffset != before)
        Update();
}

bool CVekTab::OnGrip(CPoint point) const
{
    CRect client;
    GetClientRect(&client);
    // In a strip 200 pixels wide this accepts x from 194 on.
    return point.x > client.right - kGripWidth;
}

void CVekTab::OnLButtonDown(UINT, CPoint point)
{
    if (!m_ctrl || !m_GI)
        return;
    // The grip is tested before the tabs, so a tab that reaches under it cannot be picked there.
    if (OnGrip(point)) {
        m_isSizing = 1;
        // Without the capture, moves would stop arriving once the pointer leaves the strip, as it
        // does when widening.
        SetCapture();
        return;
    }
    const int index = TabAt(point.x);
    if (index >= 0)
        PickTab(index);
}

void CVekTab::OnLButtonDblClk(UINT flags, CPoint point)
{
    OnLButtonDown(flags, point);
}

void CVekTab::OnMouseMove(UINT, CPoint point)
{
    if (m_isSizing) {
        OnTabSizing(point.x);
        return;
    }
    // Kept only for OnSetCursor; a press tests the grip again itself.
    m_canSize = OnGrip(point) ? 1 : 0;
}

void CVekTab::OnLButtonUp(UINT, CPoint)
{
    if (!m_isSizing)
        return;
    m_isSizing = 0;
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
}

// The capture can also go to another window before the button is released; clearing the flag here
// stops later moves from resizing the strip.
void CVekTab::OnCaptureChanged(CWnd*)
{
    m_isSizing = 0;
}

void CVekTab::OnTabSizing(int width)
{
    if (!m_ctrl || !m_GI)
        return;
    const int wanted = std::max(width, kMinStripWidth);
    m_GI->m_tabWidth = wanted;
    m_ctrl->m_tabSizing = 1;
    // The layout must run before m_tabRect is read below, since it decides how much of the wanted
    // width is granted.
    m_ctrl->AdjustComponentSizes();
    m_ctrl->m_tabSizing = 0;
    // The layout keeps room for the horizontal scroll bar: a wider request is not
    // kept, so the strip follows the pointer back at once.
    const int given = static_cast<int>(m_GI->m_tabRect.right - m_GI->m_tabRect.left);
    // With 300 wanted and 250 given, 250 is stored; with only 30 given, the minimum of 40 is.
    if (given < wanted)
        m_GI->m_tabWidth = std::max(given, kMinStripWidth);
}

BOOL CVekTab::OnSetCursor(CWnd*, UINT, UINT)
{
    if (!m_GI)
        return FALSE;
    ::SetCursor(m_canSize || m_isSizing ? m_GI->m_WEResizeCursor : m_GI->m_arrowCursor);
    return TRUE;
}

void CVekTab::OnRButtonDown(UINT, CPoint point)
{
    // A point beside the tabs passes -1 as the tab index.
    if (m_ctrl)
        m_ctrl->StartMenuAt(this, TabAt(point.x), 0, point, VEK_SECTION_TAB);
}

BOOL CVekTab::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (message == vekscroll::kHelpHitTest && m_ctrl) {
        *result = vekscroll::HelpId(m_ctrl, VEK_SECTION_TAB);
        return TRUE;
    }
    return CVekChildWnd::OnWndMsg(message, wParam, lParam, result);
}
