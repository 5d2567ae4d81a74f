/*
 * Implements the menu calls on top of the menu store, where Find turns a handle into its menu and
 * Locate turns an id or position into an owner and an index. Calls that add or replace build the
 * new entry with MakeItem first, so a bad request fails before a menu is touched. State calls
 * change an entry in place through ItemAt, and both forms of removal share TakeOut.
 */
#include "platform/controls/MenuApi.h"

#include <cstring>

#include "platform/controls/MenuStore.h"

using platform::menu::Find;
using platform::menu::Locate;
using platform::menu::Menu;
using platform::menu::MenuItem;

namespace {

constexpr UINT kStateBits = MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_HILITE | MF_DEFAULT;

// Fills item from the caller's arguments. newItem is read as a pop-up handle with MF_POPUP, is
// ignored for separators and is the command id otherwise. Fails when the pop-up handle names no
// menu.
bool MakeItem(UINT flags, UINT_PTR newItem, LPCTSTR text, MenuItem* item)
{
    // MF_BYPOSITION describes how the call names its target, not the item, so it is not stored.
    item->flags = flags & ~MF_BYPOSITION;
    item->id = 0;
    item->popup = nullptr;
    item->text.clear();
    if (flags & MF_POPUP) {
        item->popup = reinterpret_cast<HMENU>(newItem);
        if (!Find(item->popup))
            return false;
    } else if (!(flags & MF_SEPARATOR)) {
        item->id = static_cast<UINT>(newItem);
    }
    // For bitmap and owner-drawn items the text argument is not a string on this platform, so it
    // must not be read as one.
    if (!(flags & (MF_SEPARATOR | MF_BITMAP | MF_OWNERDRAW)) && text)
        item->text = text;
    return true;
}

// The owner can differ from menu, because an id may be found in a pop-up. The pointer leads into
// the owner's item list, so do not keep it across an insertion or removal.
MenuItem* ItemAt(HMENU menu, UINT item, UINT flags)
{
    HMENU owner = nullptr;
    int index = Locate(menu, item, flags, &owner);
    return index < 0 ? nullptr : &Find(owner)->items[static_cast<size_t>(index)];
}

BOOL TakeOut(HMENU menu, UINT position, UINT flags, bool destroyPopup)
{
    HMENU owner = nullptr;
    int index = Locate(menu, position, flags, &owner);
    if (index < 0)
        return FALSE;
    auto& items = Find(owner)->items;
    // Copied before the erase, which destroys the entry; the pop-up itself is destroyed only after
    // no item here refers to it.
    HMENU popup = items[static_cast<size_t>(index)].popup;
    items.erase(items.begin() + index);
    if (destroyPopup && popup)
        platform::menu::Destroy(popup);
    return TRUE;
}

} // namespace

HMENU CreateMenu() { return platform::menu::Create(true); }
HMENU CreatePopupMenu() { return platform::menu::Create(false); }
BOOL DestroyMenu(HMENU menu) { return platform::menu::Destroy(menu) ? TRUE : FALSE; }
BOOL IsMenu(HMENU menu) { return Find(menu) ? TRUE : FALSE; }

BOOL AppendMenu(HMENU menu, UINT flags, UINT_PTR newItem, LPCTSTR text)
{
    return InsertMenu(menu, static_cast<UINT>(-1), flags | MF_BYPOSITION, newItem, text);
}

// Inserts before the item that position names. With 3 items, MF_BYPOSITION and position 1 puts the
// new one second, while position 3 or more appends. An id is looked up instead, and the new item
// then goes into whichever menu holds that id. A menu cannot be inserted into itself.
BOOL InsertMenu(HMENU menu, UINT position, UINT flags, UINT_PTR newItem, LPCTSTR text)
{
    Menu* target = Find(menu);
    MenuItem item;
    if (!target || !MakeItem(flags, newItem, text, &item) || item.popup == menu)
        return FALSE;
    HMENU owner = menu;
    int index = static_cast<int>(target->items.size());
    if (!((flags & MF_BYPOSITION) && position >= target->items.size())) {
        index = Locate(menu, position, flags, &owner);
        if (index < 0)
            return FALSE;
    }
    auto& items = Find(owner)->items;
    items.insert(items.begin() + index, std::move(item));
    return TRUE;
}

// Replaces the whole entry, state flags included. On failure the old entry stays as it was.
BOOL ModifyMenu(HMENU menu, UINT position, UINT flags, UINT_PTR newItem, LPCTSTR text)
{
    MenuItem* old = ItemAt(menu, position, flags);
    MenuItem item;
    if (!old || !MakeItem(flags, newItem, text, &item) || item.popup == menu)
        return FALSE;
    HMENU oldPopup = old->popup;
    *old = std::move(item);
    // The replaced pop-up is destroyed, unless the new entry opens the same one.
    if (oldPopup && oldPopup != old->popup)
        platform::menu::Destroy(oldPopup);
    return TRUE;
}

BOOL DeleteMenu(HMENU menu, UINT position, UINT flags) { return TakeOut(menu, position, flags, true); }
BOOL RemoveMenu(HMENU menu, UINT position, UINT flags) { return TakeOut(menu, position, flags, false); }

// check carries both the way to find the item and its new state; without MF_CHECKED the mark is
// removed.
DWORD CheckMenuItem(HMENU menu, UINT item, UINT check)
{
    MenuItem* entry = ItemAt(menu, item, check);
    if (!entry)
        return MENU_FAILED;
    DWORD previous = entry->flags & MF_CHECKED;
    entry->flags = (entry->flags & ~MF_CHECKED) | (check & MF_CHECKED);
    return previous;
}

UINT EnableMenuItem(HMENU menu, UINT item, UINT enable)
{
    MenuItem* entry = ItemAt(menu, item, enable);
    if (!entry)
        return MENU_FAILED;
    UINT previous = entry->flags & (MF_GRAYED | MF_DISABLED);
    // Both bits are replaced together, so passing neither enables the item.
    entry->flags = (entry->flags & ~(MF_GRAYED | MF_DISABLED)) | (enable & (MF_GRAYED | MF_DISABLED));
    return previous;
}

BOOL CheckMenuRadioItem(HMENU menu, UINT first, UINT last, UINT check, UINT flags)
{
    // Tested first, so that a missing target leaves the group's present mark alone.
    if (!ItemAt(menu, check, flags))
        return FALSE;
    // Numbers with no item are skipped. The second condition stops the loop when last is the
    // highest UINT, where i <= last would hold forever.
    for (UINT i = first; i <= last && i != static_cast<UINT>(-1); ++i)
        if (MenuItem* entry = ItemAt(menu, i, flags))
            entry->flags = (entry->flags & ~MF_CHECKED) | (i == check ? MF_CHECKED : 0);
    return TRUE;
}

int GetMenuItemCount(HMENU menu)
{
    Menu* target = Find(menu);
    return target ? static_cast<int>(target->items.size()) : -1;
}

UINT GetMenuItemID(HMENU menu, int position)
{
    // A negative position is refused before the cast would turn it into a huge unsigned one.
    MenuItem* entry = position < 0 ? nullptr : ItemAt(menu, static_cast<UINT>(position), MF_BYPOSITION);
    if (!entry || entry->popup)
        return static_cast<UINT>(-1);
    return entry->id;
}

HMENU GetSubMenu(HMENU menu, int position)
{
    MenuItem* entry = position < 0 ? nullptr : ItemAt(menu, static_cast<UINT>(position), MF_BYPOSITION);
    return entry ? entry->popup : nullptr;
}

UINT GetMenuState(HMENU menu, UINT item, UINT flags)
{
    MenuItem* entry = ItemAt(menu, item, flags);
    if (!entry)
        return MENU_FAILED;
    UINT state = entry->flags & ~MF_BYPOSITION;
    // Flags above the low byte make way for the count: a pop-up with 3 items gives 0x300 plus its
    // low flags.
    if (entry->popup)
        state = (state & 0xFF) | (static_cast<UINT>(GetMenuItemCount(entry->popup)) << 8);
    return state;
}

int GetMenuString(HMENU menu, UINT item, LPTSTR text, int maxCount, UINT flags)
{
    MenuItem* entry = ItemAt(menu, item, flags);
    if (!entry)
        return 0;
    int length = static_cast<int>(entry->text.size());
    if (!text || maxCount <= 0)
        return length;
    // One byte is kept for the terminator: a maxCount of 5 turns "Options" into "Opti" and returns
    // 4.
    int copied = length < maxCount - 1 ? length : maxCount - 1;
    std::memcpy(text, entry->text.data(), static_cast<size_t>(copied));
    text[copied] = '\0';
    return copied;
}

static_assert((kStateBits & MF_BYPOSITION) == 0, "state bits never include the position flag");
