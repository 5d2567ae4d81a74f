/*
 * Picks a window rectangle by trying the wanted position first, then four positions around the
 * cell in a fixed order. Nothing is moved here; the caller gets only the rectangle.
 */
#include "grid/control/VekTrackingPlacement.h"

namespace {
constexpr int kBesideGap = 30;
constexpr int kShiftGap = 5;

bool Overlaps(const CRect& a, const CRect& b)
{
    // Strict comparisons, so rectangles that only share an edge don't overlap.
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool OnScreen(const CRect& r, const CRect& screen)
{
    return r.left >= screen.left && r.top >= screen.top && r.right <= screen.right && r.bottom <= screen.bottom;
}

CRect At(int x, int y, int width, int height)
{
    return CRect(x, y, x + width, y + height);
}
}  // namespace

CRect PlaceTrackingWindow(const CRect& cell, const CRect& window, const CRect& screen, int mode)
{
    const int w = window.Width();
    const int h = window.Height();
    const CRect wanted = mode == 1 ? At(cell.right + kBesideGap, cell.top, w, h) : window;
    if (!Overlaps(wanted, cell) && OnScreen(wanted, screen))
        return wanted;
    // These need only the screen test, as each lies 5 pixels clear of the cell. With cell.right
    // 200, a width of 780 and a screen ending at 1000, mode 1 would reach 1010, while the first
    // choice ends at 985.
    const CRect choices[] = {
        At(cell.right + kShiftGap, cell.top, w, h),
        At(cell.left, cell.bottom + kShiftGap, w, h),
        At(cell.left - kShiftGap - w, cell.top, w, h),
        At(cell.left, cell.top - kShiftGap - h, w, h),
    };
    for (const CRect& choice : choices) {
        if (OnScreen(choice, screen))
            return choice;
    }
    return choices[0];
}
