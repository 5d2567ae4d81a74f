// The scroll bars a window gets from its WS_HSCROLL and WS_VSCROLL styles: their
// place in the frame, their settings, their classic look and their mouse input
// (a click sends WM_HSCROLL/WM_VSCROLL to the window itself, as the platform does).
#pragma once

#include "platform/window/WindowRecord.h"

class CDC;

namespace platform::win {

// HTVSCROLL or HTHSCROLL when a window-relative point lies on one of the bars, else 0.
int HitTestBars(const Window* w, POINT windowPoint);
void PaintBars(const Window* w, CDC& dc);
// The pressed part's code, then (for the thumb) tracking until the button is
// released, then SB_ENDSCROLL.
void TrackBarPress(HWND hwnd, int hit, POINT screen);
// Clamps a bar's position into its range.
void ClampBar(SCROLLINFO& bar);

} // namespace platform::win
