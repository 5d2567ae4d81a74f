// The platform's menu objects: each handle names a list of items, kept here until
// DestroyMenu. Handles of destroyed menus are never reused, so every call can
// reject them safely.
#pragma once

#include <string>
#include <vector>

#include "platform/controls/MenuTypes.h"

namespace platform::menu {

struct MenuItem {
    UINT flags = 0;      // MF_ state and kind bits (never MF_BYPOSITION)
    UINT id = 0;         // the command id; 0 for separators and pop-ups
    HMENU popup = nullptr;
    std::string text;
};

struct Menu {
    bool bar = false;    // a menu bar rather than a pop-up
    std::vector<MenuItem> items;
};

// The menu of a handle; null for null or destroyed handles.
Menu* Find(HMENU menu);
HMENU Create(bool bar);
// Frees the menu and, recursively, the pop-ups it holds.
bool Destroy(HMENU menu);
// The index of the item that (flags & MF_BYPOSITION ? position : command id)
// names; with a command id the pop-ups are searched too and *owner tells which
// menu holds it. -1 when there is none.
int Locate(HMENU menu, UINT item, UINT flags, HMENU* owner);

} // namespace platform::menu
