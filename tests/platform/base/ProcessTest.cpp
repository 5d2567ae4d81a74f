/*
 * Checks how a command line is split, how a program name is mapped to a program of this system,
 * and how that program is started. Mappings come from calls made in the process or from
 * platform.ini below the settings home, which the fixture moves to an emptied scratch folder
 * before each of its tests. Starting returns at once, so success is seen in two ways: by the
 * returned code and by files that the started touch creates in the scratch folder.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/base/PlatformSettings.h"
#include "platform/base/Process.h"

namespace fs = std::filesystem;

namespace {

constexpr UINT kShow = 5;

// A scratch directory that also serves as the settings home, so the user's own
// settings never leak into a test.
class ProcessTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_dir = fs::temp_directory_path() / ("zorvel-process-" + std::to_string(::getpid()));
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
        // The variable must be set before the reload, which then looks in the empty folder and
        // finds no settings file.
        setenv("XDG_CONFIG_HOME", m_dir.c_str(), 1);
        platform::ReloadPlatformSettings();
    }
    void TearDown() override
    {
        platform::ReloadPlatformSettings();
        fs::remove_all(m_dir);
    }
    // Started programs run on their own: wait (bounded) for what they leave behind.
    static bool Appears(const fs::path& path)
    {
        // At most 400 waits of 5 ms, about two seconds in all. The check after the loop also
        // counts a file that appears during the last wait.
        for (int i = 0; i < 400 && !fs::exists(path); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return fs::exists(path);
    }
    fs::path m_dir;
};

TEST(CommandLine, SplitsLikeThePlatform)
{
    struct Case {
        const char* line;
        std::vector<std::string> args;
    };
    // Quotes may open in the middle of a word, so x"y z" is the one argument xy z. An empty pair
    // still makes an argument, a backslash keeps a quote as a character, and an unclosed quote
    // runs to the end of the line.
    const Case cases[] = {
        {"calc.exe", {"calc.exe"}},
        {"  notepad.exe   a.txt\tb ", {"notepad.exe", "a.txt", "b"}},
        {"prog \"two words\" x\"y z\"", {"prog", "two words", "xy z"}},
        {"prog \"\" end", {"prog", "", "end"}},
        {"prog say\\\"hi\\\"", {"prog", "say\"hi\""}},
        {"prog \"open", {"prog", "open"}},
        {"", {}},
        {"   ", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::SplitCommandLine(c.line), c.args) << c.line;
    EXPECT_TRUE(platform::SplitCommandLine(nullptr).empty());
}

TEST_F(ProcessTest, MappedNameStartsTheProgramWithArgumentsAndNoShell)
{
    // A mapping lists candidates separated by semicolons. The first does not exist, so touch is
    // started with the arguments of the line.
    platform::SetProgramMapping("calc.exe", "/nonexistent/calculator;touch");
    // A shell would expand $HOME and end the command at the semicolon, so a file with exactly this
    // name shows that none took part.
    const std::string line = "CALC.EXE \"" + (m_dir / "a b").string() + "\" " + (m_dir / "$HOME;x").string();
    // WinExec reports a start with a value above 31; values up to 31 are error codes.
    EXPECT_GT(WinExec(line.c_str(), kShow), 31u);
    EXPECT_TRUE(Appears(m_dir / "a b")) << "a quoted argument stays one argument";
    EXPECT_TRUE(Appears(m_dir / "$HOME;x")) << "no shell expands or splits it";
}

TEST_F(ProcessTest, FailuresReturnThePlatformCodes)
{
    platform::SetProgramMapping("notepad.exe", "zorvel-no-such-editor;zorvel-no-such-editor-either");
    EXPECT_EQ(WinExec("notepad.exe", kShow), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(WinExec("zorvel-unmapped-program.exe", kShow), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(WinExec("", kShow), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(WinExec(nullptr, kShow), ERROR_FILE_NOT_FOUND);

    const fs::path notProgram = m_dir / "plain.txt";
    std::ofstream(notProgram) << "not a program\n";
    // The file may be executed but holds no program, so the failure appears only when the start is
    // attempted and must still reach the caller.
    fs::permissions(notProgram, fs::perms::owner_all);
    const UINT result = WinExec(notProgram.c_str(), kShow);
    EXPECT_LE(result, 31u) << "a file that cannot be executed is not reported as started";
}

TEST_F(ProcessTest, DoesNotWaitForTheProgram)
{
    // A mapping can carry arguments of its own. Returning within one second is possible only if
    // the three-second program is not waited for.
    platform::SetProgramMapping("calc.exe", "sleep 3");
    const auto start = std::chrono::steady_clock::now();
    EXPECT_GT(WinExec("calc.exe", kShow), 31u);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
}

TEST_F(ProcessTest, SettingsFileMapsProgramsAndSwitchesVisualStylesOff)
{
    EXPECT_TRUE(platform::VisualStylesEnabled()) << "styles are on by default";
    EXPECT_NE(platform::ProgramForName("calc.exe"), "") << "a default exists for the calculator";
    EXPECT_NE(platform::ProgramForName("notepad.exe"), "");

    fs::create_directories(m_dir / "zorvel");
    // The unnamed stream is closed at the end of the statement, so the text is in the file before
    // the reload reads it.
    std::ofstream(m_dir / "zorvel" / "platform.ini") << "[Programs]\nCalc.exe=touch\n[Appearance]\nVisualStyles=false\n";
    platform::ReloadPlatformSettings();
    EXPECT_EQ(platform::PlatformSettingsPath(), (m_dir / "zorvel" / "platform.ini").string());
    EXPECT_EQ(platform::ProgramForName("calc.exe"), "touch");
    EXPECT_FALSE(platform::VisualStylesEnabled());
    // "calc" has neither the extension nor the capital of the entry Calc.exe, yet must find it.
    EXPECT_GT(WinExec(("calc " + (m_dir / "from-file").string()).c_str(), kShow), 31u);
    EXPECT_TRUE(Appears(m_dir / "from-file"));

    platform::SetVisualStylesEnabled(true);
    EXPECT_TRUE(platform::VisualStylesEnabled()) << "the process's own setting wins";

    // Opening the file again empties it, so the earlier "false" is gone and only the malformed
    // value remains.
    std::ofstream(m_dir / "zorvel" / "platform.ini") << "[Appearance]\nVisualStyles=perhaps\n";
    platform::ReloadPlatformSettings();
    EXPECT_TRUE(platform::VisualStylesEnabled()) << "a malformed value keeps the default";
}

} // namespace
