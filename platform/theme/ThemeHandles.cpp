/*
 * Keeps the open themes in one map that owns them, keyed by the handle given to the caller. A
 * handle is its object's address, but it is only compared as a key, so an unknown value is never
 * dereferenced.
 */
#include "platform/theme/ThemeHandles.h"

#include <map>
#include <memory>

namespace zorvel_theme {

namespace {

struct OpenTheme {
    ThemeClass themeClass;
};

std::map<HTHEME, std::unique_ptr<OpenTheme>>& Handles()
{
    static std::map<HTHEME, std::unique_ptr<OpenTheme>> handles;
    return handles;
}

} // namespace

HTHEME ThemeHandles::Open(ThemeClass themeClass)
{
    auto theme = std::make_unique<OpenTheme>(OpenTheme{themeClass});
    // Taken before the move below, which leaves theme empty.
    HTHEME handle = reinterpret_cast<HTHEME>(theme.get());
    Handles()[handle] = std::move(theme);
    return handle;
}

bool ThemeHandles::Close(HTHEME theme) { return Handles().erase(theme) == 1; }

bool ThemeHandles::Find(HTHEME theme, ThemeClass& themeClass)
{
    auto found = Handles().find(theme);
    if (found == Handles().end())
        return false;
    themeClass = found->second->themeClass;
    return true;
}

} // namespace zorvel_theme
