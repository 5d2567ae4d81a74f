#include "platform/host/SdlHost.h"

#include <cstdlib>
#include <cstring>

#include <SDL.h>
#include <cairo.h>

#include "platform/base/Messages.h"
#include "platform/window/Input.h"
#include "platform/window/MessageApi.h"
#include "platform/window/WindowApi.h"
#include "platform/window/WindowInternals.h"

namespace platform {

namespace {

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
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    return driver && asked && std::strstr(asked, driver) != nullptr;
}

} // namespace

std::unique_ptr<SdlHost> SdlHost::Create()
{
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        return nullptr;
    const char* driver = SDL_GetCurrentVideoDriver();
    if (DriverShowsNothing(driver) && !DriverAskedFor(driver)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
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

HWND SdlHost::WindowOf(unsigned sdlWindowId) const
{
    SDL_Window* w = SDL_GetWindowFromID(sdlWindowId);
    for (const auto& [hwnd, window] : m_windows) {
        if (window == w)
            return hwnd;
    }
    return nullptr;
}

POINT SdlHost::ToScreen(unsigned sdlWindowId, int x, int y) const
{
    RECT r{0, 0, 0, 0};
    ::GetWindowRect(WindowOf(sdlWindowId), &r);
    return POINT{r.left + x, r.top + y};
}

void SdlHost::WindowCreated(HWND hwnd, const CRect& rect, DWORD style, DWORD exStyle)
{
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
    if (!w || m_inTranslate)
        return;
    SDL_SetWindowPosition(w, rect.left, rect.top);
    SDL_SetWindowSize(w, std::max(1, rect.Width()), std::max(1, rect.Height()));
}

void SdlHost::WindowShown(HWND hwnd, bool visible)
{
    if (SDL_Window* w = Native(hwnd)) {
        if (visible)
            SDL_ShowWindow(w);
        else
            SDL_HideWindow(w);
    }
}

void SdlHost::WindowTitleChanged(HWND hwnd, const char* title)
{
    if (SDL_Window* w = Native(hwnd))
        SDL_SetWindowTitle(w, title ? title : "");
}

void SdlHost::RaiseWindow(HWND hwnd)
{
    if (SDL_Window* w = Native(hwnd); w && !m_inTranslate)
        SDL_RaiseWindow(w);
}

void SdlHost::Present(HWND hwnd, cairo_surface_t* surface)
{
    SDL_Window* w = Native(hwnd);
    if (!w || !surface || cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS)
        return;
    SDL_Surface* target = SDL_GetWindowSurface(w);
    if (!target)
        return;
    cairo_surface_flush(surface);
    SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(
        cairo_image_surface_get_data(surface), cairo_image_surface_get_width(surface),
        cairo_image_surface_get_height(surface), 32, cairo_image_surface_get_stride(surface), SDL_PIXELFORMAT_RGB888);
    if (!source)
        return;
    SDL_BlitSurface(source, nullptr, target, nullptr);
    SDL_FreeSurface(source);
    SDL_UpdateWindowSurface(w);
}

void SdlHost::PumpEvents()
{
    SDL_Event event;
    while (SDL_PollEvent(&event))
        Translate(event);
}

bool SdlHost::WaitEvents(DWORD timeout)
{
    const int ms = timeout == 0xFFFFFFFF ? -1 : static_cast<int>(std::min<DWORD>(timeout, 0x7FFFFFFF));
    if (ms < 0)
        SDL_WaitEvent(nullptr);
    else
        SDL_WaitEventTimeout(nullptr, ms);
    return true;
}

void SdlHost::Translate(const SDL_Event& event)
{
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
        POINT p;
        ::GetCursorPos(&p);
        const int sign = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1 : 1;
        if (event.wheel.y)
            input::MouseWheel(sign * event.wheel.y * WHEEL_DELTA, p, false);
        if (event.wheel.x)
            input::MouseWheel(sign * event.wheel.x * WHEEL_DELTA, p, true);
        break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        TranslateKey(event);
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

// A key-down carries the text SDL reports right after it, so that translating the
// key gives its character.
void SdlHost::TranslateKey(const SDL_Event& event)
{
    const UINT vk = VirtualKeyFromSdl(event.key.keysym.sym, event.key.keysym.scancode);
    if (!vk)
        return;
    if (event.type == SDL_KEYUP) {
        input::Key(vk, false);
        return;
    }
    SDL_Event next;
    std::string text;
    SDL_PumpEvents();
    if (SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_TEXTINPUT, SDL_TEXTINPUT) == 1) {
        SDL_PeepEvents(&next, 1, SDL_GETEVENT, SDL_TEXTINPUT, SDL_TEXTINPUT);
        text = next.text.text;
    }
    input::Key(vk, true, text.empty() ? nullptr : text.c_str(), event.key.repeat != 0);
}

void SdlHost::TranslateWindowEvent(const SDL_Event& event)
{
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
        if (::GetWindowRect(hwnd, &r) && (r.right - r.left != event.window.data1 || r.bottom - r.top != event.window.data2))
            ::SetWindowPos(hwnd, nullptr, 0, 0, event.window.data1, event.window.data2,
                           SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        break;
    }
    case SDL_WINDOWEVENT_EXPOSED:
        Present(hwnd, platform::win::SurfaceOf(hwnd));
        break;
    case SDL_WINDOWEVENT_CLOSE:
        ::PostMessage(hwnd, WM_SYSCOMMAND, SC_CLOSE, 0);
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        if (::GetActiveWindow() != hwnd && !(::GetWindowLong(hwnd, GWL_EXSTYLE) & WS_EX_NOACTIVATE))
            ::SetActiveWindow(hwnd);
        break;
    default:
        break;
    }
}

void SdlHost::SetCursorShape(UINT cursorId)
{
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
    char* t = SDL_GetClipboardText();
    if (!t)
        return false;
    text = t;
    SDL_free(t);
    return true;
}

} // namespace platform
