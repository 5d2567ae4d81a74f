// The platform's locale queries and number-format call over the user-default
// locale (UserLocale.h). Strings are UTF-8; counts are in bytes including the
// terminator, as the platform counts characters.
#pragma once

#include "platform/base/Types.h"

typedef DWORD LCID;
typedef DWORD LCTYPE;

constexpr LCID LOCALE_USER_DEFAULT = 0x0400;
constexpr LCID LOCALE_SYSTEM_DEFAULT = 0x0800;
constexpr LCID LOCALE_INVARIANT = 0x007F;
constexpr LCID LANG_USER_DEFAULT = 0x0400;
constexpr LCID LANG_SYSTEM_DEFAULT = 0x0800;
constexpr DWORD LOCALE_NOUSEROVERRIDE = 0x80000000u;

constexpr LCTYPE LOCALE_SDECIMAL = 0x0000000E;
constexpr LCTYPE LOCALE_STHOUSAND = 0x0000000F;
constexpr LCTYPE LOCALE_SGROUPING = 0x00000010;
constexpr LCTYPE LOCALE_ILZERO = 0x00000012;
constexpr LCTYPE LOCALE_SCURRENCY = 0x00000014;
constexpr LCTYPE LOCALE_SMONDECIMALSEP = 0x00000016;
constexpr LCTYPE LOCALE_SMONTHOUSANDSEP = 0x00000017;
constexpr LCTYPE LOCALE_SDATE = 0x0000001D;
constexpr LCTYPE LOCALE_SSHORTDATE = 0x0000001F;
constexpr LCTYPE LOCALE_IDATE = 0x00000021;
constexpr LCTYPE LOCALE_S1159 = 0x00000028;
constexpr LCTYPE LOCALE_S2359 = 0x00000029;
constexpr LCTYPE LOCALE_SDAYNAME1 = 0x0000002A;   // Monday; SDAYNAME7 is Sunday
constexpr LCTYPE LOCALE_SABBREVDAYNAME1 = 0x00000031;
constexpr LCTYPE LOCALE_SMONTHNAME1 = 0x00000038;
constexpr LCTYPE LOCALE_SABBREVMONTHNAME1 = 0x00000044;
constexpr LCTYPE LOCALE_INEGNUMBER = 0x00001010;

struct NUMBERFMT {
    UINT NumDigits;
    UINT LeadingZero;
    UINT Grouping;
    LPSTR lpDecimalSep;
    LPSTR lpThousandSep;
    UINT NegativeOrder;
};

// Formats value ("-"? digits ("." digits)?) with fmt, or with the locale's own
// settings when fmt is null (then flags may be LOCALE_NOUSEROVERRIDE, else 0).
// Rounds half away from zero to NumDigits. Returns the bytes written including the
// terminator, the bytes needed when size is 0, or 0 on failure (bad value, bad
// argument, buffer too small).
int GetNumberFormat(LCID locale, DWORD flags, LPCSTR value, const NUMBERFMT* fmt, LPSTR out, int size);

// Copies one locale value as text (numbers as decimal digits). Returns the bytes
// written including the terminator, the bytes needed when size is 0, or 0 on failure.
int GetLocaleInfo(LCID locale, LCTYPE type, LPSTR out, int size);

namespace platform {

struct LocaleSettings;
// The settings a locale identifier stands for; null for identifiers we do not know.
const LocaleSettings* SettingsFor(LCID locale);

} // namespace platform
