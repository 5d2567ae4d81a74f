// LocaleSettings: the conventions of one locale that number, currency and date
// conversion need, as one plain table. The user-default locale is read from the
// environment into such a table (UserLocale.h); tests install their own.
// Every string holds UTF-8.
#pragma once

#include <array>
#include <string>

#include "platform/base/Types.h"

namespace platform {

// Order of day, month and year in the short date form (the values of LOCALE_IDATE).
enum class DateOrder { MonthDayYear = 0, DayMonthYear = 1, YearMonthDay = 2 };

struct LocaleSettings {
    std::string decimalSeparator = ".";
    std::string thousandSeparator;
    // Group sizes as the number-format call takes them: 3 → 123,456,789;
    // 32 → 12,34,56,789; 0 → no grouping. A final 0 digit stops the repetition.
    UINT grouping = 0;
    // 1: show 0.5 as "0.5"; 0: as ".5".
    UINT leadingZero = 1;
    // 0 "(1.1)", 1 "-1.1", 2 "- 1.1", 3 "1.1-", 4 "1.1 -".
    UINT negativeOrder = 1;
    std::string currencySymbol;
    std::string monetaryDecimalSeparator = ".";
    std::string monetaryThousandSeparator;

    DateOrder dateOrder = DateOrder::MonthDayYear;
    // strftime-style patterns. The short date form always carries a 4-digit year.
    std::string shortDateFormat = "%m/%d/%Y";
    std::string dateSeparator = "/";
    std::string timeFormat = "%H:%M:%S";
    std::string amString = "AM";
    std::string pmString = "PM";
    std::array<std::string, 12> monthNames{"January", "February", "March",     "April",   "May",      "June",
                                           "July",    "August",   "September", "October", "November", "December"};
    std::array<std::string, 12> abbrevMonthNames{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::array<std::string, 7> dayNames{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                        "Thursday", "Friday", "Saturday"};
    std::array<std::string, 7> abbrevDayNames{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
};

} // namespace platform
