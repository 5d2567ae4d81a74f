/*
 * Does calendar arithmetic by turning a Gregorian date into a day count, with 1601-01-01 as 0, and
 * back. Weekdays, AddDays and IsoWeek build on Serial and FromSerial, while AddMonths works on a
 * month count. Arithmetic does not check its input, so dates should pass IsValid first, as
 * FromSystemTime ensures.
 */
#include "platform/controls/CalendarDate.h"

#include <ctime>

namespace {

// Days from 0001-03-01 style civil algorithm, shifted so that 1601-01-01 is 0.
long long DaysFromCivil(long long y, unsigned m, unsigned d)
{
    // Years are counted from March, which puts the leap day last; January and February belong to
    // the year before. Thus 1601-01-01 becomes year 1600, day 306, or 584694 in total.
    y -= m <= 2;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Months run from March as 0, and (153 * month + 2) / 5 gives the days before each: 31 for
    // April, 61 for May.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long long>(doe);
}

const long long kEpoch = DaysFromCivil(1601, 1, 1);

} // namespace

bool CalendarDate::IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int CalendarDate::DaysInMonth(int y, int m)
{
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (m < 1 || m > 12)
        return 0;
    return kDays[m - 1] + (m == 2 && IsLeap(y) ? 1 : 0);
}

bool CalendarDate::IsValid() const
{
    return year >= 1601 && year <= 30827 && month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month);
}

long long CalendarDate::Serial() const
{
    return DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) - kEpoch;
}

CalendarDate CalendarDate::FromSerial(long long serial)
{
    long long z = serial + kEpoch;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Removes the leap days before dividing by 365. The last day of a 400-year era, 146096, gives
    // 145999 / 365 = 399, not 400.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long y = static_cast<long long>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    CalendarDate date;
    // January and February return to the following calendar year.
    date.year = static_cast<int>(y + (m <= 2));
    date.month = static_cast<int>(m);
    date.day = static_cast<int>(d);
    return date;
}

// Sunday is 0. Serial 0 was a Monday and gives 1; the added 7 keeps earlier dates non-negative, so
// serial -1 gives 0.
int CalendarDate::DayOfWeek() const { return static_cast<int>((Serial() % 7 + 7 + 1) % 7); }

CalendarDate CalendarDate::AddDays(long long days) const { return FromSerial(Serial() + days); }

CalendarDate CalendarDate::AddMonths(int months) const
{
    long long index = static_cast<long long>(year) * 12 + (month - 1) + months;
    CalendarDate date;
    date.year = static_cast<int>(index / 12);
    date.month = static_cast<int>(index % 12) + 1;
    int last = DaysInMonth(date.year, date.month);
    // Clamps to the month's end: 31 January 2023 plus one month is 28 February, and going back
    // gives 28 January.
    date.day = day < last ? day : last;
    return date;
}

int CalendarDate::IsoWeek() const
{
    // The Thursday of this date's week decides the year the week belongs to.
    int mondayBased = (DayOfWeek() + 6) % 7;
    // Friday 2021-01-01 has mondayBased 4, so its Thursday is 2020-12-31, 365 days after 1
    // January: 365 / 7 + 1 = week 53.
    CalendarDate thursday = AddDays(3 - mondayBased);
    CalendarDate first{thursday.year, 1, 1};
    return static_cast<int>((thursday.Serial() - first.Serial()) / 7 + 1);
}

bool CalendarDate::FromSystemTime(const SYSTEMTIME& st, CalendarDate* date)
{
    CalendarDate d{st.wYear, st.wMonth, st.wDay};
    if (!d.IsValid())
        return false;
    // A null date makes this a pure validity check; on failure *date is left untouched.
    if (date)
        *date = d;
    return true;
}

SYSTEMTIME CalendarDate::ToSystemTime() const
{
    SYSTEMTIME st{};
    st.wYear = static_cast<WORD>(year);
    st.wMonth = static_cast<WORD>(month);
    st.wDay = static_cast<WORD>(day);
    st.wDayOfWeek = static_cast<WORD>(DayOfWeek());
    return st;
}

CalendarDate CalendarDate::Today()
{
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900 and tm_mon from 0.
    return CalendarDate{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}
