/*
 * Checks number formatting, locale item queries and the C-locale conversion helpers against fixed
 * expected text. Table-driven tests run accepted and refused input through the same loop, so a row
 * states either the exact text or the failure. Tests that call the formatter without a format
 * first hold a ScopedLocale, because the separators, grouping and sign then come from the
 * installed table. The last test feeds long and seeded random input and checks only properties
 * that hold for whatever is accepted.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>

#include "platform/locale/CNumberText.h"
#include "platform/locale/NumberFormat.h"
#include "support/LocaleTables.h"
#include "support/RandomText.h"
#include "support/TestSeed.h"

namespace {

using testlocale::ScopedLocale;

// Runs one call with an explicit format and turns a refusal into the text "(failed)", so a table
// row can expect either outcome. The separators are fixed to a comma for decimals and an
// apostrophe for thousands, a pair that a result built from English or German settings would not
// show.
std::string Formatted(const char* value, UINT digits, UINT grouping, UINT negativeOrder, UINT leadingZero = 1)
{
    // The structure is filled by position: digits, leading zero, grouping, decimal separator,
    // thousand separator, negative order. Its separator fields are non-const pointers, hence the
    // casts.
    NUMBERFMT fmt{digits, leadingZero, grouping, const_cast<LPSTR>(","), const_cast<LPSTR>("'"), negativeOrder};
    char out[256];
    const int n = GetNumberFormat(LOCALE_USER_DEFAULT, 0, value, &fmt, out, sizeof out);
    // The buffer is uninitialised, so it may be read only after a nonzero return.
    if (n == 0)
        return "(failed)";
    EXPECT_EQ(n, static_cast<int>(std::string(out).size()) + 1) << "count includes the terminator";
    return out;
}

TEST(NumberFormat, FormatsWithTheGivenSettings)
{
    // Grouping digits are read from the decimal point outwards and the last one repeats: 32 makes
    // one group of three and then pairs. Rounding has to work on the decimal digits of the text,
    // since 9.995 stored as a double lies just below the tie and would give 9,99. The sign is
    // decided after rounding, so -0.001 with two digits loses it.
    const struct {
        const char* value;
        UINT digits, grouping, negativeOrder, leadingZero;
        const char* expected;
    } cases[] = {
        {"1234567.891", 2, 3, 1, 1, "1'234'567,89"},
        {"1234567.891", 2, 0, 1, 1, "1234567,89"},
        {"123456789", 0, 32, 1, 1, "12'34'56'789"},
        {"123456789", 0, 30, 1, 1, "123456'789"},  // a final 0: the rest stays one group
        {"999", 0, 3, 1, 1, "999"},
        {"9.995", 2, 3, 1, 1, "10,00"},  // rounding carries into the whole part
        {"999999.5", 0, 3, 1, 1, "1'000'000"},
        {"0.25", 2, 3, 1, 0, ",25"},
        {"0.25", 2, 3, 1, 1, "0,25"},
        {".5", 1, 3, 1, 1, "0,5"},
        {"0.4", 0, 3, 1, 0, "0"},  // nothing else to show
        {"5", 3, 3, 1, 1, "5,000"},
        {"-1.5", 1, 3, 0, 1, "(1,5)"},
        {"-1.5", 1, 3, 1, 1, "-1,5"},
        {"-1.5", 1, 3, 2, 1, "- 1,5"},
        {"-1.5", 1, 3, 3, 1, "1,5-"},
        {"-1.5", 1, 3, 4, 1, "1,5 -"},
        {"-0.001", 2, 3, 1, 1, "0,00"},  // no sign on a zero
        {"", 0, 3, 1, 1, "(failed)"},
        {"-", 0, 3, 1, 1, "(failed)"},
        {" 1", 0, 3, 1, 1, "(failed)"},
        {"1.2.3", 0, 3, 1, 1, "(failed)"},
        {"1e5", 0, 3, 1, 1, "(failed)"},
        {"+1", 0, 3, 1, 1, "(failed)"},
        {"1,5", 0, 3, 1, 1, "(failed)"},
        {"1", 0, 3, 5, 1, "(failed)"},  // no such negative order
    };
    // Several rows share a value, such as -1.5; the expected text in the failure output tells them
    // apart.
    for (const auto& c : cases)
        EXPECT_EQ(Formatted(c.value, c.digits, c.grouping, c.negativeOrder, c.leadingZero), c.expected) << c.value;
}

// Null-format calls take their settings from the English table held here, while the calls with fmt
// bring their own. Each refusal changes one thing from a call that would work, so the cause of a 0
// stays clear.
TEST(NumberFormat, BufferAndArgumentRules)
{
    ScopedLocale english(testlocale::English());
    // "1,234.50" has eight characters, and the terminator makes nine. A size of 0 asks for this
    // count without writing.
    EXPECT_EQ(GetNumberFormat(LOCALE_USER_DEFAULT, 0, "1234.5", nullptr, nullptr, 0), 9) << "size query";
    char small[8];
    // Eight bytes are one too few for the text with its terminator, and the call refuses rather
    // than cuts the text short.
    EXPECT_EQ(GetNumberFormat(LOCALE_USER_DEFAULT, 0, "1234.5", nullptr, small, sizeof small), 0);
    char out[16];
    EXPECT_EQ(GetNumberFormat(LOCALE_USER_DEFAULT, 0, "1234.5", nullptr, out, sizeof out), 9);
    EXPECT_STREQ(out, "1,234.50") << "without a format: the locale's settings and two digits";
    // "1.00" and its terminator make 5. The flag is accepted here because no format is passed; the
    // same flag with fmt is refused below.
    EXPECT_EQ(GetNumberFormat(LOCALE_USER_DEFAULT, LOCALE_NOUSEROVERRIDE, "1", nullptr, out, sizeof out), 5);

    // The thousand separator is required even though a one-digit number has no place to use it.
    NUMBERFMT fmt{0, 1, 3, const_cast<LPSTR>("."), nullptr, 1};
    EXPECT_EQ(GetNumberFormat(LOCALE_USER_DEFAULT, 0, "1", &fmt, out, sizeof out), 0) << "null separator";
    // From here on fmt is valid, so the failures that follow come from the other arguments.
    fmt.lpThousandSep = const_cast<LPSTR>(",");
    EXPECT_EQ(GetNumberFormat(LOCALE_USER_DEFAULT, LOCALE_NOUSEROVERRIDE, "1", &fmt, out, sizeof out), 0)
        << "flags with an explicit format";
    EXPECT_EQ(GetNumberFormat(LOCALE_USER_DEFAULT, 0, nullptr, &fmt, out, sizeof out), 0);
    // A null buffer is a size query only together with size 0; with a nonzero size it is an error.
    EXPECT_EQ(GetNumberFormat(LOCALE_USER_DEFAULT, 0, "1", &fmt, nullptr, 16), 0);
    EXPECT_EQ(GetNumberFormat(LOCALE_USER_DEFAULT, 0, "1", &fmt, out, -1), 0);
    EXPECT_EQ(GetNumberFormat(0x0409, 0, "1", &fmt, out, sizeof out), 0) << "unknown locale id";
    // The same call with the invariant locale works, which shows that the id alone caused the
    // refusal above. Zero digits give "1" and the terminator.
    EXPECT_EQ(GetNumberFormat(LOCALE_INVARIANT, 0, "1", &fmt, out, sizeof out), 2);
}

// Reads single items of the installed table back as text, including numbers such as the date
// order.
TEST(NumberFormat, LocaleInfoReportsTheInstalledSettings)
{
    ScopedLocale german(testlocale::German());
    // Month and day items are consecutive: adding 2 to the first month gives March. Day names
    // start on Monday here, so adding 6 gives Sunday, whereas index 0 of the day arrays in
    // LocaleSettings is Sunday. The short date comes back as a picture such as dd.MM.yyyy, not as
    // a strftime pattern.
    const struct {
        LCTYPE type;
        const char* expected;
    } cases[] = {
        {LOCALE_SDECIMAL, ","},       {LOCALE_STHOUSAND, "."},       {LOCALE_SGROUPING, "3;0"},
        {LOCALE_ILZERO, "1"},         {LOCALE_INEGNUMBER, "1"},      {LOCALE_SCURRENCY, "€"},
        {LOCALE_IDATE, "1"},          {LOCALE_SSHORTDATE, "dd.MM.yyyy"}, {LOCALE_SDATE, "."},
        {LOCALE_SMONTHNAME1 + 2, "März"}, {LOCALE_SDAYNAME1, "Montag"},  {LOCALE_SDAYNAME1 + 6, "Sonntag"},
    };
    for (const auto& c : cases) {
        // Starting empty keeps the comparison below defined when the call fails and writes
        // nothing.
        char out[64] = "";
        EXPECT_GT(GetLocaleInfo(LOCALE_USER_DEFAULT, c.type, out, sizeof out), 0) << c.type;
        EXPECT_STREQ(out, c.expected) << c.type;
    }
    char out[2];
    EXPECT_EQ(GetLocaleInfo(LOCALE_USER_DEFAULT, LOCALE_SSHORTDATE, out, sizeof out), 0) << "too small";
    // "dd.MM.yyyy" has ten characters, plus the terminator. The two-byte buffer above is therefore
    // refused.
    EXPECT_EQ(GetLocaleInfo(LOCALE_USER_DEFAULT, LOCALE_SSHORTDATE, nullptr, 0), 11);
    EXPECT_EQ(GetLocaleInfo(LOCALE_USER_DEFAULT, 0xFFFF, out, sizeof out), 0) << "unknown item";
}

TEST(CNumberText, ConversionsIgnoreTheProcessLocale)
{
    EXPECT_EQ(platform::FormatC("%.2f|%d", 1234.5, 7), "1234.50|7");
    // The output is far longer than a typical fixed scratch buffer, so a truncated result would
    // show in the size.
    EXPECT_EQ(platform::FormatC("%s", std::string(5000, 'x').c_str()).size(), 5000u) << "sized from the output";

    // The consumed count includes leading blanks: two blanks and the seven characters of "-12.5e2"
    // make 9. An exponent without digits is left unread, so "1e+" consumes 1. Text without a
    // number, the word inf and an overflow such as 1e400 all give 0 with nothing consumed.
    const struct {
        const char* text;
        size_t length;
        double value;
        size_t consumed;
    } cases[] = {
        {"  -12.5e2xyz", 12, -1250, 9},
        {"12.5", 2, 12, 2},  // never past the given length
        {".5", 2, 0.5, 2},
        {"5.", 2, 5, 2},
        {"1e", 2, 1, 1},
        {"1e+", 3, 1, 1},
        {"-", 1, 0, 0},
        {".", 1, 0, 0},
        {"e5", 2, 0, 0},
        {"inf", 3, 0, 0},
        {"1e400", 5, 0, 0},
        {"1\0" "5", 3, 1, 1},  // stops at an embedded NUL
    };
    for (const auto& c : cases) {
        // No row expects 99, so a call that fails to set the count is caught.
        size_t consumed = 99;
        EXPECT_DOUBLE_EQ(platform::ParseDoubleC(c.text, c.length, &consumed), c.value) << c.text;
        EXPECT_EQ(consumed, c.consumed) << c.text;
    }
}

// Failure is a valid outcome for random text. What must hold is that the call stays within its
// buffer and reports honestly on what it accepts.
TEST(NumberFormat, GarbageValuesFailCleanly)
{
    ScopedLocale english(testlocale::English());
    const std::string huge(5000, '9');
    char out[256];
    EXPECT_EQ(GetNumberFormat(LOCALE_USER_DEFAULT, 0, huge.c_str(), nullptr, out, sizeof out), 0) << "too long";
    // The size query has no buffer to overflow, so the text refused above still gets its length.
    // The separators number (5000 - 1) / 3 = 1666.
    EXPECT_EQ(GetNumberFormat(LOCALE_USER_DEFAULT, 0, huge.c_str(), nullptr, nullptr, 0), 6670)
        << "5000 digits, 1666 separators, \".00\" and the terminator";

    // The trace prints the seed with a failure, so that the failing sequence can be run again.
    const unsigned seed = testsupport::TestSeed("number format garbage");
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    // The set mixes characters a number may hold with ones the formatter must refuse: plus, e,
    // comma and blank.
    const char alphabet[] = "0123456789.-+e, ";
    for (int i = 0; i < 20000; ++i) {
        // Odd rounds draw from the number-like set, which gets past the first character far more
        // often; even rounds pass no set.
        const std::string value = testlocale::RandomText(random, 24, i % 2 ? alphabet : nullptr);
        const int n = GetNumberFormat(LOCALE_USER_DEFAULT, 0, value.c_str(), nullptr, out, sizeof out);
        if (n > 0) {
            EXPECT_EQ(static_cast<size_t>(n), std::strlen(out) + 1) << value;
            EXPECT_EQ(value.find_first_not_of("0123456789.-"), std::string::npos) << value << " was accepted";
        }
    }
}

} // namespace
