// Creating and destroying windows, and changing their position, size, order and
// visibility, with the platform's message sequences.
#pragma once

#include "platform/window/WindowRecord.h"

namespace platform::win {

// object null: the layer makes a plain CWnd that lives with the window.
HWND CreateWindowFor(CWnd* object, CREATESTRUCT cs);
BOOL DestroyWindowTree(HWND hwnd);
BOOL SetWindowPosition(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags);
BOOL ShowWindowAs(HWND hwnd, int command);
BOOL EnableWindowAs(HWND hwnd, BOOL enable);
// Asks the window for its client area (WM_NCCALCSIZE) after its rectangle or frame
// changed.
void RecalcClient(Window* w);

} // namespace platform::win
