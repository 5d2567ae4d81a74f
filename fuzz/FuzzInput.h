// Helpers shared by the fuzz targets: a failed property aborts (libFuzzer then
// saves the input), the first input byte picks the user-default locale, and the
// rest is handed over as a terminated text of exactly its own size.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/locale/UserLocale.h"
#include "tests/support/LocaleTables.h"

namespace fuzz {

inline void Check(bool ok)
{
    if (!ok)
        std::abort();
}

// 0: the C conventions, 1: English, 2: German, 3: a locale with unusual settings.
inline int PickLocale(uint8_t byte)
{
    const int which = byte & 3;
    switch (which) {
    case 0: platform::InstallUserLocale(platform::CLocaleSettings()); break;
    case 1: platform::InstallUserLocale(testlocale::English()); break;
    case 2: platform::InstallUserLocale(testlocale::German()); break;
    default: platform::InstallUserLocale(testlocale::Unusual()); break;
    }
    return which;
}

// A heap copy of the bytes with a terminator, so that reading past them is caught.
class Text {
public:
    Text(const uint8_t* data, size_t size) : m_bytes(static_cast<char*>(std::malloc(size + 1)))
    {
        if (size)
            std::memcpy(m_bytes, data, size);
        m_bytes[size] = '\0';
    }
    ~Text() { std::free(m_bytes); }
    Text(const Text&) = delete;
    Text& operator=(const Text&) = delete;
    const char* c_str() const { return m_bytes; }

private:
    char* m_bytes;
};

// True when text is well-formed UTF-8 (no overlong forms, no surrogates).
inline bool IsUtf8(const std::string& text)
{
    size_t i = 0;
    while (i < text.size()) {
        const auto b = static_cast<unsigned char>(text[i]);
        size_t n = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : 9;
        if (n == 9 || i + n >= text.size())
            return false;
        unsigned cp = n == 0 ? b : b & (0x3F >> n);
        for (size_t k = 1; k <= n; ++k) {
            if (i + k >= text.size())
                return false;
            const auto c = static_cast<unsigned char>(text[i + k]);
            if ((c & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (c & 0x3F);
        }
        static const unsigned kMin[] = {0, 0x80, 0x800, 0x10000};
        if (cp < kMin[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += n + 1;
    }
    return true;
}

} // namespace fuzz
