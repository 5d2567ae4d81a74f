/*
 * Edits UTF-8 text addressed by character position, turning positions into byte offsets only where
 * the string itself is touched. Each change of the text goes through Changed, which recounts the
 * characters and marks Pango's attributes stale; they are computed again when a caret or word stop
 * is next asked for. ReplaceSel saves a snapshot before it edits, and Undo exchanges that snapshot
 * with the present state.
 */
#include "platform/controls/EditBuffer.h"

#include <glib.h>
#include <pango/pango.h>

#include <algorithm>

namespace platform::ctl {

namespace {

// Kinds of characters that double-click selection groups.
int CharClass(gunichar c)
{
    // Tested before the space test, which would also accept CR and LF and let a selection of
    // spaces run over a line end.
    if (c == '\r' || c == '\n')
        return 4;
    if (g_unichar_isalnum(c) || c == '_')
        return 1;
    if (g_unichar_isspace(c))
        return 2;
    return 3;
}

} // namespace

EditBuffer::EditBuffer() = default;
EditBuffer::~EditBuffer() = default;

std::string EditBuffer::Sanitize(const char* text, size_t length)
{
    if (!text || length == 0)
        return {};
    std::string raw(text, length);
    // NULs go first, because g_utf8_validate rejects them when given a length.
    raw.erase(std::remove(raw.begin(), raw.end(), '\0'), raw.end());
    if (g_utf8_validate(raw.data(), static_cast<gssize>(raw.size()), nullptr))
        return raw;
    gchar* valid = g_utf8_make_valid(raw.data(), static_cast<gssize>(raw.size()));
    std::string out(valid);
    g_free(valid);
    return out;
}

std::string EditBuffer::FirstLine(const std::string& text)
{
    size_t end = text.find_first_of("\r\n");
    return end == std::string::npos ? text : text.substr(0, end);
}

int EditBuffer::CountChars(const std::string& text)
{
    return static_cast<int>(g_utf8_strlen(text.data(), static_cast<gssize>(text.size())));
}

// Must follow each write to m_text and come before any use of Clamp or ByteOffset, which rely on
// m_length.
void EditBuffer::Changed()
{
    m_length = CountChars(m_text);
    m_attrsValid = false;
}

void EditBuffer::SetText(const std::string& text)
{
    m_text = Sanitize(text.data(), text.size());
    Changed();
    m_anchor = m_caret = 0;
    EmptyUndo();
}

int EditBuffer::Clamp(int pos) const { return std::clamp(pos, 0, m_length); }

const std::vector<PangoLogAttr>& EditBuffer::Attrs() const
{
    if (!m_attrsValid) {
        // One entry more than there are characters, because attributes describe the positions
        // between them, both ends included.
        m_attrs.assign(static_cast<size_t>(m_length) + 1, PangoLogAttr{});
        pango_get_log_attrs(m_text.data(), static_cast<int>(m_text.size()), -1, pango_language_get_default(),
                            m_attrs.data(), m_length + 1);
        m_attrsValid = true;
    }
    return m_attrs;
}

// Moves left to the nearest caret stop; the start and end are accepted untested. In "a\r\nb",
// position 2 lies between CR and LF and becomes 1.
int EditBuffer::SnapToCursor(int pos) const
{
    pos = Clamp(pos);
    const auto& attrs = Attrs();
    while (pos > 0 && pos < m_length && !attrs[static_cast<size_t>(pos)].is_cursor_position)
        --pos;
    return pos;
}

void EditBuffer::SetSel(int anchor, int caret)
{
    m_anchor = SnapToCursor(anchor);
    m_caret = SnapToCursor(caret);
    BreakTyping();
}

size_t EditBuffer::ByteOffset(int pos) const
{
    pos = Clamp(pos);
    return static_cast<size_t>(g_utf8_offset_to_pointer(m_text.data(), pos) - m_text.data());
}

int EditBuffer::CharIndex(size_t byte) const
{
    byte = std::min(byte, m_text.size());
    return static_cast<int>(g_utf8_pointer_to_offset(m_text.data(), m_text.data() + byte));
}

std::string EditBuffer::Slice(int start, int end) const
{
    size_t from = ByteOffset(std::min(start, end));
    size_t to = ByteOffset(std::max(start, end));
    return m_text.substr(from, to - from);
}

bool EditBuffer::ReplaceSel(const std::string& text, bool canUndo, bool typing, bool* truncated)
{
    std::string insert = Sanitize(text.data(), text.size());
    const int start = SelStart(), end = SelEnd();
    // What the limit leaves once the selection is gone: with limit 10, length 8 and 3 characters
    // selected, room is 10 - 5 = 5, so an insert of 7 is cut to 5.
    const int room = std::max(0, m_limit - (m_length - (end - start)));
    int count = CountChars(insert);
    if (truncated)
        *truncated = count > room;
    if (count > room) {
        insert.resize(static_cast<size_t>(g_utf8_offset_to_pointer(insert.data(), room) - insert.data()));
        count = room;
    }
    if (insert.empty() && start == end)
        return false;
    // Typing directly after the last typed character keeps the older snapshot: "a" at 0 sets
    // m_typingAt to 1, "b" at 1 merges, and one undo removes both.
    const bool merge = typing && m_typingAt == start && start == end && m_hasUndo;
    if (canUndo && !merge) {
        m_undo = Snapshot{m_text, m_anchor, m_caret};
        m_hasUndo = true;
    }
    const size_t from = ByteOffset(start);
    m_text.replace(from, ByteOffset(end) - from, insert);
    Changed();
    m_anchor = m_caret = start + count;
    m_typingAt = typing ? m_caret : -1;
    return true;
}

// Applies to later insertions; text already longer than the limit stays.
void EditBuffer::SetLimit(int limit)
{
    m_limit = limit <= 0 ? kMaxLimit : std::min(limit, kMaxLimit);
}

bool EditBuffer::Undo()
{
    if (!m_hasUndo)
        return false;
    Snapshot now{m_text, m_anchor, m_caret};
    m_text = std::move(m_undo.text);
    // Has to run before the Clamp calls below, which need the restored text's length.
    Changed();
    m_anchor = Clamp(m_undo.anchor);
    m_caret = Clamp(m_undo.caret);
    m_undo = std::move(now);
    m_typingAt = -1;
    return true;
}

int EditBuffer::NextCursor(int pos) const
{
    const auto& attrs = Attrs();
    for (int p = Clamp(pos) + 1; p <= m_length; ++p)
        if (attrs[static_cast<size_t>(p)].is_cursor_position || p == m_length)
            return p;
    return m_length;
}

int EditBuffer::PrevCursor(int pos) const
{
    const auto& attrs = Attrs();
    for (int p = Clamp(pos) - 1; p > 0; --p)
        if (attrs[static_cast<size_t>(p)].is_cursor_position)
            return p;
    return 0;
}

// Besides word starts, stops at a mandatory break and just after one, so the caret does not jump
// over line ends.
int EditBuffer::NextWordStart(int pos) const
{
    const auto& attrs = Attrs();
    for (int p = Clamp(pos) + 1; p < m_length; ++p)
        if (attrs[static_cast<size_t>(p)].is_word_start || attrs[static_cast<size_t>(p - 1)].is_mandatory_break ||
            attrs[static_cast<size_t>(p)].is_mandatory_break)
            return p;
    return m_length;
}

int EditBuffer::PrevWordStart(int pos) const
{
    const auto& attrs = Attrs();
    for (int p = Clamp(pos) - 1; p > 0; --p)
        if (attrs[static_cast<size_t>(p)].is_word_start || attrs[static_cast<size_t>(p)].is_mandatory_break)
            return p;
    return 0;
}

void EditBuffer::WordAt(int pos, int* start, int* end) const
{
    pos = Clamp(pos);
    if (m_length == 0) {
        *start = *end = 0;
        return;
    }
    glong count = 0;
    gunichar* chars = g_utf8_to_ucs4_fast(m_text.data(), static_cast<glong>(m_text.size()), &count);
    auto charAt = [&](int i) { return i < count ? chars[i] : gunichar(0); };
    // At the end of the text the last character decides: in "hello", position 5 looks at index 4.
    // In "ab  cd", position 2 is a space and the run is 2 to 4.
    const int at = pos < m_length ? pos : pos - 1;
    const int kind = CharClass(charAt(at));
    int s = at, e = at + 1;
    while (s > 0 && CharClass(charAt(s - 1)) == kind)
        --s;
    while (e < m_length && CharClass(charAt(e)) == kind)
        ++e;
    g_free(chars);
    *start = SnapToCursor(s);
    *end = e;
}

} // namespace platform::ctl
