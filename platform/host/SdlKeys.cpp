// SDL keys to the platform's virtual-key codes.
#include <SDL.h>

#include "platform/base/VirtualKeys.h"
#include "platform/host/SdlHost.h"

namespace platform {

namespace {

// Keypad keys are looked up by physical position. Anything else gives 0, which lets
// VirtualKeyFromSdl go on to the keycode tests.
UINT FromScancode(int scancode)
{
    switch (scancode) {
    case SDL_SCANCODE_KP_0: return VK_NUMPAD0;
    case SDL_SCANCODE_KP_1: return VK_NUMPAD1;
    case SDL_SCANCODE_KP_2: return VK_NUMPAD2;
    case SDL_SCANCODE_KP_3: return VK_NUMPAD3;
    case SDL_SCANCODE_KP_4: return VK_NUMPAD4;
    case SDL_SCANCODE_KP_5: return VK_NUMPAD5;
    case SDL_SCANCODE_KP_6: return VK_NUMPAD6;
    case SDL_SCANCODE_KP_7: return VK_NUMPAD7;
    case SDL_SCANCODE_KP_8: return VK_NUMPAD8;
    case SDL_SCANCODE_KP_9: return VK_NUMPAD9;
    case SDL_SCANCODE_KP_MULTIPLY: return VK_MULTIPLY;
    case SDL_SCANCODE_KP_PLUS: return VK_ADD;
    case SDL_SCANCODE_KP_MINUS: return VK_SUBTRACT;
    case SDL_SCANCODE_KP_PERIOD: return VK_DECIMAL;
    case SDL_SCANCODE_KP_DIVIDE: return VK_DIVIDE;
    // Shares VK_RETURN with the main Return key in Special, so the result alone doesn't tell the
    // two apart.
    case SDL_SCANCODE_KP_ENTER: return VK_RETURN;
    default: return 0;
    }
}

// Works on the keycode, so the result follows the character the active layout gives the key, not
// its place on the keyboard. 0 means no match.
UINT Punctuation(int keycode)
{
    switch (keycode) {
    case SDLK_SEMICOLON: return VK_OEM_1;
    case SDLK_EQUALS: return VK_OEM_PLUS;
    case SDLK_COMMA: return VK_OEM_COMMA;
    case SDLK_MINUS: return VK_OEM_MINUS;
    case SDLK_PERIOD: return VK_OEM_PERIOD;
    case SDLK_SLASH: return VK_OEM_2;
    case SDLK_BACKQUOTE: return VK_OEM_3;
    case SDLK_LEFTBRACKET: return VK_OEM_4;
    case SDLK_BACKSLASH: return VK_OEM_5;
    case SDLK_RIGHTBRACKET: return VK_OEM_6;
    case SDLK_QUOTE: return VK_OEM_7;
    default: return 0;
    }
}

// Named keys. Modifiers come back as their left or right codes, such as VK_LSHIFT, not as the
// side-neutral VK_SHIFT, so a caller testing for the neutral code has to fold the two sides
// itself.
UINT Special(int keycode)
{
    switch (keycode) {
    case SDLK_RETURN: return VK_RETURN;
    case SDLK_ESCAPE: return VK_ESCAPE;
    case SDLK_BACKSPACE: return VK_BACK;
    case SDLK_TAB: return VK_TAB;
    case SDLK_SPACE: return VK_SPACE;
    case SDLK_CAPSLOCK: return VK_CAPITAL;
    case SDLK_NUMLOCKCLEAR: return VK_NUMLOCK;
    case SDLK_SCROLLLOCK: return VK_SCROLL;
    case SDLK_PRINTSCREEN: return VK_SNAPSHOT;
    case SDLK_PAUSE: return VK_PAUSE;
    case SDLK_INSERT: return VK_INSERT;
    case SDLK_HOME: return VK_HOME;
    case SDLK_PAGEUP: return VK_PRIOR;
    case SDLK_DELETE: return VK_DELETE;
    case SDLK_END: return VK_END;
    case SDLK_PAGEDOWN: return VK_NEXT;
    case SDLK_RIGHT: return VK_RIGHT;
    case SDLK_LEFT: return VK_LEFT;
    case SDLK_DOWN: return VK_DOWN;
    case SDLK_UP: return VK_UP;
    case SDLK_APPLICATION: return VK_APPS;
    case SDLK_LCTRL: return VK_LCONTROL;
    case SDLK_RCTRL: return VK_RCONTROL;
    case SDLK_LSHIFT: return VK_LSHIFT;
    case SDLK_RSHIFT: return VK_RSHIFT;
    case SDLK_LALT: return VK_LMENU;
    case SDLK_RALT: return VK_RMENU;
    case SDLK_LGUI: return VK_LWIN;
    case SDLK_RGUI: return VK_RWIN;
    default: return 0;
    }
}

} // namespace

// Tries the sources in turn and takes the first non-zero code; 0 at the end means the key has no
// mapping here.
UINT VirtualKeyFromSdl(int keycode, int scancode)
{
    if (UINT k = FromScancode(scancode))
        return k;
    // SDL letter keycodes are the lower-case ASCII codes, while virtual keys use the upper-case
    // ones: SDLK_c is 2 past SDLK_a and gives 'C'.
    if (keycode >= SDLK_a && keycode <= SDLK_z)
        return static_cast<UINT>('A' + (keycode - SDLK_a));
    if (keycode >= SDLK_0 && keycode <= SDLK_9)
        return static_cast<UINT>('0' + (keycode - SDLK_0));
    // SDL numbers F1 to F12 in one run, so the offset carries over: SDLK_F5 gives VK_F1 + 4. F13
    // and up are not next to F12 in SDL, hence the upper bound.
    if (keycode >= SDLK_F1 && keycode <= SDLK_F12)
        return VK_F1 + static_cast<UINT>(keycode - SDLK_F1);
    if (UINT k = Special(keycode))
        return k;
    return Punctuation(keycode);
}

} // namespace platform
