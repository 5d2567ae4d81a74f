// Our own pictures of the standard commands for tool bars (New, Open, Save, Cut,
// Copy, Paste, Print, About and a plain square for any other command), drawn into
// a 16 x 15 rectangle.
#pragma once

#include "platform/base/Geometry.h"

class CDC;

namespace platform {

void DrawToolbarPicture(CDC& dc, UINT id, const CRect& rect);

} // namespace platform
