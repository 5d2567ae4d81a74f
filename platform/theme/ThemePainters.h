// Backgrounds of each family of classes. Each painter gets a validated part and a
// state (0 already mapped to the part's first state) and draws into the box.
#pragma once

#include "platform/theme/ThemeCatalog.h"
#include "platform/theme/ThemeLook.h"

namespace zorvel_theme {

// Cells: tab items and list items.
void PaintItem(cairo_t* cr, ThemeClass themeClass, int state, const Box& box);
// Heading bands and the corner square: task bar, explorer bar, window frame.
void PaintBand(cairo_t* cr, ThemeClass themeClass, int part, const Box& box);
// Push, radio and check buttons.
void PaintButton(cairo_t* cr, int part, int state, const Box& box);
// Arrow buttons: drop-down, spin, scroll arrows and the explorer bar's menu button.
void PaintArrowButton(cairo_t* cr, ThemeClass themeClass, int part, int state, const Box& box);
// Progress bars and slider tracks and thumbs.
void PaintMeter(cairo_t* cr, ThemeClass themeClass, int part, int state, const Box& box);

// The interaction a state number stands for in the usual normal/hot/pressed/disabled
// cycle of four (check, radio, spin, drop and scroll buttons).
Interaction CycleState(int state);

} // namespace zorvel_theme
