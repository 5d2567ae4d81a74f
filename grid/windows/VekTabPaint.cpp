// CVekTab: painting. Each tab is a trapezoid hanging from the strip's top edge,
// wider at the top; the others first, the current one last so that it lies on
// top and opens upwards into the cells. Then the sizing grip at the right end and
// the scroll bar at the left.
#include "grid/celltype/VekSavedDC.h"
#include "grid/celltype/VekSelectedObject.h"
#include "grid/control/VekCtrl.h"
#include "grid/windows/VekTab.h"
#include "platform/base/SysColors.h"
#include "platform/gdi/CBrush.h"
#include "platform/gdi/CPen.h"
#include "platform/window/CPaintDC.h"

namespace {
// Slant of the tab's sides and where its label starts.
constexpr int kSlantBottom = 7;
constexpr int kSlantTop = 9;
constexpr int kBottomPastRight = 2;
constexpr int kLabelLeft = 10;

void Line(CDC& dc, int x1, int y1, int x2, int y2, COLORREF color)
{
    CPen pen(PS_SOLID, 1, color);
    const CVekSelectedObject<CPen> selected(&dc, &pen);
    dc.MoveTo(x1, y1);
    dc.LineTo(x2, y2);
}
}  // namespace

BOOL CVekTab::OnEraseBkgnd(CDC*)
{
    return TRUE;  // the paint covers everything
}

void CVekTab::DrawTab(CDC& dc, int index, bool current, int bottom)
{
    const int left = TabLeft(index);
    const int right = left + m_tabWidth[index];
    const COLORREF back = current ? m_tabCurBackColor[index] : m_tabBackColor[index];
    const COLORREF text = current ? m_tabCurTextColor[index] : m_tabTextColor[index];
    const POINT shape[4] = {{left, 0},
                            {left + kSlantBottom, bottom},
                            {right + kBottomPastRight, bottom},
                            {right + kSlantTop, 0}};
    CBrush brush(back);
    {
        const CVekSelectedObject<CBrush> selected(&dc, &brush);
        dc.Polygon(shape, 4);
    }
    CRect label(left + kLabelLeft, 1, right + 1, bottom);
    dc.SetTextColor(text);
    dc.DrawText(m_tabLabel[index], label, DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
    // The current tab has no top edge: it is joined to the cells above.
    if (current)
        Line(dc, left + 1, 0, right + kSlantTop, 0, back);
}

// Six lines at the right end, from the outside in.
void CVekTab::DrawGrip(CDC& dc, const CRect& client)
{
    const COLORREF colors[6] = {RGB(0, 0, 0),
                                GetSysColor(COLOR_BTNSHADOW),
                                GetSysColor(COLOR_BTNFACE),
                                GetSysColor(COLOR_BTNFACE),
                                RGB(255, 255, 255),
                                GetSysColor(COLOR_BTNFACE)};
    for (int i = 0; i < 6; ++i) {
        const int x = client.right - 1 - i;
        Line(dc, x, client.top, x, client.bottom, colors[i]);
    }
}

void CVekTab::OnPaint()
{
    CPaintDC dc(this);
    if (!m_GI || !m_GI->m_paintEnabled)
        return;
    CRect client;
    GetClientRect(&client);
    {
        const CVekSavedDC saved(&dc);
        dc.FillSolidRect(client, GetSysColor(COLOR_BTNFACE));
        dc.SelectObject(&m_font);
        dc.SetBkMode(TRANSPARENT);
        const int bottom = client.bottom - 1;
        const bool hasCurrent = m_currentTab >= 0 && m_currentTab < m_tabCount;
        for (int i = 0; i < m_tabCount; ++i) {
            if (!hasCurrent || i != m_currentTab)
                DrawTab(dc, i, false, bottom);
        }
        if (hasCurrent)
            DrawTab(dc, m_currentTab, true, bottom);
        DrawGrip(dc, client);
    }
    if (m_scrollBar.GetSafeHwnd()) {
        m_scrollBar.Invalidate(TRUE);
        m_scrollBar.UpdateWindow();
    }
    Line(dc, 0, 0, m_scrollWidth + 1, 0, RGB(0, 0, 0));
}
