// CVekTextMatch: one search text prepared for the memory data source's find, and
// the test of a stored text against it without copying the text. Texts compare as
// C strings (up to their first '\0'). Flags: 1 the search text may appear anywhere
// in the cell's text, 2 letters match without regard to case.
#pragma once

#include <cstddef>
#include <cstring>
#include <string>

class CString;

class CVekTextMatch {
public:
    CVekTextMatch(const CString& search, int flags);

    // text holds length bytes, none of them '\0'.
    bool Matches(const char* text, size_t length) const
    {
        const size_t n = m_search.size();
        if (m_partial) {
            if (length < n)
                return false;
            if (n == 0 || m_noCase || length >= kScanFrom)
                return Contains(text, length);
            // Short texts (most cells): look for the first and last byte in place.
            const char first = m_search[0];
            const char last = m_search[n - 1];
            for (size_t at = 0; at + n <= length; ++at) {
                if (text[at] == first && text[at + n - 1] == last && std::memcmp(text + at, m_search.data(), n) == 0)
                    return true;
            }
            return false;
        }
        return length == n && length > 0 && Equals(text, length);
    }

private:
    static constexpr size_t kScanFrom = 64;

    bool Contains(const char* text, size_t length) const;
    bool Equals(const char* text, size_t length) const;

    std::string m_search;  // upper-cased when case does not matter
    bool m_partial = false;
    bool m_noCase = false;
};
