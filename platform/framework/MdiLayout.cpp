/*
 * Computes window rectangles for cascading, tiling and lining up icons. It is plain integer
 * arithmetic on the client rectangle and touches no window; the result holds one rectangle per
 * window, in order, and is empty for a count of zero or less.
 */
#include "platform/framework/MdiLayout.h"

#include <algorithm>
#include <cmath>

std::vector<CRect> CascadeRects(const CRect& client, int count, int step)
{
    std::vector<CRect> rects;
    if (count <= 0)
        return rects;
    step = std::max(step, 1);
    int width = client.Width();
    int height = client.Height();
    // Steps may use up at most half the client, because a window takes at least the other half.
    // For 400 by 300 and step 20 that is min(10, 7) + 1 = 8 windows per run; ten windows then
    // measure 260 by 160 and the ninth starts at the corner again.
    int fitting = std::max(1, std::min((width / 2) / step, (height / 2) / step) + 1);
    int perRun = std::min(count, fitting);
    int cx = std::max(width - (perRun - 1) * step, width / 2);
    int cy = std::max(height - (perRun - 1) * step, height / 2);
    for (int i = 0; i < count; ++i) {
        int offset = (i % fitting) * step;
        rects.emplace_back(client.left + offset, client.top + offset, client.left + offset + cx,
                           client.top + offset + cy);
    }
    return rects;
}

std::vector<CRect> TileRects(const CRect& client, int count, bool horizontal)
{
    std::vector<CRect> rects;
    if (count <= 0)
        return rects;
    // Lines: rows when stacking, columns when side by side.
    int lines = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
    // The square root would put three windows in two lines; up to three get a line each.
    if (count <= 3)
        lines = count;
    // Five windows give three lines of at most two, filled 2, 2, 1.
    int perLine = (count + lines - 1) / lines;
    lines = (count + perLine - 1) / perLine;
    int along = horizontal ? client.Height() : client.Width();
    int across = horizontal ? client.Width() : client.Height();
    int placed = 0;
    for (int line = 0; line < lines; ++line) {
        int inLine = std::min(perLine, count - placed);
        // Multiplying before dividing makes neighbours share an edge and leaves no gap at the end:
        // 100 over three lines gives 0, 33, 66, 100.
        int a0 = along * line / lines;
        int a1 = along * (line + 1) / lines;
        for (int k = 0; k < inLine; ++k) {
            int b0 = across * k / inLine;
            int b1 = across * (k + 1) / inLine;
            if (horizontal)
                rects.emplace_back(client.left + b0, client.top + a0, client.left + b1, client.top + a1);
            else
                rects.emplace_back(client.left + a0, client.top + b0, client.left + a1, client.top + b1);
        }
        placed += inLine;
    }
    return rects;
}

std::vector<CRect> IconRects(const CRect& client, int count, CSize icon)
{
    std::vector<CRect> rects;
    int perRow = std::max(1, client.Width() / std::max<int>(icon.cx, 1));
    for (int i = 0; i < count; ++i) {
        int x = client.left + (i % perRow) * icon.cx;
        int y = client.bottom - (i / perRow + 1) * icon.cy;
        rects.emplace_back(x, y, x + icon.cx, y + icon.cy);
    }
    return rects;
}
