// Where the control's tracking window goes beside the current cell.
#pragma once

#include "platform/base/Geometry.h"

// cell, window and screen in screen coordinates. Mode 1 puts the window 30 pixels
// right of the cell at the cell's top; other modes keep its position. A window that
// would cover the cell or leave the screen goes 5 pixels right of the cell, or
// below, left of or above it, whichever first stays on the screen (right when none
// does). The window keeps its size.
CRect PlaceTrackingWindow(const CRect& cell, const CRect& window, const CRect& screen, int mode);
