#include "platform/controls/DialogTemplate.h"

DialogTemplate& DialogTemplate::Item(const char* className, int id, const char* text, CRect r, DWORD style,
                                     DWORD exStyle)
{
    DialogItem item;
    item.className = className;
    item.text = text;
    item.id = id;
    item.style = style | WS_CHILD | WS_VISIBLE;
    item.exStyle = exStyle;
    item.rect = r;
    items.push_back(item);
    return *this;
}

DialogTemplate& DialogTemplate::Static(int id, const char* text, CRect r, DWORD style)
{
    return Item("STATIC", id, text, r, style);
}

DialogTemplate& DialogTemplate::Button(int id, const char* text, CRect r, bool isDefault)
{
    return Item("BUTTON", id, text, r, (isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON) | WS_TABSTOP);
}

DialogTemplate& DialogTemplate::Edit(int id, const char* text, CRect r, DWORD style)
{
    // A dialog's edit box has the sunken edge alone, as the platform draws a
    // bordered one in a dialog.
    return Item("EDIT", id, text, r, (style | WS_TABSTOP) & ~WS_BORDER, WS_EX_CLIENTEDGE);
}
