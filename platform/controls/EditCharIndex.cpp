/*
 * Keeps the byte offset of every 64th character, so a conversion jumps to the nearest mark and
 * walks fewer than 64 characters.
 */
#include "platform/controls/EditCharIndex.h"

#include <glib.h>

#include <algorithm>

namespace platform::ctl {

void EditCharIndex::Rebuild()
{
    m_marks.clear();
    const char* const begin = m_text.data();
    const char* const end = begin + m_text.size();
    int count = 0;
    // A text of 150 characters gets marks for characters 0, 64 and 128.
    for (const char* p = begin; p < end; p = g_utf8_next_char(p), ++count)
        if (count % kStep == 0)
            m_marks.push_back(static_cast<size_t>(p - begin));
    m_length = count;
    // As many characters as bytes means one byte each, so positions equal offsets and no marks are
    // needed.
    m_ascii = static_cast<size_t>(count) == m_text.size();
    if (m_ascii)
        m_marks.clear();
}

size_t EditCharIndex::ByteOf(int pos) const
{
    pos = std::clamp(pos, 0, m_length);
    if (m_ascii)
        return static_cast<size_t>(pos);
    // Answered here because the end may have no mark: 128 characters have marks 0 and 1, but 128 /
    // 64 is 2.
    if (pos == m_length)
        return m_text.size();
    const char* base = m_text.data() + m_marks[static_cast<size_t>(pos / kStep)];
    return static_cast<size_t>(g_utf8_offset_to_pointer(base, pos % kStep) - m_text.data());
}

int EditCharIndex::CharOf(size_t byte) const
{
    byte = std::min(byte, m_text.size());
    if (m_ascii)
        return static_cast<int>(byte);
    if (byte == m_text.size())
        return m_length;
    // The last mark at or before byte; the text is walked from there.
    const auto mark = std::upper_bound(m_marks.begin(), m_marks.end(), byte) - 1;
    // The mark exists because the first one is offset 0, which no byte precedes.
    const int before = static_cast<int>(mark - m_marks.begin()) * kStep;
    return before + static_cast<int>(g_utf8_pointer_to_offset(m_text.data() + *mark, m_text.data() + byte));
}

} // namespace platform::ctl
