// The pointer position the input path last saw, in screen coordinates.
#pragma once

#include "platform/base/Types.h"

namespace platform::win {

POINT CursorPosition();
void SetCursorPosition(POINT p);
// Forgets the pointer position and the last click (double-click detection).
void ResetInput();

} // namespace platform::win
