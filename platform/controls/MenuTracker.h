// Pop-up menu tracking: shows a menu (and the pop-ups its items open) in menu
// windows and runs a modal loop until an item is chosen or the menu is cancelled.
// The owner receives WM_ENTERMENULOOP, WM_INITMENUPOPUP before each pop-up opens
// (so it can enable and check items), WM_MENUSELECT as the highlight moves (and
// with flags 0xFFFF when the menu closes) and WM_EXITMENULOOP, unless
// TPM_NONOTIFY is given.
#pragma once

#include "platform/base/Geometry.h"
#include "platform/controls/MenuTypes.h"

// x, y in screen coordinates; TPM_ flags align the menu to the point. The chosen
// command is posted as WM_COMMAND to owner, or returned with TPM_RETURNCMD (0 when
// cancelled). Esc on the top menu, a click outside every menu window, Alt, F10 and
// WM_QUIT cancel. FALSE for a bad menu or while another menu is being tracked.
BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int reserved, HWND owner, LPCRECT rect);

// What a menu bar tells the tracker so that the pointer and the arrow keys can move
// between its menus while one is open.
class MenuBarLink {
public:
    virtual ~MenuBarLink() = default;
    virtual int BarCount() const = 0;
    // The bar item under a screen point, -1 for none.
    virtual int BarHitTest(POINT screen) const = 0;
    virtual CRect BarItemRect(int index) const = 0;   // screen coordinates
    virtual HMENU BarSubMenu(int index) const = 0;
    virtual bool BarItemEnabled(int index) const = 0;
    virtual void SetBarHot(int index) = 0;
    // The item whose mnemonic is the key (a letter or digit), -1 for none.
    virtual int BarMnemonic(UINT key) const { (void)key; return -1; }
};

namespace platform {

// Opens the bar's menu at index under its item and tracks it (and the neighbours
// the user moves to). The chosen command is posted to owner; returns it, or 0.
UINT TrackMenuBar(MenuBarLink& bar, int index, HWND owner, bool fromKeyboard);
// The menu bar from the keyboard (after Alt pressed and released alone): its first
// item is highlighted; Left and Right move the highlight, Down, Up or Enter open
// the highlighted menu, a mnemonic opens its menu; Esc, Alt, F10 or a click end
// it (the click then goes where it was made). Returns the command chosen, or 0.
UINT SelectMenuBar(MenuBarLink& bar, HWND owner);
// True while a menu is being tracked (or the bar selected from the keyboard).
bool IsTrackingMenu();
// Marks the bar's keyboard selection as running (one menu loop at a time).
void SetTrackingMenu(bool on);

} // namespace platform
