/*
 * Plays a user at a screen without a display: it installs a headless host, feeds it mouse, keys
 * and text, and moves a manual clock. The basic mouse methods take screen coordinates; the Client
 * variants convert through ScreenPoint and call them. DragClient, Advance and CreateFrame run the
 * message queue themselves, while after the other input methods the caller does so with
 * RunUntilIdle.
 */
#include "HeadlessFixture.h"

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "platform/base/SysColors.h"
#include "platform/base/Time.h"
#include "platform/base/VirtualKeys.h"
#include "platform/window/MessageApi.h"
#include "platform/window/WindowApi.h"
#include "platform/window/WindowSystem.h"

using platform::input::Button;

HeadlessScreen::HeadlessScreen(int width, int height)
{
    platform::ResetWindowSystem();
    auto host = std::make_unique<platform::HeadlessHost>(width, height);
    // The host's ownership moves to the window system below, so the plain pointer for screenshots
    // has to be taken first.
    m_host = host.get();
    platform::InstallHost(std::move(host));
    platform::SetManualClock(true);
}

HeadlessScreen::~HeadlessScreen()
{
    // The frames go first, so that their destructors run while the window system still exists.
    m_frames.clear();
    platform::ResetWindowSystem();
    platform::ResetSysColors();
}

void HeadlessScreen::MoveMouse(int x, int y) { platform::input::MouseMove(POINT{x, y}); }

void HeadlessScreen::Press(int x, int y, Button button)
{
    MoveMouse(x, y);
    platform::input::MouseButton(button, true, POINT{x, y});
}

void HeadlessScreen::Release(int x, int y, Button button) { platform::input::MouseButton(button, false, POINT{x, y}); }

void HeadlessScreen::Click(int x, int y, Button button)
{
    Press(x, y, button);
    Release(x, y, button);
}

void HeadlessScreen::DoubleClick(int x, int y)
{
    Click(x, y);
    // The clock moves 50 ms between the clicks; the gap must stay within the double-click time for
    // them to count as a pair.
    platform::AdvanceClock(50);
    Click(x, y);
}

void HeadlessScreen::Wheel(int delta)
{
    // The wheel turns at the current cursor position, so a test moves the mouse over its target
    // first.
    POINT p;
    GetCursorPos(&p);
    platform::input::MouseWheel(delta, p);
}

void HeadlessScreen::KeyDown(UINT vk, const char* text) { platform::input::Key(vk, true, text); }

void HeadlessScreen::KeyUp(UINT vk) { platform::input::Key(vk, false); }

void HeadlessScreen::PressKey(UINT vk)
{
    KeyDown(vk);
    KeyUp(vk);
}

namespace {

// The length of the UTF-8 sequence that starts with lead.
int SequenceLength(unsigned char lead)
{
    // The lead byte's high bits give the length: 0x41 gives 1, 0xC3 gives 2 and 0xE2 gives 3. Any
    // other byte counts as 4, so the text must be well-formed UTF-8.
    if (lead < 0x80)
        return 1;
    if ((lead >> 5) == 0x6)
        return 2;
    if ((lead >> 4) == 0xE)
        return 3;
    return 4;
}

} // namespace

void HeadlessScreen::Type(const char* utf8)
{
    if (!utf8)
        return;
    for (const char* p = utf8; *p;) {
        const int n = SequenceLength(static_cast<unsigned char>(*p));
        std::string text(p, static_cast<size_t>(n));
        p += std::min<size_t>(static_cast<size_t>(n), std::strlen(p));
        // A longer sequence gets 0x80, which lies outside the ranges below, so it is sent as text
        // without a key.
        const unsigned ch = text.size() == 1 ? static_cast<unsigned char>(text[0]) : 0x80;
        UINT vk = 0;
        // Both cases share one key code: 'a' and 'A' press 0x41, and the text passed along carries
        // the case. Shift is not pressed.
        if (ch >= 'a' && ch <= 'z')
            vk = ch - 'a' + 'A';
        else if ((ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == ' ')
            vk = ch;
        if (vk) {
            KeyDown(vk, text.c_str());
            KeyUp(vk);
        } else {
            platform::input::Text(text.c_str());
        }
    }
}

CPoint HeadlessScreen::ScreenPoint(CWnd* wnd, CPoint client) const
{
    // Without a window the point is taken as screen coordinates already.
    CPoint p = client;
    if (wnd)
        wnd->ClientToScreen(&p);
    return p;
}

void HeadlessScreen::MoveMouseClient(CWnd* wnd, CPoint client)
{
    CPoint p = ScreenPoint(wnd, client);
    MoveMouse(p.x, p.y);
}

void HeadlessScreen::ClickClient(CWnd* wnd, CPoint client)
{
    CPoint p = ScreenPoint(wnd, client);
    Click(p.x, p.y);
}

void HeadlessScreen::DoubleClickClient(CWnd* wnd, CPoint client)
{
    CPoint p = ScreenPoint(wnd, client);
    DoubleClick(p.x, p.y);
}

void HeadlessScreen::DragClient(CWnd* wnd, CPoint from, CPoint to, int steps)
{
    CPoint a = ScreenPoint(wnd, from);
    CPoint b = ScreenPoint(wnd, to);
    Press(a.x, a.y);
    // The press is handled before the first move, so a window that starts a drag on it is ready
    // for the moves.
    RunUntilIdle();
    // With fewer than one step there would be no move at all before the release.
    steps = std::max(1, steps);
    for (int i = 1; i <= steps; ++i) {
        // Each point is computed from the start, so rounding does not add up and the last step
        // lands exactly on the end. From 10 to 20 in 3 steps gives 13, 16 and 20.
        MoveMouse(a.x + (b.x - a.x) * i / steps, a.y + (b.y - a.y) * i / steps);
        RunUntilIdle();
    }
    Release(b.x, b.y);
    RunUntilIdle();
}

int HeadlessScreen::RunUntilIdle(int limit)
{
    int handled = 0;
    MSG msg;
    // The limit stops windows that keep posting messages. It is tested before the peek, so no
    // message is removed without being handled when it is reached.
    while (handled < limit && PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT)
            break;
        TranslateMessage(&msg);
        DispatchMessage(&msg);
        ++handled;
    }
    return handled;
}

void HeadlessScreen::Advance(DWORD ms, DWORD stepMs)
{
    // Messages already waiting are handled at the old time, before the clock moves.
    RunUntilIdle();
    while (ms > 0) {
        // The last step is shortened to fit: 250 ms in steps of 100 runs 100, 100 and 50. A step
        // of 0 is raised to 1, or the loop would not end.
        const DWORD step = std::min(ms, std::max<DWORD>(1, stepMs));
        platform::AdvanceClock(step);
        ms -= step;
        RunUntilIdle();
    }
}

COLORREF HeadlessScreen::PixelIn(CWnd* wnd, int x, int y) const
{
    CPoint p = ScreenPoint(wnd, CPoint(x, y));
    return ScreenPixel(p.x, p.y);
}

std::string HeadlessScreen::SaveScreenshot(const std::string& name) const
{
    std::filesystem::path dir = std::filesystem::path(ZORVEL_BINARY_DIR) / "test-output";
    std::error_code ec;
    // With an error code this does not throw; if the folder is unusable, the save fails and the
    // result is an empty path.
    std::filesystem::create_directories(dir, ec);
    std::string path = (dir / (name + ".png")).string();
    return m_host->SaveScreenshot(path.c_str()) ? path : std::string();
}

const char* WhiteWindowClass()
{
    // The static's initialiser runs once, so the class is registered on the first call only.
    static const char* name = [] {
        WNDCLASS wc{};
        wc.style = CS_DBLCLKS;
        wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
        // A system colour index plus one may stand in for a brush in a window class.
        wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<uintptr_t>(COLOR_WINDOW + 1));
        wc.lpszClassName = "ZorvelTestWhite";
        RegisterClass(&wc);
        return "ZorvelTestWhite";
    }();
    return name;
}

CWnd* HeadlessScreen::CreateFrame(const CRect& rect, DWORD style, DWORD exStyle)
{
    auto frame = std::make_unique<CWnd>();
    if (!frame->CreateEx(exStyle, WhiteWindowClass(), "frame", style, rect, nullptr, 0))
        return nullptr;
    m_frames.push_back(std::move(frame));
    RunUntilIdle();
    // m_frames keeps ownership until the screen is destroyed, so callers must not delete the
    // frame.
    return m_frames.back().get();
}
