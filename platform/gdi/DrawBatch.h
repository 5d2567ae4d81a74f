// The pending fill: consecutive plain fills in one colour on one context (grid
// lines, cell backgrounds, edges, single pixels) are collected into one Cairo path
// and filled together, as a display list would. There is at most one pending fill
// in the process. It is flushed before anything else draws on any context, reads
// or writes pixels directly, changes the clip or the surface of its context, or
// ends the context; a fill in another colour flushes it and starts the next.
// Collecting changes no pixel: the rectangles lie on whole pixels and are filled
// with the source operator in their own colour, so one fill of their union paints
// exactly what separate fills in the same order would.
// Platform-internal.
#pragma once

#include "platform/gdi/DCState.h"

namespace platform::gdi {

// Adds a logical rectangle of the given colour to st's pending fill.
void AddToPendingFill(CDC::State* st, COLORREF color, int x, int y, int width, int height);
// Called after each drawing call: fills at once when collecting is off.
void EndOfDrawingCall();
// Fills whatever is pending, on whichever context.
void FlushPendingFill();
// Fills what st has pending (nothing when another context holds the pending fill).
void FlushPendingFillOf(const CDC::State* st);
bool HasPendingFill(const CDC::State* st);

// Collecting is on by default; off, every drawing call fills at once (the
// reference the collected drawing is compared with).
void SetFillCollecting(bool on);
bool FillCollecting();

} // namespace platform::gdi
