/*
 * Marks made-up keys by walking outward from a focus event, backwards over key-ups from a loss and
 * forwards over first key-downs from a gain, until an event does not fit.
 */
#include "platform/host/FocusKeyFilter.h"

namespace platform {

namespace {

// Unsigned subtraction wraps, so the order of the times does not matter: 1000 and 1001 give
// 0xFFFFFFFF and 1, and the 1 matches.
bool SameMoment(uint32_t a, uint32_t b) { return a - b <= 1 || b - a <= 1; }

} // namespace

std::vector<bool> FocusChangeKeys(const std::vector<KeyStreamEvent>& events)
{
    std::vector<bool> madeUp(events.size(), false);
    for (size_t i = 0; i < events.size(); ++i) {
        const KeyStreamEvent& focus = events[i];
        if (focus.kind == KeyStreamEvent::FocusLost) {
            for (size_t k = i; k-- > 0 && events[k].kind == KeyStreamEvent::KeyUp && SameMoment(events[k].time, focus.time);)
                madeUp[k] = true;
        } else if (focus.kind == KeyStreamEvent::FocusGained) {
            for (size_t k = i + 1; k < events.size() && events[k].kind == KeyStreamEvent::KeyDown && !events[k].repeat &&
                                   SameMoment(events[k].time, focus.time);
                 ++k)
                madeUp[k] = true;
        }
    }
    return madeUp;
}

} // namespace platform
