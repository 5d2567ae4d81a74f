/*
 * Gives drawing tests an off-screen bitmap to paint on through dc, then answers questions about
 * its pixels. Count does the clipped scan, and CountNot and CountOf only supply its predicate.
 */
#include "support/GdiProbe.h"

#include <algorithm>

namespace gdiprobe {

Canvas::Canvas(int w, int h, COLORREF fill) : width(w), height(h)
{
    dc.CreateCompatibleDC(nullptr);
    bitmap.CreateBitmap(w, h, 1, 32, nullptr);
    // The previous bitmap is kept for the destructor, because members are destroyed in reverse
    // order: bitmap goes before dc and must not still be selected then.
    m_old = dc.SelectObject(&bitmap);
    dc.FillSolidRect(0, 0, w, h, fill);
    dc.SetBkColor(kWhite);
}

Canvas::~Canvas()
{
    if (m_old)
        dc.SelectObject(m_old);
}

int Canvas::Count(const RECT& r, const std::function<bool(COLORREF)>& pred) const
{
    int n = 0;
    // Right and bottom are exclusive: a rectangle from -5 to 3 covers columns 0 to 2.
    for (int y = std::max<int>(0, r.top); y < std::min<int>(height, r.bottom); ++y)
        for (int x = std::max<int>(0, r.left); x < std::min<int>(width, r.right); ++x)
            if (pred(At(x, y)))
                ++n;
    return n;
}

int Canvas::CountNot(const RECT& r, COLORREF color) const
{
    return Count(r, [color](COLORREF c) { return c != color; });
}

int Canvas::CountOf(const RECT& r, COLORREF color) const
{
    return Count(r, [color](COLORREF c) { return c == color; });
}

RECT Canvas::InkBox(COLORREF background) const
{
    // The box starts inside out, so the first differing pixel sets all four sides. A lone pixel at
    // (3, 5) gives 3,5,4,6.
    RECT box{width, height, 0, 0};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (At(x, y) != background) {
                box.left = std::min<LONG>(box.left, x);
                box.top = std::min<LONG>(box.top, y);
                box.right = std::max<LONG>(box.right, x + 1);
                box.bottom = std::max<LONG>(box.bottom, y + 1);
            }
    // A found pixel makes right at least 1, so 0 means that none differed.
    if (box.right == 0)
        box = RECT{0, 0, 0, 0};
    return box;
}

std::string Canvas::Dump() const
{
    std::string out;
    // Only the top left 80 by 40 pixels are shown: '.' is white, '#' black and 'o' anything else.
    for (int y = 0; y < std::min(height, 40); ++y) {
        for (int x = 0; x < std::min(width, 80); ++x)
            out += At(x, y) == kWhite ? '.' : (At(x, y) == kBlack ? '#' : 'o');
        out += '\n';
    }
    return out;
}

} // namespace gdiprobe
