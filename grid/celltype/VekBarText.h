// The value and text the two progress bar types share: the cell's number as a
// whole per cent, the "% 42" text they show, and where that text starts inside
// the bar for the cell's alignment.
#pragma once

#include <string>

#include "platform/gdi/GdiTypes.h"

class CVekCell;

// The value truncated toward zero and clamped to 0..100; 0 without a value, and
// for values that are not numbers at all.
int BarPercentOf(CVekCell* cell);
// A per-cent sign, a blank and the number.
std::string BarPercentText(int percent);
// The top-left of text of the given extent in r: centred, 3 pixels from the right
// or 3 from the left; vertically centred, 1 pixel above the bottom or 1 below the top.
POINT BarTextOrigin(const RECT& r, short alignment, SIZE extent);
