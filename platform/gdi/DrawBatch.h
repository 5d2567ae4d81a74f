// The pending drawing: a short display list of plain fills and one-line texts on
// one context, drawn in as few Cairo calls as the pixels allow. Fills are kept as
// layers of one colour each (one path, one fill), texts as layers of one colour
// and font (one glyph array, one show; texts cut by a rectangle are shown one by
// one, each in its clip). An operation joins the last layer of its
// kind and colour when nothing drawn in a later layer touches its box, so moving
// it earlier changes no pixel; otherwise it starts a new layer. For a grid of
// cells this draws every grid line in one fill, every background in another and
// the texts of each colour in one call.
//
// There is at most one list in the process. It is drawn before anything else
// draws on any context, reads or writes pixels directly, changes the clip or the
// surface of its context, or ends the context.
//
// Why the pixels stay the same: fills lie on whole pixels and replace them with
// their own colour, so a union of same-coloured rectangles paints what separate
// fills paint; texts joined in one layer never overlap each other, and a text
// only moves before drawing it does not touch.
// Platform-internal.
#pragma once

#include <vector>

#include "platform/gdi/DCState.h"
#include "platform/gdi/TextLayout.h"

namespace platform::gdi {

// Adds a logical rectangle of the given colour to st's pending drawing.
void AddToPendingFill(CDC::State* st, COLORREF color, int x, int y, int width, int height);
// Adds the glyph runs of a text with its top-left at logical (x, y) in the context's
// text colour, cut by clip when given; ink is the box its pixels stay inside
// (logical).
void AddToPendingText(CDC::State* st, const std::vector<GlyphRun>& runs, int x, int y, const RECT& ink,
                      const RECT* clip = nullptr);
// Called after each drawing call: draws at once when collecting is off.
void EndOfDrawingCall();
// Draws whatever is pending, on whichever context.
void FlushPending();
// Draws what st has pending (nothing when another context holds the list).
void FlushPendingOf(const CDC::State* st);
bool HasPending(const CDC::State* st);

// Collecting is on by default; off, every drawing call draws at once (the
// reference the collected drawing is compared with).
void SetCollecting(bool on);
bool Collecting();

} // namespace platform::gdi
