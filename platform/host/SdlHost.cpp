/*
 * Ties window handles to SDL windows through one map and passes calls and events across it in both
 * directions. Going out, a call looks up the SDL window and does nothing when there is none.
 * Coming in, PumpEvents reads the waiting events as a batch, drops the key events made up around
 * focus changes, joins key-downs with their text and hands the rest to Translate, which calls the
 * input functions or the window API. Two pieces of state link the directions: m_inTranslate holds
 * back moves and raises while an event is being translated, and m_keysDown remembers reported keys
 * so that lost releases can be made good.
 */
#include "platform/host/SdlHost.h"

#include <cstdlib>
#include <cstring>
#include <vector>

#include <SDL.h>
#include <cairo.h>

#include "platform/base/Messages.h"
#include "platform/host/FocusKeyFilter.h"
#include "platform/window/Input.h"
#include "platform/window/MessageApi.h"
#include "platform/window/WindowApi.h"
#include "platform/window/WindowInternals.h"

namespace platform {

namespace {

// Windows start hidden, and WindowShown makes them visible. WS_CAPTION is made of two bits, so
// both must be set to count as captioned; a window with just a plain border stays borderless for
// SDL.
Uint32 FlagsFor(DWORD style, DWORD exStyle)
{
    Uint32 flags = SDL_WINDOW_HIDDEN;
    const bool captioned = (style & WS_CAPTION) == WS_CAPTION;
    if (!captioned)
        flags |= SDL_WINDOW_BORDERLESS;
    if (style & WS_THICKFRAME)
        flags |= SDL_WINDOW_RESIZABLE;
    if (exStyle & (WS_EX_TOOLWINDOW | WS_EX_TOPMOST))
        flags |= SDL_WINDOW_SKIP_TASKBAR | SDL_WINDOW_ALWAYS_ON_TOP;
    // A captioned pop-up, such as a dialog, stays an ordinary window here; an uncaptioned one
    // becomes a tooltip when it is a tool window and a pop-up menu otherwise.
    if ((style & WS_POPUP) && !captioned)
        flags |= (exStyle & WS_EX_TOOLWINDOW) ? SDL_WINDOW_TOOLTIP : SDL_WINDOW_POPUP_MENU;
    return flags;
}

SDL_SystemCursor SystemCursor(UINT id)
{
    switch (id) {
    case 32513: return SDL_SYSTEM_CURSOR_IBEAM;
    case 32514: return SDL_SYSTEM_CURSOR_WAIT;
    case 32515: return SDL_SYSTEM_CURSOR_CROSSHAIR;
    case 32642: return SDL_SYSTEM_CURSOR_SIZENWSE;
    case 32643: return SDL_SYSTEM_CURSOR_SIZENESW;
    case 32644: return SDL_SYSTEM_CURSOR_SIZEWE;
    case 32645: return SDL_SYSTEM_CURSOR_SIZENS;
    case 32646: return SDL_SYSTEM_CURSOR_SIZEALL;
    case 32648: return SDL_SYSTEM_CURSOR_NO;
    case 32649: return SDL_SYSTEM_CURSOR_HAND;
    case 32650: return SDL_SYSTEM_CURSOR_WAITARROW;
    default: return SDL_SYSTEM_CURSOR_ARROW;
    }
}

input::Button ButtonOf(Uint8 b)
{
    if (b == SDL_BUTTON_RIGHT)
        return input::Button::Right;
    if (b == SDL_BUTTON_MIDDLE)
        return input::Button::Middle;
    return input::Button::Left;
}

// Windows the user never types into: menus, tips and other pop-ups that the
// window layer does not activate.
bool TakesKeyboard(HWND hwnd)
{
    const DWORD style = static_cast<DWORD>(::GetWindowLong(hwnd, GWL_STYLE));
    const DWORD exStyle = static_cast<DWORD>(::GetWindowLong(hwnd, GWL_EXSTYLE));
    const bool captioned = (style & WS_CAPTION) == WS_CAPTION;
    // A tool window with a caption still takes keys; one without a caption does not, nor does a
    // window marked WS_EX_NOACTIVATE.
    return !(exStyle & WS_EX_NOACTIVATE) && !((exStyle & WS_EX_TOOLWINDOW) && !captioned);
}

KeyStreamEvent StreamEventOf(const SDL_Event& e)
{
    // Other events keep the kind Other. They still need an entry, because an event in between ends
    // a run of made-up keys in FocusChangeKeys.
    KeyStreamEvent k;
    if (e.type == SDL_KEYDOWN || e.type == SDL_KEYUP) {
        k.kind = e.type == SDL_KEYDOWN ? KeyStreamEvent::KeyDown : KeyStreamEvent::KeyUp;
        k.time = e.key.timestamp;
        k.repeat = e.key.repeat != 0;
    } else if (e.type == SDL_WINDOWEVENT && (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
                                             e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)) {
        k.kind = e.window.event == SDL_WINDOWEVENT_FOCUS_LOST ? KeyStreamEvent::FocusLost : KeyStreamEvent::FocusGained;
        k.time = e.window.timestamp;
    }
    return k;
}

} // namespace

namespace {

// Video drivers that show nothing on a screen. SDL falls back to them when no
// display can be opened; a desktop program must not run its window loop there
// unless they were asked for by name (SDL_VIDEODRIVER).
bool DriverShowsNothing(const char* driver)
{
    if (!driver)
        return true;
    for (const char* blind : {"dummy", "offscreen", "evdev"})
        if (std::strcmp(driver, blind) == 0)
            return true;
    return false;
}

bool DriverAskedFor(const char* driver)
{
    // SDL_VIDEODRIVER may hold a comma-separated list, so the name is searched for inside it:
    // "x11,dummy" also asks for dummy.
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    return driver && asked && std::strstr(asked, driver) != nullptr;
}

} // namespace

std::unique_ptr<SdlHost> SdlHost::Create()
{
    // The hints come before SDL starts, as the video driver may read them while it opens.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The click that gives a window the focus is also delivered as a click, so a button in an
    // inactive window reacts the first time.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        return nullptr;
    const char* driver = SDL_GetCurrentVideoDriver();
    // Gives back the subsystems just started, so a null result leaves no video driver running on
    // this call's account.
    if (DriverShowsNothing(driver) && !DriverAskedFor(driver)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    // Without text input switched on, SDL would send no SDL_TEXTINPUT events and key-downs would
    // carry no characters.
    SDL_StartTextInput();
    std::unique_ptr<SdlHost> host(new SdlHost);
    CRect screen = host->ScreenRect();
    platform::SetScreenSize(screen.Width(), screen.Height());
    return host;
}

SdlHost::~SdlHost()
{
    for (auto& [hwnd, window] : m_windows)
        SDL_DestroyWindow(window);
    for (auto& [id, cursor] : m_cursors)
        SDL_FreeCursor(cursor);
    // SDL itself stays initialised until the process ends: the libraries it loads
    // for the display are loaded once, and a later host reuses them.
}

CRect SdlHost::ScreenRect() const
{
    SDL_Rect r;
    if (SDL_GetDisplayBounds(0, &r) != 0)
        return CRect(0, 0, 1024, 768);
    return CRect(r.x, r.y, r.x + r.w, r.y + r.h);
}

CRect SdlHost::WorkArea() const
{
    SDL_Rect r;
    if (SDL_GetDisplayUsableBounds(0, &r) != 0)
        return ScreenRect();
    return CRect(r.x, r.y, r.x + r.w, r.y + r.h);
}

SDL_Window* SdlHost::Native(HWND hwnd) const
{
    auto it = m_windows.find(hwnd);
    return it == m_windows.end() ? nullptr : it->second;
}

// A linear search from SDL window to handle. An id SDL no longer knows gives null, which matches
// no entry because WindowCreated stores no null windows.
HWND SdlHost::WindowOf(unsigned sdlWindowId) const
{
    SDL_Window* w = SDL_GetWindowFromID(sdlWindowId);
    for (const auto& [hwnd, window] : m_windows) {
        if (window == w)
            return hwnd;
    }
    return nullptr;
}

// SDL reports positions relative to the window, so the window layer's own rectangle is added: (10,
// 5) in a window at (100, 50) becomes (110, 55).
POINT SdlHost::ToScreen(unsigned sdlWindowId, int x, int y) const
{
    RECT r{0, 0, 0, 0};
    ::GetWindowRect(WindowOf(sdlWindowId), &r);
    return POINT{r.left + x, r.top + y};
}

void SdlHost::WindowCreated(HWND hwnd, const CRect& rect, DWORD style, DWORD exStyle)
{
    // Sizes are raised to at least 1, as an empty rectangle is no usable native size. If SDL
    // fails, nothing is stored, and later calls for this handle find no window and return.
    SDL_Window* w = SDL_CreateWindow("", rect.left, rect.top, std::max(1, rect.Width()), std::max(1, rect.Height()),
                                     FlagsFor(style, exStyle));
    if (w)
        m_windows[hwnd] = w;
}

bool SdlHost::IsBorderlessPopup(HWND hwnd) const
{
    SDL_Window* w = Native(hwnd);
    const Uint32 popup = SDL_WINDOW_POPUP_MENU | SDL_WINDOW_TOOLTIP;
    return w && (SDL_GetWindowFlags(w) & SDL_WINDOW_BORDERLESS) && (SDL_GetWindowFlags(w) & popup);
}

void SdlHost::WindowDestroyed(HWND hwnd)
{
    if (SDL_Window* w = Native(hwnd)) {
        SDL_DestroyWindow(w);
        m_windows.erase(hwnd);
    }
}

void SdlHost::WindowMoved(HWND hwnd, const CRect& rect)
{
    SDL_Window* w = Native(hwnd);
    // During Translate the native window may already be where the user dragged it; sending that
    // position back to SDL would ask for the same move again.
    if (!w || m_inTranslate)
        return;
    SDL_SetWindowPosition(w, rect.left, rect.top);
    SDL_SetWindowSize(w, std::max(1, rect.Width()), std::max(1, rect.Height()));
}

void SdlHost::WindowShown(HWND hwnd, bool visible)
{
    SDL_Window* w = Native(hwnd);
    if (!w)
        return;
    if (!visible) {
        SDL_HideWindow(w);
        return;
    }
    // Without a window manager, showing a window moves the X keyboard focus to
    // it; a pop-up that takes no keys hands it straight back to the window that
    // had it.
    SDL_Window* typing = SDL_GetKeyboardFocus();
    SDL_ShowWindow(w);
    // The earlier focus was read before SDL_ShowWindow, since afterwards it may already have
    // moved.
    if (!TakesKeyboard(hwnd) && typing && typing != w)
        SDL_SetWindowInputFocus(typing);
}

void SdlHost::WindowOwned(HWND hwnd, HWND owner)
{
    SDL_Window* w = Native(hwnd);
    SDL_Window* o = Native(owner);
    if (w && o)
        SDL_SetWindowModalFor(w, o);
}

// The X keyboard focus follows the window layer's active window.
void SdlHost::FocusActive()
{
    // A hidden window cannot take the focus, and one that has it is left alone, which avoids
    // needless focus events.
    SDL_Window* active = Native(::GetActiveWindow());
    if (active && (SDL_GetWindowFlags(active) & SDL_WINDOW_SHOWN) && SDL_GetKeyboardFocus() != active)
        SDL_SetWindowInputFocus(active);
}

void SdlHost::WindowTitleChanged(HWND hwnd, const char* title)
{
    if (SDL_Window* w = Native(hwnd))
        SDL_SetWindowTitle(w, title ? title : "");
}

void SdlHost::RaiseWindow(HWND hwnd)
{
    SDL_Window* w = Native(hwnd);
    if (!w || m_inTranslate)
        return;
    // Raising and focusing are separate: the keyboard goes to the window layer's active window,
    // which need not be the one raised.
    SDL_RaiseWindow(w);
    if (TakesKeyboard(hwnd))
        FocusActive();
}

void SdlHost::Present(HWND hwnd, cairo_surface_t* surface)
{
    SDL_Window* w = Native(hwnd);
    if (!w || !surface || cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS)
        return;
    // Fetched anew for each call, because SDL invalidates a window's surface when the window is
    // resized.
    SDL_Surface* target = SDL_GetWindowSurface(w);
    if (!target)
        return;
    // Cairo may still hold unfinished drawing; the flush completes it before the pixels are read
    // directly.
    cairo_surface_flush(surface);
    // Wraps Cairo's memory without copying it, so the Cairo surface must outlive this wrapper.
    // RGB888 has the layout of Cairo's 32-bit pixels with the top byte unused, so no colours need
    // converting.
    SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(
        cairo_image_surface_get_data(surface), cairo_image_surface_get_width(surface),
        cairo_image_surface_get_height(surface), 32, cairo_image_surface_get_stride(surface), SDL_PIXELFORMAT_RGB888);
    if (!source)
        return;
    // The blit is clipped to the smaller of the two, so differing sizes during a resize do no
    // harm.
    SDL_BlitSurface(source, nullptr, target, nullptr);
    SDL_FreeSurface(source);
    SDL_UpdateWindowSurface(w);
}

// The whole batch is read first, so that the key events the driver makes up
// around a focus change can be told from the user's.
void SdlHost::PumpEvents()
{
    std::vector<SDL_Event> batch;
    SDL_Event event;
    while (SDL_PollEvent(&event))
        batch.push_back(event);
    if (batch.empty())
        return;
    // One entry for each event of the batch, in the same order, so that madeUp[i] speaks of
    // batch[i].
    std::vector<KeyStreamEvent> stream;
    stream.reserve(batch.size());
    for (const SDL_Event& e : batch)
        stream.push_back(StreamEventOf(e));
    const std::vector<bool> madeUp = FocusChangeKeys(stream);
    for (size_t i = 0; i < batch.size(); ++i) {
        if (madeUp[i])
            continue;
        // A key-down carries the text SDL reports right after it.
        const SDL_Event& e = batch[i];
        const char* text = nullptr;
        // Advancing i takes the text event out of the loop, so the character is not delivered a
        // second time: a key-down followed by the text "a" makes one Translate call. Text with no
        // key-down before it goes through on its own.
        if (e.type == SDL_KEYDOWN && i + 1 < batch.size() && batch[i + 1].type == SDL_TEXTINPUT)
            text = batch[++i].text.text;
        Translate(e, text);
    }
    // Runs after the batch, once real key-ups have left m_keysDown. A key whose made-up release
    // was skipped is still listed: if the driver pressed it again, SDL's state shows it down and
    // it stays held; if not, it is released now.
    ReleaseLostKeys();
}

// Keys the driver now holds released whose release it will never report (it
// dropped them while another window had the focus) are released here.
void SdlHost::ReleaseLostKeys()
{
    int count = 0;
    const Uint8* state = SDL_GetKeyboardState(&count);
    for (auto it = m_keysDown.begin(); it != m_keysDown.end();) {
        // The state array is indexed by scancode, hence the check against its length.
        if (it->second < count && !state[it->second]) {
            const UINT vk = it->first;
            // The entry is erased before KeyLost is called, and erase returns the next entry, so
            // the walk does not depend on the removed one.
            it = m_keysDown.erase(it);
            input::KeyLost(vk);
        } else {
            ++it;
        }
    }
}

bool SdlHost::WaitEvents(DWORD timeout)
{
    // No limit becomes -1; longer finite waits are cut to 0x7FFFFFFF, since 0x80000000 would turn
    // negative in the cast and wait forever.
    const int ms = timeout == 0xFFFFFFFF ? -1 : static_cast<int>(std::min<DWORD>(timeout, 0x7FFFFFFF));
    // With a null event pointer SDL leaves the event in its queue, where PumpEvents finds it.
    if (ms < 0)
        SDL_WaitEvent(nullptr);
    else
        SDL_WaitEventTimeout(nullptr, ms);
    return true;
}

void SdlHost::Translate(const SDL_Event& event, const char* text)
{
    // While this is set, WindowMoved and RaiseWindow return without calling SDL, so a change SDL
    // reported is not echoed to it.
    m_inTranslate = true;
    switch (event.type) {
    case SDL_MOUSEMOTION:
        input::MouseMove(ToScreen(event.motion.windowID, event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        input::MouseButton(ButtonOf(event.button.button), event.type == SDL_MOUSEBUTTONDOWN,
                           ToScreen(event.button.windowID, event.button.x, event.button.y));
        break;
    case SDL_MOUSEWHEEL: {
        // The wheel goes to the cursor's current place in screen coordinates.
        POINT p;
        ::GetCursorPos(&p);
        // A flipped wheel reports the opposite sign, so y = 1 becomes -WHEEL_DELTA. One event can
        // carry both directions and then makes two calls, the vertical one first.
        const int sign = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1 : 1;
        if (event.wheel.y)
            input::MouseWheel(sign * event.wheel.y * WHEEL_DELTA, p, false);
        if (event.wheel.x)
            input::MouseWheel(sign * event.wheel.x * WHEEL_DELTA, p, true);
        break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        TranslateKey(event, text);
        break;
    case SDL_TEXTINPUT:
        input::Text(event.text.text);
        break;
    case SDL_WINDOWEVENT:
        TranslateWindowEvent(event);
        break;
    case SDL_QUIT:
        // The session asked the program to end (SIGTERM, logout): leave the loop.
        ::PostQuitMessage(0);
        break;
    default:
        break;
    }
    m_inTranslate = false;
}

void SdlHost::TranslateKey(const SDL_Event& event, const char* text)
{
    const UINT vk = VirtualKeyFromSdl(event.key.keysym.sym, event.key.keysym.scancode);
    if (!vk)
        return;
    if (event.type == SDL_KEYUP) {
        m_keysDown.erase(vk);
        input::Key(vk, false);
        return;
    }
    // Keeps the scancode because ReleaseLostKeys looks keys up by it; an auto-repeat just writes
    // the same entry again.
    m_keysDown[vk] = event.key.keysym.scancode;
    input::Key(vk, true, text && *text ? text : nullptr, event.key.repeat != 0);
}

void SdlHost::TranslateWindowEvent(const SDL_Event& event)
{
    // Events can still be queued for a window already destroyed; they find no handle and are
    // dropped.
    HWND hwnd = WindowOf(event.window.windowID);
    if (!hwnd)
        return;
    switch (event.window.event) {
    case SDL_WINDOWEVENT_MOVED:
        ::SetWindowPos(hwnd, nullptr, event.window.data1, event.window.data2, 0, 0,
                       SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED: {
        RECT r;
        // SDL also reports sizes that WindowMoved itself set. Comparing first stops those from
        // causing another SetWindowPos: a 300 x 200 report for a 300 x 200 window does nothing.
        if (::GetWindowRect(hwnd, &r) && (r.right - r.left != event.window.data1 || r.bottom - r.top != event.window.data2))
            ::SetWindowPos(hwnd, nullptr, 0, 0, event.window.data1, event.window.data2,
                           SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        break;
    }
    case SDL_WINDOWEVENT_EXPOSED:
        // The backing store still holds the picture, so it is copied again without asking the
        // window to repaint.
        Present(hwnd, platform::win::SurfaceOf(hwnd));
        break;
    // Posted rather than sent, so the close runs from the message loop after this translation has
    // ended, and the window can handle it like any other SC_CLOSE.
    case SDL_WINDOWEVENT_CLOSE:
        ::PostMessage(hwnd, WM_SYSCOMMAND, SC_CLOSE, 0);
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        if (::GetActiveWindow() == hwnd)
            break;
        // A window that may not take keys, or a disabled one such as the owner of a modal dialog,
        // is not activated; the native focus goes back to the active window instead.
        if (TakesKeyboard(hwnd) && ::IsWindowEnabled(hwnd))
            ::SetActiveWindow(hwnd);
        else
            FocusActive();
        break;
    default:
        break;
    }
}

void SdlHost::SetCursorShape(UINT cursorId)
{
    // A reference into the map, so a cursor made here is kept for reuse and freed by the
    // destructor. After a failure the entry stays null and the next call tries again.
    SDL_Cursor*& cursor = m_cursors[cursorId];
    if (!cursor)
        cursor = SDL_CreateSystemCursor(SystemCursor(cursorId));
    if (cursor)
        SDL_SetCursor(cursor);
}

void SdlHost::SetMouseCapture(bool on) { SDL_CaptureMouse(on ? SDL_TRUE : SDL_FALSE); }

void SdlHost::WarpPointer(POINT screen) { SDL_WarpMouseGlobal(screen.x, screen.y); }

bool SdlHost::SetClipboardText(const std::string& text) { return SDL_SetClipboardText(text.c_str()) == 0; }

bool SdlHost::GetClipboardText(std::string& text)
{
    if (!SDL_HasClipboardText())
        return false;
    // SDL returns a copy that the caller must free, so it is freed once text holds the characters.
    // When this returns false, text is unchanged.
    char* t = SDL_GetClipboardText();
    if (!t)
        return false;
    text = t;
    SDL_free(t);
    return true;
}

} // namespace platform
