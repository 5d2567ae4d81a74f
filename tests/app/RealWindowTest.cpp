// The real program on a real X server (Xvfb): it shows its main window with a
// maximised document window whose grid shows the Standard section, and Ctrl+N,
// typed as a user types it, opens a second document window; Ctrl+F opens the
// find dialog as a window of its own, where a typed text and Enter find a cell;
// a click on the "Defaults" tab shows the second sheet. The screen is read from
// the server's frame buffer file; keys and clicks are injected with the X test
// extension, loaded at run time. Skipped only when Xvfb or the X libraries are
// missing.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/gdi/CBitmap.h"
#include "platform/gdi/CDC.h"
#include "support/HeadlessFixture.h"
#include "support/ProgramRun.h"
#include "support/ScratchDir.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Starts a child process with extra environment entries; its output is dropped.
pid_t Spawn(const std::vector<std::string>& args, const std::vector<std::string>& env)
{
    return testsupport::SpawnProgram(args, env);
}

// SDL turns SIGTERM into a quit request that a program may ignore: after a grace
// period the process is killed.
void Stop(pid_t& pid)
{
    if (pid <= 0)
        return;
    kill(pid, SIGTERM);
    int status = 0;
    for (int i = 0; i < 40 && waitpid(pid, &status, WNOHANG) == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    if (waitpid(pid, &status, WNOHANG) == 0) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
    }
    pid = -1;
}

bool WaitFor(const std::function<bool()>& condition, int milliseconds)
{
    const auto end = Clock::now() + std::chrono::milliseconds(milliseconds);
    while (Clock::now() < end) {
        if (condition())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    return condition();
}

// An Xvfb on a free display number, writing its screen to a file in XWD format.
class XServer {
public:
    ~XServer()
    {
        Stop(m_pid);
        std::error_code ec;
        fs::remove_all(m_dir, ec);
    }
    bool Start()
    {
        m_dir = fs::temp_directory_path() / ("zorvel-app-xvfb-" + std::to_string(getpid()));
        fs::create_directories(m_dir);
        for (int n = 450 + getpid() % 50; n < 700; ++n) {
            const std::string socket = "/tmp/.X11-unix/X" + std::to_string(n);
            if (fs::exists(socket) || fs::exists("/tmp/.X" + std::to_string(n) + "-lock"))
                continue;
            m_display = ":" + std::to_string(n);
            m_pid = Spawn({"Xvfb", m_display, "-screen", "0", "1280x1024x24", "-fbdir", m_dir.string(), "-nolisten",
                           "tcp"},
                          {});
            if (m_pid > 0 && WaitFor([&] { return fs::exists(socket) && fs::exists(FrameBuffer()); }, 5000))
                return true;
            Stop(m_pid);
        }
        return false;
    }
    const std::string& Display() const { return m_display; }
    fs::path FrameBuffer() const { return m_dir / "Xvfb_screen0"; }

private:
    fs::path m_dir;
    std::string m_display;
    pid_t m_pid = -1;
};

// The screen as an XWD dump (24-bit depth, 32 bits per pixel).
struct Screen {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;  // 0xRRGGBB

    static uint32_t Big(const std::vector<unsigned char>& b, size_t at)
    {
        return (uint32_t(b[at]) << 24) | (uint32_t(b[at + 1]) << 16) | (uint32_t(b[at + 2]) << 8) | b[at + 3];
    }
    bool Read(const fs::path& file)
    {
        std::ifstream in(file, std::ios::binary);
        std::vector<unsigned char> d((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (d.size() < 100 || Big(d, 44) != 32)
            return false;
        width = static_cast<int>(Big(d, 16));
        height = static_cast<int>(Big(d, 20));
        const size_t offset = Big(d, 0) + size_t(Big(d, 76)) * 12;
        const size_t stride = Big(d, 48);
        const bool lsbFirst = Big(d, 28) == 0;
        if (offset + stride * size_t(height) > d.size())
            return false;
        pixels.resize(size_t(width) * size_t(height));
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const size_t at = offset + size_t(y) * stride + size_t(x) * 4;
                const uint32_t p = lsbFirst ? d[at] | (d[at + 1] << 8) | (d[at + 2] << 16) : Big(d, at) & 0xFFFFFF;
                pixels[size_t(y) * size_t(width) + size_t(x)] = p & 0xFFFFFF;
            }
        }
        return true;
    }
    // A PNG file, read through the platform's bitmap resources.
    bool ReadPng(const std::string& file)
    {
        testsupport::PngPixels png;
        if (!png.Read(file))
            return false;
        width = png.width;
        height = png.height;
        pixels = std::move(png.pixels);
        return true;
    }
    // The bottom-left corner of the blue cell of the Standard section, if shown.
    bool FindBlueCell(int* left, int* bottom) const
    {
        if (!FindBlock(0x0000FF, 40, 12, left, bottom))
            return false;
        ExtendToBottomLeft(0x0000FF, left, bottom);
        return true;
    }
    uint32_t At(int x, int y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
    // The top-left corner of the first solid block of colour at least w x h.
    bool FindBlock(uint32_t colour, int w, int h, int* left, int* top) const
    {
        for (int y = 0; y + h <= height; ++y) {
            for (int x = 0; x + w <= width; ++x) {
                if (At(x, y) == colour && Solid(colour, x, y, w, h)) {
                    *left = x;
                    *top = y;
                    return true;
                }
            }
        }
        return false;
    }
    // From a point inside a filled cell, its bottom-left corner (the text stays above
    // the cell's last line).
    void ExtendToBottomLeft(uint32_t colour, int* x, int* y) const
    {
        while (*y + 1 < height && At(*x, *y + 1) == colour)
            ++*y;
        while (*x > 0 && At(*x - 1, *y) == colour)
            --*x;
    }
    bool Solid(uint32_t colour, int x0, int y0, int w, int h) const
    {
        for (int y = y0; y < y0 + h; ++y) {
            for (int x = x0; x < x0 + w; ++x) {
                if (At(x, y) != colour)
                    return false;
            }
        }
        return true;
    }
};

// The few X library calls the test needs, loaded at run time.
class XLib {
public:
    using Display = void;
    using Window = unsigned long;

    ~XLib()
    {
        if (m_display)
            m_close(m_display);
        if (m_test)
            dlclose(m_test);
        if (m_x11)
            dlclose(m_x11);
    }
    bool Open(const std::string& name)
    {
        m_x11 = dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
        m_test = dlopen("libXtst.so.6", RTLD_NOW | RTLD_LOCAL);
        if (!m_x11 || !m_test)
            return false;
        Load(m_x11, "XOpenDisplay", m_open);
        Load(m_x11, "XCloseDisplay", m_close);
        Load(m_x11, "XDefaultRootWindow", m_root);
        Load(m_x11, "XQueryTree", m_queryTree);
        Load(m_x11, "XFetchName", m_fetchName);
        Load(m_x11, "XFree", m_free);
        Load(m_x11, "XKeysymToKeycode", m_keycode);
        Load(m_x11, "XSync", m_sync);
        Load(m_x11, "XTranslateCoordinates", m_translate);
        Load(m_test, "XTestFakeKeyEvent", m_fakeKey);
        Load(m_test, "XTestFakeMotionEvent", m_fakeMotion);
        Load(m_test, "XTestFakeButtonEvent", m_fakeButton);
        if (!m_open || !m_close || !m_root || !m_queryTree || !m_fetchName || !m_free || !m_keycode || !m_sync ||
            !m_translate || !m_fakeKey || !m_fakeMotion || !m_fakeButton)
            return false;
        // A window may go between listing and asking for its name (a tooltip, a
        // closing dialog): the error is expected, not a reason to end the test.
        int (*setHandler)(int (*)(Display*, void*)) = nullptr;
        Load(m_x11, "XSetErrorHandler", setHandler);
        if (setHandler)
            setHandler([](Display*, void*) { return 0; });
        m_display = m_open(name.c_str());
        return m_display != nullptr;
    }
    // The names of the screen's top-level windows with their origins.
    struct TopLevel {
        std::string name;
        int x, y;
    };
    std::vector<TopLevel> TopLevels()
    {
        std::vector<TopLevel> result;
        Window root = m_root(m_display), parent = 0, *children = nullptr;
        unsigned count = 0;
        if (!m_queryTree(m_display, root, &root, &parent, &children, &count))
            return result;
        for (unsigned i = 0; i < count; ++i) {
            char* name = nullptr;
            if (m_fetchName(m_display, children[i], &name) && name) {
                int x = 0, y = 0;
                Window child = 0;
                m_translate(m_display, children[i], root, 0, 0, &x, &y, &child);
                result.push_back({name, x, y});
                m_free(name);
            }
        }
        if (children)
            m_free(children);
        return result;
    }
    void MovePointer(int x, int y)
    {
        m_fakeMotion(m_display, -1, x, y, 0);
        m_sync(m_display, 0);
    }
    void Key(unsigned long keysym, bool down)
    {
        m_fakeKey(m_display, m_keycode(m_display, keysym), down ? 1 : 0, 0);
        m_sync(m_display, 0);
    }
    // Lower-case letters and spaces, whose key symbols are their characters.
    void Type(const std::string& text)
    {
        for (char c : text) {
            Key(static_cast<unsigned char>(c), true);
            Key(static_cast<unsigned char>(c), false);
        }
    }
    void Click(int x, int y)
    {
        MovePointer(x, y);
        m_fakeButton(m_display, 1, 1, 0);
        m_sync(m_display, 0);
        m_fakeButton(m_display, 1, 0, 0);
        m_sync(m_display, 0);
    }

private:
    template <class F>
    static void Load(void* lib, const char* name, F& fn)
    {
        fn = reinterpret_cast<F>(dlsym(lib, name));
    }

    void* m_x11 = nullptr;
    void* m_test = nullptr;
    Display* m_display = nullptr;
    Display* (*m_open)(const char*) = nullptr;
    int (*m_close)(Display*) = nullptr;
    Window (*m_root)(Display*) = nullptr;
    int (*m_queryTree)(Display*, Window, Window*, Window*, Window**, unsigned*) = nullptr;
    int (*m_fetchName)(Display*, Window, char**) = nullptr;
    int (*m_free)(void*) = nullptr;
    unsigned char (*m_keycode)(Display*, unsigned long) = nullptr;
    int (*m_sync)(Display*, int) = nullptr;
    int (*m_translate)(Display*, Window, Window, int, int, int*, int*, Window*) = nullptr;
    int (*m_fakeKey)(Display*, unsigned, int, unsigned long) = nullptr;
    int (*m_fakeMotion)(Display*, int, int, int, unsigned long) = nullptr;
    int (*m_fakeButton)(Display*, unsigned, int, unsigned long) = nullptr;
};

constexpr unsigned long kControlL = 0xFFE3;
constexpr unsigned long kLetterN = 0x006E;
constexpr unsigned long kLetterF = 0x0066;
constexpr unsigned long kReturn = 0xFF0D;

std::string Names(XLib& x)
{
    std::string names;
    for (const XLib::TopLevel& t : x.TopLevels())
        names += " [" + t.name + "]";
    return names;
}

bool FindTitle(XLib& x, const std::string& title, XLib::TopLevel* found)
{
    for (const XLib::TopLevel& t : x.TopLevels()) {
        if (t.name == title) {
            *found = t;
            return true;
        }
    }
    return false;
}

// The classic look, as a user who switched the visual styles off sees it: the
// cells then show their own colours.
void UseClassicLook(const ScratchDir& config)
{
    fs::create_directories(config.Path() + "/zorvel");
    ScratchDir::WriteFile(config.Path() + "/zorvel/platform.ini", "[Appearance]\nVisualStyles=false\n");
}

// Where the blue cell of the Standard section sits in the program's own headless
// picture of its main window (which opens its document maximised).
bool HeadlessBlueCell(const ScratchDir& config, int* left, int* bottom)
{
    const std::string png = config.File("headless.png");
    // Leak checking is the test programs' business; the picture run only draws.
    pid_t pid = Spawn({ZORVEL_PROGRAM, "--screenshot", png},
                      {"XDG_CONFIG_HOME=" + config.Path(), "DISPLAY=", "ASAN_OPTIONS=detect_leaks=0"});
    int status = 0;
    if (pid <= 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return false;
    HeadlessScreen headless;  // a window system for reading the picture back
    Screen picture;
    return picture.ReadPng(png) && picture.FindBlueCell(left, bottom);
}

TEST(RealWindow, TheProgramShowsItsGridAndCtrlNOpensASecondDocument)
{
    XServer server;
    if (!server.Start())
        GTEST_SKIP() << "Xvfb could not be started";
    XLib x;
    if (!x.Open(server.Display()))
        GTEST_SKIP() << "the X libraries or the X test extension are not available";
    ScratchDir config;
    UseClassicLook(config);
    int expectLeft = 0, expectBottom = 0;
    ASSERT_TRUE(HeadlessBlueCell(config, &expectLeft, &expectBottom)) << "no headless picture with the blue cell";

    pid_t program = Spawn({ZORVEL_PROGRAM}, {"DISPLAY=" + server.Display(), "SDL_VIDEODRIVER=x11",
                                             "XDG_CONFIG_HOME=" + config.Path(), "ASAN_OPTIONS=detect_leaks=0"});
    ASSERT_GT(program, 0);
    XLib::TopLevel main{};
    EXPECT_TRUE(WaitFor([&] { return FindTitle(x, "Zorvel - Zorvel1", &main); }, 30000))
        << "no main window with the first document";
    // The Standard section on the real screen: the blue cell (2,5) and the light
    // grey heading row above it, where the headless picture has them. A document
    // window that were not maximised would move them by its frame and caption.
    Screen screen;
    int blueLeft = 0, blueBottom = 0, greyLeft = 0, greyTop = 0;
    const bool painted = WaitFor(
        [&] {
            return screen.Read(server.FrameBuffer()) && screen.FindBlueCell(&blueLeft, &blueBottom) &&
                   screen.FindBlock(0xF0F0F0, 60, 3, &greyLeft, &greyTop);
        },
        30000);
    ASSERT_TRUE(painted) << "the Standard section's cells were not found on the screen";
    EXPECT_EQ(blueLeft - main.x, expectLeft);
    EXPECT_EQ(blueBottom - main.y, expectBottom);
    // Maximised, only the client edges (at most 3 pixels) stand between the frame's
    // left side and the grid, whose cell starts after the side heading (105) and
    // columns 0 and 1 (30 + 75); a document window's own frame would add its border.
    EXPECT_LE(blueLeft - main.x - (105 + 30 + 75), 3) << "the document window is not maximised";
    EXPECT_LT(greyTop, blueBottom) << "the heading row stands above the cells";

    x.MovePointer(blueLeft + 10, blueBottom - 5);
    x.Key(kControlL, true);
    x.Key(kLetterN, true);
    x.Key(kLetterN, false);
    x.Key(kControlL, false);
    XLib::TopLevel second{};
    EXPECT_TRUE(WaitFor([&] { return FindTitle(x, "Zorvel - Zorvel2", &second); }, 30000))
        << "Ctrl+N opened no second document window";
    Stop(program);
}

// The program started on its own server in the classic look, its main window
// found and the Standard section painted (the blue cell located on the screen).
struct RunningProgram {
    ~RunningProgram() { Stop(pid); }

    // False with skip set when the server or the X libraries are missing; test
    // failures are reported as they happen.
    bool Start(std::string* skip)
    {
        if (!server.Start()) {
            *skip = "Xvfb could not be started";
            return false;
        }
        if (!x.Open(server.Display())) {
            *skip = "the X libraries or the X test extension are not available";
            return false;
        }
        UseClassicLook(config);
        pid = Spawn({ZORVEL_PROGRAM}, {"DISPLAY=" + server.Display(), "SDL_VIDEODRIVER=x11",
                                       "XDG_CONFIG_HOME=" + config.Path(), "ASAN_OPTIONS=detect_leaks=0"});
        EXPECT_GT(pid, 0);
        EXPECT_TRUE(WaitFor([&] { return FindTitle(x, "Zorvel - Zorvel1", &main); }, 30000)) << "no main window";
        const bool painted = WaitFor([&] { return Read() && screen.FindBlueCell(&blueLeft, &blueBottom); }, 30000);
        EXPECT_TRUE(painted) << "the Standard section was not found on the screen";
        return pid > 0 && painted;
    }
    bool Read() { return screen.Read(server.FrameBuffer()); }
    bool BlueCellShown()
    {
        int left = 0, bottom = 0;
        return screen.FindBlueCell(&left, &bottom);
    }
    bool HeadingRowsShown()
    {
        int left = 0, top = 0;
        return screen.FindBlock(0xF0F0F0, 60, 3, &left, &top);
    }

    XServer server;
    XLib x;
    ScratchDir config;
    pid_t pid = -1;
    XLib::TopLevel main{};
    Screen screen;
    int blueLeft = 0, blueBottom = 0;
};

TEST(RealWindow, CtrlFOpensTheFindDialogAndEnterFindsACell)
{
    RunningProgram program;
    std::string skip;
    if (!program.Start(&skip)) {
        if (!skip.empty())
            GTEST_SKIP() << skip;
        return;
    }
    XLib& x = program.x;
    x.MovePointer(program.blueLeft + 10, program.blueBottom - 5);
    x.Key(kControlL, true);
    x.Key(kLetterF, true);
    x.Key(kLetterF, false);
    x.Key(kControlL, false);
    XLib::TopLevel dialog{};
    ASSERT_TRUE(WaitFor([&] { return FindTitle(x, "Find", &dialog); }, 30000)) << "Ctrl+F showed no Find window"
                                                                               << Names(x);
    EXPECT_TRUE(program.Read() && program.BlueCellShown()) << "the dialog leaves the Standard section in view";
    // The title of the Pie Chart section's second part, a hundred rows down: the
    // grid scrolls to it, and the Standard section leaves the screen.
    x.Type("editable values");
    x.Key(kReturn, true);
    x.Key(kReturn, false);
    EXPECT_TRUE(WaitFor([&] { return program.Read() && !program.BlueCellShown() && program.HeadingRowsShown(); },
                        30000))
        << "Enter in the dialog did not bring the found cell into view";
}

TEST(RealWindow, AClickOnTheSecondTabShowsTheSecondSheet)
{
    RunningProgram program;
    std::string skip;
    if (!program.Start(&skip)) {
        if (!skip.empty())
            GTEST_SKIP() << skip;
        return;
    }
    const Screen& screen = program.screen;
    // The grid's left edge: the blue cell (2, 5) lies after the side heading (105)
    // and columns 0 and 1 (30 + 75). The tab strip starts there, below the cells:
    // its scroll bar's black top line (33 pixels), then the current tab's open top.
    const int gridLeft = program.blueLeft - 210;
    int stripTop = -1;
    for (int y = program.blueBottom; y + 10 < screen.height && stripTop < 0; ++y) {
        bool line = screen.At(gridLeft + 33, y) == 0xFFFFFF;
        for (int dx = 0; dx <= 32 && line; ++dx)
            line = screen.At(gridLeft + dx, y) == 0;
        if (line)
            stripTop = y;
    }
    ASSERT_GE(stripTop, 0) << "no tab strip below the cells";
    // Along the current tab's top, the first black pixel is its right edge; the
    // second tab lies beyond it.
    int edge = gridLeft + 34;
    while (edge < screen.width && screen.At(edge, stripTop + 1) != 0)
        ++edge;
    ASSERT_LT(edge, screen.width);
    program.x.Click(edge + 20, stripTop + 8);
    EXPECT_TRUE(WaitFor([&] { return program.Read() && !program.BlueCellShown() && !program.HeadingRowsShown(); },
                        30000))
        << "the second sheet, with the grid's plain defaults, was not shown";
    program.x.Click(gridLeft + 45, stripTop + 8);
    EXPECT_TRUE(WaitFor([&] { return program.Read() && program.BlueCellShown(); }, 30000))
        << "the first tab did not bring the catalogue back";
}

} // namespace
