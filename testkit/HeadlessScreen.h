// HeadlessScreen: a virtual screen for testing windows, grids included, without a
// display. It installs the platform's headless host, so every window the test
// creates lives on a screen of a chosen size; the clock stands still until the
// test moves it, so timers fire exactly when the test says; input is injected
// through the same path a real display's input takes (the pointer routed to the
// window under it or to the capture, keys to the focus); the message loop runs
// until nothing is left to do; modal loops (menus, message boxes, dialogs, drag
// loops) are answered by steps scripted beforehand; and the screen can be read
// pixel by pixel or saved as a PNG.
//
//   zorvel::testkit::HeadlessScreen screen(800, 600);
//   CWnd* frame = screen.CreateFrame(CRect(0, 0, 400, 300));
//   screen.ClickClient(frame, CPoint(10, 10));
//   screen.RunUntilIdle();
//   COLORREF c = screen.PixelIn(frame, 10, 10);
//
// One screen exists at a time: creating one destroys every window an earlier one
// left and starts the window system afresh; destroying it does the same. Input
// calls queue messages only; RunUntilIdle (or Advance) delivers them.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Geometry.h"
#include "platform/base/Types.h"
#include "platform/host/HeadlessHost.h"
#include "platform/window/CWnd.h"
#include "platform/window/Input.h"
#include "platform/window/WindowStyles.h"

namespace zorvel::testkit {

class HeadlessScreen {
public:
    // Installs a headless host of width x height pixels with the manual clock on,
    // after destroying whatever windows an earlier screen left.
    explicit HeadlessScreen(int width = 1024, int height = 768);
    ~HeadlessScreen();
    HeadlessScreen(const HeadlessScreen&) = delete;
    HeadlessScreen& operator=(const HeadlessScreen&) = delete;

    // The host behind the screen (work area, clipboard, cursor shape, capture).
    platform::HeadlessHost& Host() { return *m_host; }
    // The screen's size in pixels.
    int Width() const { return m_width; }
    int Height() const { return m_height; }

    // ---- Windows -----------------------------------------------------------------
    // A visible top-level window with a white background that double clicks reach,
    // owned by the screen (destroyed with it); a parent for the controls under test.
    // Null when it could not be created.
    CWnd* CreateFrame(const CRect& rect, DWORD style = WS_POPUP | WS_VISIBLE, DWORD exStyle = 0);

    // ---- Mouse and keys in screen coordinates --------------------------------------
    void MoveMouse(int x, int y);
    // Moves the pointer to x, y and presses the button there.
    void Press(int x, int y, platform::input::Button button = platform::input::Button::Left);
    void Release(int x, int y, platform::input::Button button = platform::input::Button::Left);
    void Click(int x, int y, platform::input::Button button = platform::input::Button::Left);
    // Two clicks 50 ms apart on the manual clock, inside the double-click time.
    void DoubleClick(int x, int y);
    // Turns the wheel where the pointer is: delta in multiples of 120 per notch,
    // positive away from the user.
    void Wheel(int delta);
    // text is what the key types (UTF-8); it arrives as WM_CHAR once translated.
    void KeyDown(UINT vk, const char* text = nullptr);
    void KeyUp(UINT vk);
    // Down and up; letters, digits and the space bar type their character.
    void PressKey(UINT vk);
    // Presses key while modifier (VK_CONTROL, VK_SHIFT, VK_MENU) is held down.
    void PressChord(UINT modifier, UINT key);
    // Each character as a key press that types it (letters, digits, space), and any
    // other text as text input, as an input method delivers it. Keys go to the
    // window that has the focus now: all of them are queued before any is handled.
    void Type(const char* utf8);
    // The same, running the message loop until idle after each character, as a
    // person types: a key that opens an editor sends the rest into that editor.
    void TypeAndRun(const char* utf8);

    // ---- Mouse in client coordinates of any window ----------------------------------
    // The screen point of a point of the window's client area.
    CPoint ScreenPoint(CWnd* wnd, CPoint client) const;
    void MoveMouseClient(CWnd* wnd, CPoint client);
    void PressClient(CWnd* wnd, CPoint client, platform::input::Button button = platform::input::Button::Left);
    void ReleaseClient(CWnd* wnd, CPoint client, platform::input::Button button = platform::input::Button::Left);
    void ClickClient(CWnd* wnd, CPoint client, platform::input::Button button = platform::input::Button::Left);
    void RightClickClient(CWnd* wnd, CPoint client);
    void DoubleClickClient(CWnd* wnd, CPoint client);
    // Moves the pointer over the point and turns the wheel there; as on the
    // platform, the wheel message goes to the window with the focus.
    void WheelClient(CWnd* wnd, CPoint client, int delta);
    // Presses at from, moves to to in steps (running until idle after each) and
    // releases there.
    void DragClient(CWnd* wnd, CPoint from, CPoint to, int steps = 4,
                    platform::input::Button button = platform::input::Button::Left);

    // ---- Running the message loop and the clock --------------------------------------
    // Runs the message loop (peek, translate, dispatch) until nothing is queued,
    // nothing needs painting and no timer is due, or a WM_QUIT is met. Returns the
    // number of messages handled; limit guards against a loop that never ends.
    int RunUntilIdle(int limit = 100000);
    // Moves the clock on by ms in steps of at most stepMs, running until idle after
    // each step, so every timer due on the way fires in order.
    void Advance(DWORD ms, DWORD stepMs = 10);
    // The manual clock's time (GetTickCount).
    DWORD Now() const;

    // ---- Modal loops -----------------------------------------------------------------
    // A step run the next time a message loop (a menu, message box, dialog or drag
    // loop) waits for input; steps run in the order scripted, one per wait. A modal
    // loop that waits with no step left ends as cancelled, as a quit ends it (a
    // message box then returns 0), instead of waiting for ever.
    void Script(std::function<void()> step) { m_host->Script(std::move(step)); }
    // Answers the next wait with a key press (VK_RETURN takes a box's default button,
    // VK_ESCAPE cancels it).
    void AnswerWithKey(UINT vk);
    // Answers the next wait with a click on the control whose id is id (IDOK, IDYES,
    // IDNO, ...) in the window that is active then (the box or dialog).
    void AnswerWithButton(int id);
    // Clicks the control with that id in dialog; false when it has none.
    bool ClickDlgItem(CWnd* dialog, int id);
    // How many scripted steps no loop has taken yet.
    size_t PendingSteps() const { return m_host->PendingSteps(); }
    // Drops the steps no loop has taken.
    void ClearScript() { m_host->ClearScript(); }

    // ---- Reading the screen -----------------------------------------------------------
    // The screen as a user would see it: the visible top-level windows in z-order
    // over the desktop colour.
    COLORREF ScreenPixel(int x, int y) const { return m_host->ScreenPixel(x, y); }
    // The screen pixel at x, y of the window's client area.
    COLORREF PixelIn(CWnd* wnd, int x, int y) const;
    // Writes the screen to name.png in OutputDirectory() (folders made as needed);
    // returns the path, or "" when it could not be written.
    std::string SaveScreenshot(const std::string& name) const;
    // Where screenshots go: the folder set here, else $ZORVEL_TEST_OUTPUT, else
    // test-output in the current directory.
    static void SetOutputDirectory(const std::string& directory);
    static std::string OutputDirectory();

private:
    // Types one character (a whole UTF-8 sequence); returns where the next starts.
    const char* TypeOne(const char* utf8);

    platform::HeadlessHost* m_host;
    int m_width;
    int m_height;
    std::vector<std::unique_ptr<CWnd>> m_frames;
};

// The frames' window class: white background, double clicks; registered once.
const char* WhiteWindowClass();

} // namespace zorvel::testkit
