// Offers a message to PreTranslateMessage of its window and then of each parent up
// to and including stop (or the top-level window when stop is null), as a message
// loop does before translating and dispatching. TRUE when one of them took it.
#pragma once

#include "platform/window/WindowTypes.h"

namespace platform {

BOOL WalkPreTranslateTree(HWND stop, MSG* msg);

} // namespace platform
