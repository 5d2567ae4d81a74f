// Device contexts on window pixels: client, whole-window and paint contexts,
// clipped to what the window may draw on (and, for paint contexts, to the region
// being painted). Contexts handed out by handle (GetDC, BeginPaint) live in a table
// until released.
#pragma once

#include <memory>

#include "platform/window/Region.h"
#include "platform/window/WindowRecord.h"

class CDC;

namespace platform::win {

enum class DCKind { Client, Window, Paint };

// Attaches dc to w's pixels; paintRegion (client coordinates) narrows a Paint
// context. Windows without pixels get a context that draws nothing.
bool AttachWindowDC(CDC& dc, Window* w, DCKind kind, const Region* paintRegion);
// Marks the drawn pixels for presentation and detaches.
void DetachWindowDC(CDC& dc, HWND hwnd);

// A context kept by handle for GetDC/BeginPaint; null hwnd gives a screen context
// that measures but draws nothing.
HDC OpenDC(HWND hwnd, DCKind kind, const Region* paintRegion);
// FALSE when hdc was not opened by OpenDC.
BOOL CloseDC(HWND hwnd, HDC hdc);

class ScopedWindowDC {
public:
    ScopedWindowDC(Window* w, DCKind kind, const Region* paintRegion);
    ~ScopedWindowDC();
    ScopedWindowDC(const ScopedWindowDC&) = delete;
    ScopedWindowDC& operator=(const ScopedWindowDC&) = delete;
    HDC Handle() const { return m_hdc; }

private:
    HWND m_hwnd;
    HDC m_hdc;
};

} // namespace platform::win
