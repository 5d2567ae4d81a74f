// Real windows: starts its own X server (Xvfb), opens a window through the SDL
// host, draws into it, and reads the screen back from the server's frame buffer
// file to find the drawn pixels. Skipped only when Xvfb cannot be started.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/base/SysMetrics.h"
#include "platform/host/Host.h"
#include "platform/window/CPaintDC.h"
#include "platform/window/CWnd.h"
#include "platform/window/MessageApi.h"
#include "platform/window/WindowApi.h"
#include "support/RealScreen.h"

namespace {

// The GL and DRI libraries mapped into this process, by name.
std::string GraphicsDriverLibraries()
{
    std::ifstream maps("/proc/self/maps");
    std::set<std::string> found;
    for (std::string line; std::getline(maps, line);) {
        for (const char* name : {"libGL", "libEGL", "_dri.so", "libLLVM", "libgallium", "libglapi"}) {
            const size_t at = line.find(name);
            if (at != std::string::npos)
                found.insert(line.substr(line.rfind('/') + 1));
        }
    }
    std::string all;
    for (const std::string& f : found)
        all += f + " ";
    return all;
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

TEST(SdlSmokeTest, ARealWindowShowsWhatWasDrawn)
{
    RealScreen screen;
    if (!screen.StartServer())
        GTEST_SKIP() << "Xvfb could not be started (" << screen.error << "); the real-window smoke test needs it";
    ASSERT_TRUE(screen.InstallSdlHost()) << screen.error;
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1280);

    {
        PictureWnd window;
        ASSERT_TRUE(window.CreateEx(0, nullptr, "smoke", WS_POPUP | WS_VISIBLE, CRect(100, 120, 300, 270), nullptr, 0));
        COLORREF face = 0, inner = 0;
        for (int attempt = 0; attempt < 40; ++attempt) {
            screen.Pump(50);
            window.Invalidate(FALSE);
            window.UpdateWindow();
            screen.Pump(50);
            if (screen.Pixel(110, 130, face) && screen.Pixel(170, 180, inner) &&
                face == RGB(200, 30, 30) && inner == RGB(20, 40, 220))
                break;
        }
        EXPECT_EQ(face, RGB(200, 30, 30));
        EXPECT_EQ(inner, RGB(20, 40, 220));
        // Presenting goes through plain X surfaces: no GL driver (and its code
        // generator, tens of megabytes) is loaded for a window.
        EXPECT_EQ(GraphicsDriverLibraries(), "");
        COLORREF outside = 0;
        ASSERT_TRUE(screen.Pixel(90, 130, outside));
        EXPECT_NE(outside, RGB(200, 30, 30));

        // Moving the real pointer over the window arrives as a mouse move in client coordinates.
        platform::GetHost().WarpPointer(POINT{150, 160});
        for (int attempt = 0; attempt < 40 && window.moves.empty(); ++attempt)
            screen.Pump(50);
        ASSERT_FALSE(window.moves.empty());
        EXPECT_EQ(window.moves.back(), CPoint(50, 40));

        EXPECT_TRUE(platform::SetClipboardText("zorvel clipboard"));
        CString text;
        EXPECT_TRUE(platform::GetClipboardText(text));
        EXPECT_EQ(text, CString("zorvel clipboard"));
    }

    // A termination request from the session ends the message loop.
    struct sigaction current {};
    sigaction(SIGTERM, nullptr, &current);
    ASSERT_NE(current.sa_handler, SIG_DFL) << "the SDL host turns SIGTERM into a quit request";
    raise(SIGTERM);
    bool quit = false;
    MSG msg;
    for (int attempt = 0; attempt < 100 && !quit; ++attempt) {
        while (!quit && PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE))
            quit = msg.message == WM_QUIT;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_TRUE(quit);
}

} // namespace
