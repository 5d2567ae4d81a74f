// The geometry of the Window menu's arrangements, in the MDI client's coordinates.
#pragma once

#include <vector>

#include "platform/base/Geometry.h"

// Each window one step (caption height plus frame) below and right of the one
// before; all share one size that leaves room for the steps, at least half the
// client. When the steps would leave the client, the sequence starts again at the
// top-left corner.
std::vector<CRect> CascadeRects(const CRect& client, int count, int step);
// A grid of equal cells filling the client. horizontal: windows are stacked (rows
// first); otherwise side by side (columns first). The last row or column spreads
// its windows over the whole width or height.
std::vector<CRect> TileRects(const CRect& client, int count, bool horizontal);
// Minimised windows in a row along the bottom edge, wrapping upwards.
std::vector<CRect> IconRects(const CRect& client, int count, CSize icon);
