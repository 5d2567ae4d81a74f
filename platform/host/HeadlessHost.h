// HeadlessHost: a virtual screen of a chosen size for tests. Input is injected
// through platform/window/Input.h like the real host's; while the message loop
// waits, the host runs the steps a test scripted (so modal loops can be driven);
// the screen is composed from the top-level windows' backing stores on demand.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/base/Geometry.h"
#include "platform/host/Host.h"

namespace platform {

class HeadlessHost : public Host {
public:
    HeadlessHost(int width, int height);

    CRect ScreenRect() const override { return m_screen; }
    CRect WorkArea() const override { return m_work; }
    void SetWorkArea(const CRect& work) { m_work = work; }

    void WindowCreated(HWND, const CRect&, DWORD, DWORD) override {}
    void WindowDestroyed(HWND) override {}
    void WindowMoved(HWND, const CRect&) override {}
    void WindowShown(HWND, bool) override {}
    void Present(HWND, cairo_surface_t*) override { ++m_presents; }

    void PumpEvents() override {}
    // Runs the next scripted step; without one, real time passes up to timeout
    // (manual clock: nothing can arrive, false).
    bool WaitEvents(DWORD timeout) override;

    void SetCursorShape(UINT cursorId) override { m_cursor = cursorId; }
    void SetMouseCapture(bool on) override { m_captured = on; }
    bool SetClipboardText(const std::string& text) override;
    bool GetClipboardText(std::string& text) override;

    // A step for the message loop to run the next time it would wait.
    void Script(std::function<void()> step) { m_steps.push_back(std::move(step)); }
    size_t PendingSteps() const { return m_steps.size(); }
    // Drops the steps no modal loop took.
    void ClearScript() { m_steps.clear(); }
    // A headless run of a program rather than a test: modal boxes print their
    // text to stderr and are counted instead of shown.
    void SetUnattended(bool unattended) { m_unattended = unattended; }
    bool Unattended() const override { return m_unattended; }
    UINT CursorShape() const { return m_cursor; }
    bool MouseCaptured() const { return m_captured; }
    int Presents() const { return m_presents; }

    // The screen as the user would see it: the visible top-level windows in
    // z-order over a desktop of COLOR_DESKTOP.
    COLORREF ScreenPixel(int x, int y) const;
    // The pixels of an area of the screen, row by row (the area is cut to the screen).
    std::vector<COLORREF> ScreenPixels(const CRect& area) const;
    bool SaveScreenshot(const char* path) const;

private:
    cairo_surface_t* ComposeScreen() const;

    CRect m_screen;
    CRect m_work;
    std::deque<std::function<void()>> m_steps;
    UINT m_cursor = 0;
    bool m_captured = false;
    int m_presents = 0;
    std::string m_clipboard;
    bool m_hasClipboard = false;
    bool m_unattended = false;
};

} // namespace platform
