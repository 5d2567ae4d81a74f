// CVekTab: the tabs themselves — adding, removing, renaming and colouring them,
// which one is current, and how far the strip can scroll.
#include "grid/windows/VekTab.h"

#include <algorithm>

#include "grid/celltype/VekSelectedObject.h"
#include "grid/control/VekCtrl.h"
#include "platform/base/SysColors.h"
#include "platform/base/SysMetrics.h"
#include "platform/gdi/CDC.h"

namespace {
// A tab is its label plus room for the slanted sides: the label starts 10 pixels
// in and the bottom edge ends 2 pixels past the tab's right edge.
constexpr int kLabelMargin = 20;
constexpr int kMinTabWidth = 30;
// A long label is cut (with an ellipsis) rather than making a tab wider than this.
constexpr int kMaxTabWidth = 240;
}  // namespace

CVekTab::CVekTab()
{
    m_font.CreateFont(14, 0, 0, 0, FW_MEDIUM, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                      CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, "Arial");
    m_scrollWidth = 2 * GetSystemMetrics(SM_CXHSCROLL);
}

int CVekTab::FindTab(int id) const
{
    for (int i = 0; i < m_tabCount; ++i) {
        if (m_tabId[i] == id)
            return i;
    }
    return -1;
}

int CVekTab::MeasureLabel(const CString& label)
{
    CDC dc;
    if (!dc.CreateCompatibleDC(nullptr))
        return kMinTabWidth;
    const CVekSelectedObject<CFont> font(&dc, &m_font);
    const int width = dc.GetTextExtent(label).cx + kLabelMargin;
    return std::clamp(width, kMinTabWidth, kMaxTabWidth);
}

int CVekTab::AddTab(const char* label, int id)
{
    if (m_tabCount >= kMaxTabs || FindTab(id) >= 0)
        return 1;
    const int i = m_tabCount;
    m_tabLabel[i] = label ? label : "";
    m_tabWidth[i] = MeasureLabel(m_tabLabel[i]);
    m_tabId[i] = id;
    m_tabTextColor[i] = GetSysColor(COLOR_BTNTEXT);
    m_tabBackColor[i] = GetSysColor(COLOR_BTNFACE);
    m_tabCurTextColor[i] = GetSysColor(COLOR_WINDOWTEXT);
    m_tabCurBackColor[i] = GetSysColor(COLOR_WINDOW);
    ++m_tabCount;
    AdjustScrollBars();
    Update();
    return 0;
}

// Closes the gap at index; the current tab keeps its place among the others.
void CVekTab::RemoveAt(int index)
{
    for (int i = index; i + 1 < m_tabCount; ++i) {
        m_tabLabel[i] = m_tabLabel[i + 1];
        m_tabWidth[i] = m_tabWidth[i + 1];
        m_tabId[i] = m_tabId[i + 1];
        m_tabTextColor[i] = m_tabTextColor[i + 1];
        m_tabBackColor[i] = m_tabBackColor[i + 1];
        m_tabCurTextColor[i] = m_tabCurTextColor[i + 1];
        m_tabCurBackColor[i] = m_tabCurBackColor[i + 1];
    }
    --m_tabCount;
    m_tabLabel[m_tabCount].Empty();
    if (index < m_currentTab)
        --m_currentTab;
    m_currentTab = std::clamp(m_currentTab, 0, std::max(m_tabCount - 1, 0));
}

int CVekTab::DeleteTab(int id)
{
    const int index = FindTab(id);
    if (index < 0)
        return 1;
    const bool wasCurrent = index == m_currentTab;
    RemoveAt(index);
    AdjustScrollBars();
    // What the application shows belonged to the tab that went: the tab now current
    // is reported as if it had been picked.
    if (wasCurrent && m_tabCount > 0) {
        PickTab(m_currentTab);
        return 0;
    }
    Update();
    return 0;
}

int CVekTab::RenameTab(int id, const char* label)
{
    const int index = FindTab(id);
    if (index < 0)
        return 1;
    m_tabLabel[index] = label ? label : "";
    m_tabWidth[index] = MeasureLabel(m_tabLabel[index]);
    AdjustScrollBars();
    Update();
    return 0;
}

int CVekTab::SetTabColor(int id, COLORREF text, COLORREF back)
{
    const int index = FindTab(id);
    if (index < 0)
        return 1;
    m_tabTextColor[index] = text;
    m_tabBackColor[index] = back;
    Update();
    return 0;
}

int CVekTab::SetCurTabColor(int id, COLORREF text, COLORREF back)
{
    const int index = FindTab(id);
    if (index < 0)
        return 1;
    m_tabCurTextColor[index] = text;
    m_tabCurBackColor[index] = back;
    Update();
    return 0;
}

int CVekTab::SetCurrentTab(int id)
{
    const int index = FindTab(id);
    if (index < 0)
        return 1;
    m_currentTab = index;
    ScrollIntoView(index);
    Update();
    return 0;
}

int CVekTab::TabLeft(int index) const
{
    int left = m_scrollWidth - m_scrollOffset;
    for (int i = 0; i < index && i < m_tabCount; ++i)
        left += m_tabWidth[i];
    return left;
}

int CVekTab::TabAt(int x) const
{
    int left = m_scrollWidth - m_scrollOffset;
    for (int i = 0; i < m_tabCount; ++i) {
        const int right = left + m_tabWidth[i];
        if (left <= x && x <= right + 2)
            return i;
        left = right;
    }
    return -1;
}

int CVekTab::AdjustScrollBars()
{
    if (m_tabCount == 0) {
        m_scrollOffset = 0;
        return 1;
    }
    CRect client;
    if (GetSafeHwnd())
        GetClientRect(&client);
    int sum = 0;
    for (int i = 0; i < m_tabCount; ++i)
        sum += m_tabWidth[i];
    const int offset = sum + m_scrollWidth - client.Width();
    m_maxScrollOffset = offset <= 0 ? 0 : offset + 20;
    // A wider strip (or fewer tabs) needs less scrolling.
    m_scrollOffset = std::min(m_scrollOffset, m_maxScrollOffset);
    return 0;
}

// A tab partly under the scroll bar comes out 5 pixels right of it; one cut off
// on the right moves in so that its slanted edge and a little room show.
void CVekTab::ScrollIntoView(int index)
{
    CRect client;
    GetClientRect(&client);
    const int left = TabLeft(index);
    if (left - 5 < m_scrollWidth)
        m_scrollOffset = std::max(0, m_scrollOffset - (m_scrollWidth + 5 - left));
    const int right = TabLeft(index) + m_tabWidth[index];
    if (right + 19 > client.right)
        m_scrollOffset = std::min(m_maxScrollOffset, m_scrollOffset + (right + 19 - client.right));
}

void CVekTab::PickTab(int index)
{
    m_currentTab = index;
    ScrollIntoView(index);
    Update();
    m_ctrl->OnTabSelected(m_tabId[index]);
}
