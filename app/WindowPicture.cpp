#include "app/WindowPicture.h"

#include <memory>

#include "platform/framework/CWinApp.h"
#include "platform/gdi/CBitmap.h"
#include "platform/gdi/CDC.h"
#include "platform/host/HeadlessHost.h"
#include "platform/window/CWindowDC.h"
#include "platform/window/CWnd.h"
#include "platform/window/MessageApi.h"
#include "platform/window/WindowApi.h"

namespace zorvel {

namespace {

// The screen the headless run draws on: the main window takes three quarters of it.
constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 960;
constexpr int kMaxPumpPasses = 16;

// Keeps a bitmap selected into a memory context for the guard's lifetime.
class SelectedBitmap {
public:
    SelectedBitmap(CDC& dc, CBitmap& bitmap) : m_dc(dc), m_old(dc.SelectObject(&bitmap)) {}
    ~SelectedBitmap() { m_dc.SelectObject(m_old); }
    SelectedBitmap(const SelectedBitmap&) = delete;
    SelectedBitmap& operator=(const SelectedBitmap&) = delete;

private:
    CDC& m_dc;
    CBitmap* m_old;
};

void StopApp(CWinApp& app)
{
    if (app.m_pMainWnd && ::IsWindow(app.m_pMainWnd->GetSafeHwnd()))
        app.m_pMainWnd->DestroyWindow();
    app.ExitInstance();
    MSG msg;
    while (::PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message != WM_QUIT)
            ::DispatchMessage(&msg);
    }
}

} // namespace

bool SaveWindowPicture(CWnd* wnd, const char* path)
{
    if (!wnd || !path || !::IsWindow(wnd->GetSafeHwnd()))
        return false;
    CRect r;
    wnd->GetWindowRect(&r);
    if (r.IsRectEmpty())
        return false;
    CWindowDC source(wnd);
    CDC memory;
    CBitmap picture;
    if (!memory.CreateCompatibleDC(&source) || !picture.CreateCompatibleBitmap(&source, r.Width(), r.Height()))
        return false;
    {
        SelectedBitmap selected(memory, picture);
        memory.BitBlt(0, 0, r.Width(), r.Height(), &source, 0, 0, SRCCOPY);
    }
    return picture.SaveAsPNG(path) != FALSE;
}

bool RunHeadlessScreenshot(CWinApp& app, int argc, char** argv, const char* path)
{
    // Nobody can answer a box here: an error reports itself on stderr.
    auto host = std::make_unique<platform::HeadlessHost>(kScreenWidth, kScreenHeight);
    host->SetUnattended(true);
    platform::InstallHost(std::move(host));
    app.m_argc = argc;
    app.m_argv = argv;
    bool saved = false;
    if (app.InitInstance()) {
        // The idle update of command state (toolbar buttons, status indicators)
        // runs once the queue is empty and repaints what it changed: pump again
        // until nothing is left, so the picture shows what the live program would.
        app.PumpPending();
        for (int pass = 0; pass < kMaxPumpPasses && app.PumpPending() > 0; ++pass) {
        }
        saved = SaveWindowPicture(app.m_pMainWnd, path);
    }
    StopApp(app);
    return saved;
}

} // namespace zorvel
