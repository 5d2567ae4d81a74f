// The month calendar window class ("SysMonthCal32"): its procedure keeps one
// MonthCalModel per window, paints the months, turns clicks and keys into
// selection and scrolling, answers the MCM_ messages and sends MCN_SELCHANGE and
// MCN_SELECT to the parent (or the owner of a pop-up).
#pragma once

#include "platform/controls/MonthCalTypes.h"

namespace platform {

// Registers the class once; TRUE when it exists afterwards.
BOOL RegisterMonthCalClass();

} // namespace platform
