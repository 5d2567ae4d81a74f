// Dispatch: delivers one message to one window's object, keeps the stack of
// messages being handled (for Default()), and finishes the destruction of windows
// once their last running handler has returned.
#pragma once

#include "platform/window/WindowRecord.h"

namespace platform::win {

struct CurrentMessage {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

// Sends synchronously; 0 for windows that are gone.
LRESULT Deliver(Window* w, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT DeliverTo(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// The message the innermost running handler is processing (null when none).
const CurrentMessage* Current();
// Frees a dead window's record (and its object if the layer made it) when no
// handler of it is running; otherwise Deliver does it on the way out.
void FinishIfIdle(Window* w);

} // namespace platform::win
