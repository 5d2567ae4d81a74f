// The window tests' common start: a frame 20 pixels larger than the control, the
// control at the frame's origin, and the sheet's column and row counts.
#pragma once

#include "grid/control/VekCtrl.h"
#include "support/HeadlessFixture.h"

// False when the control could not be created; frame is set either way.
bool CreateSheetWindow(HeadlessScreen& screen, CVekCtrl& ctrl, CWnd*& frame, int width, int height, int cols,
                       long rows);
// The same, then the whole control painted once.
bool ShowSheetWindow(HeadlessScreen& screen, CVekCtrl& ctrl, CWnd*& frame, int width, int height, int cols,
                     long rows);
