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
// pattern, counted from phase, which is advanced.
void RasterizeLine(POINT from, POINT to, int penStyle, int& phase, std::vector<PixelRun>& out);

} // namespace platform::gdi
