// CVekTextMatch: one search text prepared for the memory data source's find, and
// the test of a stored text against it without copying the text. Texts compare as
// C strings (up to their first '\0'). Flags: 1 the search text may appear anywhere
// in the cell's text, 2 letters match without regard to case.
#pragma once

#include <cstddef>
#include <string>

class CString;

class CVekTextMatch {
public:
    CVekTextMatch(const CString& search, int flags);

    // text holds length bytes, none of them '\0'.
    bool Matches(const char* text, size_t length) const;

private:
    bool Contains(const char* text, size_t length) const;
    bool Equals(const char* text, size_t length) const;

    std::string m_search;  // upper-cased when case does not matter
    bool m_partial = false;
    bool m_noCase = false;
};
