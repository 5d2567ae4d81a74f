// Reading a date and/or time typed by a user in the conventions of one locale.
#pragma once

#include "platform/base/Types.h"
#include "platform/locale/LocaleSettings.h"

namespace platform {

// Texts longer than this are not dates.
constexpr size_t kMaxDateTextLength = 256;

// Parses text (terminated) into a date serial. Accepted: up to three numbers in the
// locale's date order (a first number of 3 or 4 digits is the year, then month and
// day; two numbers are month and day of the current year), or a month name (full
// or abbreviated, any case) with a day and/or year; a weekday name is ignored; a
// time h:mm[:ss] or h AM/PM. Two-digit years 0..29 are 2000..2029, 30..99 are
// 1930..1999. flags: VAR_DATEVALUEONLY keeps the date part only, VAR_TIMEVALUEONLY
// the time part only. false when the text is not a valid date.
bool ParseDateText(const char* text, const LocaleSettings& settings, DWORD flags, double* serial);

} // namespace platform
