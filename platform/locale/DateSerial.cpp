/*
 * Converts between calendar fields and date serials by way of whole day counts from 1970-01-01.
 * DaysFromCivil and CivilFromDays are inverses of each other, and kEpoch shifts between their day
 * zero and that of the serials. SerialFromFields does no checking, so its callers run FieldsValid
 * first; FieldsFromSerial does its own.
 */
#include "platform/locale/DateSerial.h"

#include <cmath>

namespace platform {

namespace {

bool IsLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// Days since 1970-01-01 of a civil date (Gregorian, any year).
long DaysFromCivil(int year, int month, int day)
{
    // Years are counted from March, which puts the leap day at the end: January and February
    // belong to the year before.
    const long y = year - (month <= 2 ? 1 : 0);
    // Splits off whole 400-year cycles of 146097 days. The adjustment makes the division round
    // down for negative years too.
    const long era = (y >= 0 ? y : y - 399) / 400;
    const long yoe = y - era * 400;
    const long mp = (month + 9) % 12;
    // Days before the month, with March as 0: April (mp 1) gives 155 / 5 = 31.
    const long doy = (153 * mp + 2) / 5 + day - 1;
    const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void CivilFromDays(long z, int& year, int& month, int& day)
{
    z += 719468;
    const long era = (z >= 0 ? z : z - 146096) / 146097;
    const long doe = z - era * 146097;
    // Takes out the leap days gathered so far, so that dividing by 365 gives the year within the
    // cycle.
    const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
}

const long kEpoch = DaysFromCivil(1899, 12, 30);

} // namespace

int DaysInMonth(int year, int month)
{
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        return 0;
    return month == 2 && IsLeap(year) ? 29 : days[month - 1];
}

bool FieldsValid(int year, int month, int day, int hour, int minute, int second)
{
    return year >= 100 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= DaysInMonth(year, month) && hour >= 0 && hour < 24 && minute >= 0 && minute < 60 &&
           second >= 0 && second < 60;
}

double SerialFromFields(int year, int month, int day, int hour, int minute, int second)
{
    const double days = static_cast<double>(DaysFromCivil(year, month, day) - kEpoch);
    const double time = (hour * 3600.0 + minute * 60.0 + second) / 86400.0;
    // Before the epoch the time is subtracted: 29 December 1899, 06:00 is day -1 and 0.25, so
    // -1.25.
    return days >= 0 ? days + time : days - time;
}

bool FieldsFromSerial(double serial, DateFields* out)
{
    // The comparisons are negated so that NaN, for which they are false, is rejected. The lower
    // bound leaves room for the time on the first day, which lies further from zero.
    if (!out || !(serial >= kMinDateSerial - 0.99999) || !(serial <= kMaxDateSerial + 1e-9))
        return false;
    long days = static_cast<long>(std::trunc(serial));
    long seconds = std::lround(std::fabs(serial - static_cast<double>(days)) * 86400.0);
    // Rounding can reach a full day: 1.999999 gives 86400 seconds and becomes day 2 at midnight.
    if (seconds >= 86400) {
        seconds -= 86400;
        ++days;
    }
    DateFields f;
    CivilFromDays(days + kEpoch, f.year, f.month, f.day);
    if (f.year < 100 || f.year > 9999)
        return false;
    f.hour = static_cast<int>(seconds / 3600);
    f.minute = static_cast<int>(seconds / 60 % 60);
    f.second = static_cast<int>(seconds % 60);
    const long fromEpoch = days + kEpoch;  // 1970-01-01 was a Thursday
    // The added 7 lifts a negative remainder. Day 0 gives 4 + 1 = 5, Thursday; the epoch, -25569,
    // leaves -5 and gives 7, Saturday.
    f.dayOfWeek = static_cast<int>(((fromEpoch % 7) + 7 + 4) % 7) + 1;
    f.dayOfYear = static_cast<int>(days + kEpoch - DaysFromCivil(f.year, 1, 1)) + 1;
    *out = f;
    return true;
}

} // namespace platform
