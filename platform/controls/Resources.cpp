/*
 * Keeps resource descriptions in one process-wide registry of maps keyed by numeric id, and
 * answers the Load calls from it. The Register functions store descriptions; BuildMenu,
 * BuildAccelerators and FindDialog make a new object from them at each call, while FindToolBar
 * hands out the stored entry itself. Registration therefore has to come before the matching load.
 * The global functions ignore the instance handle and accept only integer ids.
 */
#include "platform/controls/Resources.h"

#include <cstring>
#include <map>

#include "platform/controls/DialogTemplate.h"
#include "platform/controls/MenuApi.h"

namespace platform::res {
namespace {

struct Registry {
    std::map<UINT, CString> strings;
    std::map<UINT, std::vector<MenuResourceItem>> menus;
    std::map<UINT, std::vector<ACCEL>> accelerators;
    std::map<UINT, std::function<DialogTemplate()>> dialogs;
    std::map<UINT, ToolBarResource> toolbars;
};

// A function-local static is constructed on first use, so registration also works from the
// initialisers of other globals.
Registry& TheRegistry()
{
    static Registry registry;
    return registry;
}

// Recurses into children, building each pop-up completely before attaching it. Once attached, the
// pop-up belongs to the parent menu and is destroyed with it.
void AppendItems(HMENU menu, const std::vector<MenuResourceItem>& items)
{
    for (const MenuResourceItem& item : items) {
        // Children are tested first, so a pop-up with id 0 and no text is not mistaken for a
        // separator.
        if (!item.children.empty()) {
            HMENU popup = CreatePopupMenu();
            AppendItems(popup, item.children);
            AppendMenu(menu, MF_POPUP | item.flags, reinterpret_cast<UINT_PTR>(popup), item.text);
        } else if (item.id == 0 && item.text.IsEmpty()) {
            AppendMenu(menu, MF_SEPARATOR, 0, nullptr);
        } else {
            AppendMenu(menu, MF_STRING | item.flags, item.id, item.text);
        }
    }
}

} // namespace

void RegisterString(UINT id, const char* text) { TheRegistry().strings[id] = CString(text); }
// emplace leaves an existing entry alone, whereas RegisterString overwrites. The application's
// text thus wins whichever of the two calls runs first.
void RegisterDefaultString(UINT id, const char* text) { TheRegistry().strings.emplace(id, CString(text)); }
void RegisterMenu(UINT id, std::vector<MenuResourceItem> items) { TheRegistry().menus[id] = std::move(items); }
void RegisterAccelerators(UINT id, std::vector<ACCEL> entries) { TheRegistry().accelerators[id] = std::move(entries); }
void RegisterDialog(UINT id, std::function<DialogTemplate()> build) { TheRegistry().dialogs[id] = std::move(build); }
void RegisterToolBar(UINT id, ToolBarResource toolbar) { TheRegistry().toolbars[id] = std::move(toolbar); }

bool FindString(UINT id, CString* text)
{
    auto& strings = TheRegistry().strings;
    auto it = strings.find(id);
    if (it == strings.end())
        return false;
    if (text)
        *text = it->second;
    return true;
}

// An empty builder counts as a missing dialog. With a null result the call only tests for
// existence and the builder is not run.
bool FindDialog(UINT id, DialogTemplate* result)
{
    auto& dialogs = TheRegistry().dialogs;
    auto it = dialogs.find(id);
    if (it == dialogs.end() || !it->second)
        return false;
    if (result)
        *result = it->second();
    return true;
}

// The pointer leads into the map and stays valid when other ids are added; registering the same id
// again changes the toolbar it points to.
const ToolBarResource* FindToolBar(UINT id)
{
    auto& toolbars = TheRegistry().toolbars;
    auto it = toolbars.find(id);
    return it == toolbars.end() ? nullptr : &it->second;
}

HMENU BuildMenu(UINT id)
{
    auto& menus = TheRegistry().menus;
    auto it = menus.find(id);
    if (it == menus.end())
        return nullptr;
    HMENU menu = CreateMenu();
    AppendItems(menu, it->second);
    return menu;
}

HACCEL BuildAccelerators(UINT id)
{
    auto& tables = TheRegistry().accelerators;
    auto it = tables.find(id);
    if (it == tables.end())
        return nullptr;
    return CreateAcceleratorTable(it->second.data(), static_cast<int>(it->second.size()));
}

} // namespace platform::res

namespace {

// IS_INTRESOURCE holds when only the low 16 bits are set, as MAKEINTRESOURCE makes them; a pointer
// to a real name is refused, as is null.
bool ResourceId(LPCTSTR name, UINT* id)
{
    if (!name || !IS_INTRESOURCE(name))
        return false;
    *id = static_cast<UINT>(reinterpret_cast<uintptr_t>(name));
    return true;
}

} // namespace

HMENU LoadMenu(HINSTANCE, LPCTSTR name)
{
    UINT id = 0;
    return ResourceId(name, &id) ? platform::res::BuildMenu(id) : nullptr;
}

HACCEL LoadAccelerators(HINSTANCE, LPCTSTR name)
{
    UINT id = 0;
    return ResourceId(name, &id) ? platform::res::BuildAccelerators(id) : nullptr;
}

int LoadString(HINSTANCE, UINT id, LPTSTR buffer, int size)
{
    CString text;
    if (!platform::res::FindString(id, &text) || !buffer || size <= 0)
        return 0;
    // Leaves room for the terminator: a 6-character string and a size of 5 copy 4 characters and
    // return 4. When the id is missing the buffer is left untouched.
    int n = text.GetLength() < size - 1 ? text.GetLength() : size - 1;
    std::memcpy(buffer, text.GetString(), static_cast<size_t>(n));
    buffer[n] = '\0';
    return n;
}

BOOL AfxLoadString(UINT id, CString& text) { return platform::res::FindString(id, &text) ? TRUE : FALSE; }
