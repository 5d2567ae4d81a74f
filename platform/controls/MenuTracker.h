// Pop-up menu tracking: shows a menu (and the pop-ups its items open) in menu
// windows and runs a modal loop until an item is chosen or the menu is cancelled.
#pragma once

#include "platform/controls/MenuTypes.h"

// x, y in screen coordinates; TPM_ flags align the menu to the point. The chosen
// command is sent as WM_COMMAND to owner (posted once the loop has ended), or
// returned with TPM_RETURNCMD. Esc on the top menu, a click outside every menu
// window, WM_CANCELMODE and WM_QUIT cancel (result 0).
BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int reserved, HWND owner, LPCRECT rect);
