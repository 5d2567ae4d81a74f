// What the headings do with a click on one of their cells: the cell's type sees
// it first, then the control's notification of the same name for that heading
// gets the type's answer. Also: the focus goes back to the cell area.
#pragma once

#include "platform/base/Geometry.h"

class CVekCtrl;

enum class VekClick { Left, Right, Double };

// section is the top heading's or the side heading's; updn is 1 down, 0 up
// (ignored for double clicks).
void VekOfferHeadingClick(CVekCtrl* ctrl, int section, VekClick kind, int col, long row, int updn, RECT* rect,
                          POINT* point);
// Gives the focus to the control's cell area when it does not have it.
void VekFocusCellArea(CVekCtrl* ctrl);
