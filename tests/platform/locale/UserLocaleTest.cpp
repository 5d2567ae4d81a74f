/*
 * Checks how the user's locale settings are read from the environment, kept, replaced by an
 * installed table and used by number and date code. A test sets variables with ScopedEnv, then
 * calls ReloadUserLocale, and only then looks at UserLocale, since changing a variable does not
 * itself refresh the settings. Tests that need real English or German data compile it once with
 * localedef and find it through LOCPATH, or skip. One test changes the process locale itself, to
 * show that the C conversions do not follow it.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <cstdio>
#include <string>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/locale/CNumberText.h"
#include "platform/locale/COleDateTime.h"
#include "platform/locale/NumberFormat.h"
#include "platform/locale/UserLocale.h"

// glibc keeps the search list it builds from LOCPATH in newlocale and setlocale
// without freeing it; that is the C library's, not ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:__argz_add_sep\n"; }

namespace {

namespace fs = std::filesystem;

// Sets or unsets an environment variable for a scope, restoring it after.
class ScopedEnv {
public:
    // Changes the variable but does not reload the settings; the test calls ReloadUserLocale once
    // its variables are in place.
    ScopedEnv(const char* name, const char* value) : m_name(name)
    {
        // The old value is copied at once, because the pointer from getenv may not survive the
        // setenv below.
        if (const char* old = std::getenv(name))
            m_old = old, m_had = true;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    // Reloads after restoring, so the settings do not outlive the variable they came from. With
    // several of these in a test, they end in reverse order, and the last reload sees the complete
    // original environment.
    ~ScopedEnv()
    {
        if (m_had)
            setenv(m_name.c_str(), m_old.c_str(), 1);
        else
            unsetenv(m_name.c_str());
        platform::ReloadUserLocale();
    }
    // A copy would restore the variable a second time, possibly over a later change.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    std::string m_name, m_old;
    // Tells a variable that was set to an empty value from one that was not set at all.
    bool m_had = false;
};

// Runs localedef without a shell; its warnings go to /dev/null. Exit status 1
// means warnings only.
bool RunLocaledef(const char* name, const char* charset, const std::string& target)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    // The argument array needs writable strings, so the parameters are copied into locals that
    // live past the spawn call.
    std::string input(name), encoding(charset), out(target);
    char* argv[] = {const_cast<char*>("localedef"), const_cast<char*>("-i"), input.data(),
                    const_cast<char*>("-f"), encoding.data(), out.data(), nullptr};
    pid_t pid = 0;
    // Searches PATH and returns an error number instead of setting errno. The pid is meaningful
    // only on success, which is why the wait below is tried second.
    const int spawned = posix_spawnp(&pid, "localedef", &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    if (spawned != 0 || waitpid(pid, &status, 0) != pid)
        return false;
    // A child killed by a signal fails the first test, so its status is never read as an exit
    // code.
    return WIFEXITED(status) && WEXITSTATUS(status) <= 1;
}

// en_US and de_DE (in UTF-8, and de_DE in Latin-1 as plain "de_DE") compiled from the system's locale sources into the build tree
// (once), found through LOCPATH. Empty when they cannot be made here.
std::string GeneratedLocales()
{
    // The static initialiser runs once per process. An empty result is kept as well, so after one
    // failure the later tests skip without starting localedef again.
    static const std::string dir = [] {
        const fs::path out = fs::path(ZORVEL_BINARY_DIR) / "test_locales";
        std::error_code ec;
        // The error code overload does not throw. If the directory cannot be made, the missing
        // LC_NUMERIC file below reports it.
        fs::create_directories(out, ec);
        // The suffix gives the two German builds different directories: "de_DE.UTF-8" and plain
        // "de_DE" for Latin-1.
        const struct {
            const char* name;
            const char* charset;
            const char* suffix;
        } locales[] = {{"en_US", "UTF-8", ".UTF-8"}, {"de_DE", "UTF-8", ".UTF-8"}, {"de_DE", "ISO-8859-1", ""}};
        for (const auto& l : locales) {
            // The path contains a slash, which makes localedef write a directory of category files
            // rather than add to the system's locale archive.
            const fs::path target = out / (std::string(l.name) + l.suffix);
            // The presence of this file marks a locale as built, so later runs reuse it. To force
            // a rebuild, delete the directory.
            if (fs::exists(target / "LC_NUMERIC"))
                continue;
            if (!RunLocaledef(l.name, l.charset, target.string()) || !fs::exists(target / "LC_NUMERIC"))
                return std::string();
        }
        return out.string();
    }();
    return dir;
}

// This is a macro because the skip must return from the test itself and the two variables must
// live until the test ends. Use it as the first statement: LOCPATH is then set before any locale
// is looked up and restored after the other variables.
#define REQUIRE_GENERATED_LOCALES()                                                                  \
    const std::string locpath = GeneratedLocales();                                                  \
    if (locpath.empty())                                                                             \
        GTEST_SKIP() << "en_US.UTF-8 / de_DE could not be generated with localedef on this machine"; \
    ScopedEnv useLocpath("LOCPATH", locpath.c_str())

TEST(UserLocale, TheCLocaleFromTheEnvironment)
{
    // LC_ALL overrides LANG and the single category variables, so the machine's own settings do
    // not matter here.
    ScopedEnv all("LC_ALL", "C");
    platform::ReloadUserLocale();
    const platform::LocaleSettings& s = platform::UserLocale();
    EXPECT_EQ(s.decimalSeparator, ".");
    EXPECT_EQ(s.thousandSeparator, "");
    EXPECT_EQ(s.grouping, 0u);
    EXPECT_EQ(s.currencySymbol, "");
    EXPECT_EQ(s.dateOrder, platform::DateOrder::MonthDayYear);
    // The C locale's own date format ends in a two-digit year, so the reader has to widen %y to
    // %Y.
    EXPECT_EQ(s.shortDateFormat, "%m/%d/%Y") << "the year is always written with four digits";
    EXPECT_EQ(s.monthNames[2], "March");
    EXPECT_EQ(s.abbrevDayNames[0], "Sun");
    EXPECT_EQ(COleDateTime(2024, 3, 4, 0, 0, 0).Format(VAR_DATEVALUEONLY), "03/04/2024");
}

// A failed read returns false and leaves the caller's structure as it was. A reload that meets an
// unknown name ends with usable C settings instead.
TEST(UserLocale, UnknownLocalesFallBackToC)
{
    platform::LocaleSettings s;
    s.decimalSeparator = "untouched";
    EXPECT_FALSE(platform::ReadLocaleSettings("xx_NOWHERE.UTF-8", &s));
    EXPECT_EQ(s.decimalSeparator, "untouched");
    EXPECT_FALSE(platform::ReadLocaleSettings(nullptr, &s));

    ScopedEnv all("LC_ALL", "xx_NOWHERE.UTF-8");
    platform::ReloadUserLocale();
    EXPECT_EQ(platform::UserLocale().decimalSeparator, ".");
}

// An installed table replaces what the environment gave, for UserLocale and GetLocaleInfo alike,
// until the next reload. LC_ALL is set first so that the value after that reload is known.
TEST(UserLocale, InstalledTableWinsUntilReload)
{
    ScopedEnv all("LC_ALL", "C");
    platform::LocaleSettings table;
    table.decimalSeparator = "#";
    platform::InstallUserLocale(table);
    EXPECT_EQ(platform::UserLocale().decimalSeparator, "#");
    char out[8];
    GetLocaleInfo(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, out, sizeof out);
    EXPECT_STREQ(out, "#");
    GetLocaleInfo(LOCALE_INVARIANT, LOCALE_SDECIMAL, out, sizeof out);
    EXPECT_STREQ(out, ".") << "the invariant locale does not follow the user";
    platform::ReloadUserLocale();
    EXPECT_EQ(platform::UserLocale().decimalSeparator, ".");
}

TEST(UserLocale, GeneratedLocalesReadPerCategory)
{
    REQUIRE_GENERATED_LOCALES();
    // LC_ALL has to be unset, since it would override the variables below. Unsetting LC_MONETARY
    // and LC_TIME makes both categories fall back to LANG.
    ScopedEnv all("LC_ALL", nullptr);
    ScopedEnv lang("LANG", "en_US.UTF-8");
    ScopedEnv numeric("LC_NUMERIC", "de_DE.UTF-8");
    ScopedEnv monetary("LC_MONETARY", nullptr);
    ScopedEnv time("LC_TIME", nullptr);
    // A null argument only queries. The result is copied because a later setlocale call may
    // overwrite the string it points to.
    const std::string before = std::setlocale(LC_ALL, nullptr);
    platform::ReloadUserLocale();
    const platform::LocaleSettings& s = platform::UserLocale();
    EXPECT_EQ(s.decimalSeparator, ",") << "LC_NUMERIC wins over LANG";
    EXPECT_EQ(s.thousandSeparator, ".");
    EXPECT_EQ(s.grouping, 3u);
    EXPECT_EQ(s.currencySymbol, "$") << "money follows LANG";
    EXPECT_EQ(s.dateOrder, platform::DateOrder::MonthDayYear);
    EXPECT_EQ(s.shortDateFormat, "%m/%d/%Y");
    EXPECT_EQ(std::setlocale(LC_ALL, nullptr), before) << "the process locale is left alone";
}

// Follows one real locale from the environment through the settings into date parsing, date output
// and number output.
TEST(UserLocale, GeneratedGermanLocaleAllTheWay)
{
    REQUIRE_GENERATED_LOCALES();
    ScopedEnv all("LC_ALL", "de_DE.UTF-8");
    platform::ReloadUserLocale();
    const platform::LocaleSettings& s = platform::UserLocale();
    EXPECT_EQ(s.decimalSeparator, ",");
    EXPECT_EQ(s.currencySymbol, "€");
    EXPECT_EQ(s.monetaryDecimalSeparator, ",");
    EXPECT_EQ(s.dateOrder, platform::DateOrder::DayMonthYear);
    EXPECT_EQ(s.shortDateFormat, "%d.%m.%Y");
    EXPECT_EQ(s.monthNames[2], "März");

    COleDateTime date;
    // The month is recognised by the locale's own name for it, and the day without a leading zero
    // is written back with two digits.
    ASSERT_TRUE(date.ParseDateTime("4. März 2024", VAR_DATEVALUEONLY));
    EXPECT_EQ(date.Format(VAR_DATEVALUEONLY), "04.03.2024");
    char out[32];
    ASSERT_GT(GetNumberFormat(LOCALE_USER_DEFAULT, 0, "-1234567.891", nullptr, out, sizeof out), 0);
    EXPECT_STREQ(out, "-1.234.567,89");
}

TEST(UserLocale, ConversionsKeepTheCLocaleWhateverTheProcessUses)
{
    REQUIRE_GENERATED_LOCALES();
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    // The name is found through LOCPATH, so the macro above must have run.
    ASSERT_NE(std::setlocale(LC_NUMERIC, "de_DE.UTF-8"), nullptr);
    char direct[16];
    // This is the control: without proof that the process locale changed, the two checks after it
    // would show nothing.
    std::snprintf(direct, sizeof direct, "%.1f", 1.5);
    EXPECT_STREQ(direct, "1,5") << "the process itself now writes a comma";
    EXPECT_EQ(platform::FormatC("%.1f", 1.5), "1.5");
    EXPECT_EQ(platform::ParseDoubleC("2.25"), 2.25);
    // ScopedEnv restores variables, not the process locale, so it is put back by hand for the
    // tests that follow.
    std::setlocale(LC_NUMERIC, before.c_str());
}

// Plain "de_DE" is the Latin-1 build, where the ä of März is a single byte; in UTF-8 it takes two.
TEST(UserLocale, LegacyEncodingsAreConvertedToUtf8)
{
    REQUIRE_GENERATED_LOCALES();
    platform::LocaleSettings s;
    ASSERT_TRUE(platform::ReadLocaleSettings("de_DE", &s));
    EXPECT_EQ(s.monthNames[2], "März") << "Latin-1 text arrives as UTF-8";
    EXPECT_EQ(s.currencySymbol, "EUR") << "Latin-1 has no euro sign; the locale spells it";
}

// Every locale this machine offers (and the generated ones) reads back its own
// date and number text.
TEST(UserLocale, EveryAvailableLocaleReadsItsOwnText)
{
    const std::string locpath = GeneratedLocales();
    // Null unsets LOCPATH, so without generated locales the names are looked up in the system's
    // own place.
    ScopedEnv useLocpath("LOCPATH", locpath.empty() ? nullptr : locpath.c_str());
    int tested = 0;
    // Both spellings of the UTF-8 C locale are tried, and names that cannot be read are noted and
    // passed over.
    for (const char* name : {"C", "POSIX", "C.UTF-8", "C.utf8", "en_US.UTF-8", "de_DE.UTF-8", "de_DE"}) {
        platform::LocaleSettings s;
        if (!platform::ReadLocaleSettings(name, &s)) {
            std::printf("note: locale %s is not available here, not tested\n", name);
            continue;
        }
        ++tested;
        platform::InstallUserLocale(s);
        // Day 23 cannot be taken for a month, so a reader that swaps day and month cannot return
        // the same date.
        const COleDateTime date(1987, 11, 23, 0, 0, 0);
        COleDateTime back;
        EXPECT_TRUE(back.ParseDateTime(date.Format(VAR_DATEVALUEONLY), VAR_DATEVALUEONLY)) << name;
        EXPECT_EQ(back.m_dt, date.m_dt) << name << ": " << date.Format(VAR_DATEVALUEONLY).GetString();
        char out[64];
        ASSERT_GT(GetNumberFormat(LOCALE_USER_DEFAULT, 0, "-1234567.5", nullptr, out, sizeof out), 0) << name;
        // With two digits the value ends in 5 and 0, so the locale's separator must stand directly
        // before "50".
        EXPECT_NE(std::string(out).find(s.decimalSeparator + "50"), std::string::npos) << name << ": " << out;
    }
    // Drops the table installed by the last round.
    platform::ReloadUserLocale();
    EXPECT_GE(tested, 2) << "C and POSIX exist everywhere";
}

} // namespace
