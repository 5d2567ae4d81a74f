/*
 * Shows a row of text panes and lets the frame's update pass switch the indicators on and off.
 * SetIndicators builds the panes; Layout works out their rectangles afresh from the client area at
 * each call, so painting, repainting of single panes and GetItemRect agree. OnUpdateCmdUI offers
 * the panes as StatusCmdUI items, whose Enable and SetText come back into SetPaneShown and
 * SetPaneText. Those two ask for a repaint only when something has changed.
 */
#include "platform/framework/CStatusBar.h"

#include <algorithm>

#include "platform/base/SysColors.h"
#include "platform/controls/Resources.h"
#include "platform/controls/SavedDC.h"
#include "platform/controls/UiFont.h"
#include "platform/controls/UiTextState.h"
#include "platform/framework/CCmdUI.h"
#include "platform/framework/CFrameWnd.h"
#include "platform/window/CPaintDC.h"

namespace {

constexpr int kBarHeight = 22;
constexpr int kGap = 2;
constexpr int kPanePadding = 8;

// The update item of an indicator pane: enabling shows its text.
class StatusCmdUI : public CCmdUI {
public:
    CStatusBar* bar = nullptr;
    void Enable(BOOL on = TRUE) override
    {
        m_bEnableChanged = TRUE;
        bar->SetPaneShown(static_cast<int>(m_nIndex), on);
    }
    void SetCheck(int) override {}
    void SetText(LPCTSTR text) override { bar->SetPaneText(static_cast<int>(m_nIndex), text); }
};

int TextWidth(const CString& text)
{
    CDC dc;
    // Without a DC the width is estimated at 7 pixels per byte, so a text of 3 bytes counts as 21.
    if (!dc.CreateCompatibleDC(nullptr))
        return text.GetLength() * 7;
    // Declared after the DC, so it is destroyed first, while the DC still exists.
    SavedDC saved(dc);
    dc.SelectObject(platform::UiFont());
    return dc.GetTextExtent(text).cx;
}

} // namespace

BOOL CStatusBar::Create(CWnd* parent, DWORD style, UINT id)
{
    // The CBRS bits describe the bar and not the window, so they are taken out of the window style
    // here and given to Attach below.
    if (!CreateEx(0, nullptr, "", (style & ~CBRS_ALL) | WS_CHILD | WS_CLIPSIBLINGS, CRect(0, 0, 0, kBarHeight),
                  parent, id))
        return FALSE;
    Attach(dynamic_cast<CFrameWnd*>(parent), (style & CBRS_ALL) | CBRS_ALIGN_BOTTOM);
    return TRUE;
}

BOOL CStatusBar::SetIndicators(const UINT* ids, int count)
{
    if ((!ids && count > 0) || count < 0)
        return FALSE;
    m_panes.clear();
    for (int i = 0; i < count; ++i) {
        Pane pane;
        pane.id = ids[i];
        if (pane.id != 0) {
            if (!AfxLoadString(pane.id, pane.text))
                return FALSE;
            // The width is fixed by the string loaded here: a text 24 pixels wide gets a pane of
            // 32. SetPaneText does not change it, so a longer text is cut with an ellipsis when
            // drawn.
            pane.width = TextWidth(pane.text) + kPanePadding;
        } else if (i == 0) {
            // Id 0 has no string of its own. In first place it starts with the idle message;
            // further along it stays an empty pane of width 0.
            AfxLoadString(AFX_IDS_IDLEMESSAGE, pane.text);
        }
        m_panes.push_back(pane);
    }
    Invalidate();
    return TRUE;
}

int CStatusBar::CommandToIndex(UINT id) const
{
    for (size_t i = 0; i < m_panes.size(); ++i)
        if (m_panes[i].id == id)
            return static_cast<int>(i);
    return -1;
}

UINT CStatusBar::GetItemID(int index) const
{
    return index >= 0 && index < GetCount() ? m_panes[static_cast<size_t>(index)].id : 0;
}

BOOL CStatusBar::SetPaneText(int index, LPCTSTR text, BOOL update)
{
    if (index < 0 || index >= GetCount())
        return FALSE;
    Pane& pane = m_panes[static_cast<size_t>(index)];
    CString value(text);
    // Update handlers may set the same text again and again; stopping here spares the repaint.
    if (pane.text.Compare(value) == 0)
        return TRUE;
    pane.text = value;
    // Texts can be set before the window exists; Layout needs its client area, so it is not called
    // until then.
    if (update && m_hWnd) {
        CRect r = Layout()[static_cast<size_t>(index)];
        InvalidateRect(r, TRUE);
    }
    return TRUE;
}

CString CStatusBar::GetPaneText(int index) const
{
    return index >= 0 && index < GetCount() ? m_panes[static_cast<size_t>(index)].text : CString();
}

BOOL CStatusBar::IsPaneShown(int index) const
{
    return index >= 0 && index < GetCount() && m_panes[static_cast<size_t>(index)].shown;
}

void CStatusBar::SetPaneShown(int index, BOOL shown)
{
    // A BOOL may hold a nonzero value other than 1, so it is reduced to true or false before it is
    // compared with the stored flag.
    if (index < 0 || index >= GetCount() || m_panes[static_cast<size_t>(index)].shown == (shown != FALSE))
        return;
    m_panes[static_cast<size_t>(index)].shown = shown != FALSE;
    if (m_hWnd)
        InvalidateRect(Layout()[static_cast<size_t>(index)], TRUE);
}

void CStatusBar::GetItemRect(int index, LPRECT rect) const
{
    if (!rect)
        return;
    std::vector<CRect> rects = Layout();
    *rect = index >= 0 && index < GetCount() ? rects[static_cast<size_t>(index)] : CRect();
}

std::vector<CRect> CStatusBar::Layout() const
{
    CRect client;
    GetClientRect(&client);
    // One pixel more is taken off at the top than the gap and one less at the bottom: a bar 22
    // high leaves panes from 3 to 21.
    client.DeflateRect(kGap, kGap + 1, kGap, kGap - 1);
    std::vector<CRect> rects(m_panes.size());
    int right = client.right;
    // Goes from the last pane down to pane 1 and leaves out pane 0. In a client 300 wide, with
    // panes 1 and 2 being 40 and 30 wide, pane 2 gets 268 to 298, pane 1 gets 226 to 266, and pane
    // 0 is left with 2 to 224.
    for (size_t i = m_panes.size(); i-- > 1;) {
        rects[i] = CRect(right - m_panes[i].width, client.top, right, client.bottom);
        right -= m_panes[i].width + kGap;
    }
    // When the indicators need more room than there is, pane 0 shrinks to width 0 instead of
    // getting a right edge left of its left edge.
    if (!m_panes.empty())
        rects[0] = CRect(client.left, client.top, std::max<int>(client.left, right), client.bottom);
    return rects;
}

CSize CStatusBar::CalcFixedLayout(BOOL, BOOL, int length) { return CSize(length, kBarHeight); }

void CStatusBar::OnUpdateCmdUI(CFrameWnd* target, BOOL disableIfNoHandler)
{
    StatusCmdUI state;
    state.bar = this;
    for (int i = 0; i < GetCount(); ++i) {
        state.m_nID = m_panes[static_cast<size_t>(i)].id;
        state.m_nIndex = static_cast<UINT>(i);
        state.m_nIndexMax = static_cast<UINT>(GetCount());
        // Panes with id 0 have no command behind them and are passed over, so the update pass does
        // not hide the message pane.
        if (state.m_nID != 0)
            state.DoUpdate(target, disableIfNoHandler);
    }
}

void CStatusBar::OnSize(UINT type, int cx, int cy)
{
    CControlBar::OnSize(type, cx, cy);
    // The indicators are placed from the right edge, so a new width moves them all and the whole
    // bar must be redrawn.
    Invalidate();
}

// OnPaint fills the whole client area itself; erasing it first would only add flicker.
BOOL CStatusBar::OnEraseBkgnd(CDC*) { return TRUE; }

void CStatusBar::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(client, GetSysColor(COLOR_BTNFACE));
    UiTextState uiText(dc);
    dc.SetTextColor(GetSysColor(COLOR_BTNTEXT));
    std::vector<CRect> rects = Layout();
    for (size_t i = 0; i < m_panes.size(); ++i) {
        CRect r = rects[i];
        dc.Draw3dRect(r, GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNHIGHLIGHT));
        // A hidden pane keeps its frame and its place; just the text is left out.
        if (!m_panes[i].shown)
            continue;
        r.DeflateRect(3, 0);
        UINT align = i == 0 ? DT_LEFT : DT_CENTER;
        dc.DrawText(m_panes[i].text, r, align | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
    }
}
