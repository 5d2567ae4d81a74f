// Fuzz target: input masks. The input is a mask, a stored text and keys, split at
// the first two zero bytes. For any of them: reading the mask gives consistent
// positions; the fitted text is what the mask allows, fits to itself and can be
// typed back character by character; keys played on a model of the edit (typed
// characters, Backspace, Delete, caret moves and selections) never let a refused
// key change anything, never grow the text past the mask, and keep a text that
// is typed at its end what the mask allows.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "grid/editors/VekMaskFormat.h"

namespace {

void Check(bool ok)
{
    if (!ok)
        std::abort();
}

// Key codes below 0x10 in the key part are edit commands; anything else is typed.
enum Command : char32_t {
    kBackspace = 1,
    kDelete = 2,
    kLeft = 3,
    kRight = 4,
    kHome = 5,
    kEnd = 6,
    kSelectAll = 7,
    kShiftLeft = 0xE,
    kShiftRight = 0xF,
};

// The edit as the keys see it: text, selection anchor and caret.
struct Edit {
    std::u32string text;
    int anchor = 0;
    int caret = 0;

    int Length() const { return static_cast<int>(text.size()); }
    int Start() const { return std::min(anchor, caret); }
    int End() const { return std::max(anchor, caret); }
    void Collapse(int pos) { anchor = caret = std::clamp(pos, 0, Length()); }
    void Erase(int start, int end)
    {
        text.erase(static_cast<size_t>(start), static_cast<size_t>(end - start));
        Collapse(start);
    }
};

void CheckFormat(const CVekMaskFormat& format)
{
    const std::u32string& pattern = format.Pattern();
    const std::u32string& templ = format.Template();
    Check(pattern.size() == templ.size());
    Check(format.Positions() <= format.MaskLength());
    Check(format.IsOn() == (format.Positions() > 0));
    for (size_t j = 0; j < pattern.size(); ++j) {
        const bool literal = pattern[j] == CVekMaskFormat::kLiteral;
        const bool maskChar = pattern[j] < 0x80 && std::strchr(CVekMaskFormat::kMaskChars, static_cast<int>(pattern[j]));
        Check(literal || (maskChar && pattern[j] != 0 && templ[j] == CVekMaskFormat::kLiteral));
    }
}

void CheckFit(const CVekMaskFormat& format, const std::u32string& stored, const std::u32string& fitted)
{
    Check(static_cast<int>(fitted.size()) <= format.Positions());
    Check(format.Conforms(fitted));
    Check(format.Fit(fitted) == fitted);
    if (stored.empty())
        Check(fitted.empty());
    std::u32string typed;
    for (char32_t ch : fitted) {
        int start = static_cast<int>(typed.size()), end = start;
        if (CVekMaskFormat::IsControl(ch)) {
            // A fixed control character: the editor types it, the user cannot.
            Check(format.IsLiteral(start));
            typed += ch;
            continue;
        }
        Check(format.TypeInto(typed, &start, &end, ch));
    }
    Check(typed == fitted);
}

// Typing worked out the slow way, position by position: how many fixed characters
// go in before ch, or -1 when ch is refused (the limit aside).
int LiteralsBefore(const CVekMaskFormat& format, int start, char32_t ch)
{
    const int positions = format.Positions();
    for (int j = start; j < positions; ++j) {
        if (!format.IsLiteral(j))
            return CVekMaskFormat::Accepts(format.Pattern()[static_cast<size_t>(j)], ch) ? j - start : -1;
        if (format.Template()[static_cast<size_t>(j)] == ch)
            return j - start;
    }
    return -1;
}

// One typed character; the text before and after must agree with the answer.
void TypeKey(const CVekMaskFormat& format, Edit& edit, char32_t ch)
{
    const Edit before = edit;
    const CVekMaskFormat::Typing typing = format.Type(edit.Length(), edit.anchor, edit.caret, ch);
    int start = edit.anchor, end = edit.caret;
    const bool accepted = format.TypeInto(edit.text, &start, &end, ch);
    Check(accepted == (typing.accepted && !CVekMaskFormat::IsControl(ch)));
    if (format.IsOn() && !CVekMaskFormat::IsControl(ch)) {
        const int literals = LiteralsBefore(format, before.Start(), ch);
        const int grown = before.Length() - (before.End() - before.Start()) + literals + 1;
        Check(typing.accepted == (literals >= 0 && grown <= format.MaskLength()));
        if (typing.accepted)
            Check(typing.literals == literals);
    }
    if (!accepted) {
        Check(edit.text == before.text && start == before.anchor && end == before.caret);
        return;
    }
    edit.anchor = start;
    edit.caret = end;
    Check(start == end && start == before.Start() + typing.literals + 1);
    Check(edit.Length() == before.Length() - (before.End() - before.Start()) + typing.literals + 1);
    if (format.IsOn()) {
        Check(edit.Length() <= format.MaskLength());
        Check(start <= format.Positions());
        // Typed at the end of a text the mask allows, the text stays allowed.
        if (before.End() == before.Length() && format.Conforms(before.text.substr(0, static_cast<size_t>(before.Start()))))
            Check(format.Conforms(edit.text));
    }
}

void PlayKey(const CVekMaskFormat& format, Edit& edit, char32_t key)
{
    switch (key) {
    case kBackspace:
    case kDelete: {
        Check(format.Type(edit.Length(), edit.anchor, edit.caret, key == kBackspace ? 8 : 0x7F).accepted);
        if (edit.Start() != edit.End())
            edit.Erase(edit.Start(), edit.End());
        else if (key == kBackspace && edit.caret > 0)
            edit.Erase(edit.caret - 1, edit.caret);
        else if (key == kDelete && edit.caret < edit.Length())
            edit.Erase(edit.caret, edit.caret + 1);
        return;
    }
    case kLeft:
    case kRight:
        edit.Collapse(edit.caret + (key == kLeft ? -1 : 1));
        return;
    case kHome:
        edit.Collapse(0);
        return;
    case kEnd:
        edit.Collapse(edit.Length());
        return;
    case kSelectAll:
        edit.anchor = 0;
        edit.caret = edit.Length();
        return;
    case kShiftLeft:
    case kShiftRight:
        edit.caret = std::clamp(edit.caret + (key == kShiftLeft ? -1 : 1), 0, edit.Length());
        return;
    default:
        TypeKey(format, edit, key);
        return;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > (1u << 16))
        return 0;
    const char* bytes = reinterpret_cast<const char*>(data);
    const char* end = bytes + size;
    const char* maskEnd = std::find(bytes, end, '\0');
    const char* storedBegin = maskEnd == end ? end : maskEnd + 1;
    const char* storedEnd = std::find(storedBegin, end, '\0');
    const char* keysBegin = storedEnd == end ? end : storedEnd + 1;

    const std::string mask(bytes, maskEnd);
    CVekMaskFormat format;
    format.SetMask(mask.c_str());
    CheckFormat(format);
    Check(static_cast<size_t>(format.MaskLength()) == CVekMaskFormat::Decode(mask).size());

    const std::u32string stored = CVekMaskFormat::Decode(storedBegin, static_cast<size_t>(storedEnd - storedBegin));
    const std::u32string fitted = format.Fit(stored);
    if (format.IsOn())
        CheckFit(format, stored, fitted);
    Check(CVekMaskFormat::Decode(CVekMaskFormat::Encode(fitted)) == fitted);

    // Editing starts with the fitted text (or the text itself without a mask), all selected.
    Edit edit;
    edit.text = format.IsOn() ? fitted : stored;
    edit.anchor = 0;
    edit.caret = edit.Length();
    for (char32_t key : CVekMaskFormat::Decode(keysBegin, static_cast<size_t>(end - keysBegin)))
        PlayKey(format, edit, key);
    return 0;
}
