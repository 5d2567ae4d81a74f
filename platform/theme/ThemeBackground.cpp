/*
 * Routes a background request to the painter for its class, passing on only the values that
 * painter needs. The explorer bar is split by part: its part 4 is a button with states, while its
 * other parts are stateless bands.
 */
#include "platform/theme/ThemeBackground.h"

#include "platform/theme/ThemePainters.h"

namespace zorvel_theme {

void PaintBackground(cairo_t* cr, ThemeClass themeClass, int part, int state, const Box& box)
{
    // The painters count states from 1. Without this step, state 0 of the explorer bar's menu
    // button would fail its state == 1 test and be drawn as pressed.
    if (state == 0)
        state = 1;
    switch (themeClass) {
    case ThemeClass::Tab:
    case ThemeClass::ListView:
        PaintItem(cr, themeClass, state, box);
        break;
    case ThemeClass::ExplorerBar:
        if (part == 4)
            PaintArrowButton(cr, themeClass, part, state, box);
        else
            PaintBand(cr, themeClass, part, box);
        break;
    case ThemeClass::TaskBar:
    case ThemeClass::Window:
        PaintBand(cr, themeClass, part, box);
        break;
    case ThemeClass::Button:
        PaintButton(cr, part, state, box);
        break;
    case ThemeClass::ComboBox:
    case ThemeClass::Spin:
    case ThemeClass::ScrollBar:
        PaintArrowButton(cr, themeClass, part, state, box);
        break;
    case ThemeClass::Progress:
    case ThemeClass::TrackBar:
        PaintMeter(cr, themeClass, part, state, box);
        break;
    }
}

} // namespace zorvel_theme
