#include "support/ThemeCanvas.h"

#include <cstring>

ThemeCanvas::ThemeCanvas(int width, int height, COLORREF background) : m_canvas(width, height, background)
{
    m_labelFont.CreateFont(-12, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
}

int ThemeCanvas::CountDifferent(const RECT& a, const RECT& b) const
{
    int count = 0;
    for (int y = 0; y < a.bottom - a.top; ++y)
        for (int x = 0; x < a.right - a.left; ++x)
            count += Pixel(a.left + x, a.top + y) != Pixel(b.left + x, b.top + y);
    return count;
}

void ThemeCanvas::Label(int x, int y, const char* text, COLORREF color)
{
    CDC& dc = m_canvas.dc;
    CFont* oldFont = dc.SelectObject(&m_labelFont);
    const COLORREF oldColor = dc.SetTextColor(color);
    const int oldMode = dc.SetBkMode(TRANSPARENT);
    dc.TextOut(x, y, text, static_cast<int>(std::strlen(text)));
    dc.SetBkMode(oldMode);
    dc.SetTextColor(oldColor);
    dc.SelectObject(oldFont);
}

// Fontconfig keeps its pattern caches for the life of the process; they are not
// leaks of the code under test. Weak, so a helper that says the same wins quietly.
extern "C" __attribute__((weak)) const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
