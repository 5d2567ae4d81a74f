// Pixel sets of the outlined shapes: pen strokes of any width, rectangle frames,
// ellipse rings and the angular sectors that cut arcs and pies. Nothing outside
// bounds (the visible part of the context) is produced.
#pragma once

#include <vector>

#include "platform/gdi/CairoPtrAccess.h"
#include "platform/gdi/LineRaster.h"

namespace platform::gdi {

// A line of a pen wider than one pixel, as a filled band.
RegionPtr WideLine(POINT from, POINT to, int width, const RECT& bounds);
// The pixels of rect less the pixels of rect shrunk by width on every side.
RegionPtr FrameRegion(const RECT& rect, int width);
// The ellipse inscribed in rect (right and bottom excluded).
RegionPtr EllipseRegion(const RECT& rect, const RECT& bounds);
// The pixels between the radials through start and end, counter-clockwise on
// screen from start, around the centre of rect; start == end gives everything.
RegionPtr SectorRegion(const RECT& rect, POINT start, POINT end, const RECT& bounds);
// The point where the radial through p leaves the ellipse inscribed in rect.
POINT EllipsePointToward(const RECT& rect, POINT p);

} // namespace platform::gdi
