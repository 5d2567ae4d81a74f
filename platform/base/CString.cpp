/*
 * Cuts, searches, edits and formats the byte text held in m_s. Left, both Mid forms and Delete
 * bring their positions into range through Clamp, while Right and Insert limit their own. Edits
 * work in place; the case, reverse and trim methods return *this, so Trim can chain the right and
 * left halves. Format and AppendFormat both go through FormatV. GetBuffer or GetBufferSetLength
 * hands m_s out for direct writing, and ReleaseBuffer then sets the final length.
 */
#include "platform/base/CString.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>

namespace {

// Clamp a (first, count) pair to the string the way the platform does: a negative
// first becomes 0, a negative count 0, and both are cut at the end.
void Clamp(int length, int& first, int& count)
{
    if (first < 0)
        first = 0;
    // first must be settled before count is cut, because the room left is length - first. With
    // length 5, (3, 9) becomes (3, 2), and (-2, 3) becomes (0, 3): a negative first does not
    // shorten count.
    if (first > length)
        first = length;
    if (count < 0)
        count = 0;
    if (count > length - first)
        count = length - first;
}

// The ctype functions accept only unsigned char values or EOF, so a UTF-8 byte above 127 in a
// signed char must be converted first.
unsigned char Byte(char c) { return static_cast<unsigned char>(c); }

// strchr also matches the set's own terminator, so '\0' is ruled out first; otherwise a zero byte
// would belong to every set.
bool InSet(const char* set, char c) { return set && c != '\0' && std::strchr(set, c) != nullptr; }

} // namespace

CString::CString(const char* s, int length)
{
    // Stops at the first '\0' or after length bytes, so s needs no terminator when it holds at
    // least length bytes.
    if (s && length > 0)
        m_s.assign(s, strnlen(s, static_cast<size_t>(length)));
}

CString::CString(char ch, int repeat)
{
    if (repeat > 0)
        m_s.assign(static_cast<size_t>(repeat), ch);
}

char CString::GetAt(int index) const
{
    if (index < 0 || index >= GetLength())
        return '\0';
    return m_s[static_cast<size_t>(index)];
}

void CString::SetAt(int index, char ch)
{
    if (index >= 0 && index < GetLength())
        m_s[static_cast<size_t>(index)] = ch;
}

CString CString::Left(int count) const
{
    int first = 0;
    Clamp(GetLength(), first, count);
    return CString(m_s.substr(0, static_cast<size_t>(count)));
}

// The full length is a large enough count: with 5 bytes and first 2, Clamp cuts it to 3.
CString CString::Mid(int first) const { return Mid(first, GetLength()); }

CString CString::Mid(int first, int count) const
{
    Clamp(GetLength(), first, count);
    return CString(m_s.substr(static_cast<size_t>(first), static_cast<size_t>(count)));
}

CString CString::Right(int count) const
{
    if (count < 0)
        count = 0;
    if (count > GetLength())
        count = GetLength();
    return CString(m_s.substr(m_s.size() - static_cast<size_t>(count)));
}

CString CString::SpanIncluding(const char* set) const
{
    if (!set)
        return CString();
    // The span is measured from the start and ends at the first byte outside the set, so it
    // doubles as the count for Left.
    return Left(static_cast<int>(std::strspn(m_s.c_str(), set)));
}

CString CString::SpanExcluding(const char* set) const
{
    if (!set)
        return *this;
    return Left(static_cast<int>(std::strcspn(m_s.c_str(), set)));
}

int CString::Find(char ch, int start) const
{
    if (start < 0 || start >= GetLength())
        return -1;
    const size_t pos = m_s.find(ch, static_cast<size_t>(start));
    return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

int CString::Find(const char* sub, int start) const
{
    // Here start may equal the length, unlike in the single-character search: an empty sub is
    // found at the very end.
    if (!sub || start < 0 || start > GetLength())
        return -1;
    const size_t pos = m_s.find(sub, static_cast<size_t>(start));
    return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

int CString::ReverseFind(char ch) const
{
    const size_t pos = m_s.rfind(ch);
    return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

int CString::FindOneOf(const char* set) const
{
    if (!set || !*set)
        return -1;
    const size_t pos = m_s.find_first_of(set);
    return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

int CString::Replace(char oldCh, char newCh)
{
    int count = 0;
    for (char& c : m_s) {
        if (c == oldCh) {
            c = newCh;
            ++count;
        }
    }
    return count;
}

int CString::Replace(const char* oldText, const char* newText)
{
    // An empty search text would match without moving pos forward, and the loop below would not
    // end.
    if (!oldText || !*oldText)
        return 0;
    const std::string from(oldText);
    const std::string to(newText ? newText : "");
    int count = 0;
    std::string out;
    size_t pos = 0;
    for (;;) {
        const size_t hit = m_s.find(from, pos);
        if (hit == std::string::npos)
            break;
        out.append(m_s, pos, hit - pos);
        out += to;
        // Continues behind the match in the old text, so inserted text is not searched again and
        // matches do not overlap: "aa" to "b" in "aaa" gives "ba" and a count of 1.
        pos = hit + from.size();
        ++count;
    }
    // The tail after the last match is still to be copied; without a match m_s stays untouched.
    if (count) {
        out.append(m_s, pos, std::string::npos);
        m_s.swap(out);
    }
    return count;
}

int CString::Remove(char ch)
{
    const size_t before = m_s.size();
    // std::remove only moves the kept bytes forward; erase then cuts the leftover end.
    m_s.erase(std::remove(m_s.begin(), m_s.end(), ch), m_s.end());
    return static_cast<int>(before - m_s.size());
}

int CString::Insert(int index, char ch)
{
    // An index past the end appends, and a negative one inserts at the front.
    index = std::clamp(index, 0, GetLength());
    m_s.insert(static_cast<size_t>(index), 1, ch);
    return GetLength();
}

int CString::Insert(int index, const char* text)
{
    index = std::clamp(index, 0, GetLength());
    if (text)
        m_s.insert(static_cast<size_t>(index), text);
    return GetLength();
}

int CString::Delete(int index, int count)
{
    Clamp(GetLength(), index, count);
    m_s.erase(static_cast<size_t>(index), static_cast<size_t>(count));
    return GetLength();
}

// Case mapping touches ASCII letters only, so UTF-8 sequences stay intact.
CString& CString::MakeUpper()
{
    for (char& c : m_s)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return *this;
}

CString& CString::MakeLower()
{
    for (char& c : m_s)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return *this;
}

CString& CString::MakeReverse()
{
    std::reverse(m_s.begin(), m_s.end());
    return *this;
}

CString& CString::TrimLeft()
{
    size_t i = 0;
    while (i < m_s.size() && std::isspace(Byte(m_s[i])))
        ++i;
    m_s.erase(0, i);
    return *this;
}

CString& CString::TrimRight()
{
    size_t n = m_s.size();
    while (n > 0 && std::isspace(Byte(m_s[n - 1])))
        --n;
    m_s.resize(n);
    return *this;
}

CString& CString::TrimLeft(const char* set)
{
    size_t i = 0;
    while (i < m_s.size() && InSet(set, m_s[i]))
        ++i;
    m_s.erase(0, i);
    return *this;
}

CString& CString::TrimRight(const char* set)
{
    size_t n = m_s.size();
    while (n > 0 && InSet(set, m_s[n - 1]))
        --n;
    m_s.resize(n);
    return *this;
}

CString& CString::TrimLeft(char ch)
{
    // For '\0' the set is empty, so nothing is trimmed.
    const char set[2] = {ch, '\0'};
    return TrimLeft(set);
}

CString& CString::TrimRight(char ch)
{
    const char set[2] = {ch, '\0'};
    return TrimRight(set);
}

// Trimming the right end first leaves fewer bytes for the erase in TrimLeft to move.
CString& CString::Trim() { return TrimRight().TrimLeft(); }
CString& CString::Trim(char ch) { return TrimRight(ch).TrimLeft(ch); }
CString& CString::Trim(const char* set) { return TrimRight(set).TrimLeft(set); }

int CString::Compare(const char* other) const
{
    // strcmp promises only the sign, so the result is reduced to -1, 0 or 1.
    const int r = std::strcmp(m_s.c_str(), other ? other : "");
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

int CString::CompareNoCase(const char* other) const
{
    const char* a = m_s.c_str();
    const char* b = other ? other : "";
    for (;; ++a, ++b) {
        const int ca = std::tolower(Byte(*a));
        const int cb = std::tolower(Byte(*b));
        // A string that ends early meets its terminator, 0, against a larger byte and sorts first:
        // "ab" against "ABC" gives -1.
        if (ca != cb)
            return ca < cb ? -1 : 1;
        if (ca == 0)
            return 0;
    }
}

void CString::FormatV(const char* format, va_list args)
{
    m_s.clear();
    if (!format)
        return;
    va_list copy;
    // The measuring pass uses up its argument list, so it runs on a copy and args stays fresh for
    // the writing pass.
    va_copy(copy, args);
    const int needed = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (needed <= 0)
        return;
    // vsnprintf also writes a terminator, so one extra byte is made and cut off afterwards: "42"
    // needs 2, is written into 3 and ends at 2.
    m_s.resize(static_cast<size_t>(needed) + 1);
    std::vsnprintf(m_s.data(), m_s.size(), format, args);
    m_s.resize(static_cast<size_t>(needed));
}

void CString::Format(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    FormatV(format, args);
    va_end(args);
}

void CString::AppendFormat(const char* format, ...)
{
    // Formatting into a separate string keeps the present text intact, even when it is itself one
    // of the arguments.
    CString more;
    va_list args;
    va_start(args, format);
    more.FormatV(format, args);
    va_end(args);
    m_s += more.m_s;
}

char* CString::GetBuffer(int minLength)
{
    // Only grows. Added bytes are '\0' and count in GetLength until ReleaseBuffer: GetBuffer(10)
    // on "abc" reports 10, and ReleaseBuffer() brings an unchanged buffer back to 3.
    if (minLength > GetLength())
        m_s.resize(static_cast<size_t>(minLength));
    return m_s.data();
}

char* CString::GetBufferSetLength(int length)
{
    m_s.resize(static_cast<size_t>(std::max(length, 0)));
    return m_s.data();
}

void CString::ReleaseBuffer(int newLength)
{
    if (newLength < 0)
        newLength = static_cast<int>(strnlen(m_s.c_str(), m_s.size()));
    // A length beyond the buffer is cut, so releasing can shorten the text but not extend it.
    if (newLength > GetLength())
        newLength = GetLength();
    m_s.resize(static_cast<size_t>(newLength));
}
