// Pixel sets of the outlined shapes: pen strokes of any width, rectangle frames,
// ellipse rings and the angular sectors that cut arcs and pies.
#pragma once

#include <vector>

#include "platform/gdi/CairoPtrAccess.h"
#include "platform/gdi/LineRaster.h"

namespace platform::gdi {

// A line of a pen wider than one pixel, as a filled band.
RegionPtr WideLine(POINT from, POINT to, int width);
// The pixels of rect less the pixels of rect shrunk by width on every side.
RegionPtr FrameRegion(const RECT& rect, int width);
// The ellipse inscribed in rect (right and bottom excluded).
RegionPtr EllipseRegion(const RECT& rect);
// The pixels between the radials through start and end, counter-clockwise on
// screen from start, around the centre of rect; start == end gives everything.
RegionPtr SectorRegion(const RECT& rect, POINT start, POINT end);
// The point where the radial through p leaves the ellipse inscribed in rect.
POINT EllipsePointToward(const RECT& rect, POINT p);

} // namespace platform::gdi
