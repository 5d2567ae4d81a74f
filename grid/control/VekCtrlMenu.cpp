// CVekCtrl: the right-button pop-up menu. The application fills m_menu (usually in
// OnMenuStart); the chosen command comes back through OnCommand as OnMenuCommand
// with the cell and section the menu was opened for.
#include "grid/control/VekCtrl.h"

// The menu handle is made on first use, so a control that never shows a menu
// holds none.
bool CVekCtrl::EnsureMenu()
{
    return m_menu.GetSafeHmenu() || m_menu.CreatePopupMenu();
}

int CVekCtrl::EmptyMenu()
{
    if (!m_menu.GetSafeHmenu())
        return 0;
    for (int count = m_menu.GetMenuItemCount(); count > 0; --count) {
        if (!m_menu.DeleteMenu(0, MF_BYPOSITION))
            return 1;
    }
    return 0;
}

int CVekCtrl::AddMenuItem(int id, const char* text)
{
    if (!EnsureMenu())
        return 1;
    const bool separator = id == -1 || !text || !*text;
    const BOOL added = separator ? m_menu.AppendMenu(MF_SEPARATOR)
                                 : m_menu.AppendMenu(MF_STRING, static_cast<UINT_PTR>(id), text);
    return added ? 0 : 1;
}

int CVekCtrl::StartMenu(int col, long row, POINT* screenPoint, int section)
{
    if (!m_GI->m_enablePopupMenu)
        return 1;
    if (section != VEK_SECTION_TAB && col >= 0 && row >= 0)
        GetJoinStartCell(&col, &row);
    if (OnMenuStart(col, row, section) == 0)
        return 2;
    m_menuCol = col;
    m_menuRow = row;
    m_menuSection = section;
    // The notification may have filled the menu; a handle must exist to track it.
    // A menu without items is not shown: it would offer nothing and take the
    // release of the button that opened it away from the cell.
    if (!screenPoint || !EnsureMenu() || m_menu.GetMenuItemCount() <= 0)
        return 3;
    const BOOL shown = m_menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, screenPoint->x, screenPoint->y, this);
    return shown ? 0 : 3;
}

int CVekCtrl::StartMenuAt(CWnd* from, int col, long row, POINT clientPoint, int section)
{
    if (!m_GI || !m_GI->m_enablePopupMenu || !from)
        return 1;
    CPoint screen(clientPoint);
    from->ClientToScreen(&screen);
    return StartMenu(col, row, &screen, section);
}
