// CVekMaskFormat: an input mask read into display positions, and the rules that
// follow from it: which character may stand at a position, how a text is fitted
// to the mask, and what typing one character does. It knows no window, so the
// masked editor, its tests and its fuzz target share the same rules.
//
// Mask syntax, one display position per character of the mask:
//
//   0  a digit              L  a letter               &  any printable character
//   9  a digit or a space   ?  a letter or a space    C  any printable character
//   #  a digit, a space, '+' or '-'   A  a letter or a digit   a  letter, digit or space
//   \x the character x as a fixed literal (a backslash at the very end stands for itself)
//   any other character: itself, as a fixed literal
//
// Digits, letters and printable characters are those of the C locale; any other
// character (non-ASCII ones included) fits no input position. Texts are UTF-8 and
// positions count characters (code points), as the edit control counts them.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

class CVekMaskFormat {
public:
    static constexpr char32_t kLiteral = 8;  // the marker of the other kind of position
    static constexpr const char* kMaskChars = "09#L?Aa&C";

    // What typing one character at the caret does.
    struct Typing {
        bool accepted = false;
        int literals = 0;  // fixed characters the editor types before the character
    };

    // Reads mask; null or empty turns masking off.
    void SetMask(const char* mask);
    bool IsOn() const { return !m_pattern.empty(); }
    int Positions() const { return static_cast<int>(m_pattern.size()); }
    // The mask's length in characters, escapes included: the edit's text limit.
    int MaskLength() const { return m_maskLength; }
    bool IsLiteral(int pos) const { return m_pattern[static_cast<size_t>(pos)] == kLiteral; }
    // Per position: its mask character, or kLiteral at a fixed position.
    const std::u32string& Pattern() const { return m_pattern; }
    // Per position: its fixed character, or kLiteral at an input position.
    const std::u32string& Template() const { return m_template; }

    // Whether ch may stand at an input position governed by maskChar.
    static bool Accepts(char32_t maskChar, char32_t ch);
    // Backspace, Delete and the other control characters: the mask lets them pass.
    static bool IsControl(char32_t ch) { return ch < 0x20 || ch == 0x7F; }

    // The text fitted to the mask: fixed positions get their literal (one the text
    // already holds there is taken as it), characters that fit their input position
    // are kept, others are dropped; the result ends where the input does and never
    // runs past the mask.
    std::u32string Fit(const std::u32string& text) const;
    std::string Fit(const std::string& text) const;
    // Whether text, position by position, is what the mask allows (a prefix of it).
    bool Conforms(const std::u32string& text) const;

    // Typing ch over the selection [selStart, selEnd) of a text of length characters.
    // A refused character changes nothing; an accepted one first has the fixed
    // characters due at the caret typed, up to the one it equals or up to the next
    // input position, which must take it. Refused: the caret at or past the mask's
    // end, a character that fits neither, or a text that would outgrow the limit.
    Typing Type(int length, int selStart, int selEnd, char32_t ch) const;
    // Type applied to a text and its selection (printable characters only; a
    // control character is refused here). The caret ends after the character.
    bool TypeInto(std::u32string& text, int* selStart, int* selEnd, char32_t ch) const;

    // UTF-8 to characters; every byte of an invalid sequence becomes U+FFFD.
    static std::u32string Decode(const char* text, size_t length);
    static std::u32string Decode(const std::string& text) { return Decode(text.data(), text.size()); }
    static std::string Encode(const std::u32string& text);

private:
    // The fixed character equal to ch in the run of fixed positions from start, or -1.
    int LiteralInRun(int start, char32_t ch) const;

    std::u32string m_pattern;
    std::u32string m_template;
    int m_maskLength = 0;
    // Per position: the first input position at or after it (Positions() if none),
    // and the fixed positions sorted by character then position, so that a key
    // costs a lookup however long the mask's runs of fixed characters are.
    std::vector<int> m_runEnd;
    std::vector<std::pair<char32_t, int>> m_literals;
};
