#include "platform/base/SysColors.h"

#include <array>

namespace {

constexpr std::array<COLORREF, COLOR_COUNT> kClassic = {
    RGB(212, 208, 200), // scroll bar
    RGB(58, 110, 165),  // desktop
    RGB(10, 36, 106),   // active caption
    RGB(128, 128, 128), // inactive caption
    RGB(212, 208, 200), // menu
    RGB(255, 255, 255), // window
    RGB(0, 0, 0),       // window frame
    RGB(0, 0, 0),       // menu text
    RGB(0, 0, 0),       // window text
    RGB(255, 255, 255), // caption text
    RGB(212, 208, 200), // active border
    RGB(212, 208, 200), // inactive border
    RGB(128, 128, 128), // application workspace
    RGB(10, 36, 106),   // highlight
    RGB(255, 255, 255), // highlight text
    RGB(212, 208, 200), // button face
    RGB(128, 128, 128), // button shadow
    RGB(128, 128, 128), // grey text
    RGB(0, 0, 0),       // button text
    RGB(212, 208, 200), // inactive caption text
    RGB(255, 255, 255), // button highlight
    RGB(64, 64, 64),    // 3-D dark shadow
    RGB(212, 208, 200), // 3-D light
    RGB(0, 0, 0),       // tooltip text
    RGB(255, 255, 225), // tooltip background
    RGB(181, 181, 181), // (unused slot)
    RGB(0, 0, 128),     // hot-tracked item
    RGB(166, 202, 240), // gradient active caption
    RGB(192, 192, 192), // gradient inactive caption
    RGB(49, 106, 197),  // menu highlight
    RGB(212, 208, 200), // menu bar
};

std::array<COLORREF, COLOR_COUNT> g_colors = kClassic;
platform::SysColorChangeHook g_hook = nullptr;

} // namespace

COLORREF GetSysColor(int index)
{
    if (index < 0 || index >= COLOR_COUNT)
        return 0;
    return g_colors[static_cast<size_t>(index)];
}

BOOL SetSysColors(int count, const int* elements, const COLORREF* values)
{
    if (count <= 0 || !elements || !values)
        return FALSE;
    for (int i = 0; i < count; ++i)
        if (elements[i] < 0 || elements[i] >= COLOR_COUNT)
            return FALSE;
    for (int i = 0; i < count; ++i)
        g_colors[static_cast<size_t>(elements[i])] = values[i] & 0x00FFFFFFu;
    if (g_hook)
        g_hook();
    return TRUE;
}

namespace platform {

void ResetSysColors() { g_colors = kClassic; }

void SetSysColorChangeHook(SysColorChangeHook hook) { g_hook = hook; }

} // namespace platform
