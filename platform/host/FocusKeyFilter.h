// FocusKeyFilter: tells which key events of a batch the video driver made up
// around a change of keyboard focus. When the focus moves between windows the
// driver reports every pressed key released just before it says the old window
// lost the focus, and the pressed modifiers pressed again just after the new one
// gained it. Between two windows of this program (a pop-up appearing, a dialog
// closing) those are not keys the user pressed or released, and passing them on
// would end a menu that Alt opened, or end a held Alt too early.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

struct KeyStreamEvent {
    enum Kind { Other, KeyDown, KeyUp, FocusLost, FocusGained };
    Kind kind = Other;
    uint32_t time = 0;     // milliseconds
    bool repeat = false;   // an auto-repeated key-down
};

// true for each event that belongs to a focus change: key-ups right before a
// focus loss and first key-downs right after a focus gain, at the same time (to
// the millisecond) as it.
std::vector<bool> FocusChangeKeys(const std::vector<KeyStreamEvent>& events);

} // namespace platform
