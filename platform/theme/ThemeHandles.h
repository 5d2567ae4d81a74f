// Open theme handles. A handle is valid from OpenThemeData to CloseThemeData; calls
// with any other value are refused instead of being followed.
#pragma once

#include "platform/theme/ThemeApi.h"
#include "platform/theme/ThemeCatalog.h"

namespace zorvel_theme {

class ThemeHandles {
public:
    static HTHEME Open(ThemeClass themeClass);
    static bool Close(HTHEME theme);
    static bool Find(HTHEME theme, ThemeClass& themeClass);
};

} // namespace zorvel_theme
