// SdlHost: real windows through SDL2. Each top-level window is an SDL window
// (pop-ups borderless, placed in screen coordinates); SDL input becomes the
// platform's input (virtual keys, characters from text input); the clipboard
// and cursors are SDL's; presenting copies the backing store to the window.
#pragma once

#include <map>
#include <memory>

#include "platform/host/Host.h"

struct SDL_Window;
struct SDL_Cursor;
union SDL_Event;

namespace platform {

class SdlHost : public Host {
public:
    // Null when SDL cannot open its video subsystem (no display).
    static std::unique_ptr<SdlHost> Create();
    ~SdlHost() override;

    CRect ScreenRect() const override;
    CRect WorkArea() const override;

    void WindowCreated(HWND hwnd, const CRect& rect, DWORD style, DWORD exStyle) override;
    void WindowDestroyed(HWND hwnd) override;
    void WindowMoved(HWND hwnd, const CRect& rect) override;
    void WindowShown(HWND hwnd, bool visible) override;
    void WindowTitleChanged(HWND hwnd, const char* title) override;
    void RaiseWindow(HWND hwnd) override;
    void WindowOwned(HWND hwnd, HWND owner) override;
    void Present(HWND hwnd, cairo_surface_t* surface) override;

    void PumpEvents() override;
    bool WaitEvents(DWORD timeout) override;

    void SetCursorShape(UINT cursorId) override;
    void SetMouseCapture(bool on) override;
    void WarpPointer(POINT screen) override;
    bool SetClipboardText(const std::string& text) override;
    bool GetClipboardText(std::string& text) override;

    // Whether the window has an SDL window of its own, and whether that one is a
    // borderless pop-up (shown without the window manager's frame).
    bool HasNativeWindow(HWND hwnd) const { return Native(hwnd) != nullptr; }
    bool IsBorderlessPopup(HWND hwnd) const;

private:
    SdlHost() = default;
    HWND WindowOf(unsigned sdlWindowId) const;
    SDL_Window* Native(HWND hwnd) const;
    POINT ToScreen(unsigned sdlWindowId, int x, int y) const;
    void Translate(const SDL_Event& event, const char* text = nullptr);
    void TranslateWindowEvent(const SDL_Event& event);
    void TranslateKey(const SDL_Event& event, const char* text);
    void ReleaseLostKeys();
    void FocusActive();

    std::map<HWND, SDL_Window*> m_windows;
    std::map<UINT, SDL_Cursor*> m_cursors;
    std::map<UINT, int> m_keysDown;   // virtual key -> SDL scancode, as reported
    bool m_inTranslate = false;
};

// The virtual-key code of an SDL key (0 for keys the platform has no code for).
UINT VirtualKeyFromSdl(int keycode, int scancode);

} // namespace platform
