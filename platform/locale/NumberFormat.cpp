/*
 * Formats decimal text and answers locale queries from a LocaleSettings table. Both public calls
 * get their table from SettingsFor, build the whole result as a string and pass it to CopyOut,
 * which handles size queries and short buffers. A number goes through SplitValue, Round, Group and
 * WithSign as digit characters, without conversion to floating point, so its length and precision
 * are not limited by a numeric type.
 */
#include "platform/locale/NumberFormat.h"

#include <cstring>
#include <string>

#include "platform/locale/UserLocale.h"

namespace {

// Bounds the zeros that Round may append; FormatValue fails for a larger NumDigits.
constexpr UINT kMaxDigits = 1000;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A value text split into its parts; false when it is not "-"? digits ("." digits)?.
bool SplitValue(const char* value, bool& negative, std::string& whole, std::string& fraction)
{
    // The digits are appended, so whole and fraction must come in empty.
    negative = *value == '-';
    const char* p = negative ? value + 1 : value;
    while (IsDigit(*p))
        whole += *p++;
    if (*p == '.') {
        ++p;
        while (IsDigit(*p))
            fraction += *p++;
    }
    // One side of the point may be missing: ".5" and "5." pass, while "", "-" and "." fail.
    return *p == '\0' && !(whole.empty() && fraction.empty());
}

// Rounds half away from zero to digits places; a carry may lengthen whole.
void Round(std::string& whole, std::string& fraction, UINT digits)
{
    // Padding also guarantees that fraction has exactly digits characters when Round returns.
    if (fraction.size() <= digits) {
        fraction.append(digits - fraction.size(), '0');
        return;
    }
    // The first dropped digit alone decides. The sign is not known here, so rounding the magnitude
    // up moves negative values away from zero too.
    const bool up = fraction[digits] >= '5';
    fraction.resize(digits);
    if (!up)
        return;
    // Joining both parts lets a carry cross the decimal point. 9.996 to 2 places: "999" becomes
    // "000", gets a leading 1, and "1000" splits into "10" and "00".
    std::string all = whole + fraction;
    size_t i = all.size();
    while (i > 0 && all[i - 1] == '9')
        all[--i] = '0';
    // Also reached when there are no digits left at all: ".5" to 0 places gives "1".
    if (i == 0)
        all.insert(all.begin(), '1');
    else
        ++all[i - 1];
    whole = all.substr(0, all.size() - digits);
    fraction = all.substr(all.size() - digits);
}

// Group sizes from the least significant group on; the last one repeats unless
// the value ends with a 0 digit, in which case the rest stays one group.
std::string Group(const std::string& whole, UINT grouping, const char* separator)
{
    // With 123456789, grouping 3 gives 123,456,789, 32 gives 12,34,56,789, and 30 gives
    // 123456,789.
    if (grouping == 0 || !*separator)
        return whole;
    std::string sizes = std::to_string(grouping);
    const bool repeat = sizes.back() != '0';
    if (!repeat)
        sizes.pop_back();
    std::string out;
    size_t end = whole.size();
    for (size_t index = 0;; ++index) {
        // By default everything that is left forms one group; this stays so after the listed sizes
        // when the last one must not repeat.
        size_t size = end;
        if (index < sizes.size())
            size = static_cast<size_t>(sizes[index] - '0');
        else if (repeat)
            size = static_cast<size_t>(sizes.back() - '0');
        // Using >= keeps a separator from appearing before the first digit, and ends the loop at
        // once for an empty whole. A 0 size inside the value would never shorten end, so it takes
        // the rest too.
        if (size == 0 || size >= end) {
            out.insert(0, whole, 0, end);
            return out;
        }
        out.insert(0, separator + whole.substr(end - size, size));
        end -= size;
    }
}

std::string WithSign(const std::string& number, UINT order)
{
    // Order 1 lands in default; FormatValue has already refused orders above 4.
    switch (order) {
    case 0: return "(" + number + ")";
    case 2: return "- " + number;
    case 3: return number + "-";
    case 4: return number + " -";
    default: return "-" + number;
    }
}

int CopyOut(const std::string& text, LPSTR out, int size)
{
    // The size query is answered before out is looked at, so out may be null then. A short buffer
    // is left untouched: "1.50" needs 5 bytes, and size 4 returns 0.
    const int needed = static_cast<int>(text.size()) + 1;
    if (size == 0)
        return needed;
    if (!out || size < needed)
        return 0;
    std::memcpy(out, text.c_str(), static_cast<size_t>(needed));
    return needed;
}

bool FormatValue(const char* value, const NUMBERFMT& fmt, std::string& out)
{
    bool negative = false;
    std::string whole, fraction;
    if (fmt.NumDigits > kMaxDigits || fmt.NegativeOrder > 4 || !SplitValue(value, negative, whole, fraction))
        return false;
    // Rounding comes first because its carry can create the first nonzero digit; zero stripping
    // and the zero test must see the rounded digits.
    Round(whole, fraction, fmt.NumDigits);
    const size_t first = whole.find_first_not_of('0');
    whole = first == std::string::npos ? std::string() : whole.substr(first);
    // A value that rounds to zero loses its sign: "-0.001" with 2 digits gives "0.00".
    const bool zero = whole.empty() && fraction.find_first_not_of('0') == std::string::npos;
    // Without decimals the 0 is kept even if LeadingZero is 0, since the text would otherwise be
    // empty. With 2 digits and LeadingZero 0, "0.5" gives ".50".
    if (whole.empty() && (fmt.LeadingZero || fmt.NumDigits == 0))
        whole = "0";
    out = Group(whole, fmt.Grouping, fmt.lpThousandSep);
    if (fmt.NumDigits > 0)
        out += fmt.lpDecimalSep + fraction;
    if (negative && !zero)
        out = WithSign(out, fmt.NegativeOrder);
    return true;
}

std::string GroupingText(UINT grouping)
{
    // Here a final 0 means the opposite of what it means in the number: 3 gives "3;0" and 32 gives
    // "3;2;0" (last size repeats), while 30 gives "3" (no repetition).
    if (grouping == 0)
        return "0";
    std::string digits = std::to_string(grouping);
    const bool repeat = digits.back() != '0';
    if (!repeat)
        digits.pop_back();
    std::string out;
    for (char d : digits) {
        if (!out.empty())
            out += ';';
        out += d;
    }
    return repeat ? out + ";0" : out;
}

// A strftime-style date pattern in the platform's picture notation.
std::string DatePicture(const std::string& format)
{
    std::string out;
    for (size_t i = 0; i < format.size(); ++i) {
        // A lone % at the very end has no letter to translate and is copied. "%d.%m.%Y" gives
        // "dd.MM.yyyy".
        if (format[i] != '%' || i + 1 >= format.size()) {
            out += format[i];
            continue;
        }
        switch (format[++i]) {
        case 'd': out += "dd"; break;
        case 'e': out += "d"; break;
        case 'm': out += "MM"; break;
        case 'b': out += "MMM"; break;
        case 'B': out += "MMMM"; break;
        case 'y': out += "yy"; break;
        case 'Y': out += "yyyy"; break;
        default: out += format[i]; break;
        }
    }
    return out;
}

bool LocaleValue(const platform::LocaleSettings& s, LCTYPE type, std::string& out)
{
    if (type >= LOCALE_SDAYNAME1 && type < LOCALE_SDAYNAME1 + 7) {
        // The identifiers count from Monday but the table from Sunday, hence the shift by one: the
        // first maps to index 1, the seventh to (6 + 1) % 7 = 0.
        out = s.dayNames[(type - LOCALE_SDAYNAME1 + 1) % 7];
        return true;
    }
    if (type >= LOCALE_SABBREVDAYNAME1 && type < LOCALE_SABBREVDAYNAME1 + 7) {
        out = s.abbrevDayNames[(type - LOCALE_SABBREVDAYNAME1 + 1) % 7];
        return true;
    }
    if (type >= LOCALE_SMONTHNAME1 && type < LOCALE_SMONTHNAME1 + 12) {
        out = s.monthNames[type - LOCALE_SMONTHNAME1];
        return true;
    }
    if (type >= LOCALE_SABBREVMONTHNAME1 && type < LOCALE_SABBREVMONTHNAME1 + 12) {
        out = s.abbrevMonthNames[type - LOCALE_SABBREVMONTHNAME1];
        return true;
    }
    switch (type) {
    case LOCALE_SDECIMAL: out = s.decimalSeparator; return true;
    case LOCALE_STHOUSAND: out = s.thousandSeparator; return true;
    case LOCALE_SGROUPING: out = GroupingText(s.grouping); return true;
    case LOCALE_ILZERO: out = std::to_string(s.leadingZero); return true;
    case LOCALE_INEGNUMBER: out = std::to_string(s.negativeOrder); return true;
    case LOCALE_SCURRENCY: out = s.currencySymbol; return true;
    case LOCALE_SMONDECIMALSEP: out = s.monetaryDecimalSeparator; return true;
    case LOCALE_SMONTHOUSANDSEP: out = s.monetaryThousandSeparator; return true;
    case LOCALE_SDATE: out = s.dateSeparator; return true;
    case LOCALE_SSHORTDATE: out = DatePicture(s.shortDateFormat); return true;
    case LOCALE_IDATE: out = std::to_string(static_cast<int>(s.dateOrder)); return true;
    case LOCALE_S1159: out = s.amString; return true;
    case LOCALE_S2359: out = s.pmString; return true;
    default: return false;
    }
}

} // namespace

namespace platform {

const LocaleSettings* SettingsFor(LCID locale)
{
    // Built once on the first call, so the pointer returned for LOCALE_INVARIANT stays valid. The
    // one for the default locales points to the current user table and must not be kept across
    // InstallUserLocale or ReloadUserLocale.
    static const LocaleSettings invariant = CLocaleSettings();
    switch (locale) {
    case 0:
    case LOCALE_USER_DEFAULT:
    case LOCALE_SYSTEM_DEFAULT: return &UserLocale();
    case LOCALE_INVARIANT: return &invariant;
    default: return nullptr;
    }
}

} // namespace platform

int GetNumberFormat(LCID locale, DWORD flags, LPCSTR value, const NUMBERFMT* fmt, LPSTR out, int size)
{
    const platform::LocaleSettings* s = platform::SettingsFor(locale);
    if (!s || !value || size < 0 || (size > 0 && !out))
        return 0;
    // A caller's own format excludes all flags and needs both separators, because FormatValue
    // reads them unchecked.
    if (fmt ? (flags != 0 || !fmt->lpDecimalSep || !fmt->lpThousandSep) : (flags & ~LOCALE_NOUSEROVERRIDE) != 0)
        return 0;
    NUMBERFMT own{};
    if (!fmt) {
        // The separators are borrowed from the table, not copied, and are used only during this
        // call. The casts are there for the LPSTR fields; FormatValue does not write through them.
        own = {2, s->leadingZero, s->grouping, const_cast<LPSTR>(s->decimalSeparator.c_str()),
               const_cast<LPSTR>(s->thousandSeparator.c_str()), s->negativeOrder};
        fmt = &own;
    }
    std::string text;
    if (!FormatValue(value, *fmt, text))
        return 0;
    return CopyOut(text, out, size);
}

int GetLocaleInfo(LCID locale, LCTYPE type, LPSTR out, int size)
{
    const platform::LocaleSettings* s = platform::SettingsFor(locale);
    std::string text;
    // LOCALE_NOUSEROVERRIDE is masked off and has no effect on the result. An empty value still
    // returns 1 for its terminator, so it differs from failure.
    if (!s || size < 0 || (size > 0 && !out) || !LocaleValue(*s, type & ~LOCALE_NOUSEROVERRIDE, text))
        return 0;
    return CopyOut(text, out, size);
}
