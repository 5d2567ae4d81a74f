// Scan conversion of polygons and ellipses into pixel regions: a pixel belongs to
// the shape when its centre lies inside (even-odd or non-zero winding).
#pragma once

#include <vector>

#include "platform/gdi/CairoPtrAccess.h"
#include "platform/gdi/GdiTypes.h"

namespace platform::gdi {

// One region for several polygons filled together by fillMode.
RegionPtr RasterizePolygons(const std::vector<std::vector<POINT>>& polygons, int fillMode);
// The ellipse inscribed in (left, top, right, bottom), right and bottom excluded.
RegionPtr RasterizeEllipse(int left, int top, int right, int bottom);

} // namespace platform::gdi
