/*
 * Splits marked-up text into characters and tags, and reads a tag's body into font or colour
 * settings. Next walks the text once and returns one step per call until the end; a tag step gives
 * the offset and length of the body between "<:" and ">". ParseTag uses no parser state: it takes
 * such a body, picks the font or colour reader by its first letter, and both readers fetch
 * comma-separated fields through FieldOf. The text is not copied, so it must outlive the parser.
 */
#include "grid/celltype/VekMarkupParser.h"

#include <climits>
#include <cstring>

namespace {

// Fields of a body are separated by commas; only this many commas are looked at.
constexpr int kMaxCommas = 29;
// A colour part that is left out counts as full intensity: "C,10,20" gives RGB(10, 20, 255).
constexpr int kColorMissing = 255;

struct Field {
    const char* text = nullptr;
    int length = 0;
    bool present = false;
};

char Upper(char c)
{
    // Only ASCII letters change, so the bytes of longer UTF-8 characters pass through intact.
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsContinuation(unsigned char c)
{
    return (c & 0xC0) == 0x80;
}

// Field n of the upper-cased body (0 = the letter that names the tag).
Field FieldOf(const char* body, int length, int n)
{
    int start = 0;
    for (int index = 0, commas = 0; index <= n; ++index) {
        int end = start;
        while (end < length && body[end] != ',')
            ++end;
        // An empty field is still present, with length 0, while a field past the last comma is
        // not. In "F,,20" field 1 is empty, field 2 is "20" and field 3 is missing.
        if (index == n)
            return Field{body + start, end - start, true};
        if (end >= length || commas == kMaxCommas)
            return Field{};
        ++commas;
        start = end + 1;
    }
    return Field{};
}

int Clamp(long long value, int low, int high)
{
    // The comparison is done in the wide type, so the value is narrowed only once it is known to
    // lie in range.
    return value < low ? low : (value > high ? high : static_cast<int>(value));
}

// Copies the face, cut to the face field without splitting a character.
void CopyFace(const Field& field, char* face)
{
    // The face buffer must have room for kMarkupFaceBytes bytes and the closing zero.
    int n = field.length < kMarkupFaceBytes ? field.length : kMarkupFaceBytes;
    if (n < field.length) {
        while (n > 0 && IsContinuation(static_cast<unsigned char>(field.text[n])))
            --n;
    }
    std::memcpy(face, field.text, static_cast<size_t>(n));
    face[n] = '\0';
    // A zero byte inside the name ends it, as it would end the platform's string.
}

VekMarkupTag FontTag(const char* body, int length)
{
    VekMarkupTag tag;
    // Fields that are missing leave the tag's defaults in place. A size or weight field that is
    // present but empty reads as 0 and is then clamped.
    tag.kind = VekMarkupTagKind::Font;
    const Field face = FieldOf(body, length, 1);
    if (face.present)
        CopyFace(face, tag.face);
    const Field size = FieldOf(body, length, 2);
    if (size.present)
        tag.size = CVekMarkupParser::ClampSize(CVekMarkupParser::ReadInt(size.text, size.length));
    const Field weight = FieldOf(body, length, 3);
    if (weight.present)
        tag.weight = Clamp(CVekMarkupParser::ReadInt(weight.text, weight.length), 0, kMarkupMaxWeight);
    return tag;
}

VekMarkupTag ColorTag(const char* body, int length)
{
    VekMarkupTag tag;
    tag.kind = VekMarkupTagKind::Color;
    int parts[3];
    for (int i = 0; i < 3; ++i) {
        const Field f = FieldOf(body, length, i + 1);
        parts[i] = f.present ? CVekMarkupParser::ReadInt(f.text, f.length) : kColorMissing;
    }
    // Parts are masked, not clamped: 256 becomes 0 and -1 becomes 255.
    tag.color = RGB(parts[0] & 0xFF, parts[1] & 0xFF, parts[2] & 0xFF);
    return tag;
}

} // namespace

// A null text counts as empty whatever the length; a negative length means the text ends at its
// zero byte.
CVekMarkupParser::CVekMarkupParser(const char* text, int length)
    : m_text(text ? text : ""), m_length(text ? (length < 0 ? static_cast<int>(std::strlen(text)) : length) : 0)
{
}

bool CVekMarkupParser::Next(VekMarkupStep* step)
{
    if (!step || m_done || m_pos >= m_length)
        return false;
    // The character right after a tag is never taken as the start of another, so in "<:F><:C>" the
    // second "<" comes back as a character.
    const bool opensTag = !m_afterTag && m_text[m_pos] == '<' && m_pos + 1 < m_length && m_text[m_pos + 1] == ':';
    if (!opensTag) {
        step->kind = VekMarkupStepKind::Character;
        step->start = m_pos;
        step->length = CharLength(m_text + m_pos, m_length - m_pos);
        m_pos += step->length;
        m_afterTag = false;
        return true;
    }
    // In "a<:F>b" the tag opens at 1, its body starts at 3 with length 1, and reading goes on at 5
    // with "b".
    const int body = m_pos + 2;
    const void* close = std::memchr(m_text + body, '>', static_cast<size_t>(m_length - body));
    const int end = close ? static_cast<int>(static_cast<const char*>(close) - m_text) : m_length;
    step->kind = VekMarkupStepKind::Tag;
    step->start = body;
    step->length = end - body;
    // A tag that is never closed takes the rest of the text as its body. The position does not
    // move here, so m_done is what ends the walk.
    if (!close) {
        m_done = true;
    } else {
        m_pos = end + 1;
        m_afterTag = true;
    }
    return true;
}

VekMarkupTag CVekMarkupParser::ParseTag(const char* body, int length)
{
    if (!body || length <= 0)
        return VekMarkupTag{};
    // Upper case matters for the tag's letter and the face only: the numbers read
    // the same either way, so the body is not copied.
    const char kind = Upper(body[0]);
    // Only the first byte names the tag; anything between it and the first comma is ignored. Other
    // letters give a default tag.
    if (kind != 'F' && kind != 'C')
        return VekMarkupTag{};
    VekMarkupTag tag = kind == 'F' ? FontTag(body, length) : ColorTag(body, length);
    for (char* c = tag.face; *c; ++c)
        *c = Upper(*c);
    return tag;
}

int CVekMarkupParser::ReadInt(const char* text, int length)
{
    if (!text)
        return 0;
    int i = 0;
    while (i < length && IsBlank(text[i]))
        ++i;
    bool negative = false;
    if (i < length && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    long long value = 0;
    for (; i < length && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        // The limit is one above INT_MAX so that -2147483648 can still be reached. Checking after
        // each digit keeps a long run of digits from overflowing the sum.
        if (value > static_cast<long long>(INT_MAX) + 1)
            value = static_cast<long long>(INT_MAX) + 1;  // saturated, keeps reading the digits
    }
    if (negative)
        value = -value;
    // Reading stops at the first byte that is not a digit: "12px" gives 12, and text with no
    // digits gives 0.
    return Clamp(value, INT_MIN, INT_MAX);
}

int CVekMarkupParser::CharLength(const char* text, int available)
{
    if (!text || available <= 0)
        return 0;
    const auto lead = static_cast<unsigned char>(text[0]);
    int n = 1;
    unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        n = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        n = 3;
        if (lead == 0xE0)
            low = 0xA0;  // no overlong forms
        if (lead == 0xED)
            high = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        n = 4;
        if (lead == 0xF0)
            low = 0x90;
        if (lead == 0xF4)
            high = 0x8F;  // nothing past U+10FFFF
    } else {
        return 1;  // ASCII, or a byte that starts no character
    }
    // A character cut off by the end counts as single bytes: E2 82 AC has length 3, but E2 82
    // alone gives 1. With bytes available the result is never 0, which keeps Next moving forward.
    if (n > available)
        return 1;
    const auto second = static_cast<unsigned char>(text[1]);
    if (second < low || second > high)
        return 1;
    for (int i = 2; i < n; ++i) {
        if (!IsContinuation(static_cast<unsigned char>(text[i])))
            return 1;
    }
    return n;
}

int CVekMarkupParser::ClampSize(long long size)
{
    return Clamp(size, kMarkupMinSize, kMarkupMaxSize);
}
