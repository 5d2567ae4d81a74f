// A memory device context over a colour bitmap, for drawing tests of the
// visual-style module: fill, probe pixels, compare areas, save a PNG. Pixels are
// read and filled on the context's surface directly, so the probes do not depend
// on the drawing calls under test.
#pragma once

#include "platform/gdi/CDC.h"

class ThemeCanvas {
public:
    ThemeCanvas(int width, int height, COLORREF background);
    ~ThemeCanvas();
    ThemeCanvas(const ThemeCanvas&) = delete;
    ThemeCanvas& operator=(const ThemeCanvas&) = delete;

    CDC& dc() { return m_dc; }
    HDC hdc() const { return m_dc.GetSafeHdc(); }
    bool ok() const { return m_ok; }
    void Fill(const RECT& rect, COLORREF color);
    COLORREF Pixel(int x, int y) const;
    // Pixels of rect (clipped to the canvas) whose colour is not `color`.
    int CountNot(const RECT& rect, COLORREF color) const;
    // Pixels where the two equally sized areas differ.
    int CountDifferent(const RECT& a, const RECT& b) const;
    bool SavePng(const char* path) const;
    // A plain label in the test's own font, for sheets meant to be looked at.
    void Label(int x, int y, const char* text, COLORREF color);

private:
    CDC m_dc;
    CBitmap m_bitmap;
    CBitmap* m_old = nullptr;
    int m_width;
    int m_height;
    bool m_ok = false;
};
