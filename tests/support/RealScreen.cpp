/*
 * Runs SDL windows against an Xvfb child process, sends it pointer and key input, and reads its
 * picture back from the frame buffer file. SpawnServer copies the directory and display from one
 * process-wide server record, and LoadTestExtension then opens this object's own X connection on
 * that display. The input and title methods work through that connection, so they need a
 * successful Start or StartInput first, while Capture and Pixel need only the server.
 * InstallSdlHost replaces the program's window host, and the destructor puts a headless one in its
 * place.
 */
#include "support/RealScreen.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "platform/base/Time.h"
#include "platform/host/HeadlessHost.h"
#include "platform/host/SdlHost.h"
#include "platform/window/MessageApi.h"
#include "platform/window/WindowSystem.h"

// POSIX leaves this variable for the program to declare. SpawnServer passes it on so that Xvfb
// inherits this process's environment.
extern char** environ;

// The X, D-Bus and XML libraries that SDL and the X client library bring in keep
// allocations for the life of the process; they are not leaks of ours.
extern "C" __attribute__((weak)) const char* __lsan_default_suppressions()
{
    // LeakSanitizer drops a leak when one of these patterns matches a module, function or source
    // file in its allocation stack. Being weak, the function gives way to a strong definition
    // elsewhere in the program.
    return "leak:libdbus-1.so\nleak:libxml2.so\nleak:libX11.so\nleak:libSDL2\nleak:libXtst.so\n";
}

namespace {
namespace fs = std::filesystem;

// The few X calls used, with the library's documented signatures.
using OpenDisplayFn = void* (*)(const char*);
using CloseDisplayFn = int (*)(void*);
using FlushFn = int (*)(void*);
using FakeMotionFn = int (*)(void*, int, int, int, unsigned long);
using FakeButtonFn = int (*)(void*, unsigned, int, unsigned long);
using FakeKeyFn = int (*)(void*, unsigned, int, unsigned long);
using KeysymToKeycodeFn = unsigned char (*)(void*, unsigned long);
using XWindow = unsigned long;
using RootWindowFn = XWindow (*)(void*);
using QueryTreeFn = int (*)(void*, XWindow, XWindow*, XWindow*, XWindow**, unsigned*);
using FetchNameFn = int (*)(void*, XWindow, char**);
using FreeFn = int (*)(void*);
using GetInputFocusFn = int (*)(void*, XWindow*, int*);
using GetTransientForHintFn = int (*)(void*, XWindow, XWindow*);
using SyncFn = int (*)(void*, int);

template <class Fn>
Fn Symbol(void* lib, const char* name)
{
    // The null check matters because glibc takes a null handle as RTLD_DEFAULT and would search
    // the whole program. Here a library that did not load gives null for every name.
    return lib ? reinterpret_cast<Fn>(dlsym(lib, name)) : nullptr;
}

// One Xvfb for the whole test program: SDL keeps its connection to the first
// display it opened, so every real-window test in a program must use the same
// server. It stops when the program ends.
struct SharedServer {
    std::string dir;
    // Set only once the server is ready. It keeps its old value after Stop, so it counts only
    // together with Alive().
    std::string display;
    pid_t pid = -1;

    bool Alive()
    {
        int status = 0;
        // With WNOHANG, waitpid returns 0 while the child runs and its pid once it has ended. That
        // call also reaps it, so the pid is forgotten at once: the system may give the number to
        // another process.
        if (pid > 0 && waitpid(pid, &status, WNOHANG) == pid)
            pid = -1;
        return pid > 0;
    }
    void Kill()
    {
        // The guard keeps -1 away from kill, which would take it as every process we may signal.
        if (pid > 0) {
            kill(pid, SIGTERM);
            int status = 0;
            // Waits for the real end, so no zombie is left and the server has let go of its files
            // before Stop removes them.
            waitpid(pid, &status, 0);
            pid = -1;
        }
    }
    void Stop()
    {
        Kill();
        if (!dir.empty()) {
            // The error_code form reports file system errors without throwing. Stop also runs from
            // the destructor, where an escaping exception would end the program.
            std::error_code ec;
            fs::remove_all(dir, ec);
            dir.clear();
        }
    }
    ~SharedServer() { Stop(); }
};

SharedServer& Server()
{
    // Built at the first call and destroyed at normal program exit, which is what stops Xvfb.
    static SharedServer server;
    return server;
}

uint32_t BigEndian(const std::vector<unsigned char>& b, size_t at)
{
    // The caller makes sure that at + 3 is inside the data. Bytes 00 00 05 00 give 1280.
    return (uint32_t(b[at]) << 24) | (uint32_t(b[at + 1]) << 16) | (uint32_t(b[at + 2]) << 8) | uint32_t(b[at + 3]);
}
}  // namespace

RealScreen::~RealScreen()
{
    if (m_hostInstalled) {
        platform::ResetWindowSystem();
        platform::InstallHost(std::make_unique<platform::HeadlessHost>(1024, 768));
        platform::SetManualClock(true);
    }
    // The connection is closed while both libraries are still loaded, since XCloseDisplay is code
    // inside one of them. The server itself keeps running for the next test.
    if (m_conn)
        Symbol<CloseDisplayFn>(m_x11, "XCloseDisplay")(m_conn);
    if (m_xtst)
        dlclose(m_xtst);
    if (m_x11)
        dlclose(m_x11);
}

bool RealScreen::Start()
{
    // The first step that fails sets error and stops the chain. The server comes first because the
    // other two steps need its display.
    return StartServer() && LoadTestExtension() && InstallSdlHost();
}

bool RealScreen::StartServer()
{
    if (!SpawnServer())
        return false;
    // Must happen before SDL opens its video driver, which reads both variables. Programs started
    // later by the test inherit them too.
    setenv("DISPLAY", m_display.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    return true;
}

bool RealScreen::StartInput()
{
    return StartServer() && LoadTestExtension();
}

bool RealScreen::InstallSdlHost()
{
    platform::ResetWindowSystem();
    platform::SetManualClock(false);
    std::unique_ptr<platform::SdlHost> host = platform::SdlHost::Create();
    if (!host) {
        error = "SDL could not open " + m_display;
        return false;
    }
    platform::InstallHost(std::move(host));
    // Set last, so the destructor replaces the host only after a successful install.
    m_hostInstalled = true;
    return true;
}

bool RealScreen::SpawnServer()
{
    SharedServer& server = Server();
    if (server.Alive() && !server.display.empty()) {
        m_dir = server.dir;
        m_display = server.display;
        return true;
    }
    // Clears what a server that has since died left behind, before a new directory is made.
    server.Stop();
    server.dir = (fs::temp_directory_path() / ("zorvel-real-" + std::to_string(getpid()))).string();
    fs::create_directories(server.dir);
    // The pid spreads test programs running side by side over different numbers: pid 12345 starts
    // at 450 + 45 = 495 and tries up to 699.
    for (int n = 450 + getpid() % 50; n < 700; ++n) {
        if (fs::exists("/tmp/.X11-unix/X" + std::to_string(n)) || fs::exists("/tmp/.X" + std::to_string(n) + "-lock"))
            continue;
        const std::string display = ":" + std::to_string(n);
        std::vector<std::string> args = {"Xvfb", display, "-screen", "0", "1280x1024x24", "-fbdir", server.dir,
                                         "-nolisten", "tcp"};
        // These pointers lead into the strings of args, so args must stay unchanged until the
        // spawn returns. The loop takes references because pointers into copies would dangle.
        std::vector<char*> argv;
        for (std::string& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        pid_t pid = -1;
        const int rc = posix_spawnp(&pid, "Xvfb", &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        // posix_spawnp returns the error number itself and does not set errno. Another display
        // number would not help here, so the search ends.
        if (rc != 0) {
            error = "Xvfb could not be started: " + std::string(std::strerror(rc));
            return false;
        }
        server.pid = pid;
        // Waits up to about 5 seconds (100 × 50 ms), but gives up early when Xvfb exits, as it
        // does if another server takes the number first.
        for (int i = 0; i < 100 && server.Alive(); ++i) {
            // The socket lets clients connect and the screen file is what Capture reads, so both
            // must exist.
            if (fs::exists("/tmp/.X11-unix/X" + std::to_string(n)) && fs::exists(server.dir + "/Xvfb_screen0")) {
                server.display = display;
                m_dir = server.dir;
                m_display = display;
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        // Kill and not Stop: the next number uses the same directory.
        server.Kill();
    }
    server.Stop();
    error = "no Xvfb display could be opened";
    return false;
}

bool RealScreen::LoadTestExtension()
{
    m_x11 = dlopen("libX11.so.6", RTLD_NOW);
    m_xtst = dlopen("libXtst.so.6", RTLD_NOW);
    auto open = Symbol<OpenDisplayFn>(m_x11, "XOpenDisplay");
    // A missing libX11 shows up here as a null open, because Symbol passes the null handle
    // through.
    if (!m_xtst || !open || !Symbol<FakeButtonFn>(m_xtst, "XTestFakeButtonEvent")) {
        error = "the X test extension library is not installed";
        return false;
    }
    m_conn = open(m_display.c_str());
    if (!m_conn)
        error = "cannot connect to " + m_display;
    return m_conn != nullptr;
}

void RealScreen::Pump(int ms)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    MSG msg;
    while (std::chrono::steady_clock::now() < end) {
        // Empties the queue on every round, then sleeps briefly so the X server can deliver more.
        // With ms at 0 no message is handled.
        while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

void RealScreen::MovePointer(int x, int y)
{
    Symbol<FakeMotionFn>(m_xtst, "XTestFakeMotionEvent")(m_conn, 0, x, y, 0);
    // Xlib buffers requests, and nothing else here would send them promptly, so each input call
    // ends with a flush.
    Symbol<FlushFn>(m_x11, "XFlush")(m_conn);
}

void RealScreen::Button(unsigned button, bool down)
{
    // Press and release are separate events: a click, or one wheel step, takes a call with true
    // and then one with false.
    Symbol<FakeButtonFn>(m_xtst, "XTestFakeButtonEvent")(m_conn, button, down ? 1 : 0, 0);
    Symbol<FlushFn>(m_x11, "XFlush")(m_conn);
}

void RealScreen::Key(unsigned long keysym, bool down)
{
    // The test extension takes key codes, which depend on the server's keyboard map. Modifiers are
    // not added, so Shift or Alt needs its own Key calls around this one.
    const unsigned char code = Symbol<KeysymToKeycodeFn>(m_x11, "XKeysymToKeycode")(m_conn, keysym);
    Symbol<FakeKeyFn>(m_xtst, "XTestFakeKeyEvent")(m_conn, code, down ? 1 : 0, 0);
    Symbol<FlushFn>(m_x11, "XFlush")(m_conn);
}

namespace {

std::string NameOf(void* x11, void* conn, XWindow window)
{
    char* name = nullptr;
    std::string result;
    // 0 and 1 are X's None and PointerRoot, not windows. The name belongs to Xlib, so it is copied
    // and then freed with XFree.
    if (window > 1 && Symbol<FetchNameFn>(x11, "XFetchName")(conn, window, &name) && name) {
        result = name;
        Symbol<FreeFn>(x11, "XFree")(name);
    }
    return result;
}

} // namespace

std::string RealScreen::FocusedTitle() const
{
    // Waits until the server has handled everything sent on this connection, so earlier input is
    // taken in before the focus is read. The 0 keeps queued events.
    Symbol<SyncFn>(m_x11, "XSync")(m_conn, 0);
    XWindow focus = 0;
    int revert = 0;
    Symbol<GetInputFocusFn>(m_x11, "XGetInputFocus")(m_conn, &focus, &revert);
    return focus <= 1 ? "(none)" : NameOf(m_x11, m_conn, focus);
}

std::string RealScreen::TransientForTitle(const std::string& title) const
{
    Symbol<SyncFn>(m_x11, "XSync")(m_conn, 0);
    XWindow root = Symbol<RootWindowFn>(m_x11, "XDefaultRootWindow")(m_conn), parent = 0, *children = nullptr;
    unsigned count = 0;
    if (!Symbol<QueryTreeFn>(m_x11, "XQueryTree")(m_conn, root, &root, &parent, &children, &count))
        return "";
    std::string result;
    // Only direct children of the root are looked at, which is where top-level windows sit without
    // a window manager. They come bottom to top, so with equal titles the topmost transient one
    // decides.
    for (unsigned i = 0; i < count; ++i) {
        XWindow owner = 0;
        if (NameOf(m_x11, m_conn, children[i]) == title &&
            Symbol<GetTransientForHintFn>(m_x11, "XGetTransientForHint")(m_conn, children[i], &owner))
            result = NameOf(m_x11, m_conn, owner);
    }
    if (children)
        Symbol<FreeFn>(m_x11, "XFree")(children);
    return result;
}

// The frame buffer file is an XWD dump at 32 bits per pixel.
bool RealScreen::Capture(testsupport::PngPixels* screen) const
{
    std::ifstream in(m_dir + "/Xvfb_screen0", std::ios::binary | std::ios::ate);
    std::vector<unsigned char> data(in ? static_cast<size_t>(in.tellg()) : 0);
    in.seekg(0);
    in.read(reinterpret_cast<char*>(data.data()), static_cast<std::streamsize>(data.size()));
    // Also catches a file that did not open, whose size was taken as 0. The furthest field read
    // below ends at byte 79.
    if (data.size() < 100)
        return false;
    const uint32_t headerSize = BigEndian(data, 0);
    const uint32_t byteOrder = BigEndian(data, 28);
    const uint32_t bitsPerPixel = BigEndian(data, 44);
    const uint32_t bytesPerLine = BigEndian(data, 48);
    const uint32_t colors = BigEndian(data, 76);
    const int width = static_cast<int>(BigEndian(data, 16));
    const int height = static_cast<int>(BigEndian(data, 20));
    // The colour table lies between header and pixels, 12 bytes an entry: a 160-byte header and
    // 256 colours put the first pixel at 160 + 3072 = 3232.
    const size_t start = headerSize + size_t(colors) * 12;
    if (bitsPerPixel != 32 || start + size_t(bytesPerLine) * size_t(height) > data.size())
        return false;
    screen->width = width;
    screen->height = height;
    screen->pixels.resize(size_t(width) * size_t(height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Rows are bytesPerLine apart, which may be more than width * 4, whereas the result is
            // packed without gaps.
            const size_t at = start + size_t(y) * bytesPerLine + size_t(x) * 4;
            // Order 0 is least significant byte first: bytes 33 22 11 become 0x112233. The fourth
            // byte carries no colour, and the mask below drops it in the other order.
            const uint32_t px = byteOrder == 0 ? (uint32_t(data[at]) | (uint32_t(data[at + 1]) << 8) |
                                                  (uint32_t(data[at + 2]) << 16))
                                               : BigEndian(data, at);
            screen->pixels[size_t(y) * size_t(width) + size_t(x)] = px & 0xFFFFFF;
        }
    }
    return true;
}

bool RealScreen::Pixel(int x, int y, COLORREF& color) const
{
    testsupport::PngPixels screen;
    // Reads the whole screen for each call, so Capture suits many pixels better. On false, color
    // is left as it was.
    if (!Capture(&screen) || x < 0 || y < 0 || x >= screen.width || y >= screen.height)
        return false;
    const uint32_t px = screen.At(x, y);
    // COLORREF keeps red in the low byte, so 0x112233 from the screen becomes 0x332211.
    color = RGB((px >> 16) & 0xFF, (px >> 8) & 0xFF, px & 0xFF);
    return true;
}
