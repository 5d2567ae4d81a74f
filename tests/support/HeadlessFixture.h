// Test fixture for everything that runs on windows: a headless host with a
// virtual screen, a manual clock, input injection through the host's input path,
// running the message loop until idle, and reading or saving the screen.
//
//   class MyTest : public HeadlessTest {};
//   TEST_F(MyTest, Clicks) {
//       CWnd* frame = CreateFrame(CRect(0, 0, 400, 300));
//       ClickClient(frame, CPoint(10, 10));
//       EXPECT_EQ(PixelIn(frame, 10, 10), RGB(255, 0, 0));
//   }
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/host/HeadlessHost.h"
#include "platform/window/CWnd.h"
#include "platform/window/Input.h"

class HeadlessScreen {
public:
    // Installs a headless host of width x height with the manual clock on, after
    // destroying whatever windows an earlier test left.
    HeadlessScreen(int width = 1024, int height = 768);
    ~HeadlessScreen();
    HeadlessScreen(const HeadlessScreen&) = delete;
    HeadlessScreen& operator=(const HeadlessScreen&) = delete;

    platform::HeadlessHost& Host() { return *m_host; }

    // Input, in screen coordinates unless the name says client.
    void MoveMouse(int x, int y);
    void Press(int x, int y, platform::input::Button button = platform::input::Button::Left);
    void Release(int x, int y, platform::input::Button button = platform::input::Button::Left);
    void Click(int x, int y, platform::input::Button button = platform::input::Button::Left);
    void DoubleClick(int x, int y);
    void Wheel(int delta);
    void KeyDown(UINT vk, const char* text = nullptr);
    void KeyUp(UINT vk);
    // Down and up; printable keys carry their character.
    void PressKey(UINT vk);
    // Each character as a key press with that text (letters, digits, space, and
    // any other text as text input).
    void Type(const char* utf8);
    CPoint ScreenPoint(CWnd* wnd, CPoint client) const;
    void MoveMouseClient(CWnd* wnd, CPoint client);
    void ClickClient(CWnd* wnd, CPoint client);
    void DoubleClickClient(CWnd* wnd, CPoint client);
    // Press at from, move to to in steps (running until idle after each), release.
    void DragClient(CWnd* wnd, CPoint from, CPoint to, int steps = 4);

    // Runs the message loop (peek, translate, dispatch) until nothing is queued,
    // nothing needs painting and no timer is due. Returns the messages handled.
    int RunUntilIdle(int limit = 100000);
    // Advances the clock in steps of at most stepMs, running until idle after each.
    void Advance(DWORD ms, DWORD stepMs = 10);
    // A step run when the message loop (a modal loop) next waits for input.
    void Script(std::function<void()> step) { m_host->Script(std::move(step)); }

    COLORREF ScreenPixel(int x, int y) const { return m_host->ScreenPixel(x, y); }
    COLORREF PixelIn(CWnd* wnd, int x, int y) const;
    // Writes the screen to <build>/test-output/<name>.png; returns the path or "".
    std::string SaveScreenshot(const std::string& name) const;

    // A visible top-level window of the default class (white background) owned by
    // the screen object.
    CWnd* CreateFrame(const CRect& rect, DWORD style = WS_POPUP | WS_VISIBLE, DWORD exStyle = 0);

private:
    platform::HeadlessHost* m_host;
    std::vector<std::unique_ptr<CWnd>> m_frames;
};

class HeadlessTest : public ::testing::Test, public HeadlessScreen {
protected:
    HeadlessTest() : HeadlessScreen(1024, 768) {}
};

// A window class with a white background and double clicks, registered once.
const char* WhiteWindowClass();
