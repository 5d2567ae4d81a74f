// DrawThemedGlyph: a small themed part (a check box or radio button) drawn straight
// over the cell background its cell type has just painted. The general part drawing
// puts the cell background under partly transparent parts; squeezed into a 12-pixel
// box, that background's separators and selection frame would show as stray lines
// round the glyph.
#pragma once

#include "platform/gdi/GdiTypes.h"

// False when styles are off, the current style has no entry for the codes or its
// theme cannot be opened: the caller then draws the glyph classically.
bool DrawThemedGlyph(HDC dc, int partCode, int stateCode, const RECT* rect);
