// The program run without a screen: its headless picture shows the command state
// the live program would show (after the idle update); an error that would open
// a box is printed to stderr with a non-zero exit instead of waiting for a click;
// and without a display and without --screenshot it says so and ends.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include "support/HeadlessFixture.h"
#include "support/ProgramRun.h"
#include "support/ScratchDir.h"

namespace {

constexpr int kTimeoutMs = 60000;

// Pixels darker than mid grey: text and glyphs, not bevels or backgrounds.
int DarkPixels(const testsupport::PngPixels& png, int left, int top, int right, int bottom)
{
    int count = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const uint32_t p = png.At(x, y);
            if (((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF) < 150)
                ++count;
        }
    }
    return count;
}

std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(ScreenshotMode, PictureShowsTheIdleCommandState)
{
    ScratchDir config;
    const std::string png = config.File("picture.png");
    int exitCode = -1;
    ASSERT_TRUE(testsupport::WaitForExit(
        testsupport::SpawnProgram({ZORVEL_PROGRAM, "--screenshot", png}, {"XDG_CONFIG_HOME=" + config.Path(), "ASAN_OPTIONS=detect_leaks=0"}),
        kTimeoutMs, &exitCode));
    EXPECT_EQ(exitCode, 0);
    HeadlessScreen screen;  // the platform's bitmap reader needs a window system
    testsupport::PngPixels picture;
    ASSERT_TRUE(picture.Read(png));
    // CAP, NUM and SCRL are off on this keyboard: their panes hold no text.
    EXPECT_EQ(DarkPixels(picture, picture.width - 130, picture.height - 20, picture.width, picture.height), 0);
    // Nothing is selected, so Cut is greyed: no black in its picture.
    EXPECT_EQ(DarkPixels(picture, 90, 24, 104, 40), 0);
}

TEST(ScreenshotMode, DamagedDocumentIsReportedOnStderrAndFailsTheRun)
{
    ScratchDir config;
    std::mt19937 random(7);
    std::string bytes(3000, '\0');
    for (char& c : bytes)
        c = static_cast<char>(random());
    const std::string document = config.File("damaged.zrv");
    ScratchDir::WriteFile(document, bytes);
    const std::string output = config.File("output.txt");
    int exitCode = 0;
    ASSERT_TRUE(testsupport::WaitForExit(
        testsupport::SpawnProgram({ZORVEL_PROGRAM, "--screenshot", config.File("picture.png"), document},
                                  {"XDG_CONFIG_HOME=" + config.Path()}, output),
        kTimeoutMs, &exitCode))
        << "the run did not end: it waited for a click that cannot come";
    EXPECT_NE(exitCode, 0);
    EXPECT_NE(ReadAll(output).find("Unexpected file format"), std::string::npos) << ReadAll(output);
}

// Without a display SDL falls back to drivers that show nothing; the program
// says so and ends instead of running a loop nobody can see.
TEST(ScreenshotMode, WithoutADisplayTheProgramSaysSoAndEnds)
{
    ScratchDir config;
    const std::string output = config.File("output.txt");
    int exitCode = 0;
    ASSERT_TRUE(testsupport::WaitForExit(
        testsupport::SpawnProgram({ZORVEL_PROGRAM},
                                  {"XDG_CONFIG_HOME=" + config.Path(), "DISPLAY=", "WAYLAND_DISPLAY=",
                                   "SDL_VIDEODRIVER="},
                                  output),
        kTimeoutMs, &exitCode))
        << "the program kept running without a screen";
    EXPECT_NE(exitCode, 0);
    EXPECT_NE(ReadAll(output).find("no display could be opened"), std::string::npos) << ReadAll(output);
}

} // namespace
