// EditBuffer: the text of an edit control with its selection, its text limit and
// its one-step undo. Text is UTF-8; positions count characters (code points), so a
// line break written as CR LF counts two. Cursor and word stops come from Pango's
// character attributes, so a CR LF pair or a combining sequence is never split.
#pragma once

#include <string>
#include <vector>

struct _PangoLogAttr;
typedef struct _PangoLogAttr PangoLogAttr;

namespace platform::ctl {

class EditBuffer {
public:
    EditBuffer();
    ~EditBuffer();
    EditBuffer(const EditBuffer&) = delete;
    EditBuffer& operator=(const EditBuffer&) = delete;

    // Makes text valid UTF-8 with no NUL characters: invalid bytes become U+FFFD.
    static std::string Sanitize(const char* text, size_t length);
    // Cuts text at its first line break (single-line controls paste one line).
    static std::string FirstLine(const std::string& text);
    static int CountChars(const std::string& text);

    const std::string& Text() const { return m_text; }
    int Length() const { return m_length; }
    // Replaces everything (not limited, clears undo, caret to 0).
    void SetText(const std::string& text);

    int Anchor() const { return m_anchor; }
    int Caret() const { return m_caret; }
    int SelStart() const { return m_anchor < m_caret ? m_anchor : m_caret; }
    int SelEnd() const { return m_anchor < m_caret ? m_caret : m_anchor; }
    bool HasSelection() const { return m_anchor != m_caret; }
    // Positions are clamped to the text and moved off the inside of clusters.
    void SetSel(int anchor, int caret);
    std::string Slice(int start, int end) const;
    std::string SelectedText() const { return Slice(SelStart(), SelEnd()); }

    // Replaces the selection by text (sanitised, cut to the limit); the caret ends
    // after it. typing lets consecutive typed characters share one undo step.
    // Returns false when nothing changed; *truncated tells that the limit cut text.
    bool ReplaceSel(const std::string& text, bool canUndo, bool typing = false, bool* truncated = nullptr);

    // Limit in characters; 0 or negative means the largest.
    void SetLimit(int limit);
    int Limit() const { return m_limit; }

    bool CanUndo() const { return m_hasUndo; }
    // Swaps the text with the state before the last change (so undo twice redoes).
    bool Undo();
    void EmptyUndo() { m_hasUndo = false; m_typingAt = -1; }
    void BreakTyping() { m_typingAt = -1; }

    // Stops of the caret.
    int NextCursor(int pos) const;
    int PrevCursor(int pos) const;
    int NextWordStart(int pos) const;
    int PrevWordStart(int pos) const;
    // The run of word characters, spaces or other characters around pos.
    void WordAt(int pos, int* start, int* end) const;

    size_t ByteOffset(int pos) const;
    int CharIndex(size_t byte) const;

    static constexpr int kMaxLimit = 0x7FFFFFFE;

private:
    struct Snapshot {
        std::string text;
        int anchor = 0;
        int caret = 0;
    };
    void Changed();
    const std::vector<PangoLogAttr>& Attrs() const;
    int Clamp(int pos) const;
    int SnapToCursor(int pos) const;

    std::string m_text;
    int m_length = 0;
    int m_anchor = 0;
    int m_caret = 0;
    int m_limit = 30000;
    bool m_hasUndo = false;
    int m_typingAt = -1;
    Snapshot m_undo;
    mutable std::vector<PangoLogAttr> m_attrs;
    mutable bool m_attrsValid = false;
};

} // namespace platform::ctl
