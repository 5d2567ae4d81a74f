/*
 * Fills LocaleSettings from the C library's locale objects and holds the table that the program
 * currently uses. ReadLocaleSettings opens one locale object for numbers, money and time, and lets
 * a reader per category copy its texts, each through a ToUtf8 made for that category's character
 * set. UserLocale prefers an installed table and otherwise reads the environment once and caches
 * the result. Installing or reloading changes what references handed out earlier refer to, so
 * callers should fetch the table anew afterwards.
 */
#include "platform/locale/UserLocale.h"

#include <iconv.h>
#include <langinfo.h>
#include <locale.h>

#include <climits>
#include <cstring>
#include <memory>
#include <optional>

namespace platform {

namespace {

struct LocaleDeleter {
    void operator()(void* loc) const
    {
        if (loc)
            freelocale(static_cast<locale_t>(loc));
    }
};
using LocalePtr = std::unique_ptr<std::remove_pointer_t<locale_t>, LocaleDeleter>;

// Makes the thread use a locale object for its lifetime, then restores the old one.
class ScopedUseLocale {
public:
    // uselocale affects only the calling thread, so localeconv can be pointed at loc without
    // changing the locale of other threads. The locale object must outlive this guard.
    explicit ScopedUseLocale(locale_t loc) : m_old(uselocale(loc)) {}
    ~ScopedUseLocale() { uselocale(m_old); }
    ScopedUseLocale(const ScopedUseLocale&) = delete;
    ScopedUseLocale& operator=(const ScopedUseLocale&) = delete;

private:
    locale_t m_old;
};

// Text of a locale in a legacy encoding is converted to UTF-8.
class ToUtf8 {
public:
    explicit ToUtf8(const std::string& codeset)
    {
        // ANSI_X3.4-1968 is glibc's name for ASCII, which is already valid UTF-8. When no
        // converter is opened, m_cd stays -1 and text is returned unchanged.
        if (!codeset.empty() && codeset != "UTF-8" && codeset != "ANSI_X3.4-1968")
            m_cd = iconv_open("UTF-8", codeset.c_str());
    }
    ~ToUtf8()
    {
        if (m_cd != reinterpret_cast<iconv_t>(-1))
            iconv_close(m_cd);
    }
    // A copy would close the same descriptor a second time.
    ToUtf8(const ToUtf8&) = delete;
    ToUtf8& operator=(const ToUtf8&) = delete;

    std::string operator()(const char* text) const
    {
        if (!text)
            return std::string();
        if (m_cd == reinterpret_cast<iconv_t>(-1))
            return std::string(text);
        std::string in(text);
        // A UTF-8 character takes at most 4 bytes, so there is room even if each input byte is a
        // character of its own; the unused tail is cut off below.
        std::string out(in.size() * 4 + 4, '\0');
        char* src = in.data();
        size_t srcLeft = in.size();
        char* dst = out.data();
        size_t dstLeft = out.size();
        // One converter serves many texts, so this resets any shift state left by the previous
        // one, including one that failed halfway.
        iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
        // Text that cannot be converted becomes empty, never half converted; several readers
        // replace an empty result with a default.
        if (iconv(m_cd, &src, &srcLeft, &dst, &dstLeft) == static_cast<size_t>(-1))
            return std::string();
        out.resize(out.size() - dstLeft);
        return out;
    }

private:
    iconv_t m_cd = reinterpret_cast<iconv_t>(-1);
};

// The character set that a category's text is written in: the one of that
// category's locale, whatever the object's own character type category says.
std::string CodesetOf(locale_t loc, int category)
{
    const char* name = nl_langinfo_l(NL_LOCALE_NAME(category), loc);
    if (!name)
        return std::string();
    // Categories can come from different locales, for example LC_TIME in ISO-8859-1 beside UTF-8
    // numbers. Opening the character type category under this category's name reveals its
    // encoding.
    LocalePtr ctype(newlocale(LC_CTYPE_MASK, name, static_cast<locale_t>(nullptr)));
    const char* codeset = ctype ? nl_langinfo_l(CODESET, ctype.get()) : nullptr;
    // The name belongs to the ctype object, so it is copied before that is freed. An empty result
    // makes ToUtf8 pass text through.
    return codeset ? std::string(codeset) : std::string();
}

// glibc grouping bytes ({3, 3}, {3, 2}, {3, CHAR_MAX}) to the number-format value.
UINT GroupingValue(const char* groups)
{
    // {3, 3} collects 33 and is reduced to 3, {3, 2} gives 32, and {3, CHAR_MAX} gives 30, whose
    // final 0 stops repetition. At most nine digits are collected, which fits a 32-bit UINT.
    UINT value = 0;
    int count = 0;
    for (; groups && *groups && count < 9; ++groups, ++count) {
        const int size = static_cast<unsigned char>(*groups);
        // This return skips the reduction below, because with a stop the number of equal groups
        // matters: {3, 3, CHAR_MAX} must stay 330.
        if (size == CHAR_MAX || size <= 0 || size > 9)
            return count == 0 ? 0 : value * 10;  // grouping stops here
        value = value * 10 + static_cast<UINT>(size);
    }
    // The last group repeats anyway: trailing repeats of the same size add nothing.
    while (value >= 10 && value % 10 == (value / 10) % 10)
        value /= 10;
    return value;
}

DateOrder OrderOf(const std::string& format)
{
    // A field not found keeps npos, the largest value, and so counts as coming last. "%d.%m.%Y"
    // gives day 0, month 3, year 6, hence DayMonthYear.
    size_t day = std::string::npos, month = std::string::npos, year = std::string::npos;
    for (size_t i = 0; i + 1 < format.size(); ++i) {
        if (format[i] != '%')
            continue;
        const char c = format[i + 1];
        if ((c == 'd' || c == 'e') && day == std::string::npos)
            day = i;
        else if ((c == 'm' || c == 'b' || c == 'B') && month == std::string::npos)
            month = i;
        else if ((c == 'y' || c == 'Y') && year == std::string::npos)
            year = i;
        // Steps over the letter, so that the second % of "%%d" is not taken for the start of a
        // field.
        ++i;
    }
    if (year < month && year < day)
        return DateOrder::YearMonthDay;
    if (day < month)
        return DateOrder::DayMonthYear;
    return DateOrder::MonthDayYear;
}

// The short date pattern with a 4-digit year, so a date written out reads back the same.
std::string FourDigitYear(std::string format)
{
    for (size_t i = 0; i + 1 < format.size(); ++i) {
        if (format[i] == '%') {
            if (format[i + 1] == 'y')
                format[i + 1] = 'Y';
            // Skips the letter just handled; "%%y" therefore stays as it is.
            ++i;
        }
    }
    return format;
}

// The literal text between the first two fields of the pattern ("." in "%d.%m.%Y").
std::string SeparatorOf(const std::string& format)
{
    const size_t first = format.find('%');
    // Without a letter after the %, the substr below would start past the end and throw.
    if (first == std::string::npos || first + 2 > format.size())
        return "/";
    const size_t second = format.find('%', first + 2);
    // For "%d.%m.%Y" first is 0 and second is 3, so one character from position 2 is taken. With a
    // single field it is the rest of the pattern.
    const std::string between = format.substr(first + 2, second == std::string::npos ? std::string::npos
                                                                                       : second - first - 2);
    return between.empty() ? std::string("/") : between;
}

void ReadNumeric(LocaleSettings& s, const lconv* lc, const ToUtf8& utf8)
{
    s.decimalSeparator = utf8(lc->decimal_point);
    if (s.decimalSeparator.empty())
        s.decimalSeparator = ".";
    s.thousandSeparator = utf8(lc->thousands_sep);
    // Group sizes are of no use without a separator, so grouping is switched off with it.
    s.grouping = s.thousandSeparator.empty() ? 0 : GroupingValue(lc->grouping);
    // lconv describes neither a leading zero nor a sign position for plain numbers, so these are
    // fixed to the forms "0.5" and "-1.1".
    s.leadingZero = 1;
    s.negativeOrder = 1;
}

void ReadMonetary(LocaleSettings& s, const lconv* lc, const ToUtf8& utf8)
{
    s.currencySymbol = utf8(lc->currency_symbol);
    s.monetaryDecimalSeparator = utf8(lc->mon_decimal_point);
    // Relies on ReadNumeric having run first on the same table.
    if (s.monetaryDecimalSeparator.empty())
        s.monetaryDecimalSeparator = s.decimalSeparator;
    s.monetaryThousandSeparator = utf8(lc->mon_thousands_sep);
}

void ReadTime(LocaleSettings& s, locale_t loc, const ToUtf8& utf8)
{
    // nl_langinfo_l takes the locale as an argument, so unlike the lconv readers this one does not
    // need ScopedUseLocale.
    const std::string dateFormat = utf8(nl_langinfo_l(D_FMT, loc));
    if (!dateFormat.empty()) {
        // The three date fields change together or not at all, so pattern, order and separator
        // keep describing the same form.
        s.shortDateFormat = FourDigitYear(dateFormat);
        s.dateOrder = OrderOf(dateFormat);
        s.dateSeparator = SeparatorOf(dateFormat);
    }
    const std::string timeFormat = utf8(nl_langinfo_l(T_FMT, loc));
    if (!timeFormat.empty())
        s.timeFormat = timeFormat;
    s.amString = utf8(nl_langinfo_l(AM_STR, loc));
    s.pmString = utf8(nl_langinfo_l(PM_STR, loc));
    for (int i = 0; i < 12; ++i) {
        s.monthNames[i] = utf8(nl_langinfo_l(static_cast<nl_item>(MON_1 + i), loc));
        s.abbrevMonthNames[i] = utf8(nl_langinfo_l(static_cast<nl_item>(ABMON_1 + i), loc));
    }
    for (int i = 0; i < 7; ++i) {
        // DAY_1 is Sunday, which matches the order of dayNames.
        s.dayNames[i] = utf8(nl_langinfo_l(static_cast<nl_item>(DAY_1 + i), loc));
        s.abbrevDayNames[i] = utf8(nl_langinfo_l(static_cast<nl_item>(ABDAY_1 + i), loc));
    }
}

// One locale object for the three categories; with name "" each category follows
// the environment. A category whose locale is not installed falls back to C when
// fallback is allowed (the environment path), otherwise the whole read fails.
LocalePtr OpenLocale(const char* name, bool fallback)
{
    const int masks[] = {LC_NUMERIC_MASK, LC_MONETARY_MASK, LC_TIME_MASK};
    locale_t loc = static_cast<locale_t>(nullptr);
    for (int mask : masks) {
        // On success newlocale takes over loc, which must not be used or freed again; on failure
        // loc is unchanged and still ours. That is why the retry with "C" can pass it once more
        // and the failure branch has to free it.
        locale_t next = newlocale(mask, name, loc);
        if (!next && fallback)
            next = newlocale(mask, "C", loc);
        if (!next) {
            if (loc)
                freelocale(loc);
            return LocalePtr();
        }
        loc = next;
    }
    return LocalePtr(loc);
}

// While set, this table wins over the one from the environment.
std::optional<LocaleSettings> g_installed;
// Empty until UserLocale first needs it, then kept until ReloadUserLocale.
std::optional<LocaleSettings> g_fromEnvironment;

} // namespace

bool ReadLocaleSettings(const char* name, LocaleSettings* out)
{
    if (!name || !out)
        return false;
    // Only the empty name, meaning the environment, allows the fallback to C; a named locale that
    // cannot be opened fails and leaves *out untouched.
    LocalePtr loc = OpenLocale(name, *name == '\0');
    if (!loc)
        return false;
    LocaleSettings s = CLocaleSettings();
    {
        // localeconv describes the thread's current locale, and its strings are borrowed, so both
        // readers copy them inside this block. The old locale is restored at its end, before loc
        // is freed.
        ScopedUseLocale use(loc.get());
        const lconv* lc = localeconv();
        ReadNumeric(s, lc, ToUtf8(CodesetOf(loc.get(), LC_NUMERIC)));
        ReadMonetary(s, lc, ToUtf8(CodesetOf(loc.get(), LC_MONETARY)));
    }
    ReadTime(s, loc.get(), ToUtf8(CodesetOf(loc.get(), LC_TIME)));
    *out = std::move(s);
    return true;
}

LocaleSettings CLocaleSettings()
{
    LocaleSettings s;
    s.shortDateFormat = "%m/%d/%Y";
    s.dateOrder = DateOrder::MonthDayYear;
    return s;
}

const LocaleSettings& UserLocale()
{
    if (g_installed)
        return *g_installed;
    if (!g_fromEnvironment) {
        LocaleSettings s = CLocaleSettings();
        // The result can be ignored: on failure s still holds the C values, which are then cached
        // like a successful read.
        ReadLocaleSettings("", &s);
        g_fromEnvironment = std::move(s);
    }
    return *g_fromEnvironment;
}

// Stores a copy, so the caller's table need not live on. The cached environment table is kept but
// hidden.
void InstallUserLocale(const LocaleSettings& settings) { g_installed = settings; }

void ReloadUserLocale()
{
    // Drops an installed table as well; the next UserLocale call reads the environment again.
    g_installed.reset();
    g_fromEnvironment.reset();
}

} // namespace platform
