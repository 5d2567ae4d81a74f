// The toolbar's pictures: 16 x 15 character art for New, Open, Save, Cut, Copy,
// Paste, Print and About, centred in the button.
#pragma once

#include "platform/base/Geometry.h"

class CDC;

namespace zorvel {

// Draws the picture of a command; commands without one are left blank.
void DrawToolbarButton(CDC& dc, UINT id, const CRect& rect);

} // namespace zorvel
