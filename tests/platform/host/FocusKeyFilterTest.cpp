// Telling the key events a video driver makes up around a focus change from the
// user's own.
#include <gtest/gtest.h>

#include "platform/host/FocusKeyFilter.h"

namespace {

using platform::FocusChangeKeys;
using platform::KeyStreamEvent;

KeyStreamEvent Ev(KeyStreamEvent::Kind kind, uint32_t time, bool repeat = false)
{
    KeyStreamEvent e;
    e.kind = kind;
    e.time = time;
    e.repeat = repeat;
    return e;
}

constexpr auto Down = KeyStreamEvent::KeyDown;
constexpr auto Up = KeyStreamEvent::KeyUp;
constexpr auto Lost = KeyStreamEvent::FocusLost;
constexpr auto Gained = KeyStreamEvent::FocusGained;
constexpr auto Other = KeyStreamEvent::Other;

// The result holds one flag for each input event, in the same order, so focus events and user keys
// need a false of their own. In the first case the releases at 40 share the time of the loss and
// the press at 41 that of the gain, while the press at 400 comes 359 later and stays the user's.
TEST(FocusKeyFilter, OnlyTheReleasesBeforeALossAndThePressesAfterAGainAreMadeUp)
{
    struct Case {
        const char* what;
        std::vector<KeyStreamEvent> events;
        std::vector<bool> madeUp;
    };
    // In the wrapping case 0xFFFFFFFF and 0 are one tick apart in unsigned 32-bit arithmetic,
    // though a plain comparison sees a huge gap. The press there is stamped one tick before the
    // gain it follows in the list, so nearness has to count in both directions.
    const std::vector<Case> cases = {
        {"a focus hop with Alt and F held",
         {Ev(Up, 40), Ev(Up, 40), Ev(Lost, 40), Ev(Gained, 41), Ev(Down, 41), Ev(Down, 400)},
         {true, true, false, false, true, false}},
        {"keys typed before and after the hop are the user's",
         {Ev(Down, 10), Ev(Up, 30), Ev(Lost, 40), Ev(Gained, 40), Ev(Down, 45, true), Ev(Down, 90)},
         {false, false, false, false, false, false}},
        {"another event in between ends the run",
         {Ev(Up, 40), Ev(Other, 40), Ev(Lost, 40), Ev(Gained, 40), Ev(Other, 40), Ev(Down, 40)},
         {false, false, false, false, false, false}},
        {"the clock wrapping between the events",
         {Ev(Up, 0xFFFFFFFFu), Ev(Lost, 0), Ev(Gained, 0), Ev(Down, 0xFFFFFFFFu)},
         {true, false, false, true}},
        {"no focus change", {Ev(Down, 5), Ev(Up, 5)}, {false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(FocusChangeKeys(c.events), c.madeUp);
    }
}

} // namespace
