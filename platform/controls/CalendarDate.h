// CalendarDate: a day of the proleptic Gregorian calendar, with the arithmetic the
// month calendar needs (days of a month, weekdays, moving by days and months) and
// the conversion to and from SYSTEMTIME.
#pragma once

#include "platform/controls/MonthCalTypes.h"

struct CalendarDate {
    int year = 1970;
    int month = 1;    // 1..12
    int day = 1;      // 1..DaysInMonth

    static bool IsLeap(int year);
    static int DaysInMonth(int year, int month);
    // Days since 1 January 1601 (a Monday); valid dates only.
    long long Serial() const;
    static CalendarDate FromSerial(long long serial);
    // 0 = Sunday .. 6 = Saturday.
    int DayOfWeek() const;
    CalendarDate AddDays(long long days) const;
    // Moves by months, keeping the day where the month allows.
    CalendarDate AddMonths(int months) const;
    // ISO week number (weeks start on Monday, week 1 holds 4 January).
    int IsoWeek() const;

    bool IsValid() const;
    static bool FromSystemTime(const SYSTEMTIME& st, CalendarDate* date);
    SYSTEMTIME ToSystemTime() const;
    // The local date now.
    static CalendarDate Today();

    friend bool operator==(const CalendarDate& a, const CalendarDate& b)
    {
        return a.year == b.year && a.month == b.month && a.day == b.day;
    }
    friend bool operator<(const CalendarDate& a, const CalendarDate& b) { return a.Serial() < b.Serial(); }
};
