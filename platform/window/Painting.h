// Painting: update regions, visible regions, the paint message cycle, the backing
// stores of top-level windows and their presentation.
#pragma once

#include "platform/window/Region.h"
#include "platform/window/WindowRecord.h"

namespace platform::win {

// Pixels a window may draw on, in its top-level window's backing store; empty when
// the window is not visible.
Region VisibleRegion(const Window* w, bool clientOnly);
// Creates or resizes the backing store of a top-level window (keeping pixels).
void EnsureSurface(Window* top);

// region is in w's client coordinates. Without clip-children the children under
// it are invalidated as well.
void InvalidateClient(Window* w, Region region, bool erase);
// The whole window, its frame and all its descendants (after a show or resize).
void InvalidateAll(Window* w, bool erase);
// Something over the parent's client area went away: repaint it and every window
// under it (children, their descendants and frames) except the one that moved.
void InvalidateUncovered(Window* parent, const Region& region, const Window* except);
// null region: everything.
void Validate(Window* w, const Region* region);

// The first window (parents first) that needs a WM_PAINT and passes the filter.
// Windows that only need their frame painted get WM_NCPAINT on the way.
Window* FindWindowToPaint(HWND filter);
// Delivers WM_PAINT (after WM_NCPAINT when the frame needs it). A handler that
// does not validate still has the region it was asked to paint cleared.
LRESULT DeliverPaint(HWND hwnd);
// Paints hwnd and its descendants that have something to paint, at once.
void UpdateNow(HWND hwnd);
// Sends WM_ERASEBKGND for a pending erase, outside a paint.
void EraseNow(Window* w);

void MarkDirty(Window* w);
void PresentDirty();

BOOL ScrollPixels(Window* w, int dx, int dy, const RECT* rect, const RECT* clip);

} // namespace platform::win
