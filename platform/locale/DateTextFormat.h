// Writing a date and time with a strftime-style pattern in the conventions of one
// locale (its month and day names, AM/PM strings and short date and time forms).
#pragma once

#include <string>

#include "platform/locale/DateSerial.h"
#include "platform/locale/LocaleSettings.h"

namespace platform {

// Specifiers: %a %A %b %B %c %d %H %I %j %m %M %p %S %w %x %X %y %Y %%; '#' after
// '%' drops leading zeros. Anything else is copied as it stands.
std::string FormatDateText(const DateFields& date, const char* pattern, const LocaleSettings& settings);

} // namespace platform
