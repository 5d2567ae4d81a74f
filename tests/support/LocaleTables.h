// Locale tables for tests, so results do not depend on the locales of the machine,
// and a guard that installs one as the user-default locale for a scope.
#pragma once

#include "platform/locale/UserLocale.h"

namespace testlocale {

inline platform::LocaleSettings English()
{
    platform::LocaleSettings s;
    s.decimalSeparator = ".";
    s.thousandSeparator = ",";
    s.grouping = 3;
    s.leadingZero = 1;
    s.negativeOrder = 1;
    s.currencySymbol = "$";
    s.monetaryDecimalSeparator = ".";
    s.monetaryThousandSeparator = ",";
    s.dateOrder = platform::DateOrder::MonthDayYear;
    s.shortDateFormat = "%m/%d/%Y";
    s.dateSeparator = "/";
    s.timeFormat = "%I:%M:%S %p";
    return s;
}

inline platform::LocaleSettings German()
{
    platform::LocaleSettings s;
    s.decimalSeparator = ",";
    s.thousandSeparator = ".";
    s.grouping = 3;
    s.leadingZero = 1;
    s.negativeOrder = 1;
    s.currencySymbol = "€";
    s.monetaryDecimalSeparator = ",";
    s.monetaryThousandSeparator = ".";
    s.dateOrder = platform::DateOrder::DayMonthYear;
    s.shortDateFormat = "%d.%m.%Y";
    s.dateSeparator = ".";
    s.timeFormat = "%H:%M:%S";
    s.amString = "";
    s.pmString = "";
    s.monthNames = {"Januar", "Februar", "März",      "April",   "Mai",      "Juni",
                    "Juli",   "August",  "September", "Oktober", "November", "Dezember"};
    s.abbrevMonthNames = {"Jan", "Feb", "Mär", "Apr", "Mai", "Jun", "Jul", "Aug", "Sep", "Okt", "Nov", "Dez"};
    s.dayNames = {"Sonntag", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag"};
    s.abbrevDayNames = {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"};
    return s;
}

// A locale without a leading zero, with negative numbers in parentheses and an
// Indian-style grouping, to show that each setting is honoured.
inline platform::LocaleSettings Unusual()
{
    platform::LocaleSettings s = English();
    s.leadingZero = 0;
    s.negativeOrder = 0;
    s.grouping = 32;
    s.thousandSeparator = "'";
    s.dateOrder = platform::DateOrder::YearMonthDay;
    s.shortDateFormat = "%Y-%m-%d";
    s.dateSeparator = "-";
    return s;
}

// Installs settings as the user-default locale; the environment's come back after.
class ScopedLocale {
public:
    explicit ScopedLocale(const platform::LocaleSettings& s) { platform::InstallUserLocale(s); }
    ~ScopedLocale() { platform::ReloadUserLocale(); }
    ScopedLocale(const ScopedLocale&) = delete;
    ScopedLocale& operator=(const ScopedLocale&) = delete;
};

} // namespace testlocale
