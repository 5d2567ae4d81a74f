// The platform services the module received when it was attached, and a guard that
// brackets drawing on a device context's cairo context.
#pragma once

#include <cairo.h>
#include <pango/pango.h>

#include "platform/base/ModuleServices.h"

namespace zorvel_theme {

class ThemeServices {
public:
    static bool Attach(const platform::ModuleServices* services);
    static bool Attached();
    static bool VisualStylesEnabled();
    static cairo_t* CairoFromDC(HDC dc);
    static const PangoFontDescription* FontFromDC(HDC dc);
    // The platform's text context, or null (then a context of the cairo target serves).
    static PangoContext* TextContext();
};

// Saves the context's state and clips to an optional rectangle; restores on exit.
class CairoStateGuard {
public:
    CairoStateGuard(cairo_t* cr, const RECT* clip);
    ~CairoStateGuard();
    CairoStateGuard(const CairoStateGuard&) = delete;
    CairoStateGuard& operator=(const CairoStateGuard&) = delete;

private:
    cairo_t* m_cr;
};

} // namespace zorvel_theme
