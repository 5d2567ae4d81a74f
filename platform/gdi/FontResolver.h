// Turning a LOGFONT into a Pango font description with the platform's height rule,
// and the shared Pango context every context's text goes through.
#pragma once

#include "platform/gdi/GdiObjects.h"

namespace platform::gdi {

// The Pango context all text is laid out in (96 pixels per inch, integral glyph
// metrics so that widths are whole pixels).
PangoContext* SharedPangoContext();
// A new font object for the description, metrics measured; never null.
FontObj* MakeFont(const LOGFONT& lf);
// The family name fontconfig is asked for, for a face name of the platform.
const char* FamilyFor(const char* faceName, BYTE pitchAndFamily);

} // namespace platform::gdi
