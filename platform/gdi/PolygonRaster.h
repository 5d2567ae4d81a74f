// Scan conversion of polygons and ellipses into pixel regions: a pixel belongs to
// the shape when its centre lies inside (even-odd or non-zero winding).
#pragma once

#include <vector>

#include "platform/gdi/CairoPtrAccess.h"
#include "platform/gdi/GdiTypes.h"

namespace platform::gdi {

// Pixels outside bounds are never produced (nor walked over).
// One region for several polygons filled together by fillMode.
RegionPtr RasterizePolygons(const std::vector<std::vector<POINT>>& polygons, int fillMode, const RECT& bounds);
// The ellipse inscribed in (left, top, right, bottom), right and bottom excluded.
RegionPtr RasterizeEllipse(int left, int top, int right, int bottom, const RECT& bounds);
// Bounds for shapes drawn into no context: the coordinate range of the platform.
constexpr RECT kCoordinateLimits{-(1 << 16), -(1 << 16), 1 << 16, 1 << 16};

} // namespace platform::gdi
