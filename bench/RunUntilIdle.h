// The benchmarks' message pump: dispatches everything queued, paints included,
// and stops at an empty queue or a quit request.
#pragma once

#include "platform/base/Messages.h"
#include "platform/window/MessageApi.h"

namespace bench {

inline void RunUntilIdle()
{
    MSG msg;
    while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE) && msg.message != WM_QUIT) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
}

}  // namespace bench
