// Real-window tests: an Xvfb server of our own (one per test program, shared by
// its tests, since SDL stays connected to the first display it opened), the SDL host on it, real pointer
// input sent through the X server's test extension (loaded at run time, so the
// build needs no X headers), and pixels read back from the server's frame buffer.
//
//   RealScreen screen;
//   if (!screen.Start()) GTEST_SKIP() << screen.error;
//   screen.MovePointer(150, 160); screen.Button(1, true); screen.Pump(100);
#pragma once

#include <string>

#include "platform/base/Types.h"
#include "support/ProgramRun.h"

class RealScreen {
public:
    RealScreen() = default;
    ~RealScreen();
    RealScreen(const RealScreen&) = delete;
    RealScreen& operator=(const RealScreen&) = delete;

    // Starts Xvfb (1280 × 1024), or reuses the one an earlier test of the program
    // started (it runs until the program ends), and installs the SDL host on it
    // with the real clock.
    // False with `error` set when the server, SDL or the test extension is missing.
    bool Start();
    // The steps of Start for tests that need no pointer input: the server alone
    // (DISPLAY then names it), and the SDL host on it with the real clock.
    bool StartServer();
    // The server and its test extension, for driving a program started on it: the
    // test itself keeps whatever host it has.
    bool StartInput();
    bool InstallSdlHost();
    // Runs the message loop for about ms milliseconds of real time.
    void Pump(int ms);
    // Real input through the X server (screen coordinates); buttons 1 left, 3 right,
    // 4 and 5 the wheel up and down.
    void MovePointer(int x, int y);
    void Button(unsigned button, bool down);
    // A key by its X key symbol (0x61 'a', 0xFF0D Return, 0xFFE9 the left Alt).
    void Key(unsigned long keysym, bool down);
    // Everything the server shows, as 0xRRGGBB pixels.
    bool Capture(testsupport::PngPixels* screen) const;
    // A pixel of what the X server shows.
    bool Pixel(int x, int y, COLORREF& color) const;
    // The title of the window with the X keyboard focus: "" when it has none,
    // "(none)" when no window has the focus.
    std::string FocusedTitle() const;
    // The title of the window that the top-level window with this title is
    // transient for ("" when it is not, or there is no such window).
    std::string TransientForTitle(const std::string& title) const;

    std::string error;

private:
    bool SpawnServer();
    bool LoadTestExtension();

    std::string m_dir;
    std::string m_display;
    void* m_x11 = nullptr;
    void* m_xtst = nullptr;
    void* m_conn = nullptr;
    bool m_hostInstalled = false;
};
