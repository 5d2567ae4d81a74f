/*
 * Prepares the search text once and holds the out-of-line paths of Matches, which settles short
 * case-sensitive partial searches itself. Contains folds only the cell's text, so it relies on the
 * constructor having upper-cased m_search.
 */
#include "grid/model/VekTextMatch.h"

#include <cctype>
#include <cstring>

#include "platform/base/CString.h"

namespace {

unsigned char Byte(char c) { return static_cast<unsigned char>(c); }

// Upper case for ASCII letters only, as the search text is upper-cased.
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

} // namespace

CVekTextMatch::CVekTextMatch(const CString& search, int flags)
    : m_search(search.GetString()), m_partial((flags & 1) != 0), m_noCase((flags & 2) != 0)
{
    if (m_noCase) {
        for (char& c : m_search)
            c = Upper(c);
    }
}

bool CVekTextMatch::Contains(const char* text, size_t length) const
{
    const size_t n = m_search.size();
    if (n == 0)
        return true;
    // Also keeps the unsigned subtraction below from wrapping.
    if (length < n)
        return false;
    const char* search = m_search.data();
    if (!m_noCase) {
        // With length 10 and n 3 the starts are 0 to 7 and end is text + 8, so the comparison
        // stays inside the text.
        const char* end = text + (length - n + 1);  // one past the last start
        for (const char* at = text; at < end; ++at) {
            at = static_cast<const char*>(std::memchr(at, search[0], static_cast<size_t>(end - at)));
            if (!at)
                return false;
            // The first byte is already matched; for n = 1 this compares nothing and succeeds.
            if (std::memcmp(at + 1, search + 1, n - 1) == 0)
                return true;
        }
        return false;
    }
    for (size_t start = 0; start + n <= length; ++start) {
        size_t i = 0;
        while (i < n && Upper(text[start + i]) == search[i])
            ++i;
        if (i == n)
            return true;
    }
    return false;
}

// A whole-text match never takes an empty cell, even for an empty search text.
bool CVekTextMatch::Equals(const char* text, size_t length) const
{
    if (length == 0 || length != m_search.size())
        return false;
    if (!m_noCase)
        return std::memcmp(text, m_search.data(), length) == 0;
    for (size_t i = 0; i < length; ++i) {
        // tolower needs unsigned char values and follows the C locale, whereas Contains folds
        // ASCII letters only.
        if (std::tolower(Byte(text[i])) != std::tolower(Byte(m_search[i])))
            return false;
    }
    return true;
}
