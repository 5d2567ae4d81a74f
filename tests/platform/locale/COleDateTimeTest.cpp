/*
 * Checks date serials, the parsing of date and time text, and its formatting under several
 * locales. The first tests tie calendar fields to serials in both directions; ExpectParses then
 * builds its expected serial from fields, so it relies on that constructor being right. Parsing
 * and formatting follow the ScopedLocale in force, which must be set up first. The last two tests
 * use a seeded generator: one sends dates out to text and back, the other feeds garbage and checks
 * that the return value and the status agree.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "platform/locale/COleDateTime.h"
#include "support/LocaleTables.h"
#include "support/RandomText.h"
#include "support/TestSeed.h"

namespace {

using testlocale::ScopedLocale;

TEST(COleDateTime, SerialsCountDaysFromTheEpoch)
{
    // The whole part counts days from 30 December 1899 and the fraction is the time of day: 18:00
    // on 4 March 2024 is 45355 + 18/24 = 45355.75. Before the epoch the day is negative but the
    // time is still added to its size, so 06:00 on day -1 is -1.25, not -0.75. The last two rows
    // are the ends of the valid range.
    const struct {
        int y, mo, d, h, mi, s;
        double serial;
    } cases[] = {
        {1899, 12, 30, 0, 0, 0, 0.0},
        {1899, 12, 31, 0, 0, 0, 1.0},
        {1900, 1, 1, 0, 0, 0, 2.0},
        {1900, 3, 1, 0, 0, 0, 61.0},  // 1900 was no leap year
        {2024, 2, 29, 0, 0, 0, 45351.0},
        {2024, 3, 4, 18, 0, 0, 45355.75},
        {1899, 12, 29, 6, 0, 0, -1.25},  // before the epoch the fraction still counts forward
        {100, 1, 1, 0, 0, 0, -657434.0},
        {9999, 12, 31, 0, 0, 0, 2958465.0},
    };
    for (const auto& c : cases) {
        const COleDateTime date(c.y, c.mo, c.d, c.h, c.mi, c.s);
        ASSERT_EQ(date.GetStatus(), COleDateTime::valid) << c.y << "-" << c.mo << "-" << c.d;
        EXPECT_DOUBLE_EQ(date.m_dt, c.serial) << c.y << "-" << c.mo << "-" << c.d;
        const COleDateTime back(c.serial);
        EXPECT_EQ(back.GetYear(), c.y);
        EXPECT_EQ(back.GetMonth(), c.mo);
        EXPECT_EQ(back.GetDay(), c.d);
        EXPECT_EQ(back.GetHour(), c.h);
        EXPECT_EQ(back.GetMinute(), c.mi);
        EXPECT_EQ(back.GetSecond(), c.s);
    }
    EXPECT_EQ(COleDateTime(2024, 3, 4, 0, 0, 0).GetDayOfWeek(), 2) << "a Monday; 1 is Sunday";
    EXPECT_EQ(COleDateTime(2024, 12, 31, 0, 0, 0).GetDayOfYear(), 366);
    // This is less than a thousandth of a second short of midnight, so rounding to whole seconds
    // has to carry into day 1, 31 December 1899.
    EXPECT_EQ(COleDateTime(0.99999999).GetDay(), 31) << "seconds round up into the next day";
}

TEST(COleDateTime, OutOfRangeValuesAreInvalid)
{
    const struct {
        // A row puts one field just out of bounds, or names a day its month lacks, such as 29
        // February 2023. Values must be refused, not carried over into the next unit.
        int y, mo, d, h, mi, s;
    } fields[] = {{99, 12, 31, 0, 0, 0},  {10000, 1, 1, 0, 0, 0}, {2023, 2, 29, 0, 0, 0}, {2024, 13, 1, 0, 0, 0},
                  {2024, 0, 1, 0, 0, 0},  {2024, 4, 31, 0, 0, 0}, {2024, 1, 1, 24, 0, 0}, {2024, 1, 1, 0, 60, 0},
                  {2024, 1, 1, 0, 0, -1}};
    for (const auto& f : fields) {
        COleDateTime date;
        EXPECT_EQ(date.SetDateTime(f.y, f.mo, f.d, f.h, f.mi, f.s), 1) << f.y << "-" << f.mo << "-" << f.d;
        EXPECT_EQ(date.GetStatus(), COleDateTime::invalid);
        EXPECT_EQ(date.GetYear(), AFX_OLE_DATETIME_ERROR);
    }
    // The first two serials are one day beyond either end of the range. Converting 1e300 or NaN to
    // an integer type is undefined in C++, so the range has to be tested on the double itself.
    for (double serial : {-657435.0, 2958466.0, 1e300, -1e300, std::nan("")})
        EXPECT_EQ(COleDateTime(serial).GetStatus(), COleDateTime::invalid) << serial;
}

struct ParseCase {
    const char* text;
    DWORD flags;
    // Zero can serve as the mark because valid years start at 100.
    int y, mo, d, h, mi, s;  // y 0: not a date
};

void ExpectParses(const ParseCase& c)
{
    // The date starts out valid and non-zero, so a failed parse has to reset both the value and
    // the status to pass.
    COleDateTime date(12.5);
    const bool ok = date.ParseDateTime(c.text, c.flags);
    if (c.y == 0) {
        EXPECT_FALSE(ok) << c.text;
        EXPECT_EQ(date.GetStatus(), COleDateTime::invalid) << c.text;
        EXPECT_EQ(date.m_dt, 0.0) << c.text;
        return;
    }
    // A failed ASSERT leaves this helper but not the caller's loop, so the remaining rows still
    // run.
    ASSERT_TRUE(ok) << c.text;
    EXPECT_DOUBLE_EQ(date.m_dt, COleDateTime(c.y, c.mo, c.d, c.h, c.mi, c.s).m_dt) << c.text;
}

TEST(COleDateTime, ParsesEnglishForms)
{
    ScopedLocale english(testlocale::English());
    // Two-digit years up to 29 fall in the 2000s and from 30 on in the 1900s: 29 gives 2029, 30
    // gives 1930. Four digits are taken literally, so 0100 is the year 100 and 0099 is out of
    // range. A month without a day means its first, and a time without a date lands on 30 December
    // 1899, day zero. With PM, 10 becomes 10 + 12 = 22, and 12 AM becomes 0; 13 with PM is
    // refused.
    const ParseCase cases[] = {
        {"3/4/2024", 0, 2024, 3, 4, 0, 0, 0},
        {"03-04-24", 0, 2024, 3, 4, 0, 0, 0},
        {"3/4/75", 0, 1975, 3, 4, 0, 0, 0},
        {"3/4/29", 0, 2029, 3, 4, 0, 0, 0},
        {"3/4/30", 0, 1930, 3, 4, 0, 0, 0},
        {"2024-03-04", 0, 2024, 3, 4, 0, 0, 0},  // a 4-digit first number is the year
        {"March 4, 2024", 0, 2024, 3, 4, 0, 0, 0},
        {"4 mar 2024", 0, 2024, 3, 4, 0, 0, 0},
        {"Monday, March 4, 2024", 0, 2024, 3, 4, 0, 0, 0},
        {"March 2024", 0, 2024, 3, 1, 0, 0, 0},
        {"3/4/2024 10:30", 0, 2024, 3, 4, 10, 30, 0},
        {"3/4/2024 10:30:15 PM", 0, 2024, 3, 4, 22, 30, 15},
        {"3/4/2024 12:05 AM", 0, 2024, 3, 4, 0, 5, 0},
        {"3/4/2024 10:30:15 PM", VAR_DATEVALUEONLY, 2024, 3, 4, 0, 0, 0},
        {"3/4/2024 10:30:15 PM", VAR_TIMEVALUEONLY, 1899, 12, 30, 22, 30, 15},
        {"7 pm", 0, 1899, 12, 30, 19, 0, 0},
        {"10:30", 0, 1899, 12, 30, 10, 30, 0},
        {"12/31/9999", 0, 9999, 12, 31, 0, 0, 0},
        {"1/1/0100", 0, 100, 1, 1, 0, 0, 0},
        {"", 0, 0, 0, 0, 0, 0, 0},
        {"   ", 0, 0, 0, 0, 0, 0, 0},
        {"hello", 0, 0, 0, 0, 0, 0, 0},
        {"45000", 0, 0, 0, 0, 0, 0, 0},
        {"1,234.50", 0, 0, 0, 0, 0, 0, 0},
        {"2/30/2024", 0, 0, 0, 0, 0, 0, 0},
        {"13/4/2024", 0, 0, 0, 0, 0, 0, 0},
        {"1/1/99999", 0, 0, 0, 0, 0, 0, 0},
        {"1/1/10000", 0, 0, 0, 0, 0, 0, 0},
        {"12/31/0099", 0, 0, 0, 0, 0, 0, 0},
        {"3/4/2024 25:00", 0, 0, 0, 0, 0, 0, 0},
        {"3/4/2024 13:00 PM", 0, 0, 0, 0, 0, 0, 0},
        {"3/4/2024 10:", 0, 0, 0, 0, 0, 0, 0},
        {"3/4/2024/5", 0, 0, 0, 0, 0, 0, 0},
        {"March April 4", 0, 0, 0, 0, 0, 0, 0},
        {"3/4/1234567890", 0, 0, 0, 0, 0, 0, 0},
        {"3/4/2024 #", 0, 0, 0, 0, 0, 0, 0},
    };
    for (const ParseCase& c : cases)
        ExpectParses(c);
}

TEST(COleDateTime, ParsesInTheLocalesOrderAndNames)
{
    {
        ScopedLocale german(testlocale::German());
        // The day comes first here, so 4.3. is 4 March. 31.4. is refused because April has 30
        // days.
        const ParseCase cases[] = {
            {"4.3.2024", 0, 2024, 3, 4, 0, 0, 0},
            {"04.03.24 18:00", 0, 2024, 3, 4, 18, 0, 0},
            {"4. März 2024", 0, 2024, 3, 4, 0, 0, 0},
            {"4. MÄRZ 2024", 0, 2024, 3, 4, 0, 0, 0},  // case folds beyond ASCII
            {"Montag, 4. mär 2024", 0, 2024, 3, 4, 0, 0, 0},
            {"31.4.2024", 0, 0, 0, 0, 0, 0, 0},
        };
        for (const ParseCase& c : cases)
            ExpectParses(c);
    }
    {
        platform::LocaleSettings french = testlocale::German();
        // The stored abbreviation ends in a dot. The text has to match with or without that dot,
        // and in either case.
        french.abbrevMonthNames[0] = "janv.";
        ScopedLocale scoped(french);
        ExpectParses({"4 janv. 2024", 0, 2024, 1, 4, 0, 0, 0});
        ExpectParses({"4 JANV 2024", 0, 2024, 1, 4, 0, 0, 0});
    }
    // The year leads in this locale, so 24-3-4 reads as 2024 although 24 has two digits.
    ScopedLocale unusual(testlocale::Unusual());
    ExpectParses({"24-3-4", 0, 2024, 3, 4, 0, 0, 0});
}

TEST(COleDateTime, FormatsTheShortDateAndTime)
{
    ScopedLocale german(testlocale::German());
    const COleDateTime date(2024, 3, 4, 18, 5, 9);
    EXPECT_EQ(date.Format(VAR_DATEVALUEONLY), "04.03.2024");
    EXPECT_EQ(date.Format(VAR_TIMEVALUEONLY), "18:05:09");
    EXPECT_EQ(date.Format(), "04.03.2024 18:05:09");
    EXPECT_EQ(COleDateTime(2024, 3, 4, 0, 0, 0).Format(), "04.03.2024") << "midnight is left out";
    EXPECT_EQ(COleDateTime(0.5).Format(), "12:00:00") << "the zero date is left out";
    // %#d drops the leading zero. %j is the day of the year in three digits, 31 + 29 + 4 = 064. %w
    // counts from Sunday as 0, so Monday is 1 where GetDayOfWeek gives 2. An unknown code such as
    // %q is copied as it stands.
    EXPECT_EQ(date.Format("%A %#d. %B %Y, %j, %w, %%, %q"), "Montag 4. März 2024, 064, 1, %, %q");

    // The German locale object is still alive here; the newer one takes over for the rest of the
    // test, and the two are destroyed in reverse order.
    ScopedLocale english(testlocale::English());
    EXPECT_EQ(date.Format("%a %b %d %I:%M %p %y|%x|%X"), "Mon Mar 04 06:05 PM 24|03/04/2024|06:05:09 PM");
    COleDateTime bad(2024, 2, 30, 0, 0, 0);
    EXPECT_EQ(bad.Format(VAR_DATEVALUEONLY), "Invalid DateTime");
    EXPECT_EQ(bad.Format("%Y"), "Invalid DateTime");
    COleDateTime none;
    none.SetStatus(COleDateTime::null);
    EXPECT_EQ(none.Format(VAR_DATEVALUEONLY), "");
    EXPECT_EQ(date.Format(static_cast<LPCTSTR>(nullptr)), "");
    // A pattern that ends in the middle of a code is copied out as it stands, which also means not
    // reading past its end.
    EXPECT_EQ(date.Format("%"), "%");
    EXPECT_EQ(date.Format("%#"), "%#");
}

// A pattern whose separators are words of another script.
platform::LocaleSettings YearMarked()
{
    // The other settings stay English. The marks after the month and the day differ from the
    // separator, so reading a date back has to cope with all three.
    platform::LocaleSettings s = testlocale::English();
    s.dateOrder = platform::DateOrder::YearMonthDay;
    s.shortDateFormat = "%Y年%m月%d日";
    s.dateSeparator = "年";
    return s;
}

TEST(COleDateTime, DatesRoundTripThroughTheirText)
{
    const unsigned seed = testsupport::TestSeed("date");
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    for (const platform::LocaleSettings& locale :
         {testlocale::English(), testlocale::German(), testlocale::Unusual(), YearMarked(),
          platform::CLocaleSettings()}) {
        ScopedLocale scoped(locale);
        for (int i = 0; i < 500; ++i) {
            // The remainder runs from 0 to 3615899, and -657434 + 3615899 = 2958465, so the draw
            // spans the valid days from the first to the last. The serials are whole because the
            // text below carries no time.
            const double serial = std::floor(-657434.0 + static_cast<double>(random() % 3615900));
            const COleDateTime date(serial);
            const CString text = date.Format(VAR_DATEVALUEONLY);
            COleDateTime back;
            ASSERT_TRUE(back.ParseDateTime(text, VAR_DATEVALUEONLY)) << text.GetString();
            EXPECT_EQ(back.m_dt, serial) << text.GetString();
        }
        // The default format has to write both date and time for this to come back, and the
        // seconds must survive too.
        const COleDateTime withTime(2001, 2, 3, 4, 5, 6);
        COleDateTime back;
        ASSERT_TRUE(back.ParseDateTime(withTime.Format()));
        EXPECT_DOUBLE_EQ(back.m_dt, withTime.m_dt) << withTime.Format().GetString();
    }
}

TEST(COleDateTime, LongAndGarbageInputIsNoDate)
{
    ScopedLocale english(testlocale::English());
    // The same object is used throughout, so each refused parse has to set the status itself and
    // not rely on a fresh date.
    COleDateTime date;
    EXPECT_FALSE(date.ParseDateTime(nullptr));
    // Without the leading spaces this text is a valid date, so the length alone must get it
    // refused.
    EXPECT_FALSE(date.ParseDateTime((std::string(300, ' ') + "3/4/2024").c_str())) << "too long";
    EXPECT_FALSE(date.ParseDateTime(std::string(100000, '1').c_str()));
    EXPECT_FALSE(date.ParseDateTime("1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1"));
    EXPECT_FALSE(date.ParseDateTime("3/4/2024", 0, 0x0409)) << "unknown locale id";

    const unsigned seed = testsupport::TestSeed("date");
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    // The bytes c3 a4 are ä in UTF-8, while 80 and ff cannot stand alone there, so the parser can
    // meet broken sequences next to digits and month letters.
    const char alphabet[] = "0123456789/-.:, APMmarchJanDez\xc3\xa4\x80\xff";
    for (int i = 0; i < 20000; ++i) {
        const std::string text = testlocale::RandomText(random, 40, i % 2 ? alphabet : nullptr);
        // Random text may form a real date by chance, so either result is allowed; what must hold
        // is that the status matches it and that an accepted date has a readable year.
        if (date.ParseDateTime(text.c_str())) {
            EXPECT_EQ(date.GetStatus(), COleDateTime::valid);
            EXPECT_NE(date.GetYear(), AFX_OLE_DATETIME_ERROR) << text;
        } else {
            EXPECT_EQ(date.GetStatus(), COleDateTime::invalid);
        }
    }
}

} // namespace
