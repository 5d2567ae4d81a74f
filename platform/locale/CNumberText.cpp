/*
 * Formats and reads numbers with one shared C locale object, so the process locale has no effect
 * on the text. Formatting switches the calling thread to that locale for the length of a scope and
 * runs the printf machinery twice, first to measure and then to write. Reading first measures the
 * number with a hand-written scan, then converts just those bytes with strtod_l, which takes the
 * locale as an argument and needs no switch.
 */
#include "platform/locale/CNumberText.h"

#include <locale.h>

#include <cctype>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace platform {

namespace {

// The C locale object, made once and kept for the life of the process.
locale_t CLocale()
{
    static locale_t loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return loc;
}

// uselocale changes the calling thread only and returns what was set before. The destructor puts
// that back on whichever path leaves the scope.
class ScopedCLocale {
public:
    ScopedCLocale() : m_old(uselocale(CLocale())) {}
    ~ScopedCLocale() { uselocale(m_old); }
    ScopedCLocale(const ScopedCLocale&) = delete;
    ScopedCLocale& operator=(const ScopedCLocale&) = delete;

private:
    locale_t m_old;
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Length of the decimal number at the start of text[0, length), 0 when none.
size_t NumberLength(const char* text, size_t length)
{
    size_t i = 0;
    while (i < length && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    if (i < length && (text[i] == '+' || text[i] == '-'))
        ++i;
    // Counts digits on both sides of the point, so "5." and ".5" are numbers while "." and "-" are
    // not.
    size_t digits = 0;
    while (i < length && IsDigit(text[i])) {
        ++i;
        ++digits;
    }
    if (i < length && text[i] == '.') {
        ++i;
        while (i < length && IsDigit(text[i])) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0)
        return 0;
    if (i < length && (text[i] == 'e' || text[i] == 'E')) {
        // The exponent is taken only when a digit follows it: "12e+5" gives 5, but "12e" and
        // "12e+" give 2 and leave the rest to the caller.
        size_t j = i + 1;
        if (j < length && (text[j] == '+' || text[j] == '-'))
            ++j;
        if (j < length && IsDigit(text[j])) {
            while (j < length && IsDigit(text[j]))
                ++j;
            i = j;
        }
    }
    return i;
}

} // namespace

std::string FormatC(const char* format, ...)
{
    if (!format)
        return std::string();
    ScopedCLocale c;
    va_list args;
    va_start(args, format);
    va_list copy;
    // vsnprintf uses up the list it is given, so the measuring pass gets a copy and the writing
    // pass the original.
    va_copy(copy, args);
    const int needed = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string out;
    if (needed > 0) {
        // One extra byte for the terminator vsnprintf writes, cut off again below: "%d" with 42
        // needs 2, is written into 3 and ends at 2. An output of zero length or a format error
        // (negative) leaves the string empty.
        out.resize(static_cast<size_t>(needed) + 1);
        std::vsnprintf(out.data(), out.size(), format, args);
        out.resize(static_cast<size_t>(needed));
    }
    va_end(args);
    return out;
}

double ParseDoubleC(const char* text, size_t length, size_t* consumed)
{
    if (consumed)
        *consumed = 0;
    if (!text)
        return 0.0;
    size_t end = 0;
    while (end < length && text[end] != '\0')
        ++end;
    const size_t n = NumberLength(text, end);
    if (n == 0)
        return 0.0;
    // strtod needs a terminated copy: the input may not be terminated.
    const std::string number(text, n);
    const double value = strtod_l(number.c_str(), nullptr, CLocale());
    // An overflow such as "1e999" converts to infinity. It returns with *consumed still 0, so the
    // caller sees it as no number.
    if (!std::isfinite(value))
        return 0.0;
    if (consumed)
        *consumed = n;
    return value;
}

} // namespace platform
