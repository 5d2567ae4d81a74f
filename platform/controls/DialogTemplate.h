// A dialog template described in code: the dialog's caption, style, font and size
// and its items. Positions and sizes are in dialog units (a quarter of the font's
// average character width, an eighth of its height), as compiled templates are.
#pragma once

#include <vector>

#include "platform/base/CString.h"
#include "platform/base/Geometry.h"
#include "platform/controls/DialogTypes.h"
#include "platform/window/WindowStyles.h"

struct DialogItem {
    CString className;   // "STATIC", "BUTTON", "EDIT", or any registered class
    CString text;
    int id = -1;
    DWORD style = WS_VISIBLE;
    DWORD exStyle = 0;
    CRect rect;          // left, top, right, bottom in dialog units
};

struct DialogTemplate {
    CString caption;
    DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
    CRect rect;          // in dialog units; left and top are ignored for centred dialogs
    CString fontName = "MS Sans Serif";
    int pointSize = 8;
    bool pixels = false; // rectangles in pixels rather than dialog units
    std::vector<DialogItem> items;

    DialogTemplate& Static(int id, const char* text, CRect r, DWORD style = SS_LEFT);
    DialogTemplate& Button(int id, const char* text, CRect r, bool isDefault = false);
    DialogTemplate& Edit(int id, const char* text, CRect r, DWORD style = 0);
    DialogTemplate& Item(const char* className, int id, const char* text, CRect r, DWORD style, DWORD exStyle = 0);
};
