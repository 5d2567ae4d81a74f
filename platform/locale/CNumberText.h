// Number text in the C locale, whatever the process locale is: '.' as the decimal
// point, no grouping. Every number conversion of the system goes through here.
#pragma once

#include <cstddef>
#include <string>

namespace platform {

// printf-style formatting under the C locale; the result is sized from the output.
std::string FormatC(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Reads a decimal number from the start of text (at most length bytes, never past
// a '\0'): optional blanks, a sign, digits with an optional '.', an optional
// exponent. *consumed (may be null) gets the bytes read, 0 when there is no number.
// Overflow and anything that is not such a number give 0.
double ParseDoubleC(const char* text, size_t length, size_t* consumed = nullptr);
inline double ParseDoubleC(const std::string& text, size_t* consumed = nullptr)
{
    return ParseDoubleC(text.data(), text.size(), consumed);
}

} // namespace platform
