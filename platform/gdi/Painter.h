// Filling pixel sets on a context: the one place that turns a set of logical
// pixels plus a colour or brush and a raster operation into pixels, by Cairo where
// it can and per pixel where Cairo has no matching operator.
#pragma once

#include <vector>

#include "platform/gdi/DCState.h"
#include "platform/gdi/LineRaster.h"

namespace platform::gdi {

constexpr uint8_t kPatCopy = 0xF0;
constexpr uint8_t kDstInvert = 0x55;

// Fills logical pixels with a solid colour under raster code (kPatCopy = plain fill).
void PaintRegion(CDC::State* st, const cairo_region_t* logical, COLORREF color, uint8_t code);
void PaintRect(CDC::State* st, const RECT& rect, COLORREF color, uint8_t code);
void PaintRuns(CDC::State* st, const std::vector<PixelRun>& runs, COLORREF color, uint8_t code);
// Fills with a brush (solid or pattern); a hollow brush paints nothing.
void PaintWithBrush(CDC::State* st, const cairo_region_t* logical, const BrushObj* brush, uint8_t code);
// Lines and outlines in the selected pen, under the context's foreground mix.
void PaintWithPen(CDC::State* st, const std::vector<PixelRun>& runs);
void PaintRegionWithPen(CDC::State* st, const cairo_region_t* logical);
// Sets brush as the cairo source in logical coordinates; false for a hollow brush.
bool SetBrushSource(CDC::State* st, cairo_t* cr, const BrushObj* brush);
// The logical rectangle shapes need to be computed in: the extents of what the
// context may touch, with a margin of two pixels.
RECT DrawBounds(CDC::State* st);
RegionPtr RegionOfRuns(const std::vector<PixelRun>& runs);
// True when the context's foreground mix is a plain copy of the pen.
bool Rop3OfMixIsCopy(const CDC::State* st);
RegionPtr RectRegion(const RECT& r);

} // namespace platform::gdi
