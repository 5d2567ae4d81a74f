// The drawing tests' canvas for themed parts: the shared pixel-probe canvas plus
// what theme tests need besides (comparing two areas, labels, saving a PNG).
#pragma once

#include "platform/gdi/CFont.h"
#include "support/GdiProbe.h"

class ThemeCanvas {
public:
    ThemeCanvas(int width, int height, COLORREF background);

    CDC& dc() { return m_canvas.dc; }
    HDC hdc() const { return m_canvas.dc.GetSafeHdc(); }
    bool ok() const { return hdc() && m_canvas.dc.GetCurrentBitmap() == &m_canvas.bitmap; }
    void Fill(const RECT& rect, COLORREF color) { m_canvas.dc.FillSolidRect(&rect, color); }
    COLORREF Pixel(int x, int y) const { return m_canvas.At(x, y); }
    int CountNot(const RECT& rect, COLORREF color) const { return m_canvas.CountNot(rect, color); }
    // Pixels where the two equally sized areas differ.
    int CountDifferent(const RECT& a, const RECT& b) const;
    // A plain label in the test's own font, for sheets meant to be looked at.
    void Label(int x, int y, const char* text, COLORREF color);
    bool SavePng(const char* path) { return platform::SavePNG(m_canvas.dc, path) != FALSE; }

private:
    gdiprobe::Canvas m_canvas;
    CFont m_labelFont;
};
