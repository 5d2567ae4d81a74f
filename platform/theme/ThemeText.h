// Text on themed parts: drawn in the part's own text colour with the font selected
// into the device context, laid out by the DT_ formatting flags.
#pragma once

#include <string>

#include "platform/theme/ThemeApi.h"
#include "platform/theme/ThemeCatalog.h"

namespace zorvel_theme {

class ThemeText {
public:
    // UTF-16 to UTF-8; count -1 means up to the terminating zero. False for text
    // that is not valid UTF-16.
    static bool ToUtf8(LPCWSTR text, int count, std::string& utf8);
    static HRESULT Draw(HDC dc, ThemeClass themeClass, int part, int state, const std::string& text, DWORD flags,
                        const RECT& rect);
    static HRESULT Extent(HDC dc, const std::string& text, DWORD flags, const RECT* bound, RECT& extent);
};

} // namespace zorvel_theme
