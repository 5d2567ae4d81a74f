// Reading an amount of money typed in the conventions of one locale.
#pragma once

#include <cstdint>

#include "platform/locale/LocaleSettings.h"

namespace platform {

// Texts longer than this are not amounts.
constexpr size_t kMaxCurrencyTextLength = 256;

// text (terminated) to ten-thousandths of a unit; false when it is no amount or
// does not fit in 64 bits. The accepted forms are those of COleCurrency::ParseCurrency.
bool ParseCurrencyText(const char* text, const LocaleSettings& settings, int64_t* value);

} // namespace platform
