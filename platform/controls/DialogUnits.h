// The dialog base units of a font: its average character width and its height,
// the pixels four horizontal and eight vertical dialog units stand for.
#pragma once

#include "platform/base/Geometry.h"

namespace platform {

CSize DialogBaseUnits(const char* face, int pointSize);

} // namespace platform
