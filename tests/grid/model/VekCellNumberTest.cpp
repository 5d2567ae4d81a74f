/*
 * Checks how a cell record turns a number into display text, reads text back as a number and
 * converts between data types. The table tests run each case on its own record or text and compare
 * the result with a literal. Formatting and parsing depend on the current locale, so a
 * ScopedLocale has to be alive while GetText, SetDataType or ParseNumber runs. The last test sends
 * random text through the same paths and requires that no NaN comes out.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "grid/model/VekCell.h"
#include "platform/locale/COleDateTime.h"
#include "support/LocaleTables.h"
#include "support/TestSeed.h"

namespace {

using testlocale::ScopedLocale;

// A negative count cannot be a real request for decimals, so it can mark the property as unset.
constexpr int kNoDecimals = -1;

struct DisplayCase {
    double value;
    int decimals;  // kNoDecimals: the property is not set
    bool localeFormat;
    const char* expected;
};

// Formats on a fresh record each time, because GetText stores its result in the record. A null
// text becomes "(null)", since building a std::string from a null pointer is undefined.
std::string Shown(const DisplayCase& c)
{
    CVekCell cell;
    cell.SetNumber(c.value);
    if (c.decimals != kNoDecimals)
        cell.SetNumberDecimals(c.decimals);
    cell.UseLocaleFormat(c.localeFormat);
    const char* text = cell.GetText();
    return text ? text : "(null)";
}

TEST(VekCellNumber, DisplayInEnglish)
{
    ScopedLocale english(testlocale::English());
    // Without a decimals count the text has as many digits as the value needs. With one it is
    // rounded or padded to fit: 2.675 with 1 gives 2.7, 7.5 with 0 gives 8 and 3 with 2 gives
    // 3.00. Turning the locale format off drops both the grouping and the leading zero.
    const DisplayCase cases[] = {
        {3.0, kNoDecimals, true, "3"},
        {12.5, kNoDecimals, true, "12.5"},
        {100, kNoDecimals, true, "100"},
        {0, kNoDecimals, true, "0"},
        {-0.0, kNoDecimals, true, "0"},
        {0.25, kNoDecimals, true, "0.25"},
        {0.25, kNoDecimals, false, ".25"},
        {0.1, kNoDecimals, true, "0.1"},  // not the binary expansion .1000000000000000055
        {1.0 / 3, kNoDecimals, true, "0.3333333333333333"},
        {1234567.5, kNoDecimals, true, "1,234,567.5"},
        {1234567.5, kNoDecimals, false, "1234567.5"},
        {-1234.5, kNoDecimals, true, "-1,234.5"},
        {1e20, kNoDecimals, true, "100,000,000,000,000,000,000"},
        {1e23, kNoDecimals, false, "100000000000000000000000"},  // digits beyond 17 are zeros
        {1e-30, kNoDecimals, true, "0"},                          // below the 20 shown decimals
        {3, 2, true, "3.00"},
        {1234.5, 2, true, "1,234.50"},
        {2.675, 1, true, "2.7"},
        {7.5, 0, true, "8"},
    };
    for (const DisplayCase& c : cases)
        EXPECT_EQ(Shown(c), c.expected) << c.value << " decimals " << c.decimals;
}

TEST(VekCellNumber, DisplayFollowsTheLocale)
{
    {
        ScopedLocale german(testlocale::German());
        EXPECT_EQ(Shown({1234567.25, kNoDecimals, true, ""}), "1.234.567,25");
        EXPECT_EQ(Shown({0.5, 2, true, ""}), "0,50");
        EXPECT_EQ(Shown({0.5, kNoDecimals, false, ""}), ".5") << "no locale step: the C point";
    }
    {
        // This locale has no leading zero, groups with an apostrophe and puts negative numbers in
        // parentheses, so a hard-wired habit of the formatter would show.
        ScopedLocale unusual(testlocale::Unusual());
        EXPECT_EQ(Shown({0.25, kNoDecimals, true, ""}), ".25") << "no leading zero";
        EXPECT_EQ(Shown({-1234567.5, kNoDecimals, true, ""}), "(1'234'567.5)") << "grouping is always 3";
    }
    {
        // The C locale has no thousands separator: the number stays ungrouped.
        ScopedLocale c(platform::CLocaleSettings());
        EXPECT_EQ(Shown({1234567.5, kNoDecimals, true, ""}), "1234567.5");
    }
}

TEST(VekCellNumber, DisplayTextIsCachedInTheRecord)
{
    ScopedLocale english(testlocale::English());
    CVekCell cell;
    cell.SetNumber(3.0);
    // SetNumber leaves the text empty; the GetText call below is what fills it.
    EXPECT_EQ(cell.GetTextLength(), 0);
    EXPECT_STREQ(cell.GetText(), "3");
    EXPECT_EQ(cell.GetTextLength(), 1) << "the formatted number is stored as the text";
    EXPECT_EQ(cell.GetNumber(), 3.0);
}

TEST(VekCellNumber, TooLongForTheLocaleFormatFallsBackToTheSeparator)
{
    ScopedLocale german(testlocale::German());
    CVekCell cell;
    cell.SetNumber(1.5);
    // One digit, the separator and 300 decimals make 302 characters.
    cell.SetNumberDecimals(300);  // 302 characters: more than the format buffer holds
    const std::string text = cell.GetText();
    EXPECT_EQ(text.size(), 302u);
    EXPECT_EQ(text.substr(0, 4), "1,50");
}

// Reading stops at the first character that does not fit, so "12abc" gives 12 and "0x10" gives 0.
// Text with no finite number, such as "nan", "inf" or "1e999", gives 0. The comma depends on the
// locale: "1,234.5" is 1234.5 in English, but 1 in the C locale, which has no thousands separator.
TEST(VekCellNumber, ParseNumberReadsTheLocalesForm)
{
    const struct {
        const platform::LocaleSettings locale;
        const char* text;
        double expected;
    } cases[] = {
        {testlocale::English(), "1,234.50", 1234.5},
        {testlocale::English(), "$1,234.50", 1234.5},
        {testlocale::English(), "-0.25", -0.25},
        {testlocale::English(), "1.5e3", 1500},
        {testlocale::English(), "12abc", 12},
        {testlocale::English(), "abc", 0},
        {testlocale::English(), "", 0},
        {testlocale::English(), "nan", 0},
        {testlocale::English(), "inf", 0},
        {testlocale::English(), "0x10", 0},
        {testlocale::English(), "1e999", 0},
        {testlocale::German(), "1,5", 1.5},
        {testlocale::German(), "1.234,5", 1234.5},
        {testlocale::German(), "12,50 €", 12.5},
        {platform::CLocaleSettings(), "1234.5", 1234.5},
        {platform::CLocaleSettings(), "1,234.5", 1},
    };
    for (const auto& c : cases) {
        ScopedLocale locale(c.locale);
        EXPECT_DOUBLE_EQ(CVekCell::ParseNumber(c.text), c.expected) << c.text;
    }
}

// One conversion of SetDataType: a cell set up by a step, converted, and what it holds.
struct ConversionCase {
    const char* name;
    void (*setup)(CVekCell& cell);
    short to;
    double number;
    const char* text;  // the text field afterwards, read with the locale step switched off
};

// For a number cell the text is not read at all: GetText would format the number and store it, and
// the later check that the text length is 0 would fail.
const char* RawText(CVekCell& cell)
{
    // GetText of a number cell formats; for the stored text of other types it is the field.
    return cell.GetDataType() == CELLDATA_NUMBER ? "" : cell.GetText();
}

TEST(VekCellNumber, SetDataTypeConvertsTheValue)
{
    ScopedLocale english(testlocale::English());
    // The serial of this day is 45355, the same number the "number to date" case starts from.
    const double march4 = COleDateTime(2024, 3, 4, 0, 0, 0).m_dt;
    // Converting to a number drops the text, while the other conversions keep or create one.
    // Currency is stricter than ParseNumber: "12x" becomes 0, not 12, and its text stays. Text
    // made from a number depends on the target, so 1234.5 gives "1,234.5" as a string and
    // "1234.50" as currency.
    const ConversionCase cases[] = {
        {"text to number", [](CVekCell& c) { c.SetText("1,234.50"); }, CELLDATA_NUMBER, 1234.5, ""},
        {"garbage to number", [](CVekCell& c) { c.SetText("abc"); }, CELLDATA_NUMBER, 0, ""},
        {"number to text keeps the value", [](CVekCell& c) { c.SetNumber(1234.5); }, CELLDATA_STRING, 1234.5,
         "1,234.5"},
        {"number to numeric text", [](CVekCell& c) { c.SetNumber(0.5); }, CELLDATA_NUMERICTEXT, 0.5, "0.5"},
        {"number to currency", [](CVekCell& c) { c.SetNumber(1234.5); }, CELLDATA_CURRENCY, 1234.5, "1234.50"},
        {"number to date keeps the serial", [](CVekCell& c) { c.SetNumber(45355); }, CELLDATA_DATETIME, 45355,
         "45,355"},
        {"text to currency keeps fractions", [](CVekCell& c) { c.SetText("$1,234.56"); }, CELLDATA_CURRENCY,
         1234.56, "$1,234.56"},
        {"garbage to currency", [](CVekCell& c) { c.SetText("12x"); }, CELLDATA_CURRENCY, 0, "12x"},
        {"text to date", [](CVekCell& c) { c.SetText("3/4/2024"); }, CELLDATA_DATETIME, march4, "3/4/2024"},
        {"garbage to date", [](CVekCell& c) { c.SetText("13/45/2024"); }, CELLDATA_DATETIME, 0, "13/45/2024"},
        {"date to number keeps the serial",
         [](CVekCell& c) {
             // The setup already performs one conversion, so this case starts from a real date
             // value and tests the step after it.
             c.SetText("3/4/2024");
             c.SetDataType(CELLDATA_DATETIME);
         },
         CELLDATA_NUMBER, march4, ""},
        {"currency to number keeps the amount",
         [](CVekCell& c) {
             c.SetText("$1,234.56");
             c.SetDataType(CELLDATA_CURRENCY);
         },
         CELLDATA_NUMBER, 1234.56, ""},
    };
    for (const ConversionCase& c : cases) {
        CVekCell cell;
        c.setup(cell);
        cell.SetDataType(c.to);
        EXPECT_EQ(cell.GetDataType(), c.to) << c.name;
        EXPECT_DOUBLE_EQ(cell.GetNumber(), c.number) << c.name;
        EXPECT_STREQ(RawText(cell), c.text) << c.name;
        if (c.to == CELLDATA_NUMBER) {
            EXPECT_EQ(cell.GetTextLength(), 0) << c.name << ": the text is only the display cache";
        }
    }
}

TEST(VekCellNumber, SetDataTypeEdges)
{
    {
        ScopedLocale german(testlocale::German());
        CVekCell cell;
        cell.SetText("1,5");  // typed in a comma locale, then stored as a number
        cell.SetDataType(CELLDATA_NUMBER);
        EXPECT_EQ(cell.GetNumber(), 1.5);
        EXPECT_EQ(cell.GetTextLength(), 0);

        // The currency text uses the user's separator, so it reads back as the same amount.
        cell.SetDataType(CELLDATA_CURRENCY);
        EXPECT_STREQ(cell.GetText(), "1,50");
        // Feeds the displayed "1,50" back in as if typed; a parser expecting a point would not
        // return 1.5.
        cell.SetText(cell.GetText());
        cell.SetDataType(CELLDATA_CURRENCY);
        EXPECT_EQ(cell.GetNumber(), 1.5);
    }
    ScopedLocale english(testlocale::English());
    CVekCell same;
    same.SetText("12");
    same.SetDataType(CELLDATA_STRING);  // same type, bit set: nothing happens
    EXPECT_STREQ(same.GetText(), "12");

    CVekCell empty;
    // Clears the default bits, so the type bit checked below can only come from SetDataType.
    empty.SetPropertyFlags(0);
    empty.SetDataType(CELLDATA_NUMBER);  // no value: only the type changes
    EXPECT_TRUE(empty.IsPropertySet(CELLPROP_DATATYPE));
    EXPECT_FALSE(empty.IsPropertySet(CELLPROP_TEXT));
    EXPECT_EQ(empty.GetDataType(), CELLDATA_NUMBER);
}

// Random bytes, long digit runs and embedded NULs through every text-reading path.
TEST(VekCellNumber, GarbageTextNeverCrashes)
{
    // The seed goes into the failure trace, so a failing run can be repeated.
    const unsigned seed = testsupport::TestSeed("cell number garbage");
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    ScopedLocale english(testlocale::English());
    for (int i = 0; i < 2000; ++i) {
        // Lengths run from 0 to 63, so empty text is covered too.
        std::string text(random() % 64, '\0');
        for (char& ch : text)
            ch = static_cast<char>(random() % 256);
        // Every tenth round uses 1000 to 5999 copies of one digit instead, far beyond the range of
        // a double unless that digit is 0.
        if (i % 10 == 0)
            text = std::string(1000 + random() % 5000, static_cast<char>('0' + random() % 10));
        const CString value(text);  // may hold NULs
        const double parsed = CVekCell::ParseNumber(value);
        // NaN is the only value that does not equal itself.
        EXPECT_TRUE(parsed == parsed) << "no NaN";
        for (short type : {CELLDATA_NUMBER, CELLDATA_DATETIME, CELLDATA_CURRENCY}) {
            CVekCell cell;
            // Passed as a C string, so the record sees the text only up to its first NUL, while
            // ParseNumber above got the whole CString.
            cell.SetText(text.c_str());
            cell.SetDataType(type);
            const double n = cell.GetNumber();
            EXPECT_TRUE(n == n);
            // The result is not checked; the call runs the formatter on whatever value the
            // conversion left.
            cell.GetText();
        }
    }
}

} // namespace
