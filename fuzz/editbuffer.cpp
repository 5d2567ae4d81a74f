// Fuzz target: the edit control's text buffer. Input: a limit byte, a starting
// text, and after a zero byte a script of edits (selections, replacements, typing,
// undo, caret and word moves, new limits and texts). After every step the text is
// valid UTF-8 without NUL, its length counts its characters, the selection lies
// inside it, byte and character positions convert back and forth, a replacement
// never grows the text past the limit, and undo twice restores the text.
#include <algorithm>
#include <string>

#include "fuzz/FuzzInput.h"
#include "platform/controls/EditBuffer.h"

namespace {

using fuzz::Check;
using platform::ctl::EditBuffer;

void CheckBuffer(const EditBuffer& buffer)
{
    const std::string& text = buffer.Text();
    Check(fuzz::IsUtf8(text) && text.find('\0') == std::string::npos);
    Check(buffer.Length() == EditBuffer::CountChars(text));
    Check(buffer.Anchor() >= 0 && buffer.Anchor() <= buffer.Length());
    Check(buffer.Caret() >= 0 && buffer.Caret() <= buffer.Length());
    // The end position counts too, so the loop runs to Length() inclusive. With "é" as the whole
    // text, position 1 must map to byte 2 and back.
    for (int pos = 0; pos <= buffer.Length(); ++pos)
        Check(buffer.CharIndex(buffer.ByteOffset(pos)) == pos);
    Check(buffer.ByteOffset(buffer.Length()) == text.size());
    const int caret = buffer.Caret();
    const int next = buffer.NextCursor(caret), prev = buffer.PrevCursor(caret);
    // Away from the end, NextCursor must move strictly forward; at the end it must stay put. The
    // word moves below may stay where they are.
    Check(caret == buffer.Length() ? next == caret : next > caret && next <= buffer.Length());
    Check(caret == 0 ? prev == 0 : prev < caret && prev >= 0);
    const int word = buffer.NextWordStart(caret), back = buffer.PrevWordStart(caret);
    Check(word >= caret && word <= buffer.Length() && back <= caret && back >= 0);
    // Both start at -1, so a WordAt that leaves either one unset fails the check.
    int start = -1, end = -1;
    buffer.WordAt(caret, &start, &end);
    Check(start >= 0 && start <= caret && end >= caret && end <= buffer.Length());
}

// Moves the caller's p past what it returns. Near the end of the input the result is shorter than
// count, or empty.
std::string Take(const uint8_t*& p, const uint8_t* end, size_t count)
{
    count = std::min(count, static_cast<size_t>(end - p));
    std::string s(reinterpret_cast<const char*>(p), count);
    p += count;
    return s;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1 || size > 4096)
        return 0;
    const uint8_t* end = data + size;
    // Without a zero byte, zero equals end: the whole rest is starting text and the script is
    // empty.
    const uint8_t* zero = std::find(data + 1, end, 0);
    const std::string start(reinterpret_cast<const char*>(data + 1), static_cast<size_t>(zero - data - 1));
    const std::string clean = EditBuffer::Sanitize(start.data(), start.size());
    // Cleaning twice must change nothing more, and text that is already valid must come through
    // untouched.
    Check(EditBuffer::Sanitize(clean.data(), clean.size()) == clean);
    if (fuzz::IsUtf8(start) && start.find('\0') == std::string::npos)
        Check(clean == start);

    EditBuffer buffer;
    buffer.SetLimit(data[0] < 128 ? data[0] : 0);
    buffer.SetText(clean);
    CheckBuffer(buffer);
    // Each round consumes at least the op byte, so the loop ends. The low three bits choose the
    // edit, the higher ones its parameters.
    for (const uint8_t* p = zero == end ? end : zero + 1; p < end;) {
        const uint8_t op = *p++;
        const int length = buffer.Length();
        // Only a look ahead: cases 0 and 6 consume this byte themselves, the others leave it in
        // the script.
        const int a = p < end ? *p : 0;
        switch (op % 8) {
        case 0:
            p += p < end;
            // Goes one past either end on purpose: with length 3 the first argument runs from -1
            // to 3, the second from 0 to 4.
            buffer.SetSel(a % (length + 2) - 1, (op / 8) % (length + 2));
            break;
        case 1:
        case 2: {
            const std::string inserted = Take(p, end, op / 16);
            // Worked out before ReplaceSel, while the old selection can still be measured.
            const bool grows = EditBuffer::CountChars(EditBuffer::Sanitize(inserted.data(), inserted.size())) >
                               buffer.SelEnd() - buffer.SelStart();
            const int before = buffer.Length();
            bool truncated = false;
            buffer.ReplaceSel(inserted, op % 8 == 1, false, &truncated);
            // Case 6 can set a limit below the present length, so only a replacement that made the
            // text longer is held to it.
            if (grows && buffer.Length() > before)
                Check(buffer.Length() <= (buffer.Limit() > 0 ? buffer.Limit() : EditBuffer::kMaxLimit));
            break;
        }
        case 3:
            buffer.ReplaceSel(Take(p, end, 1 + (op / 8) % 4), true, true);
            break;
        case 4: {
            const std::string text = buffer.Text();
            // An empty undo history is fine, but after one successful Undo a second must succeed
            // and bring back the copied text.
            if (buffer.Undo()) {
                CheckBuffer(buffer);
                Check(buffer.Undo() && buffer.Text() == text);
            }
            break;
        }
        case 5:
            // The anchor stays, so this stretches or shrinks the selection: op 13 goes to the next
            // word start, op 5 one position back.
            buffer.SetSel(buffer.Anchor(), op & 8 ? buffer.NextWordStart(buffer.Caret())
                                                  : buffer.PrevCursor(buffer.Caret()));
            break;
        case 6:
            p += p < end;
            // Gives -16 to 239, so zero and negative limits are tried as well.
            buffer.SetLimit(a - 16);
            break;
        default:
            buffer.SetText(EditBuffer::FirstLine(Take(p, end, op / 16)));
            break;
        }
        CheckBuffer(buffer);
    }
    return 0;
}
