// Hit testing: which window a screen point falls on, asking each window's
// WM_NCHITTEST on the way (transparent windows pass the point on; disabled child
// windows leave it to their parent).
#pragma once

#include "platform/window/WindowRecord.h"

namespace platform::win {

Window* HitTestScreen(POINT screen, int& hit);
// The child of parent (or parent itself) under a point in parent's client
// coordinates, without hit-test messages.
Window* ChildAt(Window* parent, POINT client, bool skipHidden, bool skipDisabled);

} // namespace platform::win
