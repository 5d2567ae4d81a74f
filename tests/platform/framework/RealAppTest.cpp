// The test application on a real X server (an Xvfb of its own, no window
// manager) through the SDL host, driven by real keys: where the X keyboard focus
// is, what the server knows of a dialog, and whether typed keys still arrive.
// Skipped only when Xvfb or the X test extension is missing.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "TestApp.h"
#include "platform/controls/MenuTracker.h"
#include "platform/framework/CMDIChildWnd.h"
#include "platform/framework/FrameworkIds.h"
#include "platform/window/MessageApi.h"
#include "platform/window/WindowApi.h"
#include "support/RealScreen.h"
#include "support/ScratchDir.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr unsigned long kAlt = 0xFFE9;
constexpr unsigned long kEscape = 0xFF1B;
constexpr unsigned long kReturn = 0xFF0D;
constexpr unsigned long kControl = 0xFFE3;
constexpr const char* kMainTitle = "Zorvel - Zorvel1";

// A step run on every tick of a timer, inside whatever loop runs then (a menu's
// or a dialog's too), until it returns false.
std::function<bool()> g_step;
void Tick(HWND, UINT, UINT_PTR, DWORD)
{
    if (g_step && !g_step())
        g_step = nullptr;
}

// One X server for the suite: SDL keeps its display connection for the life of
// the process.
class RealApp : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_screen = std::make_unique<RealScreen>();
        s_started = s_screen->Start();
    }
    static void TearDownTestSuite() { s_screen.reset(); }
    void SetUp() override
    {
        if (!s_started)
            GTEST_SKIP() << s_screen->error;
        dir.UseAsConfigHome();
        app = std::make_unique<TestApp>();
        ASSERT_TRUE(app->InitInstance());
        ASSERT_TRUE(PumpUntil([&] { return screen.FocusedTitle() == kMainTitle; }, 5000))
            << "the main window never had the keyboard: " << screen.FocusedTitle();
    }
    void TearDown() override
    {
        g_step = nullptr;
        if (app) {
            if (app->m_pMainWnd && ::IsWindow(app->m_pMainWnd->GetSafeHwnd()))
                app->m_pMainWnd->DestroyWindow();
            app->ExitInstance();
            MSG msg;
            while (::PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE))
                if (msg.message != WM_QUIT)
                    ::DispatchMessage(&msg);
            app.reset();
        }
    }
    bool PumpUntil(const std::function<bool()>& done, int ms)
    {
        for (int waited = 0; waited < ms; waited += 50) {
            if (done())
                return true;
            // The application's own loop: its frames see keys before the windows do.
            for (auto end = Clock::now() + std::chrono::milliseconds(50); Clock::now() < end;) {
                app->PumpPending();
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        }
        return done();
    }
    // Runs step every 50 ms inside any loop until it returns false or ms passed.
    void Drive(std::function<bool()> step, int ms)
    {
        g_step = std::move(step);
        ::SetTimer(app->m_pMainWnd->GetSafeHwnd(), 77, 50, Tick);
        PumpUntil([] { return !g_step; }, ms);
        ::KillTimer(app->m_pMainWnd->GetSafeHwnd(), 77);
        g_step = nullptr;
    }
    TestMainFrame* Main() const { return app->MainFrame(); }
    HWND ViewOfActive() const { return Main()->MDIGetActive()->GetActiveView()->GetSafeHwnd(); }
    static std::string WindowText(CWnd* wnd)
    {
        CString text;
        wnd->GetWindowText(text);
        return text.GetString();
    }
    void Tap(unsigned long keysym)
    {
        screen.Key(keysym, true);
        screen.Key(keysym, false);
    }

    static inline std::unique_ptr<RealScreen> s_screen;
    static inline bool s_started = false;
    RealScreen& screen = *s_screen;
    ScratchDir dir;
    std::unique_ptr<TestApp> app;
};

// Alt+F held as a user holds it: the menu stays open after F and Alt are let go,
// the X keyboard focus never leaves the main window (not for the menu, not for
// a tool tip), and afterwards typed keys reach the program again.
TEST_F(RealApp, AltWithAMnemonicKeepsItsMenuAndTheKeyboardStaysWithTheProgram)
{
    screen.Key(kAlt, true);
    screen.Key('f', true);
    // Once the menu is open F is let go, then Alt; the menu must stay open for
    // the next five ticks, until Esc.
    int opened = -1, ticks = 0, tracked = 0;
    std::string focusInMenu;
    Drive(
        [&] {
            ++ticks;
            if (opened < 0 && platform::IsTrackingMenu())
                opened = ticks;
            if (opened < 0)
                return ticks < 60;
            const int since = ticks - opened;
            if (since == 1)
                screen.Key('f', false);
            if (since == 3)
                screen.Key(kAlt, false);
            if (since > 4 && platform::IsTrackingMenu()) {
                ++tracked;
                focusInMenu = screen.FocusedTitle();
            }
            if (since == 9)
                Tap(kEscape);
            return since < 12;
        },
        8000);
    ASSERT_GT(opened, 0) << "Alt+F opened no menu";
    EXPECT_EQ(tracked, 5) << "the File menu closed early";
    EXPECT_EQ(focusInMenu, kMainTitle);
    EXPECT_FALSE(platform::IsTrackingMenu());
    EXPECT_EQ(screen.FocusedTitle(), kMainTitle);
    EXPECT_EQ(::GetFocus(), ViewOfActive());

    // A tool tip appears over the tool bar's New button: it takes no keys.
    CToolBar& bar = Main()->m_wndToolBar;
    CRect button;
    bar.GetItemRect(bar.CommandToIndex(ID_FILE_NEW), &button);
    bar.ClientToScreen(&button);
    screen.MovePointer(button.CenterPoint().x, button.CenterPoint().y);
    EXPECT_TRUE(PumpUntil([&] { return bar.ToolTip().IsShown(); }, 3000)) << "no tool tip";
    EXPECT_EQ(screen.FocusedTitle(), kMainTitle);

    // Ctrl+N, typed, opens the second document.
    screen.Key(kControl, true);
    Tap('n');
    screen.Key(kControl, false);
    EXPECT_TRUE(PumpUntil([&] { return WindowText(Main()) == "Zorvel - Zorvel2"; }, 3000))
        << "typed keys no longer reach the program";
}

// The About box is a titled window that the X server knows as transient for the
// main window; once it is closed the keyboard is back with the main window and,
// in it, with the view that had it.
TEST_F(RealApp, ADialogIsTitledTransientForItsFrameAndGivesTheKeyboardBack)
{
    const HWND view = ViewOfActive();
    Main()->PostMessage(WM_COMMAND, ID_APP_ABOUT, 0);
    std::string focusInBox, owner;
    int ticks = 0;
    Drive(
        [&] {
            ++ticks;
            if (focusInBox.empty() && screen.FocusedTitle() == "About Zorvel") {
                focusInBox = "About Zorvel";
                owner = screen.TransientForTitle("About Zorvel");
                Tap(kReturn);
            }
            return focusInBox.empty() && ticks < 60;
        },
        5000);
    EXPECT_EQ(focusInBox, "About Zorvel") << "the box never had the keyboard under its title";
    EXPECT_EQ(owner, kMainTitle);
    EXPECT_TRUE(PumpUntil([&] { return ::GetActiveWindow() == Main()->GetSafeHwnd(); }, 3000));
    EXPECT_TRUE(PumpUntil([&] { return screen.FocusedTitle() == kMainTitle; }, 3000)) << screen.FocusedTitle();
    EXPECT_EQ(::GetFocus(), view);
}

} // namespace
