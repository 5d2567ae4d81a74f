// What the message loop remembers between calls.
#pragma once

#include "platform/window/WindowTypes.h"

namespace platform::win {

// The message most recently taken from the queue (GetMessagePos/Time).
const MSG& LastRetrieved();
void ResetMessageLoop();

} // namespace platform::win
