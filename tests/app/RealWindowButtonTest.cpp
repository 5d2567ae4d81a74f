// A push button of the demonstration on a real X server (Xvfb) through the SDL
// host: a real click shows the notification box, whose modal loop takes the real
// click on its OK button and ends. Skipped only when Xvfb or the X test extension
// is missing.
#include <gtest/gtest.h>

#include <string>

#include "app/AppResources.h"
#include "app/CCellTypeDemoGrid.h"
#include "grid/themes/VekThemes.h"
#include "platform/controls/DialogTypes.h"
#include "platform/window/MessageApi.h"
#include "platform/window/WindowApi.h"
#include "support/RealScreen.h"

namespace {

constexpr UINT_PTR kWatchTimer = 77;

// What the timer saw while the box's modal loop ran; the timer procedure has no
// other way to reach the test.
struct BoxWatch {
    RealScreen* screen = nullptr;
    HWND frame = nullptr;
    bool clickedOk = false;
    std::string caption;
    std::string texts;
};
BoxWatch g_watch;

void WatchForBox(HWND hwnd, UINT, UINT_PTR id, DWORD)
{
    HWND box = ::GetActiveWindow();
    if (!box || box == g_watch.frame || g_watch.clickedOk)
        return;
    CWnd* wnd = CWnd::FromHandle(box);
    CWnd* ok = wnd->GetDlgItem(IDOK);
    if (!ok)
        return;
    CString text;
    wnd->GetWindowText(text);
    g_watch.caption = text.GetString();
    for (CWnd* child = wnd->GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT)) {
        child->GetWindowText(text);
        g_watch.texts += std::string(text.GetString()) + "\n";
    }
    CRect r;
    ok->GetWindowRect(&r);
    g_watch.screen->MovePointer(r.CenterPoint().x, r.CenterPoint().y);
    g_watch.screen->Button(1, true);
    g_watch.screen->Button(1, false);
    g_watch.clickedOk = true;
    ::KillTimer(hwnd, id);
}

template <class Cond>
bool PumpUntil(RealScreen& screen, Cond cond)
{
    for (int i = 0; i < 60 && !cond(); ++i)
        screen.Pump(50);
    return cond();
}

TEST(RealWindowButton, RealClickShowsTheBoxAndItsOkButtonEndsIt)
{
    RealScreen screen;
    if (!screen.Start())
        GTEST_SKIP() << "this real-window test needs Xvfb and the X test extension: " << screen.error;
    RegisterZorvelResources();
    CVekThemes::SetUseThemes(false);
    {
        CWnd frame;
        ASSERT_TRUE(frame.CreateEx(0, nullptr, "buttons", WS_POPUP | WS_VISIBLE, CRect(100, 100, 900, 600), nullptr, 0));
        CCellTypeDemoGrid grid;
        RECT rect{0, 0, 800, 500};
        ASSERT_TRUE(grid.CreateGrid(WS_CHILD | WS_VISIBLE, &rect, &frame, 1));
        grid.SetTopRow(36);
        screen.Pump(300);
        CRect cell;
        ASSERT_EQ(grid.GetCellRect(1, 38, &cell), 0);
        grid.m_grid->ClientToScreen(&cell);

        g_watch = BoxWatch();
        g_watch.screen = &screen;
        g_watch.frame = frame.GetSafeHwnd();
        ::SetTimer(frame.GetSafeHwnd(), kWatchTimer, 100, WatchForBox);
        screen.MovePointer(cell.left + 20, cell.top + 8);
        screen.Pump(100);
        screen.Button(1, true);
        screen.Pump(100);
        screen.Button(1, false);
        ASSERT_TRUE(PumpUntil(screen, [&] { return g_watch.clickedOk && frame.IsWindowEnabled(); }))
            << "the box did not come, or its OK button did not end it";
        EXPECT_EQ(g_watch.caption, "Cell Type Notification");
        EXPECT_NE(g_watch.texts.find("The button was clicked\n"), std::string::npos) << g_watch.texts;
        EXPECT_EQ(::GetActiveWindow(), frame.GetSafeHwnd());
        grid.DestroyWindow();
        frame.DestroyWindow();
    }
    CVekThemes::ReleaseThemes();
}

} // namespace
