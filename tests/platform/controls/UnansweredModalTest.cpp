// Modal loops on the headless host that wait for input which can never come: a
// periodic timer alone must not keep them running (they end as cancelled), and on
// an unattended host a message box reports itself on stderr instead of waiting.
#include <gtest/gtest.h>

#include "support/HeadlessFixture.h"
#include "platform/base/Time.h"
#include "platform/controls/CMenu.h"
#include "platform/controls/MessageBox.h"
#include "platform/base/VirtualKeys.h"
#include "platform/window/Input.h"
#include "platform/window/MessageApi.h"
#include "platform/window/WindowApi.h"

namespace {

constexpr UINT_PTR kPollTimer = 7;
constexpr DWORD kRescueAfterMs = 120000;

class UnansweredModal : public HeadlessTest {
protected:
    void SetUp() override
    {
        owner = CreateFrame(CRect(0, 0, 400, 300));
        // A poll that never stops, like a tooltip manager's.
        owner->SetTimer(kPollTimer, 50, nullptr);
        start = platform::ClockMilliseconds();
        // Ends a loop the fix failed to end, so a regression fails instead of hanging.
        owner->SetTimer(kPollTimer + 1, kRescueAfterMs, [](HWND, UINT, UINT_PTR, DWORD) {
            rescued = true;
            ::PostQuitMessage(0);
        });
        rescued = false;
    }
    DWORD Elapsed() const { return static_cast<DWORD>(platform::ClockMilliseconds() - start); }

    CWnd* owner = nullptr;
    uint64_t start = 0;
    static bool rescued;
};
bool UnansweredModal::rescued = false;

TEST_F(UnansweredModal, PopupMenuEndsAsCancelledDespiteAPeriodicTimer)
{
    CMenu menu;
    menu.CreatePopupMenu();
    menu.AppendMenu(MF_STRING, 10, "&One");
    const BOOL chosen = menu.TrackPopupMenu(TPM_RETURNCMD, 20, 20, owner);
    EXPECT_EQ(chosen, 0) << "nothing was chosen";
    EXPECT_FALSE(rescued) << "the loop ran on timers alone";
    EXPECT_LT(Elapsed(), 60000u);
}

TEST_F(UnansweredModal, MessageBoxEndsAsCancelledDespiteAPeriodicTimer)
{
    const int answer = ::MessageBox(owner->GetSafeHwnd(), "Text", "Caption", MB_OKCANCEL);
    EXPECT_FALSE(rescued) << "the loop ran on timers alone";
    EXPECT_LT(Elapsed(), 60000u);
    EXPECT_NE(answer, IDOK);
}

// Timers within the budget still move a waiting loop on: input that a timer
// brings after two seconds reaches the menu.
TEST_F(UnansweredModal, ATimerThatBringsInputStillReachesTheLoop)
{
    CMenu menu;
    menu.CreatePopupMenu();
    menu.AppendMenu(MF_STRING, 10, "&One");
    owner->SetTimer(kPollTimer + 2, 2000, [](HWND hwnd, UINT, UINT_PTR id, DWORD) {
        ::KillTimer(hwnd, id);
        for (UINT vk : {VK_DOWN, VK_RETURN}) {
            platform::input::Key(vk, true);
            platform::input::Key(vk, false);
        }
    });
    EXPECT_EQ(menu.TrackPopupMenu(TPM_RETURNCMD, 20, 20, owner), 10);
    EXPECT_FALSE(rescued);
    EXPECT_GE(Elapsed(), 2000u);
}

TEST_F(UnansweredModal, LeftoverStepsCanBeCleared)
{
    Script([] {});
    Script([] {});
    EXPECT_EQ(Host().PendingSteps(), 2u);
    Host().ClearScript();
    EXPECT_EQ(Host().PendingSteps(), 0u);
}

TEST_F(UnansweredModal, UnattendedBoxPrintsItsTextAndAnswersLikeEsc)
{
    Host().SetUnattended(true);
    const int before = platform::UnattendedBoxCount();
    testing::internal::CaptureStderr();
    const int answer = ::MessageBox(owner->GetSafeHwnd(), "Unexpected file format.", "Zorvel", MB_OK);
    const std::string printed = testing::internal::GetCapturedStderr();
    Host().SetUnattended(false);
    EXPECT_EQ(answer, IDOK);
    EXPECT_EQ(platform::UnattendedBoxCount(), before + 1);
    EXPECT_NE(printed.find("Zorvel: Unexpected file format."), std::string::npos) << printed;
    EXPECT_EQ(Elapsed(), 0u) << "nothing waited";
}

// A loop that polls with a timeout while a button is held (as a drag does) ends
// like the others once only time has passed, instead of advancing the clock for ever.
TEST_F(UnansweredModal, PollingLoopEndsDespiteAPeriodicTimer)
{
    int passes = 0;
    MSG msg;
    for (;;) {
        if (::PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE) && msg.message == WM_QUIT)
            break;
        while (::PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE) && msg.message != WM_QUIT)
            ::DispatchMessage(&msg);
        if (msg.message == WM_QUIT)
            break;
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
        ++passes;
    }
    EXPECT_FALSE(rescued) << "the loop ran on timers alone";
    EXPECT_LT(Elapsed(), 60000u);
    EXPECT_GT(passes, 1) << "time still passes for a while";
}

} // namespace
