// WindowTree: the live windows by handle, the desktop, and the geometry and
// z-order helpers every part of the window layer uses.
#pragma once

#include <functional>
#include <memory>
#include <unordered_map>

#include "platform/window/WindowRecord.h"

namespace platform::win {

class WindowTree {
public:
    static WindowTree& Get();

    // A live window (not dead, not yet finally destroyed); null otherwise.
    Window* Find(HWND hwnd) const;
    Window* Desktop() { return m_desktop.get(); }
    Window* Add(std::unique_ptr<Window> window);
    // Forgets the handle; the record itself is freed by Release once no handler of
    // the window runs any more.
    void Forget(Window* window);
    void Release(Window* window);
    // The object of a destroyed window goes while a handler of that window still
    // runs: the record, kept until the handler returns, forgets the object.
    void DetachObject(const CWnd* object);
    void SetScreenSize(int width, int height);
    // Every live window, parents before children, top-level windows topmost first.
    void ForEach(const std::function<void(Window*)>& fn);
    size_t Count() const { return m_windows.size(); }

private:
    WindowTree();
    std::unordered_map<HWND, Window*> m_windows;
    std::unordered_map<Window*, std::unique_ptr<Window>> m_owned;
    std::unique_ptr<Window> m_desktop;
    uintptr_t m_nextHandle = 0x1000;
};

// Geometry.
CPoint ClientOriginOnScreen(const Window* w);
CPoint WindowOriginOnScreen(const Window* w);
Window* TopLevelOf(Window* w);
// Offsets in the top-level window's backing store.
CPoint ClientOriginInSurface(const Window* w);
CPoint WindowOriginInSurface(const Window* w);
CRect ClientRectLocal(const Window* w);   // (0, 0, width, height)
bool IsVisibleChain(const Window* w);
bool IsEnabledChain(const Window* w);
bool IsDescendant(const Window* ancestor, const Window* w);

// Z-order among siblings.
void Unlink(Window* w);
void LinkAt(Window* parent, Window* w, HWND insertAfter);
void LinkTop(Window* parent, Window* w);

// Makes system colour changes reach every window (done once, on first use).
void InstallSysColorHook();

// The non-client insets the default processing gives a window of these styles.
CRect DefaultClientInsets(DWORD style, DWORD exStyle, bool topLevel);

} // namespace platform::win
