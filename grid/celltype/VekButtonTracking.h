// TrackButtonPress: what a push-like button does with the mouse while its press is
// held. Leaving the button's rectangle releases it visibly, coming back presses it
// again; each change repaints the cell the press belongs to. A move with the left
// button up lets go of a press whose release never came (a modal box took it).
#pragma once

#include "platform/base/Types.h"
#include "platform/gdi/GdiTypes.h"

class CVekCtrl;

// The pressed state of one button: the cell it went down on and its rectangle.
struct VekButtonPress {
    BOOL* down;
    int col;
    long row;
    const RECT* rect;
};

// TRUE while the pointer is on the button with the left button held.
BOOL TrackButtonPress(CVekCtrl* ctrl, const VekButtonPress& press, const POINT* point, UINT nFlags);

// Whether point lies in rect, its right and bottom edges included.
bool PointOnButton(const RECT& rect, const POINT& point);
