// One-pixel line rasterisation by the platform's rule: every pixel from the start
// point up to, but not including, the end point.
#pragma once

#include <vector>

#include "platform/gdi/GdiTypes.h"

namespace platform::gdi {

struct PixelRun {
    int x, y, width, height;
};

// Appends the line's pixels as runs; styled pens (dot, dash) skip pixels by their
// pattern, counted from phase, which is advanced. Only the part of the line inside
// bounds is walked, so far-away end points cost nothing.
void RasterizeLine(POINT from, POINT to, int penStyle, int& phase, std::vector<PixelRun>& out, const RECT& bounds);

} // namespace platform::gdi
