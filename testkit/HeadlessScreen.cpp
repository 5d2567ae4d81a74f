/*
 * Drives the window system as a user would: mouse and key calls hand events to platform::input,
 * and RunUntilIdle takes the resulting messages off the queue and dispatches them. The
 * client-coordinate calls convert through ScreenPoint and then share the screen-coordinate ones.
 * Time is the manual clock, moved here by DoubleClick and Advance. The constructor resets the
 * window system before installing its host, and the destructor drops the frames before resetting
 * it again. Answers to modal loops are stored as steps that inject input when they run.
 */
#include "testkit/HeadlessScreen.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "platform/base/SysColors.h"
#include "platform/base/Time.h"
#include "platform/base/VirtualKeys.h"
#include "platform/window/MessageApi.h"
#include "platform/window/WindowApi.h"
#include "platform/window/WindowSystem.h"

namespace zorvel::testkit {

using platform::input::Button;

namespace {

std::string& OutputDirectorySetting()
{
    static std::string directory;
    return directory;
}

// The length of the UTF-8 sequence that starts with lead.
int SequenceLength(unsigned char lead)
{
    if (lead < 0x80)
        return 1;
    if ((lead >> 5) == 0x6)
        return 2;
    if ((lead >> 4) == 0xE)
        return 3;
    return 4;
}

// The key that types ch on its own (letters, digits, space); 0 for other text.
UINT KeyOf(const std::string& text)
{
    if (text.size() != 1)
        return 0;
    const unsigned char ch = static_cast<unsigned char>(text[0]);
    // Letter key codes are the capitals, so q and Q both give the code of Q; the case survives in
    // the text TypeOne sends with the key.
    if (ch >= 'a' && ch <= 'z')
        return ch - 'a' + 'A';
    if ((ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == ' ')
        return ch;
    return 0;
}

} // namespace

HeadlessScreen::HeadlessScreen(int width, int height) : m_width(width), m_height(height)
{
    platform::ResetWindowSystem();
    auto host = std::make_unique<platform::HeadlessHost>(width, height);
    // Taken before the move empties host; InstallHost receives the ownership, and m_host merely
    // points at it.
    m_host = host.get();
    platform::InstallHost(std::move(host));
    platform::SetManualClock(true);
}

HeadlessScreen::~HeadlessScreen()
{
    // Members outlive the destructor's body, so without this the frames would be destroyed after
    // the window system had been reset.
    m_frames.clear();
    platform::ResetWindowSystem();
    platform::ResetSysColors();
}

CWnd* HeadlessScreen::CreateFrame(const CRect& rect, DWORD style, DWORD exStyle)
{
    auto frame = std::make_unique<CWnd>();
    if (!frame->CreateEx(exStyle, WhiteWindowClass(), "frame", style, rect, nullptr, 0))
        return nullptr;
    m_frames.push_back(std::move(frame));
    RunUntilIdle();
    return m_frames.back().get();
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
    // Moves the clock without running the loop, so both clicks are still queued on return.
    platform::AdvanceClock(50);
    Click(x, y);
}

void HeadlessScreen::Wheel(int delta)
{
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

void HeadlessScreen::PressChord(UINT modifier, UINT key)
{
    KeyDown(modifier);
    PressKey(key);
    KeyUp(modifier);
}

const char* HeadlessScreen::TypeOne(const char* utf8)
{
    // Clamped to the bytes left, so a sequence cut off by the end of the string cannot carry the
    // returned pointer past the terminator.
    const size_t n =
        std::min<size_t>(static_cast<size_t>(SequenceLength(static_cast<unsigned char>(*utf8))), std::strlen(utf8));
    const std::string text(utf8, n);
    if (const UINT vk = KeyOf(text)) {
        KeyDown(vk, text.c_str());
        KeyUp(vk);
    } else {
        platform::input::Text(text.c_str());
    }
    return utf8 + n;
}

void HeadlessScreen::Type(const char* utf8)
{
    for (const char* p = utf8; p && *p;)
        p = TypeOne(p);
}

void HeadlessScreen::TypeAndRun(const char* utf8)
{
    for (const char* p = utf8; p && *p;) {
        p = TypeOne(p);
        RunUntilIdle();
    }
}

CPoint HeadlessScreen::ScreenPoint(CWnd* wnd, CPoint client) const
{
    CPoint p = client;
    if (wnd)
        wnd->ClientToScreen(&p);
    return p;
}

void HeadlessScreen::MoveMouseClient(CWnd* wnd, CPoint client)
{
    const CPoint p = ScreenPoint(wnd, client);
    MoveMouse(p.x, p.y);
}

void HeadlessScreen::PressClient(CWnd* wnd, CPoint client, Button button)
{
    const CPoint p = ScreenPoint(wnd, client);
    Press(p.x, p.y, button);
}

void HeadlessScreen::ReleaseClient(CWnd* wnd, CPoint client, Button button)
{
    const CPoint p = ScreenPoint(wnd, client);
    Release(p.x, p.y, button);
}

void HeadlessScreen::ClickClient(CWnd* wnd, CPoint client, Button button)
{
    const CPoint p = ScreenPoint(wnd, client);
    Click(p.x, p.y, button);
}

void HeadlessScreen::RightClickClient(CWnd* wnd, CPoint client) { ClickClient(wnd, client, Button::Right); }

void HeadlessScreen::DoubleClickClient(CWnd* wnd, CPoint client)
{
    const CPoint p = ScreenPoint(wnd, client);
    DoubleClick(p.x, p.y);
}

void HeadlessScreen::WheelClient(CWnd* wnd, CPoint client, int delta)
{
    // The move comes first because Wheel takes its position from the cursor.
    MoveMouseClient(wnd, client);
    Wheel(delta);
}

void HeadlessScreen::DragClient(CWnd* wnd, CPoint from, CPoint to, int steps, Button button)
{
    // Both ends are converted before the press, so a window that moves during the drag does not
    // shift the target.
    const CPoint a = ScreenPoint(wnd, from);
    const CPoint b = ScreenPoint(wnd, to);
    Press(a.x, a.y, button);
    RunUntilIdle();
    steps = std::max(1, steps);
    for (int i = 1; i <= steps; ++i) {
        // Multiplying before dividing puts the last step exactly on b: a distance of 10 in 3 steps
        // gives 3, 6 and 10.
        MoveMouse(a.x + (b.x - a.x) * i / steps, a.y + (b.y - a.y) * i / steps);
        RunUntilIdle();
    }
    Release(b.x, b.y, button);
    RunUntilIdle();
}

int HeadlessScreen::RunUntilIdle(int limit)
{
    int handled = 0;
    MSG msg;
    // The limit is tested before the peek, so reaching it does not take a message off the queue
    // unhandled.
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
    // Input queued earlier is handled at the old time, before the clock moves.
    RunUntilIdle();
    while (ms > 0) {
        // Advance(25, 10) moves by 10, 10 and 5. A stepMs of 0 counts as 1, or the loop would
        // never end.
        const DWORD step = std::min(ms, std::max<DWORD>(1, stepMs));
        platform::AdvanceClock(step);
        ms -= step;
        RunUntilIdle();
    }
}

DWORD HeadlessScreen::Now() const { return GetTickCount(); }

void HeadlessScreen::AnswerWithKey(UINT vk)
{
    Script([this, vk] { PressKey(vk); });
}

void HeadlessScreen::AnswerWithButton(int id)
{
    // The active window is looked up when the step runs, since the dialog need not exist yet when
    // the step is scripted.
    Script([this, id] { ClickDlgItem(CWnd::GetActiveWindow(), id); });
}

bool HeadlessScreen::ClickDlgItem(CWnd* dialog, int id)
{
    CWnd* item = dialog ? dialog->GetDlgItem(id) : nullptr;
    if (!item)
        return false;
    CRect r;
    item->GetWindowRect(&r);
    Click(r.CenterPoint().x, r.CenterPoint().y);
    return true;
}

COLORREF HeadlessScreen::PixelIn(CWnd* wnd, int x, int y) const
{
    const CPoint p = ScreenPoint(wnd, CPoint(x, y));
    return ScreenPixel(p.x, p.y);
}

void HeadlessScreen::SetOutputDirectory(const std::string& directory) { OutputDirectorySetting() = directory; }

std::string HeadlessScreen::OutputDirectory()
{
    if (!OutputDirectorySetting().empty())
        return OutputDirectorySetting();
    const char* fromEnvironment = std::getenv("ZORVEL_TEST_OUTPUT");
    return fromEnvironment && *fromEnvironment ? fromEnvironment : "test-output";
}

std::string HeadlessScreen::SaveScreenshot(const std::string& name) const
{
    const std::filesystem::path path = std::filesystem::path(OutputDirectory()) / (name + ".png");
    std::error_code ec;
    // The name may hold a subfolder, which is made too. An error here is not thrown; it shows when
    // the save fails and the path comes back empty.
    std::filesystem::create_directories(path.parent_path(), ec);
    return m_host->SaveScreenshot(path.c_str()) ? path.string() : std::string();
}

const char* WhiteWindowClass()
{
    static const char* name = [] {
        WNDCLASS wc{};
        // Without this style a second quick press arrives as another plain button-down message
        // instead of a double click.
        wc.style = CS_DBLCLKS;
        wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
        wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<uintptr_t>(COLOR_WINDOW + 1));
        wc.lpszClassName = "ZorvelTestWhite";
        RegisterClass(&wc);
        return "ZorvelTestWhite";
    }();
    return name;
}

} // namespace zorvel::testkit
