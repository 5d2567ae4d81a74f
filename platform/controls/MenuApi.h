// The platform's menu calls on menu handles. Items are named by command id or, with
// MF_BYPOSITION, by position; a command id is searched in the pop-ups too. Bad
// handles and missing items give the platform's failure value.
#pragma once

#include "platform/controls/MenuTypes.h"

HMENU CreateMenu();
HMENU CreatePopupMenu();
BOOL DestroyMenu(HMENU menu);
BOOL IsMenu(HMENU menu);
// newItem is the command id, or the pop-up's handle with MF_POPUP.
BOOL AppendMenu(HMENU menu, UINT flags, UINT_PTR newItem, LPCTSTR text);
// position (UINT)-1 with MF_BYPOSITION appends.
BOOL InsertMenu(HMENU menu, UINT position, UINT flags, UINT_PTR newItem, LPCTSTR text);
BOOL ModifyMenu(HMENU menu, UINT position, UINT flags, UINT_PTR newItem, LPCTSTR text);
// Deletes the item and destroys the pop-up it opens.
BOOL DeleteMenu(HMENU menu, UINT position, UINT flags);
// Takes the item out; a pop-up it opens stays alive for the caller.
BOOL RemoveMenu(HMENU menu, UINT position, UINT flags);
// The previous check state (MF_CHECKED or MF_UNCHECKED), MENU_FAILED for no item.
DWORD CheckMenuItem(HMENU menu, UINT item, UINT check);
// The previous enable state (MF_ENABLED, MF_GRAYED, MF_DISABLED), MENU_FAILED for no item.
UINT EnableMenuItem(HMENU menu, UINT item, UINT enable);
// Checks the item and unchecks every other item of first..last (radio groups).
BOOL CheckMenuRadioItem(HMENU menu, UINT first, UINT last, UINT check, UINT flags);
int GetMenuItemCount(HMENU menu);
// The command id; (UINT)-1 for pop-ups and missing items, 0 for separators.
UINT GetMenuItemID(HMENU menu, int position);
HMENU GetSubMenu(HMENU menu, int position);
// The item's flags; for pop-ups the high byte holds their item count.
UINT GetMenuState(HMENU menu, UINT item, UINT flags);
// Copies at most maxCount - 1 bytes and a terminator; with no buffer it returns
// the text's length. 0 for no item.
int GetMenuString(HMENU menu, UINT item, LPTSTR text, int maxCount, UINT flags);

HACCEL CreateAcceleratorTable(const ACCEL* entries, int count);
BOOL DestroyAcceleratorTable(HACCEL table);
// Copies up to count entries; with no buffer it returns the table's size.
int CopyAcceleratorTable(HACCEL table, ACCEL* entries, int count);
// A key-down (or system key-down) matching an entry sends WM_COMMAND (id, 1) to
// hwnd and returns TRUE. The key state is read with GetKeyState.
int TranslateAccelerator(HWND hwnd, HACCEL table, const MSG* msg);
