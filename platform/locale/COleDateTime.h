// COleDateTime: a date and time as a date serial — days since 30 December 1899,
// with the time of day as the fraction (for days before the epoch the fraction
// still counts forward from midnight: -1.25 is 29 December 1899, 06:00) — and a
// status. Valid dates run from 1 January 100 to 31 December 9999. Parsing and
// formatting follow the user-default locale (UserLocale.h).
#pragma once

#include <ctime>

#include "platform/base/CString.h"
#include "platform/base/Types.h"
#include "platform/locale/NumberFormat.h"

typedef double DATE;

// Parse and format flags.
constexpr DWORD VAR_TIMEVALUEONLY = 0x00000001;
constexpr DWORD VAR_DATEVALUEONLY = 0x00000002;

// What the date getters return for a date that is not valid.
constexpr int AFX_OLE_DATETIME_ERROR = -1;

class COleDateTime {
public:
    enum DateTimeStatus { error = -1, valid = 0, invalid = 1, null = 2 };

    COleDateTime() = default;
    COleDateTime(DATE serial);
    COleDateTime(int year, int month, int day, int hour, int minute, int second);

    // The local time of a C time value.
    static COleDateTime FromTime(time_t t);
    static COleDateTime GetCurrentTime();

    DateTimeStatus GetStatus() const { return m_status; }
    void SetStatus(DateTimeStatus status) { m_status = status; }
    operator DATE() const { return m_dt; }
    COleDateTime& operator=(DATE serial);

    // 0 when the fields make a valid date (the value is set), 1 when not (the
    // status becomes invalid). SetDate sets midnight; SetTime the epoch day.
    int SetDateTime(int year, int month, int day, int hour, int minute, int second);
    int SetDate(int year, int month, int day);
    int SetTime(int hour, int minute, int second);

    // Fields of a valid date; AFX_OLE_DATETIME_ERROR otherwise. Day of week 1 = Sunday.
    int GetYear() const;
    int GetMonth() const;
    int GetDay() const;
    int GetHour() const;
    int GetMinute() const;
    int GetSecond() const;
    int GetDayOfWeek() const;
    int GetDayOfYear() const;

    // Reads a date and/or time in the locale's forms: numbers in its short date
    // order (a 4-digit first number means year-month-day), month names, a time as
    // h:mm[:ss] with an optional AM/PM. flags may restrict the result to the date
    // or the time part. false (value 0, status invalid) when text is no date.
    bool ParseDateTime(LPCTSTR text, DWORD flags = 0, LCID locale = LANG_USER_DEFAULT);

    // The locale's short date and/or time form; "Invalid DateTime" for an invalid
    // value and "" for a null one. Without flags, a midnight time and a zero date
    // part are left out.
    CString Format(DWORD flags = 0, LCID locale = LANG_USER_DEFAULT) const;
    // strftime-style: %a %A %b %B %c %d %H %I %j %m %M %p %S %w %x %X %y %Y %%; '#'
    // after '%' drops leading zeros. Other text is copied.
    CString Format(LPCTSTR format) const;

    bool operator==(const COleDateTime& other) const { return m_status == other.m_status && m_dt == other.m_dt; }
    bool operator!=(const COleDateTime& other) const { return !(*this == other); }
    bool operator<(const COleDateTime& other) const { return m_dt < other.m_dt; }

    DATE m_dt = 0.0;
    DateTimeStatus m_status = valid;
};
