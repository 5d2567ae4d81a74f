// What the push-like buttons of the cell types share: following a held press with
// the mouse, and the classic face of the small buttons beside a cell's text.
#pragma once

#include "platform/base/Types.h"
#include "platform/gdi/GdiTypes.h"

class CBrush;
class CDC;
class CPen;
class CVekCtrl;

// The pressed state of one button: the cell it went down on and its rectangle.
struct VekButtonPress {
    BOOL* down;
    int col;
    long row;
    const RECT* rect;
};

// Leaving the button's rectangle releases it visibly, coming back presses it again;
// each change repaints the cell the press belongs to. A move with the left button
// up lets go of a press whose release never came (a modal box took it). TRUE while
// the pointer is on the button with the left button held.
BOOL TrackButtonPress(CVekCtrl* ctrl, const VekButtonPress& press, const POINT* point, UINT nFlags);

// Whether point lies in rect, its right and bottom edges included.
bool PointOnButton(const RECT& rect, const POINT& point);

// A 1-pixel pen and a brush in the system button face colour.
void CreateButtonFace(CPen& pen, CBrush& brush);
// Fills a button's inside with the face, which becomes the background colour.
void FillButtonFace(CDC* dc, const RECT& inner, CBrush& brush);
// The face-coloured line at x that parts the buttons from the text.
void DrawButtonFaceLine(CDC* dc, CPen& pen, int x, int top, int bottom);
