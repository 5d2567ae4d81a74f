/*
 * Checks how text becomes a signed 64-bit count of ten-thousandths and how such a count is written
 * out again. The tables go through ExpectCurrency, which compares the return value, the status and
 * the stored amount together. A ScopedLocale has to be alive before a parse or format, since the
 * separators depend on it. The last test feeds random text and asks that a refusal leave a zero,
 * invalid amount.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "platform/locale/COleCurrency.h"
#include "support/LocaleTables.h"
#include "support/RandomText.h"
#include "support/TestSeed.h"

namespace {

using testlocale::ScopedLocale;

constexpr bool kInvalid = false;

struct CurrencyCase {
    const char* text;
    bool ok;
    int64_t value;  // ten-thousandths
};

void ExpectCurrency(const CurrencyCase& c)
{
    // The amount starts at 5, so a failed parse that left the old value in place would be noticed.
    COleCurrency amount(5, 0);
    EXPECT_EQ(amount.ParseCurrency(c.text), c.ok) << c.text;
    EXPECT_EQ(amount.GetStatus(), c.ok ? COleCurrency::valid : COleCurrency::invalid) << c.text;
    EXPECT_EQ(amount.m_cur.int64, c.ok ? c.value : 0) << c.text;
}

TEST(COleCurrency, ParsesEnglishAmounts)
{
    ScopedLocale english(testlocale::English());
    // "$1,234.56" gives 1234.56 * 10000 = 12345600. The 64-bit limits differ by one in the last
    // digit: 922337203685477.5808 is accepted with a minus sign and refused without one.
    const CurrencyCase cases[] = {
        {"1234.5", true, 12345000},
        {"$1,234.56", true, 12345600},
        {" 1,234,567 $ ", true, 12345670000},
        {"-$5", true, -50000},
        {"$-5", true, -50000},
        {"5-", true, -50000},
        {"($5.25)", true, -52500},
        {"0.00005", true, 1},  // the fifth decimal rounds half away from zero
        {"0.00004", true, 0},
        {".5", true, 5000},
        {"922337203685477.5807", true, INT64_MAX},
        {"-922337203685477.5808", true, INT64_MIN},
        {"922337203685477.5808", kInvalid, 0},
        {"99999999999999999999999999", kInvalid, 0},
        {"", kInvalid, 0},
        {"$", kInvalid, 0},
        {"-", kInvalid, 0},
        {"1,,234", kInvalid, 0},
        {",123", kInvalid, 0},
        {"12,", kInvalid, 0},
        {"1.2.3", kInvalid, 0},
        {"--5", kInvalid, 0},
        {"($5", kInvalid, 0},
        {"5)", kInvalid, 0},
        {"$$5", kInvalid, 0},
        {"1e3", kInvalid, 0},
        {"abc", kInvalid, 0},
    };
    for (const CurrencyCase& c : cases)
        ExpectCurrency(c);
}

TEST(COleCurrency, ParsesInTheLocalesSeparators)
{
    ScopedLocale german(testlocale::German());
    ExpectCurrency({"1.234,56 €", true, 12345600});
    ExpectCurrency({"1,5", true, 15000});
    ExpectCurrency({"1.5", true, 150000});  // "." groups thousands here, wherever it stands between digits
}

TEST(COleCurrency, FormatAndStatus)
{
    ScopedLocale german(testlocale::German());
    // The second argument counts ten-thousandths, so 5600 is .56; trailing zeros are dropped, and
    // with them the separator when no fraction is left.
    EXPECT_EQ(COleCurrency(1234, 5600).Format(), "1234,56");
    EXPECT_EQ(COleCurrency(-3, 0).Format(), "-3");
    EXPECT_EQ(COleCurrency(CURRENCY{INT64_MIN}).Format(), "-922337203685477,5808");
    EXPECT_DOUBLE_EQ(COleCurrency(12, 3400).GetValue(), 12.34);
    // Scaling LONG_MAX by 10000 overflows the count where long has 64 bits, and the constructor
    // reports that through the status.
    COleCurrency huge(LONG_MAX, 0);
    EXPECT_EQ(huge.GetStatus(), COleCurrency::invalid) << "does not fit in 64 bits";
    EXPECT_EQ(huge.Format(), "Invalid currency");
    COleCurrency none;
    none.SetStatus(COleCurrency::null);
    EXPECT_EQ(none.Format(), "");
    COleCurrency amount;
    EXPECT_FALSE(amount.ParseCurrency(nullptr));
    EXPECT_FALSE(amount.ParseCurrency("5", 0, 0x0409)) << "unknown locale id";
    EXPECT_FALSE(amount.ParseCurrency(std::string(300, '1').c_str())) << "too long";
}

TEST(COleCurrency, GarbageIsNoAmount)
{
    const unsigned seed = testsupport::TestSeed("currency garbage");
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    ScopedLocale english(testlocale::English());
    const char alphabet[] = "0123456789$,.-+() e";
    for (int i = 0; i < 20000; ++i) {
        // Odd rounds draw from the currency characters to get closer to real amounts; even rounds
        // pass no alphabet. Texts that happen to parse are not checked further.
        const std::string text = testlocale::RandomText(random, 30, i % 2 ? alphabet : nullptr);
        COleCurrency amount;
        if (!amount.ParseCurrency(text.c_str())) {
            EXPECT_EQ(amount.m_cur.int64, 0) << text;
            EXPECT_EQ(amount.GetStatus(), COleCurrency::invalid);
        }
    }
}

} // namespace
