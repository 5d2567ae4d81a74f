/*
 * Turns a one-pixel line into horizontal or vertical runs appended to the caller's list. Both ends
 * are clamped, then the segment is cut if it leaves the bounds. A straight solid line becomes one
 * run at once; others are walked pixel by pixel with an integer error term, and neighbouring
 * pixels are merged. The caller's phase carries the dash pattern from one segment to the next, so
 * the segments of a polyline must share it and come in drawing order.
 */
#include "platform/gdi/LineRaster.h"

#include <algorithm>
#include <cmath>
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
    // Period 14: pixels 0 to 5 are on, then 8 and 10 as dots.
    case PS_DASHDOTDOT: return phase % 14 < 6 || phase % 14 == 8 || phase % 14 == 10;
    default: return true;
    }
}

// A run only grows at its right or lower end, so walking left on a flat line or up on a steep one
// gives single-pixel runs.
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

bool Inside(POINT p, const RECT& b) { return p.x >= b.left && p.x < b.right && p.y >= b.top && p.y < b.bottom; }

// Cuts the segment to bounds (Liang-Barsky); false when nothing is left. An end
// point inside bounds stays exactly where it was; a cut end lies on the margin
// callers leave around what shows.
bool ClipSegment(POINT& from, POINT& to, const RECT& b, int& phase)
{
    double x0 = from.x, y0 = from.y, dx = to.x - x0, dy = to.y - y0;
    double t0 = 0, t1 = 1;
    const double p[4] = {-dx, dx, -dy, dy};
    // right and bottom are exclusive, hence the - 1.
    const double q[4] = {x0 - b.left, b.right - 1 - x0, y0 - b.top, b.bottom - 1 - y0};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
    }
    if (t0 > t1)
        return false;
    double steps = std::max(std::fabs(dx), std::fabs(dy));
    // The skipped steps move phase on so that the pattern does not restart at the cut: from x =
    // -10 to 10 with left = 0, t0 is 0.5 and phase gains 10.
    phase += static_cast<int>(std::fmod(t0 * steps, 1 << 20));
    POINT a{static_cast<LONG>(std::lround(x0 + t0 * dx)), static_cast<LONG>(std::lround(y0 + t0 * dy))};
    POINT e = t1 >= 1 ? to : POINT{static_cast<LONG>(std::lround(x0 + t1 * dx)), static_cast<LONG>(std::lround(y0 + t1 * dy))};
    from = a;
    to = e;
    return true;
}

} // namespace

void RasterizeLine(POINT from, POINT to, int penStyle, int& phase, std::vector<PixelRun>& out, const RECT& bounds)
{
    from = ClampPoint(from);
    to = ClampPoint(to);
    if ((!Inside(from, bounds) || !Inside(to, bounds)) && !ClipSegment(from, to, bounds, phase))
        return;
    int x = from.x, y = from.y;
    int dx = std::abs(to.x - x), dy = std::abs(to.y - y);
    if (dx == 0 && dy == 0)
        return;
    bool solid = penStyle == PS_SOLID || penStyle == PS_INSIDEFRAME;
    if (solid && (dx == 0 || dy == 0)) {
        // From x = 5 to 2 the pixels are 5, 4 and 3, so the run starts at to.x + 1 with width 3.
        int left = dx == 0 || x < to.x ? x : to.x + 1;
        int top = dy == 0 || y < to.y ? y : to.y + 1;
        out.push_back({left, top, dx == 0 ? 1 : dx, dy == 0 ? 1 : dy});
        return;
    }
    int sx = x < to.x ? 1 : -1, sy = y < to.y ? 1 : -1;
    bool horizontal = dx >= dy;
    int steps = horizontal ? dx : dy;
    // Starting at half the long side centres the steps: dx = 5, dy = 2 gives y = 0, 0, 1, 1, 2 for
    // x = 0 to 4.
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
