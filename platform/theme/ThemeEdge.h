// Edges of themed parts (raised, sunken, etched, bump), in the module's colours.
#pragma once

#include "platform/theme/ThemeApi.h"

namespace zorvel_theme {

class ThemeEdge {
public:
    // content (may be null) receives the rectangle inside the drawn edge when flags
    // ask for adjustment, else the destination rectangle.
    static HRESULT Draw(HDC dc, const RECT& dest, UINT edge, UINT flags, RECT* content);
};

} // namespace zorvel_theme
