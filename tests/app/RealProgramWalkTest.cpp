// The real program on a real X server (Xvfb), driven as a user drives it: the
// wheel scrolls the sheet down section by section and each section's name and
// heading row show on the screen as the demonstration grid draws them; a check box,
// a drop list and a spin button answer real clicks and keys; View > Use XP Themes,
// chosen with real keystrokes, switches to Style1, Style2 and back. Every section is
// saved in each look as test-output/real_walk_<look>_<section>.png. The grid of the
// test's own headless screen gives the layout and the expected pictures.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "DemoGridFixture.h"
#include "platform/gdi/CBitmap.h"
#include "support/ProgramRun.h"
#include "support/RealScreen.h"
#include "support/ScratchDir.h"

namespace {

namespace fs = std::filesystem;

// X key symbols.
constexpr unsigned long kAlt = 0xFFE9, kLetterV = 0x76, kDown = 0xFF54, kReturn = 0xFF0D, kLetterX = 0x78;
constexpr unsigned kWheelUp = 4, kWheelDown = 5;
// "View" in the menu bar, from the side heading's left edge and the top of row 0.
const CPoint kViewFromSide(77, -58);

struct WalkSection {
    long heading;
    const char* picture;
};
const WalkSection kSections[] = {
    {1, "standard"},       {9, "droplist"},       {16, "checkbox"},    {26, "radio"},      {31, "datetime"},
    {36, "push_button"},   {42, "ellipsis"},      {49, "spin"},        {54, "slider"},     {59, "arrow"},
    {63, "sort_arrow"},    {67, "progress_bars"}, {75, "multifont"},   {82, "autofont"},   {88, "note"},
    {94, "labeled"},       {99, "marquee"},       {104, "piechart"},
};

uint32_t Rgb(COLORREF c) { return uint32_t(GetRValue(c)) << 16 | uint32_t(GetGValue(c)) << 8 | GetBValue(c); }

void Sleep(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

class RealProgramWalk : public DemoGridTest {
protected:
    void TearDown() override
    {
        if (program > 0) {
            kill(program, SIGTERM);
            int code = 0;
            if (!testsupport::WaitForExit(program, 3000, &code))
                program = -1;  // killed by the wait
        }
        DemoGridTest::TearDown();
    }
    // Reads the screen, and the side heading's column as SideHeadingInk has it.
    bool Shoot()
    {
        if (!x.Capture(&shot))
            return false;
        const int width = grid.m_GI->m_sideHdgWidth - 4;
        strip.assign(size_t(width) * size_t(shot.height), '.');
        for (int py = 0; py < shot.height; ++py)
            for (int px = 0; px < width; ++px) {
                const uint32_t c = At(side + 2 + px, py);
                if (((c >> 16) & 0xFF) + ((c >> 8) & 0xFF) + (c & 0xFF) < 300)
                    strip[size_t(py) * size_t(width) + size_t(px)] = '#';
            }
        return true;
    }
    uint32_t At(int px, int py) const { return shot.At(px, py); }
    // The real screen's point of a cell-area point of the headless grid, for the
    // section whose heading row stands at headingY on the screen (the headless grid
    // shows the same section).
    CPoint OnScreen(int col, long row, long heading, int headingY, int dx, int dy)
    {
        const CRect cell = CellRect(col, row);
        const int top = CellRect(0, heading).top;
        return CPoint(origin.x + (dx >= 0 ? cell.left + dx : cell.right + dx),
                      headingY + cell.top - top + (dy >= 0 ? dy : cell.Height() + dy));
    }
    // The top of the row whose side heading shows this ink, or -1.
    int FindSideInk(const std::string& ink) const
    {
        const size_t width = size_t(grid.m_GI->m_sideHdgWidth - 4);
        for (size_t y = size_t(origin.y); (y * width) + ink.size() <= strip.size(); ++y)
            if (strip.compare(y * width, ink.size(), ink) == 0)
                return static_cast<int>(y);
        return -1;
    }
    // The side heading's column below the top heading, to see whether the sheet moved.
    std::string SideStrip() const
    {
        return strip.substr(std::min(strip.size(), size_t(origin.y) * size_t(grid.m_GI->m_sideHdgWidth - 4)));
    }
    // Sends an input and waits (bounded) for the side heading's column to change.
    bool InputAndWait(const std::function<void()>& input)
    {
        const std::string before = SideStrip();
        input();
        for (int i = 0; i < 80; ++i) {
            Sleep(25);
            if (Shoot() && SideStrip() != before)
                return true;
        }
        return false;
    }
    void Notch(unsigned button)
    {
        // The pointer moves a little first, so the window under it has the pointer.
        x.MovePointer(rest.x + 1, rest.y);
        Sleep(20);
        x.MovePointer(rest.x, rest.y);
        Sleep(20);
        x.Button(button, true);
        x.Button(button, false);
    }
    void Click(CPoint p)
    {
        x.MovePointer(p.x, p.y);
        Sleep(30);
        x.Button(1, true);
        Sleep(30);
        x.Button(1, false);
        Sleep(150);
    }
    void PressKey(unsigned long keysym)
    {
        x.Key(keysym, true);
        x.Key(keysym, false);
    }
    // View > Use XP Themes > the item'th entry (Style1, Style2, None), the View menu
    // opened with Alt+V or with a click on "View" in the menu bar, then the
    // submenu's mnemonic and the arrow keys.
    void ChooseLook(int item, bool altV)
    {
        if (altV) {
            x.Key(kAlt, true);
            PressKey(kLetterV);
            x.Key(kAlt, false);
            Sleep(150);
        } else {
            Click(CPoint(side + kViewFromSide.x, origin.y + kViewFromSide.y));
        }
        PressKey(kLetterX);
        Sleep(150);
        for (int i = 0; i < item; ++i)
            PressKey(kDown);
        PressKey(kReturn);
    }
    std::string SaveShot(const std::string& name)
    {
        CBitmap bitmap;
        const fs::path dir = fs::path(ZORVEL_BINARY_DIR) / "test-output";
        std::error_code ec;
        fs::create_directories(dir, ec);
        const std::string path = (dir / (name + ".png")).string();
        if (!bitmap.CreateBitmap(shot.width, shot.height, 1, 32, shot.pixels.data()) || !bitmap.SaveAsPNG(path.c_str()))
            return std::string();
        return path;
    }
    int DarkPixels(CPoint from, int width, int height) const
    {
        int n = 0;
        for (int py = from.y; py < from.y + height; ++py)
            for (int px = from.x; px < from.x + width; ++px)
                n += (At(px, py) & 0xFFFFFF) < 0x404040 ? 1 : 0;
        return n;
    }
    // The interactions of the walk, with the section at headingY.
    void Interact(long heading, int headingY);

    RealScreen x;
    testsupport::PngPixels shot;
    pid_t program = -1;
    CPoint origin;  // where the real cell area's client origin is with row 0 at the top
    int side = 0;   // the real side heading's left edge
    std::string strip;  // the side heading's column of the last shot
    CPoint rest;        // where the pointer waits: an empty cell of the last column
};

void RealProgramWalk::Interact(long heading, int headingY)
{
    if (heading == 9) {
        // The drop list of (1,11): opened with a click on its button, the third item
        // chosen with the arrow keys and Enter.
        const CPoint text = OnScreen(1, 11, heading, headingY, 3, 3);
        Shoot();
        const int before = DarkPixels(text, 50, 12);
        Click(OnScreen(1, 11, heading, headingY, -5, 8));
        Sleep(200);
        PressKey(kDown);
        PressKey(kDown);
        PressKey(kReturn);
        Sleep(300);
        ASSERT_TRUE(Shoot());
        EXPECT_NE(DarkPixels(text, 50, 12), before) << "the cell shows the item chosen";
    } else if (heading == 16) {
        // The flat box of (2,19): a click checks it.
        const CPoint box = OnScreen(2, 19, heading, headingY, 4, 4);
        Shoot();
        const int before = DarkPixels(box, 11, 11);
        Click(OnScreen(2, 19, heading, headingY, 9, 10));
        ASSERT_TRUE(Shoot());
        EXPECT_GT(DarkPixels(box, 11, 11), before + 6) << "the check mark";
    } else if (heading == 49) {
        // The colour spin of (2,52): its up button moves red on to yellow.
        const CPoint inside = OnScreen(2, 52, heading, headingY, 10, 8);
        Shoot();
        EXPECT_EQ(At(inside.x, inside.y), 0xFF0000u);
        Click(OnScreen(2, 52, heading, headingY, -6, 4));
        ASSERT_TRUE(Shoot());
        EXPECT_EQ(At(inside.x, inside.y), 0xFFFF00u);
    }
}

TEST_F(RealProgramWalk, WheelWalksTheSectionsInEachLookAndRealClicksWork)
{
    if (!x.StartInput())
        GTEST_SKIP() << "this real-window test needs Xvfb and the X test extension: " << x.error;
    // A configuration of its own, with the visual styles available: the program
    // starts in Style1 and View > Use XP Themes > None gives the classic look.
    ScratchDir config;
    program = testsupport::SpawnProgram({ZORVEL_PROGRAM}, {"DISPLAY=" + std::string(getenv("DISPLAY")),
                                                           "SDL_VIDEODRIVER=x11", "XDG_CONFIG_HOME=" + config.Path(),
                                                           "ASAN_OPTIONS=detect_leaks=0"});
    ASSERT_GT(program, 0);
    // The main window is up when the middle of the screen is no longer the root's.
    bool shown = false;
    for (int i = 0; i < 300 && !shown; ++i) {
        Sleep(100);
        shown = Shoot() && At(shot.width / 2, shot.height / 2) != At(0, 0);
    }
    ASSERT_TRUE(shown) << "the program showed no window";
    Sleep(300);
    ChooseLook(2, true);

    // The blue cell (2,5) of the Standard section fixes where the grid is.
    const CRect blue = CellRect(2, 5);
    int blueLeft = -1, blueTop = -1;
    for (int i = 0; i < 300 && blueLeft < 0; ++i) {
        Sleep(100);
        if (!Shoot())
            continue;
        for (int py = 1; py + 12 < shot.height && blueLeft < 0; ++py)
            for (int px = 1; px + 40 < shot.width && blueLeft < 0; ++px)
                if (At(px, py) == 0x0000FF && At(px + 39, py) == 0x0000FF && At(px, py + 11) == 0x0000FF &&
                    At(px + 39, py + 11) == 0x0000FF && At(px - 1, py) != 0x0000FF && At(px, py - 1) != 0x0000FF) {
                    blueLeft = px;
                    blueTop = py;
                }
    }
    ASSERT_GE(blueLeft, 0) << "the program showed no Standard section";
    origin = CPoint(blueLeft - blue.left, blueTop - blue.top);
    side = origin.x - (ScreenPoint(grid.m_grid, CPoint(0, 0)).x - ScreenPoint(grid.m_sideHdg, CPoint(0, 0)).x);
    rest = OnScreen(grid.GetNumberCols() - 1, 5, 0, origin.y, 30, 5);  // no note lives there

    // The wheel goes to the window with the keyboard focus: a click on an empty cell
    // gives it to the sheet.
    Click(rest);
    Sleep(600);  // no double click with the next click

    static const char* const kLooks[] = {"classic", "style1", "style2"};
    for (int look = 0; look < 3; ++look) {
        SCOPED_TRACE(kLooks[look]);
        UseLook(look);
        if (look > 0) {
            // The heading rows below show whether the look changed.
            ChooseLook(look - 1, false);
            Sleep(300);
            x.MovePointer(rest.x, rest.y);
            for (int i = 0; i < 40; ++i)
                Notch(kWheelUp);
            Sleep(300);
        }
        x.MovePointer(rest.x, rest.y);
        bool atTheEnd = false;  // the sheet shows its last row: the wheel moves it no further
        for (const WalkSection& s : kSections) {
            SCOPED_TRACE(s.picture);
            ShowRow(s.heading);
            const std::string ink = SideHeadingInk(s.heading);
            // Down two notches (six rows) at a time until the heading is near the top,
            // or the sheet goes no further.
            int y = -1;
            for (int notch = 0; notch < 20; ++notch) {
                ASSERT_TRUE(Shoot());
                y = FindSideInk(ink);
                if ((y >= 0 && y < origin.y + 200) || atTheEnd)
                    break;
                atTheEnd = !InputAndWait([&] {
                    Notch(kWheelDown);
                    Notch(kWheelDown);
                });
            }
            Shoot();
            y = FindSideInk(ink);
            ASSERT_GE(y, 0) << "the section's name is not on the screen: see " << SaveShot("real_walk_missing");
            // The heading row from the first column to the last, as the grid draws it.
            for (int col : {0, grid.GetNumberCols() - 1}) {
                const CPoint p = OnScreen(col, s.heading, s.heading, y, 3, 3);
                EXPECT_EQ(At(p.x, p.y), Rgb(CellPixel(col, s.heading, 3, 3))) << "column " << col;
            }
            EXPECT_FALSE(SaveShot(std::string("real_walk_") + kLooks[look] + "_" + s.picture).empty());
            if (look == 0)
                Interact(s.heading, y);  // in the classic look, where the cells show their own colours
            x.MovePointer(rest.x, rest.y);
            if (look == 0)
                Sleep(600);  // past the double-click time of the interaction's clicks
        }
    }
}

} // namespace
