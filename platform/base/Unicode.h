// The UTF-8 of the platform's narrow strings as the UTF-16 of its wide calls.
// Invalid input never fails: bad sequences become U+FFFD.
#pragma once

#include <string>

namespace platform {

// The first `length` bytes of text (all of it when length is negative, never past a
// terminating zero).
std::u16string Utf8ToUtf16(const char* text, int length = -1);

} // namespace platform
