/*
 * Works out which characters a key press types. CharactersOf prefers the text that came with the
 * key and otherwise derives at most one character from the key code and the modifier state, using
 * fixed tables with a US layout. Ctrl without Alt bypasses the text and yields control characters.
 */
#include "platform/window/KeyTranslation.h"

#include <glib.h>

#include "platform/base/VirtualKeys.h"
#include "platform/window/MessageApi.h"

namespace platform::win {

namespace {

// GetKeyState reports a held key in the sign bit and the toggle state, such as Caps Lock, in the
// lowest bit.
bool Down(UINT vk) { return GetKeyState(static_cast<int>(vk)) < 0; }
bool Toggled(UINT vk) { return (GetKeyState(static_cast<int>(vk)) & 1) != 0; }

UINT ControlCharacter(UINT vk)
{
    if (vk >= 'A' && vk <= 'Z')
        return vk - 'A' + 1;
    if (vk == VK_RETURN)
        return 0x0A;
    if (vk == VK_BACK)
        return 0x7F;
    if (vk == VK_ESCAPE)
        return 0x1B;
    return 0;
}

UINT OemCharacter(UINT vk, bool shift)
{
    struct Pair {
        UINT vk;
        char plain;
        char shifted;
    };
    static const Pair pairs[] = {{VK_OEM_1, ';', ':'},      {VK_OEM_PLUS, '=', '+'},  {VK_OEM_COMMA, ',', '<'},
                                 {VK_OEM_MINUS, '-', '_'},  {VK_OEM_PERIOD, '.', '>'}, {VK_OEM_2, '/', '?'},
                                 {VK_OEM_3, '`', '~'},      {VK_OEM_4, '[', '{'},     {VK_OEM_5, '\\', '|'},
                                 {VK_OEM_6, ']', '}'},      {VK_OEM_7, '\'', '"'}};
    for (const Pair& p : pairs) {
        if (p.vk == vk)
            return static_cast<unsigned char>(shift ? p.shifted : p.plain);
    }
    return 0;
}

UINT PlainCharacter(UINT vk, bool shift)
{
    switch (vk) {
    case VK_RETURN: return 0x0D;
    case VK_ESCAPE: return 0x1B;
    case VK_TAB: return 0x09;
    case VK_BACK: return 0x08;
    case VK_SPACE: return ' ';
    case VK_MULTIPLY: return '*';
    case VK_ADD: return '+';
    case VK_SUBTRACT: return '-';
    case VK_DECIMAL: return '.';
    case VK_DIVIDE: return '/';
    default: break;
    }
    if (vk >= 'A' && vk <= 'Z')
        return (shift != Toggled(VK_CAPITAL)) ? vk : vk + ('a' - 'A');
    if (vk >= '0' && vk <= '9')
        return shift ? static_cast<unsigned char>(")!@#$%^&*("[vk - '0']) : vk;
    if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD9)
        return '0' + (vk - VK_NUMPAD0);
    return OemCharacter(vk, shift);
}

} // namespace

std::vector<UINT> CharactersOf(UINT virtualKey, const std::string& text)
{
    std::vector<UINT> out;
    // Ctrl together with Alt is left out because AltGr reports both, and its text must be used as
    // typed.
    const bool control = Down(VK_CONTROL) && !Down(VK_MENU);
    // Invalid UTF-8 is not an error here; the key tables below are used instead.
    if (!text.empty() && !control && g_utf8_validate(text.c_str(), -1, nullptr)) {
        for (const char* p = text.c_str(); *p; p = g_utf8_next_char(p))
            out.push_back(static_cast<UINT>(g_utf8_get_char(p)));
        return out;
    }
    UINT ch = control ? ControlCharacter(virtualKey) : PlainCharacter(virtualKey, Down(VK_SHIFT));
    // Zero means the key types nothing, as for an arrow key, and the result stays empty.
    if (ch)
        out.push_back(ch);
    return out;
}

} // namespace platform::win
