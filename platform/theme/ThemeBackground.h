// Background drawing of any catalogued part, in the module's look.
#pragma once

#include "platform/theme/ThemeCatalog.h"
#include "platform/theme/ThemeLook.h"

namespace zorvel_theme {

// The part and state must be valid for the class; state 0 is the part's first look.
void PaintBackground(cairo_t* cr, ThemeClass themeClass, int part, int state, const Box& box);

} // namespace zorvel_theme
