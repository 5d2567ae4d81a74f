// The application's resources, described in code instead of a compiled resource
// script: strings, menus, accelerator tables, dialog templates, toolbars and
// bitmaps, each under a numeric id. An application registers them once at
// start-up; the Load calls build fresh objects from them.
#pragma once

#include <functional>
#include <vector>

#include "platform/base/CString.h"
#include "platform/base/Geometry.h"
#include "platform/controls/MenuTypes.h"

class CDC;
struct DialogTemplate;

// Menus as nested item lists: an item with children is a pop-up.
struct MenuResourceItem {
    CString text;                     // empty with id 0 and no children: a separator
    UINT id = 0;
    UINT flags = 0;                   // extra MF_ flags (MF_GRAYED, MF_CHECKED, ...)
    std::vector<MenuResourceItem> children;
};

// A toolbar: button command ids in order, ID_SEPARATOR (0) for gaps, and the
// size of one picture. paint draws the picture of button image index into rect;
// without it the framework's pictures of the standard commands are used.
struct ToolBarResource {
    int width = 16;
    int height = 15;
    std::vector<UINT> ids;
    std::function<void(CDC& dc, UINT id, const CRect& rect)> paint;
};

namespace platform::res {

void RegisterString(UINT id, const char* text);
void RegisterMenu(UINT id, std::vector<MenuResourceItem> items);
void RegisterAccelerators(UINT id, std::vector<ACCEL> entries);
void RegisterDialog(UINT id, std::function<DialogTemplate()> build);
void RegisterToolBar(UINT id, ToolBarResource toolbar);

bool FindString(UINT id, CString* text);
bool FindDialog(UINT id, DialogTemplate* result);
const ToolBarResource* FindToolBar(UINT id);
HMENU BuildMenu(UINT id);
HACCEL BuildAccelerators(UINT id);
// Strings registered only when the application has not registered its own (the
// framework's standard prompts).
void RegisterDefaultString(UINT id, const char* text);

} // namespace platform::res

// The platform's load calls; a missing id gives null / 0 / FALSE.
HMENU LoadMenu(HINSTANCE instance, LPCTSTR name);
HACCEL LoadAccelerators(HINSTANCE instance, LPCTSTR name);
int LoadString(HINSTANCE instance, UINT id, LPTSTR buffer, int size);
BOOL AfxLoadString(UINT id, CString& text);
