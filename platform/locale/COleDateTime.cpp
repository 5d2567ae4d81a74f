/*
 * Keeps a date serial and a status in step and converts them to and from calendar fields and text.
 * The calendar arithmetic, parsing and pattern formatting are done by the platform functions; this
 * class chooses the locale, decides which parts to show and records failure in the status. No
 * broken-down fields are stored, so a getter or formatter works them out from the serial again at
 * the time of the call.
 */
#include "platform/locale/COleDateTime.h"

#include <cmath>

#include "platform/locale/DateSerial.h"
#include "platform/locale/DateTextFormat.h"
#include "platform/locale/DateTextParser.h"
#include "platform/locale/UserLocale.h"

namespace {

const char kInvalidText[] = "Invalid DateTime";

} // namespace

// Goes through the assignment so that the serial is range-checked and the status set.
COleDateTime::COleDateTime(DATE serial) { *this = serial; }

COleDateTime::COleDateTime(int year, int month, int day, int hour, int minute, int second)
{
    SetDateTime(year, month, day, hour, minute, second);
}

COleDateTime COleDateTime::FromTime(time_t t)
{
    COleDateTime out;
    tm local{};
    if (!localtime_r(&t, &local)) {
        out.m_status = invalid;
        return out;
    }
    // tm counts years from 1900 and months from 0. A leap second may arrive as 60, which
    // FieldsValid would reject, so it is held at 59.
    out.SetDateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                    local.tm_sec > 59 ? 59 : local.tm_sec);
    return out;
}

COleDateTime COleDateTime::GetCurrentTime() { return FromTime(time(nullptr)); }

COleDateTime& COleDateTime::operator=(DATE serial)
{
    platform::DateFields fields;
    m_dt = serial;
    // The fields are thrown away; the conversion serves as the range check. An out-of-range serial
    // stays in m_dt with status invalid, whereas SetDateTime resets it to 0.
    m_status = platform::FieldsFromSerial(serial, &fields) ? valid : invalid;
    return *this;
}

int COleDateTime::SetDateTime(int year, int month, int day, int hour, int minute, int second)
{
    if (!platform::FieldsValid(year, month, day, hour, minute, second)) {
        m_dt = 0.0;
        m_status = invalid;
        return 1;
    }
    m_dt = platform::SerialFromFields(year, month, day, hour, minute, second);
    m_status = valid;
    return 0;
}

int COleDateTime::SetDate(int year, int month, int day) { return SetDateTime(year, month, day, 0, 0, 0); }

// 30 December 1899 is serial 0, so the result is the bare time fraction: 06:00:00 gives 0.25.
int COleDateTime::SetTime(int hour, int minute, int second) { return SetDateTime(1899, 12, 30, hour, minute, second); }

namespace {

// The fields of a valid date; false when the value cannot give any.
bool Fields(const COleDateTime& date, platform::DateFields& out)
{
    return date.GetStatus() == COleDateTime::valid && platform::FieldsFromSerial(date.m_dt, &out);
}

// The pointer to member picks which field to return, so the getters below share one validity check
// and one error value.
int FieldOf(const COleDateTime& date, int platform::DateFields::*field)
{
    platform::DateFields f;
    return Fields(date, f) ? f.*field : AFX_OLE_DATETIME_ERROR;
}

} // namespace

int COleDateTime::GetYear() const { return FieldOf(*this, &platform::DateFields::year); }
int COleDateTime::GetMonth() const { return FieldOf(*this, &platform::DateFields::month); }
int COleDateTime::GetDay() const { return FieldOf(*this, &platform::DateFields::day); }
int COleDateTime::GetHour() const { return FieldOf(*this, &platform::DateFields::hour); }
int COleDateTime::GetMinute() const { return FieldOf(*this, &platform::DateFields::minute); }
int COleDateTime::GetSecond() const { return FieldOf(*this, &platform::DateFields::second); }
int COleDateTime::GetDayOfWeek() const { return FieldOf(*this, &platform::DateFields::dayOfWeek); }
int COleDateTime::GetDayOfYear() const { return FieldOf(*this, &platform::DateFields::dayOfYear); }

bool COleDateTime::ParseDateTime(LPCTSTR text, DWORD flags, LCID locale)
{
    const platform::LocaleSettings* settings = platform::SettingsFor(locale);
    double serial = 0.0;
    // A locale without settings fails in the same way as unreadable text.
    if (!settings || !platform::ParseDateText(text, *settings, flags, &serial)) {
        m_dt = 0.0;
        m_status = invalid;
        return false;
    }
    m_dt = serial;
    m_status = valid;
    return true;
}

CString COleDateTime::Format(DWORD flags, LCID locale) const
{
    if (m_status == null)
        return CString();
    const platform::LocaleSettings* settings = platform::SettingsFor(locale);
    platform::DateFields f;
    if (!settings || !Fields(*this, f))
        return CString(kInvalidText);
    // Taken from the fields, which are rounded to whole seconds, so a serial a hair off midnight
    // still counts as midnight.
    const bool midnight = f.hour == 0 && f.minute == 0 && f.second == 0;
    const bool noDate = std::trunc(m_dt) == 0.0;
    bool date = (flags & VAR_DATEVALUEONLY) != 0;
    bool time = (flags & VAR_TIMEVALUEONLY) != 0;
    // With neither flag the value decides: 0.5 shows the time only, 45000.0 the date only,
    // 45000.25 both. 0.0 has neither part, and the midnight test makes it show the date rather
    // than an empty string.
    if (!date && !time) {
        date = !noDate || midnight;
        time = !midnight;
    }
    std::string out;
    if (date)
        out = platform::FormatDateText(f, settings->shortDateFormat.c_str(), *settings);
    if (time) {
        if (!out.empty())
            out += ' ';
        out += platform::FormatDateText(f, settings->timeFormat.c_str(), *settings);
    }
    return CString(std::move(out));
}

// Takes no locale argument: names and nested forms come from UserLocale().
CString COleDateTime::Format(LPCTSTR format) const
{
    if (m_status == null)
        return CString();
    platform::DateFields f;
    if (!Fields(*this, f))
        return CString(kInvalidText);
    return CString(platform::FormatDateText(f, format, platform::UserLocale()));
}
