/*
 * Maps menu handles to item lists in one process-wide table that Create fills and Destroy empties.
 * Handles are plain numbers looked up on each use, so an unknown one gives null, false or -1
 * instead of a stale pointer. A pop-up is an entry of its own, tied to its parent only by the
 * handle in an item, and Destroy and Locate follow those handles recursively.
 */
#include "platform/controls/MenuStore.h"

#include <map>
#include <memory>

namespace platform::menu {
namespace {

struct Store {
    std::map<uintptr_t, std::unique_ptr<Menu>> menus;
    uintptr_t next = 0x1000;
};

// Never destroyed: objects of static lifetime (an application object kept in a
// global) may still destroy their menus while the program exits.
Store& TheStore()
{
    static Store* store = new Store;
    return *store;
}

} // namespace

Menu* Find(HMENU menu)
{
    auto& menus = TheStore().menus;
    auto it = menus.find(reinterpret_cast<uintptr_t>(menu));
    return it == menus.end() ? nullptr : it->second.get();
}

HMENU Create(bool bar)
{
    Store& store = TheStore();
    // The counter only moves up: handles run 0x1000, 0x1010, 0x1020, and a null handle matches no
    // menu.
    uintptr_t key = store.next;
    store.next += 0x10;
    auto menu = std::make_unique<Menu>();
    menu->bar = bar;
    store.menus.emplace(key, std::move(menu));
    return reinterpret_cast<HMENU>(key);
}

bool Destroy(HMENU handle)
{
    auto& menus = TheStore().menus;
    auto it = menus.find(reinterpret_cast<uintptr_t>(handle));
    if (it == menus.end())
        return false;
    // Leaves the table before its pop-ups are destroyed, so a pop-up whose items lead back to this
    // menu finds nothing and the recursion ends.
    std::unique_ptr<Menu> menu = std::move(it->second);
    menus.erase(it);
    for (const MenuItem& item : menu->items)
        if (item.popup)
            Destroy(item.popup);
    return true;
}

int Locate(HMENU handle, UINT item, UINT flags, HMENU* owner)
{
    Menu* menu = Find(handle);
    if (!menu)
        return -1;
    if (flags & MF_BYPOSITION) {
        if (owner)
            *owner = handle;
        return item < menu->items.size() ? static_cast<int>(item) : -1;
    }
    // A command of this menu wins over the same id deeper in a pop-up.
    for (size_t i = 0; i < menu->items.size(); ++i) {
        const MenuItem& entry = menu->items[i];
        if (!entry.popup && !(entry.flags & MF_SEPARATOR) && entry.id == item) {
            if (owner)
                *owner = handle;
            return static_cast<int>(i);
        }
    }
    for (const MenuItem& entry : menu->items) {
        if (!entry.popup)
            continue;
        int found = Locate(entry.popup, item, flags, owner);
        if (found >= 0)
            return found;
    }
    return -1;
}

} // namespace platform::menu
