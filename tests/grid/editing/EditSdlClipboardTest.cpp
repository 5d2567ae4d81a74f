// The editor's clipboard through the real SDL host on a private Xvfb: text copied
// in one cell's editor is on the X clipboard and pastes into another cell's
// editor unchanged. Skipped only when Xvfb cannot be started.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "grid/control/VekCtrl.h"
#include "platform/base/Time.h"
#include "platform/host/HeadlessHost.h"
#include "platform/host/SdlHost.h"
#include "platform/window/MessageApi.h"
#include "platform/window/WindowApi.h"
#include "platform/window/WindowSystem.h"
#include "support/HeadlessFixture.h"
#include "support/XvfbServer.h"

// The X, D-Bus and XML libraries SDL brings in keep allocations for the life of the
// process; they are not leaks of ours.
extern "C" __attribute__((weak)) const char* __lsan_default_suppressions()
{
    return "leak:libdbus-1.so\nleak:libxml2.so\nleak:libX11.so\nleak:libSDL2\nleak:libfontconfig.so\n";
}

namespace {

void Pump(int milliseconds)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    MSG msg;
    do {
        while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    } while (std::chrono::steady_clock::now() < end);
}

std::string StoredText(CVekCtrl& ctrl, int col, long row)
{
    const char* text = ctrl.QuickGetText(col, row);
    return text ? text : "";
}

// One server for the process: SDL stays connected to the display it first opened.
XvfbServer& Server()
{
    static XvfbServer server;
    static const bool started = server.Start();
    (void)started;
    return server;
}

TEST(EditSdlClipboard, CopyInOneCellPastesIntoAnother)
{
    XvfbServer& server = Server();
    if (!server.Running())
        GTEST_SKIP() << "Xvfb could not be started (" << server.error << ")";
    setenv("DISPLAY", server.Display().c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    platform::ResetWindowSystem();
    platform::SetManualClock(false);
    std::unique_ptr<platform::SdlHost> host = platform::SdlHost::Create();
    ASSERT_NE(host, nullptr) << "SDL could not open " << server.Display();
    platform::InstallHost(std::move(host));
    {
        CWnd frame;
        ASSERT_TRUE(frame.CreateEx(0, WhiteWindowClass(), "editing", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN,
                                   CRect(50, 50, 550, 400), nullptr, 0));
        CVekCtrl ctrl;
        CRect rect(10, 10, 410, 310);
        ASSERT_TRUE(ctrl.CreateGrid(WS_CHILD | WS_VISIBLE, &rect, &frame, 77));
        ctrl.SetNumberCols(3, TRUE);
        ctrl.SetNumberRows(3, TRUE);
        const std::string text = "Zürich – 東京, line";
        ctrl.QuickSetText(0, 0, text.c_str());
        Pump(100);

        ASSERT_EQ(ctrl.StartEdit(0, 0, 0), 0);
        ctrl.m_editCtrl.SetSel(0, -1);
        ctrl.m_editCtrl.Copy();
        CString clip;
        EXPECT_TRUE(platform::GetClipboardText(clip));
        EXPECT_EQ(clip.str(), text);
        ctrl.StopEditing();

        ASSERT_EQ(ctrl.StartEdit(2, 1, 0), 0);
        ctrl.m_editCtrl.Paste();
        Pump(50);
        ctrl.SetFocus();  // leaving the editor finishes the edit
        Pump(50);
        EXPECT_FALSE(ctrl.m_editInProgress);
        EXPECT_EQ(StoredText(ctrl, 2, 1), text);
    }
    platform::ResetWindowSystem();
    platform::InstallHost(std::make_unique<platform::HeadlessHost>(1024, 768));
}

}  // namespace
