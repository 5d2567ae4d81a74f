/*
 * Shows a menu's top-level items as a row that wraps when the bar is narrow. SetMenu and OnSize
 * run Layout, which stores one client rectangle per item in m_items; painting, hit-testing, clicks
 * and BarHeight all read those rectangles, so changed item texts need a new layout. Clicks and
 * mnemonics meet in OpenItem, which either posts a command to the parent or passes this bar to
 * TrackMenuBar. The MenuBarLink overrides answer questions about the bar and set its highlighted
 * item.
 */
#include "platform/controls/CMenuBarCtrl.h"

#include <cctype>

#include "platform/base/SysColors.h"
#include "platform/controls/MenuApi.h"
#include "platform/controls/PopupMenuWnd.h"
#include "platform/controls/SavedDC.h"
#include "platform/controls/UiFont.h"
#include "platform/controls/UiTextState.h"
#include "platform/window/CPaintDC.h"
#include "platform/window/MessageApi.h"
#include "platform/window/WindowApi.h"

namespace {

// Pixels on each side of an item's text.
constexpr int kItemPadding = 7;
constexpr int kRowHeight = 20;

} // namespace

BOOL CMenuBarCtrl::Create(CWnd* frame, UINT id)
{
    return CreateEx(0, nullptr, "", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, CRect(0, 0, 0, kRowHeight), frame, id);
}

HWND CMenuBarCtrl::Owner() const
{
    CWnd* parent = GetParent();
    return parent ? parent->GetSafeHwnd() : nullptr;
}

void CMenuBarCtrl::SetMenu(HMENU menu)
{
    m_menu = menu;
    m_hot = -1;
    Layout();
    Invalidate();
}

// Wraps items left to right. With a client width of 120 and item widths 60, 50 and 40, the third
// would end at 150, so it starts a second row at (0, 20) and BarHeight becomes 40. Without a
// window or items the list stays empty.
void CMenuBarCtrl::Layout()
{
    m_items.clear();
    int count = BarCount();
    if (count <= 0 || !m_hWnd)
        return;
    CRect client;
    GetClientRect(&client);
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    SavedDC saved(dc);
    dc.SelectObject(platform::UiFont());
    int x = 0;
    int y = 0;
    for (int i = 0; i < count; ++i) {
        CString text = platform::MenuItemText(m_menu, i);
        // The mnemonic mark is not drawn as a character, so "&File" is measured as "File".
        text.Remove('&');
        int width = dc.GetTextExtent(text).cx + 2 * kItemPadding;
        // The x > 0 test keeps an item wider than the bar from leaving an empty row before it; a
        // client width of 0 disables wrapping.
        if (x > 0 && x + width > client.Width() && client.Width() > 0) {
            x = 0;
            y += kRowHeight;
        }
        m_items.emplace_back(x, y, x + width, y + kRowHeight);
        x += width;
    }
}

int CMenuBarCtrl::BarHeight() const
{
    // Rows only grow downwards, so the last item's bottom is the total height; an empty bar still
    // takes one row.
    return m_items.empty() ? kRowHeight : m_items.back().bottom;
}

int CMenuBarCtrl::BarCount() const
{
    // The count is -1 for an invalid menu, which is treated as no items.
    int count = GetMenuItemCount(m_menu);
    return count > 0 ? count : 0;
}

CRect CMenuBarCtrl::ItemClientRect(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_items.size()))
        return CRect();
    return m_items[static_cast<size_t>(index)];
}

int CMenuBarCtrl::BarHitTest(POINT screen) const
{
    if (!m_hWnd || !IsWindowVisible())
        return -1;
    CPoint p = screen;
    ScreenToClient(&p);
    // PtInRect excludes the right and bottom edges, so a point on the border of two neighbours
    // hits just one.
    for (size_t i = 0; i < m_items.size(); ++i)
        if (m_items[i].PtInRect(p))
            return static_cast<int>(i);
    return -1;
}

CRect CMenuBarCtrl::BarItemRect(int index) const
{
    CRect r = ItemClientRect(index);
    ClientToScreen(&r);
    return r;
}

HMENU CMenuBarCtrl::BarSubMenu(int index) const { return GetSubMenu(m_menu, index); }

bool CMenuBarCtrl::BarItemEnabled(int index) const
{
    // A missing item counts as disabled. For an item with a pop-up the state also carries the
    // pop-up's item count in a higher byte, so only the flag bits are tested.
    UINT state = GetMenuState(m_menu, static_cast<UINT>(index), MF_BYPOSITION);
    return state != MENU_FAILED && !(state & (MF_GRAYED | MF_DISABLED));
}

void CMenuBarCtrl::SetBarHot(int index)
{
    if (m_hot == index)
        return;
    m_hot = index;
    // No erase is needed because OnPaint fills the whole client area; UpdateWindow then paints at
    // once instead of waiting for the message queue.
    Invalidate(FALSE);
    UpdateWindow();
}

void CMenuBarCtrl::OpenItem(int index, bool fromKeyboard)
{
    if (index < 0 || index >= BarCount())
        return;
    HMENU sub = BarSubMenu(index);
    if (!sub) {
        // A command directly on the bar.
        UINT id = GetMenuItemID(m_menu, index);
        // An id of -1 means the item has no command. Posting lets the current input handler return
        // before the frame acts on the command.
        if (id != static_cast<UINT>(-1) && BarItemEnabled(index) && Owner())
            ::PostMessage(Owner(), WM_COMMAND, id, 0);
        return;
    }
    platform::TrackMenuBar(*this, index, Owner(), fromKeyboard);
}

// Finds the first item whose character after its first '&' equals ch, ignoring case: "&File"
// matches both 'f' and 'F'. Codes above 0x7F match nothing, and disabled items still match.
int CMenuBarCtrl::BarMnemonic(UINT ch) const
{
    if (ch > 0x7F)
        return -1;
    for (int i = 0; i < BarCount(); ++i) {
        CString text = platform::MenuItemText(m_menu, i);
        int amp = text.Find('&');
        if (amp >= 0 && amp + 1 < text.GetLength() &&
            std::tolower(static_cast<unsigned char>(text[amp + 1])) == std::tolower(static_cast<int>(ch)))
            return i;
    }
    return -1;
}

BOOL CMenuBarCtrl::OpenByMnemonic(UINT ch)
{
    int index = BarMnemonic(ch);
    if (index < 0)
        return FALSE;
    OpenItem(index, true);
    // TRUE means a mnemonic matched, even if OpenItem found a disabled command and posted nothing.
    return TRUE;
}

void CMenuBarCtrl::SelectFromKeyboard()
{
    if (BarCount() > 0 && IsWindowVisible())
        platform::SelectMenuBar(*this, Owner());
}

void CMenuBarCtrl::OnLButtonDown(UINT, CPoint point)
{
    for (size_t i = 0; i < m_items.size(); ++i)
        if (m_items[i].PtInRect(point))
            OpenItem(static_cast<int>(i), false);
}

void CMenuBarCtrl::OnLButtonDblClk(UINT flags, CPoint point) { OnLButtonDown(flags, point); }

// The click is still delivered, but pressing the bar does not activate a window.
int CMenuBarCtrl::OnMouseActivate(CWnd*, UINT, UINT) { return MA_NOACTIVATE; }

void CMenuBarCtrl::OnSize(UINT, int, int) { Layout(); }

BOOL CMenuBarCtrl::OnEraseBkgnd(CDC*) { return TRUE; }

void CMenuBarCtrl::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(client, GetSysColor(COLOR_MENU));
    UiTextState uiText(dc);
    for (size_t i = 0; i < m_items.size(); ++i) {
        int index = static_cast<int>(i);
        bool hot = index == m_hot;
        if (hot)
            dc.FillSolidRect(m_items[i], GetSysColor(COLOR_HIGHLIGHT));
        bool enabled = BarItemEnabled(index);
        // Disabled is tested before hot, so a disabled item under the highlight keeps grey text.
        dc.SetTextColor(GetSysColor(!enabled ? COLOR_GRAYTEXT : hot ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT));
        CRect r = m_items[i];
        // The text keeps its '&' here, so DrawText underlines the mnemonic.
        dc.DrawText(platform::MenuItemText(m_menu, index), r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
}
