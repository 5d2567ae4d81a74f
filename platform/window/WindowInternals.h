// What the hosts read from the window layer: the visible top-level windows with
// their backing stores, and the screen size they report.
#pragma once

#include <functional>

#include "platform/base/Geometry.h"
#include "platform/window/WindowSystem.h"

struct _cairo_surface;
typedef struct _cairo_surface cairo_surface_t;

namespace platform::win {

// Visible top-level windows from the bottom of the z-order up, with their window
// rectangles in screen coordinates.
void ForEachTopLevelBottomUp(const std::function<void(const CRect&, cairo_surface_t*)>& fn);
// The backing store of a top-level window (null when it has none).
cairo_surface_t* SurfaceOf(HWND hwnd);

} // namespace platform::win
