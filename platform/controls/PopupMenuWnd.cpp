/*
 * Lays out, draws and hit-tests one pop-up menu window over an HMENU. Open stores the menu, runs
 * Measure to fill m_items with one Row per item, and only then creates the window at the measured
 * size; painting and hit-testing read those rows. Captions, states and sub-menus are fetched from
 * the menu again whenever they are needed, so a changed check mark shows at the next paint, while
 * added or removed items need a new Measure. Separators occupy rows, but hit-testing and Next pass
 * over them.
 */
#include "platform/controls/PopupMenuWnd.h"

#include <algorithm>
#include <cctype>

#include "platform/base/SysColors.h"
#include "platform/controls/MenuApi.h"
#include "platform/controls/SavedDC.h"
#include "platform/controls/UiFont.h"
#include "platform/controls/UiTextState.h"
#include "platform/host/Host.h"
#include "platform/window/CPaintDC.h"
#include "platform/window/WindowApi.h"

namespace {

// Measure and DrawItem must use these pixel sizes alike. A row runs frame, check column, label,
// gap, shortcut, arrow column, frame, and the frame is also the margin above the first row and
// below the last.
constexpr int kFrame = 3;
constexpr int kCheckColumn = 20;
constexpr int kArrowColumn = 16;
constexpr int kSeparatorHeight = 8;
constexpr int kShortcutGap = 24;

} // namespace

namespace platform {

// Splits at the first tab: "Open\tCtrl+O" gives "Open" and "Ctrl+O". Without a tab the whole text
// is the label and the shortcut is emptied.
void SplitMenuText(const char* text, CString* label, CString* shortcut)
{
    CString all(text);
    int tab = all.Find('\t');
    *label = tab >= 0 ? all.Left(tab) : all;
    *shortcut = tab >= 0 ? all.Mid(tab + 1) : CString();
}

CString MenuItemText(HMENU menu, int position)
{
    // The first call, with no buffer, yields only the length; the second copies the text, and the
    // extra character holds the terminator.
    const UINT item = static_cast<UINT>(position);
    const int length = ::GetMenuString(menu, item, nullptr, 0, MF_BYPOSITION);
    CString text;
    char* buffer = text.GetBuffer(length + 1);
    text.ReleaseBuffer(::GetMenuString(menu, item, buffer, length + 1, MF_BYPOSITION));
    return text;
}

} // namespace platform

CSize PopupMenuWnd::Measure()
{
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    // Declared after dc so that it is destroyed first and deselects the font before the device
    // context goes away.
    SavedDC saved(dc);
    dc.SelectObject(platform::UiFont());
    // A failed count is negative and is treated as an empty menu.
    int count = std::max(0, GetMenuItemCount(m_menu));
    m_items.assign(static_cast<size_t>(count), Row());
    int labelWidth = 0;
    int shortcutWidth = 0;
    int lineHeight = std::max(18, static_cast<int>(dc.GetTextExtent("Ag", 2).cy) + 6);
    int y = kFrame;
    for (int i = 0; i < count; ++i) {
        m_items[static_cast<size_t>(i)].top = y;
        int height = IsSeparator(i) ? kSeparatorHeight : lineHeight;
        m_items[static_cast<size_t>(i)].height = height;
        y += height;
        CString label;
        CString shortcut;
        platform::SplitMenuText(platform::MenuItemText(m_menu, i), &label, &shortcut);
        // The mnemonic marker is drawn as an underline and takes no width of its own.
        label.Remove('&');
        labelWidth = std::max<int>(labelWidth, dc.GetTextExtent(label).cx);
        if (!shortcut.IsEmpty())
            shortcutWidth = std::max<int>(shortcutWidth, dc.GetTextExtent(shortcut).cx);
    }
    // Labels and shortcuts are maximised separately so that all shortcuts start in one column.
    // With a widest label of 60 and shortcut of 40, m_shortcutX is 3 + 20 + 60 + 24 = 107 and the
    // width 107 + 40 + 16 + 3 = 166.
    m_shortcutX = kFrame + kCheckColumn + labelWidth + kShortcutGap;
    m_width = m_shortcutX + shortcutWidth + kArrowColumn + kFrame;
    return CSize(std::max(m_width, 80), y + kFrame);
}

BOOL PopupMenuWnd::Open(HMENU menu, UINT flags, int x, int y, HWND owner)
{
    if (!IsMenu(menu))
        return FALSE;
    m_menu = menu;
    m_selected = -1;
    // The size must be known before the alignment flags can shift x and y.
    CSize size = Measure();
    if (flags & TPM_CENTERALIGN)
        x -= size.cx / 2;
    else if (flags & TPM_RIGHTALIGN)
        x -= size.cx;
    if (flags & TPM_VCENTERALIGN)
        y -= size.cy / 2;
    else if (flags & TPM_BOTTOMALIGN)
        y -= size.cy;
    CRect screen = platform::GetHost().ScreenRect();
    // Moves the window back on the screen: with a right edge of 800 and a width of 166, x = 700
    // becomes 634. The outer max wins when the menu is larger than the screen, so its left and top
    // edges stay visible.
    x = std::max<int>(screen.left, std::min<int>(x, screen.right - size.cx));
    y = std::max<int>(screen.top, std::min<int>(y, screen.bottom - size.cy));
    DWORD exStyle = WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE;
    if (!CreateEx(exStyle, nullptr, "", WS_POPUP, x, y, size.cx, size.cy, owner, nullptr))
        return FALSE;
    ShowWindow(SW_SHOWNA);
    return TRUE;
}

// For an item with a sub-menu, GetMenuState puts the sub-menu's item count in the high byte of the
// low word. Eight items give 0x0800, which equals MF_SEPARATOR, hence the SubMenu test.
// MENU_FAILED has every bit set and must be ruled out first.
bool PopupMenuWnd::IsSeparator(int index) const
{
    UINT state = GetMenuState(m_menu, static_cast<UINT>(index), MF_BYPOSITION);
    return state != MENU_FAILED && (state & MF_SEPARATOR) && !SubMenu(index);
}

bool PopupMenuWnd::IsEnabled(int index) const
{
    UINT state = GetMenuState(m_menu, static_cast<UINT>(index), MF_BYPOSITION);
    return state != MENU_FAILED && !(state & (MF_GRAYED | MF_DISABLED)) && !IsSeparator(index);
}

HMENU PopupMenuWnd::SubMenu(int index) const { return GetSubMenu(m_menu, index); }
UINT PopupMenuWnd::ItemId(int index) const { return GetMenuItemID(m_menu, index); }

// An index of -1 clears the highlight, and an unchanged index causes no repaint. Separators and
// disabled items are not refused here.
void PopupMenuWnd::Select(int index)
{
    if (index < -1 || index >= ItemCount() || index == m_selected)
        return;
    m_selected = index;
    Invalidate(FALSE);
}

// Disabled items are returned too; only separators are skipped. At most one full round is made, so
// a menu of nothing but separators gives -1 and a lone item gives itself.
int PopupMenuWnd::Next(int index, int step) const
{
    int count = ItemCount();
    if (count == 0)
        return -1;
    int at = index;
    for (int tries = 0; tries < count; ++tries) {
        // A negative index enters at the first or last item, depending on the direction. Adding
        // count keeps the remainder from going negative: with 5 items, index 0 and step -1 give 4.
        at = at < 0 ? (step > 0 ? 0 : count - 1) : (at + step + count) % count;
        if (!IsSeparator(at))
            return at;
    }
    return -1;
}

int PopupMenuWnd::FindMnemonic(UINT ch) const
{
    if (ch > 0x7F)
        return -1;
    for (int i = 0; i < ItemCount(); ++i) {
        CString text = platform::MenuItemText(m_menu, i);
        for (int k = 0; k + 1 < text.GetLength(); ++k) {
            if (text[k] != '&')
                continue;
            // A doubled '&' is a literal ampersand, so both characters are passed over: "A && &B"
            // matches b. Only the first real marker of an item counts.
            if (text[k + 1] == '&') {
                ++k;
                continue;
            }
            if (std::tolower(static_cast<unsigned char>(text[k + 1])) == std::tolower(static_cast<int>(ch)))
                return i;
            break;
        }
    }
    return -1;
}

int PopupMenuWnd::ItemFromScreen(POINT screen) const
{
    CPoint p = screen;
    ScreenToClient(&p);
    CRect client;
    GetClientRect(&client);
    if (!client.PtInRect(p))
        return -1;
    for (int i = 0; i < ItemCount(); ++i) {
        const Row& row = m_items[static_cast<size_t>(i)];
        // The lower bound is exclusive, so a point on the border of two rows belongs to the lower
        // one.
        if (p.y >= row.top && p.y < row.top + row.height)
            return IsSeparator(i) ? -1 : i;
    }
    return -1;
}

CRect PopupMenuWnd::ItemScreenRect(int index) const
{
    if (index < 0 || index >= ItemCount())
        return CRect();
    CRect client;
    GetClientRect(&client);
    const Row& row = m_items[static_cast<size_t>(index)];
    CRect r(kFrame, row.top, client.right - kFrame, row.top + row.height);
    ClientToScreen(&r);
    return r;
}

// OnPaint fills the whole client area itself, so erasing first would only add flicker.
BOOL PopupMenuWnd::OnEraseBkgnd(CDC*) { return TRUE; }

// Together with WS_EX_NOACTIVATE and SW_SHOWNA this keeps activation where it was when the menu is
// shown or clicked.
int PopupMenuWnd::OnMouseActivate(CWnd*, UINT, UINT) { return MA_NOACTIVATE; }

void PopupMenuWnd::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(client, GetSysColor(COLOR_MENU));
    CRect edge = client;
    dc.DrawEdge(edge, EDGE_RAISED, BF_RECT);
    UiTextState uiText(dc);
    for (int i = 0; i < ItemCount(); ++i)
        DrawItem(dc, i);
}

void PopupMenuWnd::DrawItem(CDC& dc, int index)
{
    CRect client;
    GetClientRect(&client);
    const Row& row = m_items[static_cast<size_t>(index)];
    CRect r(kFrame, row.top, client.right - kFrame, row.top + row.height);
    if (IsSeparator(index)) {
        // A dark line directly above a light one looks like a groove. A separator at top 3 and
        // height 8 gets them at y = 6 and 7.
        int y = r.top + r.Height() / 2 - 1;
        dc.FillSolidRect(r.left + 1, y, r.Width() - 2, 1, GetSysColor(COLOR_BTNSHADOW));
        dc.FillSolidRect(r.left + 1, y + 1, r.Width() - 2, 1, GetSysColor(COLOR_BTNHIGHLIGHT));
        return;
    }
    bool selected = index == m_selected;
    bool enabled = IsEnabled(index);
    if (selected)
        dc.FillSolidRect(r, GetSysColor(COLOR_HIGHLIGHT));
    COLORREF text = !enabled ? GetSysColor(COLOR_GRAYTEXT)
                             : GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT);
    dc.SetTextColor(text);
    UINT state = GetMenuState(m_menu, static_cast<UINT>(index), MF_BYPOSITION);
    if (state & MF_CHECKED) {
        // A check mark: two strokes, three pixels thick.
        int x = r.left + 6;
        int y = r.top + r.Height() / 2 - 1;
        // The first stroke descends to the right; the other two join into one rising line, with
        // tops at y + 1 down to y - 4.
        for (int k = 0; k < 3; ++k) {
            dc.FillSolidRect(x + k, y + k, 1, 3, text);
            dc.FillSolidRect(x + 3 + k, y + 1 - k, 1, 3, text);
            dc.FillSolidRect(x + 6 + k, y - 2 - k, 1, 3, text);
        }
    }
    CString label;
    CString shortcut;
    // The label keeps its '&' so that DrawText underlines the mnemonic, whereas the shortcut is
    // drawn with DT_NOPREFIX to show an '&' as it is.
    platform::SplitMenuText(platform::MenuItemText(m_menu, index), &label, &shortcut);
    CRect textRect(r.left + kCheckColumn, r.top, m_shortcutX, r.bottom);
    dc.DrawText(label, textRect, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    if (!shortcut.IsEmpty()) {
        CRect keyRect(m_shortcutX, r.top, r.right - kArrowColumn, r.bottom);
        dc.DrawText(shortcut, keyRect, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }
    if (SubMenu(index)) {
        int x = r.right - kArrowColumn / 2 - 2;
        int y = r.top + r.Height() / 2;
        // Four columns, 7, 5, 3 and 1 pixels high and centred on y, form a triangle pointing
        // right.
        for (int k = 0; k < 4; ++k)
            dc.FillSolidRect(x + k, y - 3 + k, 1, 7 - 2 * k, text);
    }
}
