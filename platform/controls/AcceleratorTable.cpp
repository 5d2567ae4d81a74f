// Accelerator tables: each handle names a list of key → command entries.
#include <map>
#include <vector>

#include "platform/base/Messages.h"
#include "platform/base/VirtualKeys.h"
#include "platform/controls/MenuApi.h"
#include "platform/window/MessageApi.h"

namespace {

// Handles are map keys, not pointers: the first tables get 0x2000, 0x2010 and 0x2020. A destroyed
// table's key is not handed out again, so a stale handle simply finds nothing.
struct Tables {
    std::map<uintptr_t, std::vector<ACCEL>> tables;
    uintptr_t next = 0x2000;
};

// Never destroyed, like the menu table: owners of static lifetime may free their
// tables while the program exits.
Tables& TheTables()
{
    static Tables* tables = new Tables;
    return *tables;
}

std::vector<ACCEL>* FindTable(HACCEL table)
{
    auto& tables = TheTables().tables;
    auto it = tables.find(reinterpret_cast<uintptr_t>(table));
    return it == tables.end() ? nullptr : &it->second;
}

bool KeyDown(int vk) { return (GetKeyState(vk) & 0x8000) != 0; }

// FVIRTKEY entries match key-down messages and need Shift, Control and Alt exactly as stated: an
// entry for Ctrl+S does not fire on Ctrl+Shift+S. Other entries match character messages, where
// only Alt is compared.
bool Matches(const ACCEL& entry, const MSG& msg)
{
    bool keyMessage = msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN;
    bool charMessage = msg.message == WM_CHAR || msg.message == WM_SYSCHAR;
    if (entry.fVirt & FVIRTKEY) {
        if (!keyMessage || msg.wParam != entry.key)
            return false;
        bool alt = msg.message == WM_SYSKEYDOWN || KeyDown(VK_MENU);
        return KeyDown(VK_SHIFT) == ((entry.fVirt & FSHIFT) != 0) &&
               KeyDown(VK_CONTROL) == ((entry.fVirt & FCONTROL) != 0) && alt == ((entry.fVirt & FALT) != 0);
    }
    if (!charMessage || msg.wParam != entry.key)
        return false;
    bool alt = msg.message == WM_SYSCHAR;
    return alt == ((entry.fVirt & FALT) != 0);
}

} // namespace

HACCEL CreateAcceleratorTable(const ACCEL* entries, int count)
{
    if (!entries || count <= 0)
        return nullptr;
    Tables& tables = TheTables();
    uintptr_t key = tables.next;
    tables.next += 0x10;
    tables.tables.emplace(key, std::vector<ACCEL>(entries, entries + count));
    return reinterpret_cast<HACCEL>(key);
}

BOOL DestroyAcceleratorTable(HACCEL table)
{
    return TheTables().tables.erase(reinterpret_cast<uintptr_t>(table)) ? TRUE : FALSE;
}

int CopyAcceleratorTable(HACCEL table, ACCEL* entries, int count)
{
    const std::vector<ACCEL>* found = FindTable(table);
    if (!found)
        return 0;
    int size = static_cast<int>(found->size());
    // A null buffer asks for the number of entries.
    if (!entries)
        return size;
    int copied = count < size ? count : size;
    for (int i = 0; i < copied; ++i)
        entries[i] = (*found)[static_cast<size_t>(i)];
    // A negative count leaves copied negative; the loop then does nothing and the result is 0.
    return copied > 0 ? copied : 0;
}

int TranslateAccelerator(HWND hwnd, HACCEL table, const MSG* msg)
{
    const std::vector<ACCEL>* found = FindTable(table);
    if (!found || !msg || !hwnd)
        return 0;
    for (const ACCEL& entry : *found) {
        if (Matches(entry, *msg)) {
            // The first match wins. The 1 in the high word and the zero lParam mark the command as
            // coming from an accelerator. Returning straight after the send keeps the loop off the
            // table, which the command's handler may have destroyed.
            SendMessage(hwnd, WM_COMMAND, MAKEWPARAM(entry.cmd, 1), 0);
            return 1;
        }
    }
    return 0;
}
