// Calendar arithmetic of date serials (days since 30 December 1899, time as the
// fraction), on the proleptic Gregorian calendar.
#pragma once

namespace platform {

struct DateFields {
    int year = 1899;
    int month = 12;
    int day = 30;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int dayOfWeek = 7;  // 1 = Sunday
    int dayOfYear = 364;
};

constexpr double kMinDateSerial = -657434.0;           // 1 January 100
constexpr double kMaxDateSerial = 2958465.99998842593;  // 31 December 9999, 23:59:59

int DaysInMonth(int year, int month);
// false when a field is out of range (years 100..9999).
bool FieldsValid(int year, int month, int day, int hour, int minute, int second);
// The serial of valid fields.
double SerialFromFields(int year, int month, int day, int hour, int minute, int second);
// false when the serial is outside the valid range or not a number.
bool FieldsFromSerial(double serial, DateFields* out);

} // namespace platform
