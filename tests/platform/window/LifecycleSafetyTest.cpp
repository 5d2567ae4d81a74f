// Destruction from inside handlers, twice, with timers and queued messages, and
// objects that own themselves.
#include <gtest/gtest.h>

#include "platform/base/Time.h"
#include "platform/window/MessageApi.h"
#include "platform/window/WindowApi.h"
#include "support/HeadlessFixture.h"
#include "support/MessageLog.h"

namespace {

class LifecycleSafetyTest : public HeadlessTest {
protected:
    MessageLog log;
};

// Destroys itself in the middle of handling a click, then keeps using its own
// members (the object is still alive, the handle is gone).
class SelfDestroying : public LoggingWnd {
public:
    using LoggingWnd::LoggingWnd;
    bool destroyedInside = false;
    HWND handleAfter = reinterpret_cast<HWND>(1);
    void OnLButtonDown(UINT, CPoint) override
    {
        DestroyWindow();
        destroyedInside = true;
        handleAfter = m_hWnd;
        DestroyWindow();   // a second call is harmless
        Invalidate();
        SetTimer(1, 10, nullptr);
    }
};

TEST_F(LifecycleSafetyTest, DestroyingAWindowInsideItsOwnHandler)
{
    CWnd* frame = CreateFrame(CRect(0, 0, 100, 100));
    SelfDestroying w(log, "w");
    ASSERT_TRUE(w.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 50), frame, 1));
    HWND handle = w.m_hWnd;
    Click(10, 10);
    RunUntilIdle();
    EXPECT_TRUE(w.destroyedInside);
    EXPECT_EQ(w.handleAfter, nullptr);
    EXPECT_FALSE(IsWindow(handle));
    EXPECT_EQ(log.Count("w", WM_NCDESTROY), 1);
    // The button-up queued for the dead window is dropped.
    EXPECT_EQ(log.Count("w", WM_LBUTTONUP), 0);
}

// A window whose object deletes itself once the window is gone.
class SelfOwned : public CWnd {
public:
    static int alive;
    SelfOwned() { ++alive; }
    ~SelfOwned() override { --alive; }
    void OnClose() override { DestroyWindow(); }
    void OnLButtonDown(UINT, CPoint) override
    {
        SendMessage(WM_CLOSE);
        // Still running inside the object: it must not be deleted yet.
        EXPECT_EQ(alive, 1);
        m_afterClose = true;
    }
    void PostNcDestroy() override { delete this; }
    bool m_afterClose = false;
};
int SelfOwned::alive = 0;

TEST_F(LifecycleSafetyTest, AnObjectThatDeletesItselfIsDeletedAfterItsLastHandler)
{
    CWnd* frame = CreateFrame(CRect(0, 0, 100, 100));
    auto* w = new SelfOwned;
    ASSERT_TRUE(w->Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 50), frame, 1));
    Click(10, 10);
    RunUntilIdle();
    EXPECT_EQ(SelfOwned::alive, 0);
}

TEST_F(LifecycleSafetyTest, MessagesToDestroyedWindowsAreDropped)
{
    CWnd* frame = CreateFrame(CRect(0, 0, 100, 100));
    auto w = std::make_unique<LoggingWnd>(log, "w");
    ASSERT_TRUE(w->Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 50), frame, 1));
    HWND handle = w->m_hWnd;
    w->PostMessage(WM_USER + 9);
    w->Invalidate();
    MoveMouse(10, 10);
    w->DestroyWindow();
    log.Clear();
    EXPECT_EQ(RunUntilIdle(), 1);   // the frame repaints where the child was
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_EQ(SendMessage(handle, WM_USER + 9, 0, 0), 0);
    MSG msg{handle, WM_USER + 9, 0, 0, 0, {0, 0}};
    EXPECT_EQ(DispatchMessage(&msg), 0);
    EXPECT_EQ(TranslateMessage(nullptr), FALSE);
    EXPECT_EQ(DispatchMessage(nullptr), 0);
}

TEST_F(LifecycleSafetyTest, DestroyingAParentTakesFocusCaptureAndOwnedPopupsWithIt)
{
    CWnd* frame = CreateFrame(CRect(0, 0, 200, 200));
    auto owner = std::make_unique<LoggingWnd>(log, "owner");
    ASSERT_TRUE(owner->CreateEx(0, nullptr, "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 100, 100), frame, 0));
    LoggingWnd popup(log, "popup");
    ASSERT_TRUE(popup.CreateEx(WS_EX_TOOLWINDOW, nullptr, "", WS_POPUP | WS_VISIBLE, CRect(10, 10, 50, 50), owner.get(), 0));
    LoggingWnd child(log, "child");
    ASSERT_TRUE(child.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), owner.get(), 1));
    child.SetFocus();
    child.SetCapture();
    owner->DestroyWindow();
    EXPECT_EQ(popup.m_hWnd, nullptr);
    EXPECT_EQ(child.m_hWnd, nullptr);
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_NE(GetFocus(), child.m_hWnd);
    EXPECT_EQ(log.Count("child", WM_KILLFOCUS), 1);
    EXPECT_EQ(log.Count("child", WM_CAPTURECHANGED), 1);
    // Owned pop-ups go first.
    std::vector<std::string> order = log.Names({WM_DESTROY});
    EXPECT_EQ(order, (std::vector<std::string>{"popup:WM_DESTROY", "owner:WM_DESTROY", "child:WM_DESTROY"}));
}

TEST_F(LifecycleSafetyTest, DeletingTheObjectDestroysItsWindow)
{
    CWnd* frame = CreateFrame(CRect(0, 0, 100, 100));
    HWND handle;
    {
        LoggingWnd w(log, "w");
        ASSERT_TRUE(w.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 50), frame, 1));
        handle = w.m_hWnd;
    }
    EXPECT_FALSE(IsWindow(handle));
    EXPECT_EQ(frame->GetWindow(GW_CHILD), nullptr);
}

} // namespace
