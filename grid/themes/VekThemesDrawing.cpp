// Themed drawing of the grid's parts over the part table.
#include <string>

#include "grid/themes/VekThemes.h"
#include "platform/base/Unicode.h"

namespace {

constexpr UINT kBorderRaised = 0x2000;
constexpr UINT kEdgeEtched = 6;
constexpr UINT kEdgeBump = 9;

// The entry for the codes and its cached handle; false when either is missing.
bool EntryAndHandle(HWND window, int partCode, int stateCode, const CVekThemePart*& entry, HTHEME& handle)
{
    // Only the switch is tested here; the system checks of ThemesActive are not repeated for each
    // drawing.
    if (!CVekThemes::GetUseThemes())
        return false;
    entry = CVekThemes::LookupThemePart(partCode, stateCode);
    if (!entry)
        return false;
    // This must be the entry's own text, because its address is the cache key; a temporary copy
    // would open another handle for each new address.
    handle = CVekThemes::OpenTheme(window, entry->className.c_str(), true);
    return handle != nullptr;
}

// The normal cell background, drawn under a partly transparent part.
void DrawCellUnderlay(HWND window, HDC dc, int stateCode, const RECT* rect, const RECT* clip)
{
    // No result is reported: without a cell entry or a handle, the part is drawn over whatever the
    // context already holds.
    const CVekThemePart* cell = CVekThemes::LookupThemePart(ThemeCell, stateCode);
    if (!cell)
        return;
    HTHEME handle = CVekThemes::OpenTheme(window, cell->className.c_str(), true);
    if (handle)
        CVekThemes::DrawThemeBackground(handle, dc, cell->partId, cell->stateId, rect, clip);
}

// UTF-16 of the first `count` bytes; the callers pass a null text on as null.
std::u16string Wide(const char* text, int count) { return platform::Utf8ToUtf16(text, count); }

} // namespace

int CVekThemes::GetThemeState(bool selected, bool current)
{
    // The two state bits combine, 4 | 2 = 6, while a cell in neither state still has the nonzero
    // code 1.
    if (selected && current)
        return ThemeStateSelected | ThemeStateCurrent;
    if (selected)
        return ThemeStateSelected;
    return current ? ThemeStateCurrent : ThemeStateNormal;
}

bool CVekThemes::DrawThemePart(HWND window, HDC dc, int partCode, int stateCode, const RECT* rect, const RECT* clip)
{
    const CVekThemePart* entry = nullptr;
    HTHEME handle = nullptr;
    if (!EntryAndHandle(window, partCode, stateCode, entry, handle))
        return false;
    if (IsThemeBackgroundPartiallyTransparent(handle, entry->partId, entry->stateId)) {
        if (partCode == ThemeCell)
            return false; // the caller fills the cell itself
        const bool plain = stateCode == ThemeStatePressed || stateCode == ThemeStateDisabled;
        // The underlay must come first, since the part is then drawn over it. State 6 is passed on
        // unchanged and looks up ThemeCell | 6.
        DrawCellUnderlay(window, dc, plain ? ThemeStateNormal : stateCode, rect, clip);
    }
    // False can follow an underlay that is already painted, so the caller's classic drawing has to
    // cover the whole rectangle.
    return SUCCEEDED(DrawThemeBackground(handle, dc, entry->partId, entry->stateId, rect, clip));
}

bool CVekThemes::DrawThemeClassPart(HWND window, HDC dc, LPCWSTR className, int partId, int stateId,
                                    const RECT* rect, const RECT* clip, bool keepOpen)
{
    if (!GetUseThemes())
        return false;
    // With keepOpen true the handle is stored under the address of className, so that text must
    // keep its address and content until ReleaseThemes.
    HTHEME handle = OpenTheme(window, className, keepOpen);
    if (!handle)
        return false;
    // No grid state code is given here to choose a cell background by, so the normal one is used.
    if (IsThemeBackgroundPartiallyTransparent(handle, partId, stateId))
        DrawCellUnderlay(window, dc, ThemeStateNormal, rect, clip);
    const HRESULT result = DrawThemeBackground(handle, dc, partId, stateId, rect, clip);
    if (!keepOpen)
        CloseThemeData(handle);
    return SUCCEEDED(result);
}

bool CVekThemes::DrawThemePartText(HWND window, HDC dc, int partCode, int stateCode, const char* text, int count,
                                   UINT format, const RECT* rect)
{
    const CVekThemePart* entry = nullptr;
    HTHEME handle = nullptr;
    if (!EntryAndHandle(window, partCode, stateCode, entry, handle))
        return false;
    const std::u16string wide = Wide(text, count);
    // The length is in UTF-16 units, not bytes: a two-byte "é" with count 2 is passed as length 1.
    // The converted string has to live until the call returns.
    DrawThemeText(handle, dc, entry->partId, entry->stateId, text ? wide.c_str() : nullptr,
                  static_cast<int>(wide.size()), format, 0, rect);
    return true;
}

bool CVekThemes::DrawThemePartEdge(HWND window, HDC dc, int partCode, int stateCode, const RECT* rect,
                                   UINT borderStyle, UINT flags, RECT* content)
{
    const CVekThemePart* entry = nullptr;
    HTHEME handle = nullptr;
    if (!EntryAndHandle(window, partCode, stateCode, entry, handle))
        return false;
    // One bit decides, whatever the others are: 0x2001 gives 6 and 0x1001 gives 9.
    const UINT edge = (borderStyle & kBorderRaised) ? kEdgeEtched : kEdgeBump;
    const HRESULT result = DrawThemeEdge(handle, dc, entry->partId, entry->stateId, rect, edge, flags, content);
    // The full rectangle replaces the content area the library computed, so the edge takes no room
    // from the content.
    if (SUCCEEDED(result) && content && rect)
        *content = *rect;
    return SUCCEEDED(result);
}

bool CVekThemes::GetThemePartTextExtent(HWND window, HDC dc, int partCode, int stateCode, const char* text,
                                        int count, UINT format, const RECT* bound, RECT* extent)
{
    const CVekThemePart* entry = nullptr;
    HTHEME handle = nullptr;
    if (!EntryAndHandle(window, partCode, stateCode, entry, handle))
        return false;
    const std::u16string wide = Wide(text, count);
    // When EntryAndHandle fails, extent is not written, so callers must check the result before
    // reading it.
    return SUCCEEDED(GetThemeTextExtent(handle, dc, entry->partId, entry->stateId, text ? wide.c_str() : nullptr,
                                        static_cast<int>(wide.size()), format, bound, extent));
}
