#include "platform/gdi/LineRaster.h"

#include <cstdlib>

namespace platform::gdi {

namespace {

// On/off pattern lengths of the cosmetic styled pens.
bool PatternOn(int style, int phase)
{
    switch (style) {
    case PS_DOT: return phase % 2 == 0;
    case PS_DASH: return phase % 8 < 6;
    case PS_DASHDOT: return phase % 12 < 6 || phase % 12 == 8;
    case PS_DASHDOTDOT: return phase % 14 < 6 || phase % 14 == 8 || phase % 14 == 10;
    default: return true;
    }
}

void Push(std::vector<PixelRun>& out, int x, int y, bool horizontal)
{
    if (!out.empty()) {
        PixelRun& last = out.back();
        if (horizontal && last.y == y && last.height == 1 && last.x + last.width == x) {
            ++last.width;
            return;
        }
        if (!horizontal && last.x == x && last.width == 1 && last.y + last.height == y) {
            ++last.height;
            return;
        }
    }
    out.push_back({x, y, 1, 1});
}

} // namespace

void RasterizeLine(POINT from, POINT to, int penStyle, int& phase, std::vector<PixelRun>& out)
{
    int x = from.x, y = from.y;
    int dx = std::abs(to.x - x), dy = std::abs(to.y - y);
    if (dx == 0 && dy == 0)
        return;
    bool solid = penStyle == PS_SOLID || penStyle == PS_INSIDEFRAME;
    if (solid && (dx == 0 || dy == 0)) {
        int left = dx == 0 || x < to.x ? x : to.x + 1;
        int top = dy == 0 || y < to.y ? y : to.y + 1;
        out.push_back({left, top, dx == 0 ? 1 : dx, dy == 0 ? 1 : dy});
        return;
    }
    int sx = x < to.x ? 1 : -1, sy = y < to.y ? 1 : -1;
    bool horizontal = dx >= dy;
    int steps = horizontal ? dx : dy;
    int err = (horizontal ? dx : dy) / 2;
    for (int i = 0; i < steps; ++i) {
        if (PatternOn(penStyle, phase++))
            Push(out, x, y, horizontal);
        if (horizontal) {
            x += sx;
            err -= dy;
            if (err < 0) {
                y += sy;
                err += dx;
            }
        } else {
            y += sy;
            err -= dx;
            if (err < 0) {
                x += sx;
                err += dy;
            }
        }
    }
}

} // namespace platform::gdi
