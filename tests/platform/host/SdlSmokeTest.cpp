// Real windows: starts its own X server (Xvfb), opens a window through the SDL
// host, draws into it, and reads the screen back from the server's frame buffer
// file to find the drawn pixels. Skipped only when Xvfb cannot be started.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "platform/base/SysMetrics.h"
#include "platform/base/Time.h"
#include "platform/host/HeadlessHost.h"
#include "platform/host/SdlHost.h"
#include "platform/window/CPaintDC.h"
#include "platform/window/CWnd.h"
#include "platform/window/MessageApi.h"
#include "platform/window/WindowApi.h"
#include "platform/window/WindowSystem.h"

extern char** environ;

// The X, D-Bus and XML libraries SDL brings in keep allocations for the life of the
// process; they are not leaks of ours.
extern "C" __attribute__((weak)) const char* __lsan_default_suppressions()
{
    return "leak:libdbus-1.so\nleak:libxml2.so\nleak:libX11.so\nleak:libSDL2\n";
}

namespace {

namespace fs = std::filesystem;

// An Xvfb on a free display, writing its screen to <dir>/Xvfb_screen0 (XWD format).
class XServer {
public:
    bool Start()
    {
        m_dir = fs::temp_directory_path() / ("zorvel-xvfb-" + std::to_string(getpid()));
        fs::create_directories(m_dir);
        for (int n = 90 + getpid() % 50; n < 400; ++n) {
            if (fs::exists("/tmp/.X11-unix/X" + std::to_string(n)) || fs::exists("/tmp/.X" + std::to_string(n) + "-lock"))
                continue;
            m_display = ":" + std::to_string(n);
            if (Spawn() && WaitForSocket(n))
                return true;
            Stop();
        }
        return false;
    }
    void Stop()
    {
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            int status = 0;
            waitpid(m_pid, &status, 0);
            m_pid = -1;
        }
    }
    ~XServer()
    {
        Stop();
        std::error_code ec;
        fs::remove_all(m_dir, ec);
    }
    const std::string& Display() const { return m_display; }
    fs::path FrameBuffer() const { return m_dir / "Xvfb_screen0"; }
    std::string error;

private:
    bool Spawn()
    {
        std::string dir = m_dir.string();
        std::vector<std::string> args = {"Xvfb", m_display, "-screen", "0", "1280x1024x24", "-fbdir", dir, "-nolisten", "tcp"};
        std::vector<char*> argv;
        for (std::string& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        const int rc = posix_spawnp(&m_pid, "Xvfb", &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (rc != 0) {
            error = "posix_spawnp(Xvfb) failed: " + std::string(std::strerror(rc));
            m_pid = -1;
            return false;
        }
        return true;
    }
    bool WaitForSocket(int n)
    {
        for (int i = 0; i < 100; ++i) {
            int status = 0;
            if (waitpid(m_pid, &status, WNOHANG) == m_pid) {
                error = "Xvfb exited at start";
                m_pid = -1;
                return false;
            }
            if (fs::exists("/tmp/.X11-unix/X" + std::to_string(n)) && fs::exists(FrameBuffer()))
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        error = "Xvfb did not open its socket";
        return false;
    }

    fs::path m_dir;
    std::string m_display;
    pid_t m_pid = -1;
};

uint32_t BigEndian(const std::vector<unsigned char>& b, size_t at)
{
    return (uint32_t(b[at]) << 24) | (uint32_t(b[at + 1]) << 16) | (uint32_t(b[at + 2]) << 8) | uint32_t(b[at + 3]);
}

// One pixel of an XWD screen dump (24-bit depth, 32 bits per pixel, as Xvfb writes it).
bool ReadXwdPixel(const fs::path& file, int x, int y, COLORREF& color)
{
    std::ifstream in(file, std::ios::binary);
    std::vector<unsigned char> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (data.size() < 100)
        return false;
    const uint32_t headerSize = BigEndian(data, 0);
    const uint32_t byteOrder = BigEndian(data, 28);
    const uint32_t bitsPerPixel = BigEndian(data, 44);
    const uint32_t bytesPerLine = BigEndian(data, 48);
    const uint32_t colors = BigEndian(data, 76);
    const size_t offset = headerSize + colors * 12 + static_cast<size_t>(y) * bytesPerLine + static_cast<size_t>(x) * 4;
    if (bitsPerPixel != 32 || offset + 4 > data.size())
        return false;
    uint32_t px = byteOrder == 0 ? (uint32_t(data[offset]) | (uint32_t(data[offset + 1]) << 8) |
                                    (uint32_t(data[offset + 2]) << 16) | (uint32_t(data[offset + 3]) << 24))
                                 : BigEndian(data, offset);
    color = RGB((px >> 16) & 0xFF, (px >> 8) & 0xFF, px & 0xFF);
    return true;
}

class PictureWnd : public CWnd {
public:
    std::vector<CPoint> moves;
    void OnPaint() override
    {
        CPaintDC dc(this);
        dc.FillSolidRect(CRect(0, 0, 200, 150), RGB(200, 30, 30));
        dc.FillSolidRect(CRect(50, 40, 90, 80), RGB(20, 40, 220));
    }
    BOOL OnEraseBkgnd(CDC*) override { return TRUE; }
    void OnMouseMove(UINT, CPoint p) override { moves.push_back(p); }
};

void PumpFor(int milliseconds)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    MSG msg;
    while (std::chrono::steady_clock::now() < end) {
        while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

TEST(SdlSmokeTest, ARealWindowShowsWhatWasDrawn)
{
    XServer server;
    if (!server.Start())
        GTEST_SKIP() << "Xvfb could not be started (" << server.error << "); the real-window smoke test needs it";
    setenv("DISPLAY", server.Display().c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);

    platform::ResetWindowSystem();
    platform::SetManualClock(false);
    std::unique_ptr<platform::SdlHost> host = platform::SdlHost::Create();
    ASSERT_NE(host, nullptr) << "SDL could not open the X display " << server.Display();
    platform::InstallHost(std::move(host));
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1280);

    {
        PictureWnd window;
        ASSERT_TRUE(window.CreateEx(0, nullptr, "smoke", WS_POPUP | WS_VISIBLE, CRect(100, 120, 300, 270), nullptr, 0));
        COLORREF face = 0, inner = 0;
        for (int attempt = 0; attempt < 40; ++attempt) {
            PumpFor(50);
            window.Invalidate(FALSE);
            window.UpdateWindow();
            PumpFor(50);
            if (ReadXwdPixel(server.FrameBuffer(), 110, 130, face) && ReadXwdPixel(server.FrameBuffer(), 170, 180, inner) &&
                face == RGB(200, 30, 30) && inner == RGB(20, 40, 220))
                break;
        }
        EXPECT_EQ(face, RGB(200, 30, 30));
        EXPECT_EQ(inner, RGB(20, 40, 220));
        COLORREF outside = 0;
        ASSERT_TRUE(ReadXwdPixel(server.FrameBuffer(), 90, 130, outside));
        EXPECT_NE(outside, RGB(200, 30, 30));

        // Moving the real pointer over the window arrives as a mouse move in client coordinates.
        platform::GetHost().WarpPointer(POINT{150, 160});
        for (int attempt = 0; attempt < 40 && window.moves.empty(); ++attempt)
            PumpFor(50);
        ASSERT_FALSE(window.moves.empty());
        EXPECT_EQ(window.moves.back(), CPoint(50, 40));

        EXPECT_TRUE(platform::SetClipboardText("zorvel clipboard"));
        CString text;
        EXPECT_TRUE(platform::GetClipboardText(text));
        EXPECT_EQ(text, CString("zorvel clipboard"));
    }
    platform::ResetWindowSystem();
    platform::InstallHost(std::make_unique<platform::HeadlessHost>(1024, 768));
}

} // namespace
