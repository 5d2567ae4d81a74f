// Pixel-probe helpers for drawing tests: a memory context over a 32-bit bitmap
// filled with a known colour, and small predicates over its pixels.
#pragma once

#include <functional>
#include <string>

#include "platform/gdi/CDC.h"

namespace gdiprobe {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

class Canvas {
public:
    Canvas(int width, int height, COLORREF fill = kWhite);
    ~Canvas();
    CDC dc;
    CBitmap bitmap;
    int width, height;

    COLORREF At(int x, int y) const { return dc.GetPixel(x, y); }
    // Pixels in r (clipped to the canvas) that satisfy pred.
    int Count(const RECT& r, const std::function<bool(COLORREF)>& pred) const;
    int CountNot(const RECT& r, COLORREF color) const;
    int CountOf(const RECT& r, COLORREF color) const;
    // Bounding box of the pixels that differ from background; empty when none.
    RECT InkBox(COLORREF background = kWhite) const;
    std::string Dump() const;  // tiny ASCII picture for failure messages

private:
    CBitmap* m_old = nullptr;
};

} // namespace gdiprobe
