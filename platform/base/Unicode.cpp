/*
 * Converts UTF-8 to UTF-16 through GLib, repairing the input first because the converter rejects
 * malformed sequences.
 */
#include "platform/base/Unicode.h"

#include <glib.h>

#include <cstring>

namespace platform {

namespace {

size_t BoundedLength(const char* text, int length)
{
    return length < 0 ? std::strlen(text) : strnlen(text, static_cast<size_t>(length));
}

} // namespace

std::u16string Utf8ToUtf16(const char* text, int length)
{
    if (!text)
        return {};
    const size_t size = BoundedLength(text, length);
    // The repaired copy is zero-terminated, hence the -1 in the next call; both GLib buffers are
    // freed here.
    gchar* valid = g_utf8_make_valid(text, static_cast<gssize>(size));
    glong written = 0;
    gunichar2* wide = g_utf8_to_utf16(valid, -1, nullptr, &written, nullptr);
    g_free(valid);
    std::u16string result(reinterpret_cast<const char16_t*>(wide), wide ? static_cast<size_t>(written) : 0);
    g_free(wide);
    return result;
}

} // namespace platform
