// KeyboardState: key and mouse-button state as the platform reports it. The
// asynchronous state follows input as it arrives; the synchronous state (what
// GetKeyState answers) follows the input messages as they are taken from the
// queue.
#pragma once

#include <array>

#include "platform/base/Types.h"

namespace platform::win {

class KeyboardState {
public:
    static KeyboardState& Get();

    void SetAsync(UINT vk, bool down);
    bool AsyncDown(UINT vk) const;
    SHORT TakeAsync(UINT vk);
    // A key or button message was retrieved.
    void SetSync(UINT vk, bool down);
    SHORT Sync(UINT vk) const;
    // The mouse-key flags (MK_*) of the asynchronous state.
    UINT MouseKeyFlags() const;
    void Reset();

private:
    std::array<BYTE, 256> m_sync{};
    std::array<BYTE, 256> m_async{};
    std::array<bool, 256> m_pressedSince{};
};

} // namespace platform::win
