/*
 * Writes date fields through a strftime-style pattern. FormatPattern walks the pattern and hands
 * its specifiers to Expand, which appends the text or reports that it doesn't know the specifier.
 * For the composite ones, Expand calls FormatPattern again on the locale's own patterns, and a
 * depth passed along both ways stops a pattern that refers to itself.
 */
#include "platform/locale/DateTextFormat.h"

#include <cstdio>

namespace platform {

namespace {

std::string Number(int value, int width, bool dropZeros)
{
    char buffer[16];
    // A width of 1 still prints the whole number, it just adds no zeros: 5 with width 2 gives
    // "05", or "5" when zeros are dropped.
    std::snprintf(buffer, sizeof buffer, "%0*d", dropZeros ? 1 : width, value);
    return buffer;
}

// Midnight and noon are both 12 on this clock; 13 gives 1.
int Hour12(int hour) { return hour % 12 == 0 ? 12 : hour % 12; }

// Locale patterns are expanded inside %c, %x and %X; a pattern that names those
// again is not followed further than this.
constexpr int kMaxNesting = 2;

std::string FormatPattern(const DateFields& d, const char* pattern, const LocaleSettings& s, int depth);

// One specifier; false when it is none we know.
bool Expand(char conversion, bool drop, const DateFields& d, const LocaleSettings& s, int depth, std::string& out)
{
    // The pattern passed in runs at depth 0, so %c may open a locale pattern at 1 and an %x there
    // another at 2. A further one is refused and ends up in the output as written.
    if ((conversion == 'c' || conversion == 'x' || conversion == 'X') && depth >= kMaxNesting)
        return false;
    switch (conversion) {
    // dayOfWeek runs from 1 = Sunday, while the name tables start with Sunday at 0: (1 + 6) % 7 is
    // 0.
    case 'a': out += s.abbrevDayNames[(d.dayOfWeek + 6) % 7]; return true;
    case 'A': out += s.dayNames[(d.dayOfWeek + 6) % 7]; return true;
    case 'b': out += s.abbrevMonthNames[d.month - 1]; return true;
    case 'B': out += s.monthNames[d.month - 1]; return true;
    case 'c':
        out += FormatPattern(d, s.shortDateFormat.c_str(), s, depth + 1) + " " +
               FormatPattern(d, s.timeFormat.c_str(), s, depth + 1);
        return true;
    case 'd': out += Number(d.day, 2, drop); return true;
    // Drops the leading zero with or without '#'.
    case 'e': out += Number(d.day, 1, true); return true;
    case 'H': out += Number(d.hour, 2, drop); return true;
    case 'I': out += Number(Hour12(d.hour), 2, drop); return true;
    case 'j': out += Number(d.dayOfYear, 3, drop); return true;
    case 'm': out += Number(d.month, 2, drop); return true;
    case 'M': out += Number(d.minute, 2, drop); return true;
    case 'p': out += d.hour < 12 ? s.amString : s.pmString; return true;
    case 'S': out += Number(d.second, 2, drop); return true;
    case 'w': out += Number(d.dayOfWeek - 1, 1, drop); return true;
    case 'x': out += FormatPattern(d, s.shortDateFormat.c_str(), s, depth + 1); return true;
    case 'X': out += FormatPattern(d, s.timeFormat.c_str(), s, depth + 1); return true;
    case 'y': out += Number(d.year % 100, 2, drop); return true;
    case 'Y': out += Number(d.year, 4, drop); return true;
    case '%': out += '%'; return true;
    default: return false;
    }
}

std::string FormatPattern(const DateFields& d, const char* pattern, const LocaleSettings& s, int depth)
{
    std::string out;
    if (!pattern)
        return out;
    for (const char* p = pattern; *p; ++p) {
        const bool drop = p[0] == '%' && p[1] == '#';
        // '\0' stands for ordinary text and also for a '%' or "%#" cut off by the end of the
        // pattern, whose characters are then copied one by one without reading past the
        // terminator.
        const char conversion = p[0] == '%' ? p[drop ? 2 : 1] : '\0';
        if (conversion == '\0') {
            out += *p;
            continue;
        }
        // An unknown specifier is copied whole, including its '#'.
        if (!Expand(conversion, drop, d, s, depth, out))
            out.append(p, drop ? 3 : 2);
        // Stops on the conversion letter; the loop's own step moves past it.
        p += drop ? 2 : 1;
    }
    return out;
}

} // namespace

std::string FormatDateText(const DateFields& date, const char* pattern, const LocaleSettings& settings)
{
    return FormatPattern(date, pattern, settings, 0);
}

} // namespace platform
