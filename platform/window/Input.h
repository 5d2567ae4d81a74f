// Input: where every host delivers user input. Each call routes the event the way
// the platform does (mouse to the capture window or the window under the pointer,
// keys to the focus window) and queues the input message; nothing is handled
// until the message loop takes it.
#pragma once

#include "platform/base/Types.h"

namespace platform::input {

enum class Button { Left, Right, Middle };

void MouseMove(POINT screen);
void MouseButton(Button button, bool down, POINT screen);
// delta in multiples of WHEEL_DELTA (120) per notch; positive is away from the user.
void MouseWheel(int delta, POINT screen, bool horizontal = false);
// A key press or release. text is what the key typed (UTF-8, may be null); it
// becomes WM_CHAR when the key-down is translated.
void Key(UINT virtualKey, bool down, const char* text = nullptr, bool repeat = false);
// A key that was let go while another program had the keyboard: it is up from
// now on, without a message (nobody here released it).
void KeyLost(UINT virtualKey);
// Text typed without a key of its own (an input method): WM_CHAR messages.
void Text(const char* utf8);

} // namespace platform::input
