/*
 * Looks up the caller's part and state codes to get a theme class with its own part and state ids,
 * then draws with those.
 */
#include "grid/celltype/VekThemedGlyph.h"

#include "grid/themes/VekThemes.h"

bool DrawThemedGlyph(HDC dc, int partCode, int stateCode, const RECT* rect)
{
    if (!CVekThemes::GetUseThemes() || !rect)
        return false;
    const CVekThemePart* entry = CVekThemes::LookupThemePart(partCode, stateCode);
    if (!entry)
        return false;
    // A failed draw also returns false, not just a null handle.
    HTHEME handle = CVekThemes::OpenTheme(nullptr, entry->className.c_str(), true);
    return handle && SUCCEEDED(CVekThemes::DrawThemeBackground(handle, dc, entry->partId, entry->stateId, rect,
                                                                nullptr));
}
