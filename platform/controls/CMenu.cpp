/*
 * Each object holds one menu handle in m_hMenu, and most operations forward to the global menu
 * function of the same name. A caller's own object gains a handle through Attach, which the two
 * create methods also use, and gives it up through Detach or DestroyMenu. FromHandle instead hands
 * out wrappers from one process-wide map, and GetSubMenu goes through it too. Each FromHandle call
 * first purges wrappers of menus that no longer exist, so a pointer it returned must not be kept
 * beyond the life of its menu.
 */
#include "platform/controls/CMenu.h"

#include <map>
#include <memory>

#include "platform/controls/MenuTracker.h"
#include "platform/window/CWnd.h"

namespace {

// Shared wrappers of FromHandle, dropped once their menu is gone.
std::map<HMENU, std::unique_ptr<CMenu>>& SharedMenus()
{
    static std::map<HMENU, std::unique_ptr<CMenu>> menus;
    return menus;
}

// Walks the whole map, so its cost grows with the number of wrapped menus. Erasing an entry
// deletes the wrapper and leaves earlier pointers to it dangling.
void DropDeadWrappers()
{
    auto& menus = SharedMenus();
    for (auto it = menus.begin(); it != menus.end();) {
        if (::IsMenu(it->first)) {
            ++it;
            continue;
        }
        // Cleared before the erase because the wrapper's destructor would otherwise call
        // DestroyMenu on a handle that is no longer a menu.
        it->second->m_hMenu = nullptr;
        it = menus.erase(it);
    }
}

} // namespace

CMenu::~CMenu()
{
    if (m_hMenu)
        ::DestroyMenu(m_hMenu);
}

CMenu* CMenu::FromHandle(HMENU menu)
{
    DropDeadWrappers();
    if (!::IsMenu(menu))
        return nullptr;
    auto& menus = SharedMenus();
    auto it = menus.find(menu);
    if (it != menus.end())
        return it->second.get();
    auto wrapper = std::make_unique<CMenu>();
    wrapper->m_hMenu = menu;
    CMenu* result = wrapper.get();
    menus.emplace(menu, std::move(wrapper));
    return result;
}

BOOL CMenu::CreateMenu() { return Attach(::CreateMenu()); }
BOOL CMenu::CreatePopupMenu() { return Attach(::CreatePopupMenu()); }

BOOL CMenu::DestroyMenu()
{
    // Detaching first leaves the object empty whatever the outcome, so the destructor cannot
    // destroy the same menu a second time.
    HMENU menu = Detach();
    return menu ? ::DestroyMenu(menu) : FALSE;
}

// Succeeds only on an empty object given a live menu; a held menu is not replaced, so Detach or
// DestroyMenu has to come first.
BOOL CMenu::Attach(HMENU menu)
{
    if (m_hMenu || !::IsMenu(menu))
        return FALSE;
    m_hMenu = menu;
    return TRUE;
}

HMENU CMenu::Detach()
{
    HMENU menu = m_hMenu;
    m_hMenu = nullptr;
    return menu;
}

BOOL CMenu::AppendMenu(UINT flags, UINT_PTR newItem, LPCTSTR text) { return ::AppendMenu(m_hMenu, flags, newItem, text); }
BOOL CMenu::InsertMenu(UINT position, UINT flags, UINT_PTR newItem, LPCTSTR text)
{
    return ::InsertMenu(m_hMenu, position, flags, newItem, text);
}
BOOL CMenu::ModifyMenu(UINT position, UINT flags, UINT_PTR newItem, LPCTSTR text)
{
    return ::ModifyMenu(m_hMenu, position, flags, newItem, text);
}
BOOL CMenu::DeleteMenu(UINT position, UINT flags) { return ::DeleteMenu(m_hMenu, position, flags); }
BOOL CMenu::RemoveMenu(UINT position, UINT flags) { return ::RemoveMenu(m_hMenu, position, flags); }
UINT CMenu::CheckMenuItem(UINT item, UINT check) { return ::CheckMenuItem(m_hMenu, item, check); }
UINT CMenu::EnableMenuItem(UINT item, UINT enable) { return ::EnableMenuItem(m_hMenu, item, enable); }
BOOL CMenu::CheckMenuRadioItem(UINT first, UINT last, UINT item, UINT flags)
{
    return ::CheckMenuRadioItem(m_hMenu, first, last, item, flags);
}
int CMenu::GetMenuItemCount() const { return ::GetMenuItemCount(m_hMenu); }
UINT CMenu::GetMenuItemID(int position) const { return ::GetMenuItemID(m_hMenu, position); }
UINT CMenu::GetMenuState(UINT item, UINT flags) const { return ::GetMenuState(m_hMenu, item, flags); }
int CMenu::GetMenuString(UINT item, LPTSTR text, int maxCount, UINT flags) const
{
    return ::GetMenuString(m_hMenu, item, text, maxCount, flags);
}

int CMenu::GetMenuString(UINT item, CString& text, UINT flags) const
{
    // The first call, without a buffer, only measures. For "Open" it gives 4, and the buffer then
    // needs 5 characters to hold the terminator.
    int length = ::GetMenuString(m_hMenu, item, nullptr, 0, flags);
    char* buffer = text.GetBuffer(length + 1);
    int copied = ::GetMenuString(m_hMenu, item, buffer, length + 1, flags);
    text.ReleaseBuffer(copied);
    return copied;
}

// An item without a pop-up yields null, since FromHandle rejects the null handle.
CMenu* CMenu::GetSubMenu(int position) const { return FromHandle(::GetSubMenu(m_hMenu, position)); }

BOOL CMenu::TrackPopupMenu(UINT flags, int x, int y, CWnd* owner, LPCRECT rect)
{
    (void)rect;
    return ::TrackPopupMenu(m_hMenu, flags, x, y, 0, owner ? owner->GetSafeHwnd() : nullptr, nullptr);
}
