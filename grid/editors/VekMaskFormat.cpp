// CVekMaskFormat: reading a mask, fitting text to it, typing into it, and the
// UTF-8 conversions the rules work through.
#include "grid/editors/VekMaskFormat.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsMaskChar(char32_t c)
{
    // Both bounds matter: strchr would find the terminating NUL for 0, and it narrows its argument
    // to char, so U+0130 would pass as '0' (0x30).
    return c > 0 && c < 0x80 && std::strchr(CVekMaskFormat::kMaskChars, static_cast<int>(c)) != nullptr;
}

bool IsDigit(char32_t c)
{
    return c >= '0' && c <= '9';
}

bool IsLetter(char32_t c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// The length of the UTF-8 sequence that starts at text[i], or 0 when it is invalid
// (overlong forms, surrogates and values past U+10FFFF included); *cp gets its value.
size_t SequenceAt(const unsigned char* text, size_t length, size_t i, char32_t* cp)
{
    const unsigned char b = text[i];
    if (b < 0x80) {
        *cp = b;
        return 1;
    }
    size_t count = 0;
    // These bounds apply to the second byte only. Narrowing them after E0 and F0 shuts out
    // overlong forms, after ED the surrogates, and after F4 the values past U+10FFFF.
    unsigned char low = 0x80, high = 0xBF;
    // C0 and C1 could only start overlong forms, so they end in the final branch along with stray
    // continuation bytes.
    if (b >= 0xC2 && b <= 0xDF) {
        count = 2;
    } else if (b >= 0xE0 && b <= 0xEF) {
        count = 3;
        low = b == 0xE0 ? 0xA0 : 0x80;
        high = b == 0xED ? 0x9F : 0xBF;
    } else if (b >= 0xF0 && b <= 0xF4) {
        count = 4;
        low = b == 0xF0 ? 0x90 : 0x80;
        high = b == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is invalid; testing here also keeps the loop below
    // from reading past it.
    if (length - i < count)
        return 0;
    // The shift leaves the lead byte's payload bits: 0x0F for three bytes. E2 82 AC starts as 0x2,
    // becomes 0x82, then 0x20AC.
    char32_t value = b & (0x7F >> count);
    for (size_t k = 1; k < count; ++k) {
        const unsigned char c = text[i + k];
        if (k == 1 ? (c < low || c > high) : (c < 0x80 || c > 0xBF))
            return 0;
        value = (value << 6) | (c & 0x3F);
    }
    *cp = value;
    return count;
}

void AppendUtf8(std::string* out, char32_t c)
{
    // Surrogates and values past U+10FFFF have no UTF-8 form, so the output is always valid UTF-8.
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        c = kReplacement;
    if (c < 0x80) {
        *out += static_cast<char>(c);
    } else if (c < 0x800) {
        *out += static_cast<char>(0xC0 | (c >> 6));
        *out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        *out += static_cast<char>(0xE0 | (c >> 12));
        *out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        *out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        *out += static_cast<char>(0xF0 | (c >> 18));
        *out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        *out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        *out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

} // namespace

void CVekMaskFormat::SetMask(const char* mask)
{
    m_pattern.clear();
    m_template.clear();
    m_runEnd.clear();
    m_literals.clear();
    m_maskLength = 0;
    if (!mask || !*mask)
        return;
    const std::u32string chars = Decode(mask, std::strlen(mask));
    // Taken before escapes are resolved, so it can exceed Positions(): the mask \00 has length 3
    // but two positions, a fixed 0 and a digit.
    m_maskLength = static_cast<int>(chars.size());
    for (size_t i = 0; i < chars.size(); ++i) {
        char32_t c = chars[i];
        const bool escaped = c == '\\' && i + 1 < chars.size();
        if (escaped)
            c = chars[++i];
        const bool input = !escaped && IsMaskChar(c);
        // Both strings grow together, one entry per position, so an index into one is valid in the
        // other.
        m_pattern += input ? c : kLiteral;
        m_template += input ? kLiteral : c;
    }
    const int positions = Positions();
    m_runEnd.assign(static_cast<size_t>(positions), positions);
    // Runs backwards so that a fixed position can copy its right neighbour's answer. The mask
    // (0)-0- gives 1, 1, 4, 4, 4, 6, where 6 is Positions(): no input position follows the last
    // dash.
    for (int j = positions - 1; j >= 0; --j) {
        const size_t at = static_cast<size_t>(j);
        if (!IsLiteral(j))
            m_runEnd[at] = j;
        else if (j + 1 < positions)
            m_runEnd[at] = m_runEnd[at + 1];
        if (IsLiteral(j))
            m_literals.emplace_back(m_template[at], j);
    }
    std::sort(m_literals.begin(), m_literals.end());
}

int CVekMaskFormat::LiteralInRun(int start, char32_t ch) const
{
    // Finds the nearest ch at or after start; it counts only if it comes before the run's end. In
    // (0)-0- a dash sought from 2 is found at 3, but from 1, an input position, the result is -1.
    // start must be below Positions().
    const auto it = std::lower_bound(m_literals.begin(), m_literals.end(), std::make_pair(ch, start));
    if (it == m_literals.end() || it->first != ch || it->second >= m_runEnd[static_cast<size_t>(start)])
        return -1;
    return it->second;
}

bool CVekMaskFormat::Accepts(char32_t maskChar, char32_t ch)
{
    if (ch < 0x20 || ch > 0x7E)
        return false;  // printable characters of the C locale only
    const bool digit = IsDigit(ch), letter = IsLetter(ch), space = ch == ' ';
    switch (maskChar) {
    case '0':
        return digit;
    case '9':
        return digit || space;
    case '#':
        return digit || space || ch == '+' || ch == '-';
    case 'L':
        return letter;
    case '?':
        return letter || space;
    case 'A':
        return letter || digit;
    case 'a':
        return letter || digit || space;
    case '&':
    case 'C':
        return true;
    // Also reached for kLiteral, so a fixed position passed here by its marker takes no character.
    default:
        return false;
    }
}

std::u32string CVekMaskFormat::Fit(const std::u32string& text) const
{
    std::u32string out;
    const size_t positions = m_pattern.size();
    size_t i = 0;
    // Stops as soon as the text is used up, so fixed characters after the last input are not
    // added: with (0)-0, "1" gives "(1" and "12" gives "(1)-2".
    for (size_t j = 0; j < positions && i < text.size();) {
        if (m_pattern[j] == kLiteral) {
            // Without this skip, a text that is already fitted would have its own fixed characters
            // tried against the input positions.
            if (text[i] == m_template[j])
                ++i;  // the literal is already there
            out += m_template[j++];
            continue;
        }
        const char32_t c = text[i++];
        // A refused character is used up but the position stays, so "1x2" also gives "(1)-2" with
        // (0)-0.
        if (Accepts(m_pattern[j], c)) {
            out += c;
            ++j;
        }
    }
    return out;
}

std::string CVekMaskFormat::Fit(const std::string& text) const
{
    return Encode(Fit(Decode(text)));
}

bool CVekMaskFormat::Conforms(const std::u32string& text) const
{
    // Checked first because the loop indexes the mask by the text's positions. A shorter text,
    // even an empty one, can conform.
    if (text.size() > m_pattern.size())
        return false;
    for (size_t j = 0; j < text.size(); ++j) {
        const bool ok = m_pattern[j] == kLiteral ? text[j] == m_template[j] : Accepts(m_pattern[j], text[j]);
        if (!ok)
            return false;
    }
    return true;
}

CVekMaskFormat::Typing CVekMaskFormat::Type(int length, int selStart, int selEnd, char32_t ch) const
{
    Typing typing;
    if (!IsOn() || IsControl(ch)) {
        typing.accepted = true;
        return typing;
    }
    length = std::max(length, 0);
    // The selection may come reversed or reach past the text; ordering and clamping it keeps start
    // and rest from going negative.
    const int start = std::clamp(std::min(selStart, selEnd), 0, length);
    const int end = std::clamp(std::max(selStart, selEnd), 0, length);
    const int positions = Positions();
    if (start >= positions)
        return typing;
    const int rest = length - (end - start);
    // The character is one of the fixed characters due, or must fit the input
    // position after them.
    const int literal = LiteralInRun(start, ch);
    // A fixed character wins over the input position after it: with the mask -# a typed dash at 0
    // is the fixed one, not the sign.
    const int at = literal >= 0 ? literal : m_runEnd[static_cast<size_t>(start)];
    // at equals Positions() when only fixed characters remain, so the bound must be tested before
    // m_pattern is read.
    const bool fits = literal >= 0 || (at < positions && Accepts(m_pattern[static_cast<size_t>(at)], ch));
    const int k = at - start;
    // The result holds the unselected text, k fixed characters and ch. With (0)-0, typing 2 after
    // "(1" gives 2 + 2 + 1 = 5, just within the limit of 5.
    if (!fits || rest + k + 1 > m_maskLength)
        return typing;
    typing.accepted = true;
    typing.literals = k;
    return typing;
}

bool CVekMaskFormat::TypeInto(std::u32string& text, int* selStart, int* selEnd, char32_t ch) const
{
    // Type accepts control characters so that the edit can handle them; here they would be
    // inserted as text.
    if (IsControl(ch))
        return false;
    const int length = static_cast<int>(text.size());
    const Typing typing = Type(length, *selStart, *selEnd, ch);
    if (!typing.accepted)
        return false;
    // Ordered and clamped exactly as in Type, so the literals it counted are taken from the same
    // start.
    const int start = std::clamp(std::min(*selStart, *selEnd), 0, length);
    const int end = std::clamp(std::max(*selStart, *selEnd), 0, length);
    std::u32string insert;
    // With masking off the template is empty, and substr would throw for any start above 0; Type
    // then reports no literals, so the call is skipped.
    if (typing.literals > 0)
        insert = m_template.substr(static_cast<size_t>(start), static_cast<size_t>(typing.literals));
    insert += ch;
    text.replace(static_cast<size_t>(start), static_cast<size_t>(end - start), insert);
    *selStart = *selEnd = start + static_cast<int>(insert.size());
    return true;
}

std::u32string CVekMaskFormat::Decode(const char* text, size_t length)
{
    std::u32string out;
    if (!text)
        return out;
    const auto* bytes = reinterpret_cast<const unsigned char*>(text);
    out.reserve(length);
    for (size_t i = 0; i < length;) {
        char32_t cp = 0;
        const size_t count = SequenceAt(bytes, length, i, &cp);
        out += count ? cp : kReplacement;
        // Moving one byte after a failure lets decoding pick up at the next valid start: E2 82 41
        // gives two U+FFFD and then 'A'.
        i += count ? count : 1;
    }
    return out;
}

std::string CVekMaskFormat::Encode(const std::u32string& text)
{
    std::string out;
    // One byte per character is the minimum; non-ASCII text makes the string grow further.
    out.reserve(text.size());
    for (char32_t c : text)
        AppendUtf8(&out, c);
    return out;
}
