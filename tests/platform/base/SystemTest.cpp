/*
 * Exercises the process-wide system colours, system metrics and tick clock through the
 * Windows-style calls and the platform's own setters. All three are global state that outlives a
 * test, so the colour and metric tests put the defaults back at their end. The manual clock test
 * likewise switches to real time again, which the last test relies on when it sleeps and measures.
 */
#include <gtest/gtest.h>

#include "platform/base/SysColors.h"
#include "platform/base/SysMetrics.h"
#include "platform/base/Time.h"

namespace {

int g_hookCalls = 0;
void CountHook() { ++g_hookCalls; }

TEST(SysColors, ClassicDefaultsAndChanges)
{
    platform::ResetSysColors();
    EXPECT_EQ(GetSysColor(COLOR_WINDOW), RGB(255, 255, 255));
    EXPECT_EQ(GetSysColor(COLOR_WINDOWTEXT), RGB(0, 0, 0));
    EXPECT_EQ(GetSysColor(COLOR_BTNFACE), RGB(212, 208, 200));
    EXPECT_EQ(GetSysColor(-1), 0u);
    EXPECT_EQ(GetSysColor(COLOR_COUNT), 0u);

    platform::SetSysColorChangeHook(CountHook);
    // Zeroed after installing the hook, so the count covers only the SetSysColors calls below: one
    // call that sets two colours must notify once, not twice.
    g_hookCalls = 0;
    const int elements[] = {COLOR_WINDOW, COLOR_HIGHLIGHT};
    const COLORREF values[] = {RGB(1, 2, 3), RGB(4, 5, 6)};
    EXPECT_TRUE(SetSysColors(2, elements, values));
    EXPECT_EQ(g_hookCalls, 1);
    EXPECT_EQ(GetSysColor(COLOR_WINDOW), RGB(1, 2, 3));
    EXPECT_EQ(GetSysColor(COLOR_HIGHLIGHT), RGB(4, 5, 6));

    const int bad[] = {COLOR_WINDOW, 99};
    EXPECT_FALSE(SetSysColors(2, bad, values));
    EXPECT_FALSE(SetSysColors(0, elements, values));
    EXPECT_FALSE(SetSysColors(1, nullptr, values));
    // Still 1, so none of the three refused calls reached the hook.
    EXPECT_EQ(g_hookCalls, 1);
    EXPECT_EQ(GetSysColor(COLOR_WINDOW), RGB(1, 2, 3)) << "a refused call changes nothing";

    platform::SetSysColorChangeHook(nullptr);
    platform::ResetSysColors();
    EXPECT_EQ(GetSysColor(COLOR_WINDOW), RGB(255, 255, 255));
}

TEST(SysMetrics, ClassicValuesAndOverrides)
{
    EXPECT_EQ(GetSystemMetrics(SM_CXVSCROLL), 16);
    EXPECT_EQ(GetSystemMetrics(SM_CYHSCROLL), 16);
    EXPECT_EQ(GetSystemMetrics(-3), 0);
    EXPECT_EQ(GetSystemMetrics(100000), 0);
    platform::SetSystemMetric(SM_CXVSCROLL, 20);
    EXPECT_EQ(GetSystemMetrics(SM_CXVSCROLL), 20);
    platform::ResetSystemMetrics();
    EXPECT_EQ(GetSystemMetrics(SM_CXVSCROLL), 16);
}

TEST(Clock, ManualClockIsDrivenByTheTest)
{
    platform::SetManualClock(true);
    const DWORD start = GetTickCount();
    EXPECT_EQ(GetTickCount(), start);
    platform::AdvanceClock(250);
    EXPECT_EQ(GetTickCount(), start + 250);
    Sleep(50);
    EXPECT_EQ(GetTickCount(), start + 300) << "Sleep advances a manual clock";
    platform::SetManualClock(false);
    EXPECT_FALSE(platform::IsManualClock());
}

TEST(Clock, RealClockMoves)
{
    const DWORD start = GetTickCount();
    Sleep(20);
    // The subtraction is unsigned, so it holds even if the tick count wraps between the two reads.
    // The bound is 5 ms below the sleep to allow for coarse ticks.
    EXPECT_GE(GetTickCount() - start, 15u);
}

} // namespace
