// Timers on the manual clock: intervals, replacement, callbacks, killing, and
// timers of windows that go away.
#include <gtest/gtest.h>

#include "platform/base/Time.h"
#include "platform/window/MessageApi.h"
#include "platform/window/WindowApi.h"
#include "support/HeadlessFixture.h"
#include "support/MessageLog.h"

namespace {

class TimerTest : public HeadlessTest {
protected:
    MessageLog log;
};

class TickWnd : public LoggingWnd {
public:
    using LoggingWnd::LoggingWnd;
    std::vector<UINT_PTR> ticks;
    void OnTimer(UINT_PTR id) override { ticks.push_back(id); }
};

std::vector<std::pair<HWND, UINT_PTR>> g_procCalls;
void RecordingProc(HWND hwnd, UINT message, UINT_PTR id, DWORD)
{
    if (message == WM_TIMER)
        g_procCalls.emplace_back(hwnd, id);
}

TEST_F(TimerTest, TimersFireAtTheirIntervalPerWindowAndId)
{
    CWnd* frame = CreateFrame(CRect(0, 0, 100, 100));
    TickWnd w(log, "w");
    ASSERT_TRUE(w.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), frame, 1));
    EXPECT_EQ(w.SetTimer(5, 50, nullptr), 5u);
    EXPECT_EQ(w.SetTimer(6, 200, nullptr), 6u);
    Advance(49);
    EXPECT_TRUE(w.ticks.empty());
    Advance(1);
    EXPECT_EQ(w.ticks, (std::vector<UINT_PTR>{5}));
    Advance(150);
    EXPECT_EQ(w.ticks, (std::vector<UINT_PTR>{5, 5, 5, 5, 6}));
    // A timer that fell behind fires once, not once per missed interval.
    w.ticks.clear();
    platform::AdvanceClock(500);
    RunUntilIdle();
    EXPECT_EQ(w.ticks, (std::vector<UINT_PTR>{5, 6}));
    EXPECT_TRUE(w.KillTimer(5));
    EXPECT_FALSE(w.KillTimer(5));
    w.ticks.clear();
    Advance(200);
    EXPECT_EQ(w.ticks, (std::vector<UINT_PTR>{6}));
}

TEST_F(TimerTest, SettingAnExistingIdReplacesItsIntervalAndProcedure)
{
    CWnd* frame = CreateFrame(CRect(0, 0, 100, 100));
    TickWnd w(log, "w");
    ASSERT_TRUE(w.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), frame, 1));
    g_procCalls.clear();
    w.SetTimer(100, 200, nullptr);
    Advance(150);
    w.SetTimer(100, 100, RecordingProc);
    Advance(90);
    EXPECT_TRUE(g_procCalls.empty());
    Advance(10);
    // With a procedure the procedure is called instead of the window's handler.
    EXPECT_EQ(g_procCalls, (std::vector<std::pair<HWND, UINT_PTR>>{{w.m_hWnd, 100}}));
    EXPECT_TRUE(w.ticks.empty());
}

TEST_F(TimerTest, ThreadTimersNeedAProcedureAndGetTheirOwnIds)
{
    g_procCalls.clear();
    EXPECT_EQ(SetTimer(nullptr, 0, 20, nullptr), 0u);
    UINT_PTR first = SetTimer(nullptr, 0, 20, RecordingProc);
    UINT_PTR second = SetTimer(nullptr, 0, 20, RecordingProc);
    EXPECT_NE(first, 0u);
    EXPECT_NE(first, second);
    Advance(20);
    EXPECT_EQ(g_procCalls.size(), 2u);
    EXPECT_TRUE(KillTimer(nullptr, first));
    EXPECT_TRUE(KillTimer(nullptr, second));
    EXPECT_EQ(SetTimer(reinterpret_cast<HWND>(0x4321), 1, 20, nullptr), 0u);
}

TEST_F(TimerTest, TimersDieWithTheirWindow)
{
    CWnd* frame = CreateFrame(CRect(0, 0, 100, 100));
    auto w = std::make_unique<TickWnd>(log, "w");
    ASSERT_TRUE(w->Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), frame, 1));
    HWND handle = w->m_hWnd;
    g_procCalls.clear();
    w->SetTimer(1, 10, nullptr);
    w->SetTimer(2, 10, RecordingProc);
    platform::AdvanceClock(10);
    // A timer message already taken from the queue reaches nobody once the window is gone.
    MSG msg;
    ASSERT_TRUE(PeekMessage(&msg, nullptr, WM_TIMER, WM_TIMER, PM_REMOVE));
    w->DestroyWindow();
    EXPECT_EQ(DispatchMessage(&msg), 0);
    Advance(100);
    EXPECT_TRUE(g_procCalls.empty());
    EXPECT_TRUE(w->ticks.empty());
    EXPECT_FALSE(KillTimer(handle, 1));
    // The object outlives its window safely; a timer on it now fails.
    EXPECT_EQ(w->SetTimer(3, 10, nullptr), 0u);
}

} // namespace
