// CVekMarkupParser: reads the inline markup of multi-font text. A text is a run of
// characters with tags among them: "<:" opens a tag, the body runs to the first
// ">" (or to the end), and the character after a tag is always a character, even
// when it is the "<" of another tag. The body, read upper-cased, is a comma list:
//
//   F,face,size,weight   font (size 12 and weight 400 when their fields are missing)
//   C,red,green,blue     text colour (a missing field gives 255; the low 8 bits count)
//   anything else        ignored
//
// The parser draws nothing and depends on nothing but the standard library, so it
// can be tested and fuzzed on its own. Every value it hands out is safe to use:
// face names fit a font's 31-character face, sizes and weights are clamped, and
// every step lies inside the text.
#pragma once

#include "platform/base/Types.h"

// A face name fits the platform's 32-byte face field with its terminating zero.
constexpr int kMarkupFaceBytes = 31;
constexpr int kMarkupMinSize = 1;
constexpr int kMarkupMaxSize = 500;
constexpr int kMarkupMaxWeight = 1000;
constexpr int kMarkupDefaultSize = 12;
constexpr int kMarkupDefaultWeight = 400;

enum class VekMarkupStepKind { Character, Tag };

// One step through a text: a character to draw, or the body of a tag to apply.
struct VekMarkupStep {
    VekMarkupStepKind kind = VekMarkupStepKind::Character;
    int start = 0;   // byte offset of the character, or of the tag's body (after "<:")
    int length = 0;  // bytes of the character (1 to 4), or of the body (0 or more)
};

enum class VekMarkupTagKind { Font, Color, Other };

// A tag's meaning.
struct VekMarkupTag {
    VekMarkupTagKind kind = VekMarkupTagKind::Other;
    char face[kMarkupFaceBytes + 1] = {};  // upper case; empty = the platform's default face
    int size = kMarkupDefaultSize;         // kMarkupMinSize .. kMarkupMaxSize
    int weight = kMarkupDefaultWeight;     // 0 .. kMarkupMaxWeight
    COLORREF color = 0;
};

class CVekMarkupParser {
public:
    // text need not be terminated; length < 0 means up to the terminating zero.
    CVekMarkupParser(const char* text, int length);

    // The next step; false at the end of the text. A tag without its ">" is the
    // last step.
    bool Next(VekMarkupStep* step);

    // Reads a tag body (the text between "<:" and ">"). Never fails: a body that
    // names no known tag is Other.
    static VekMarkupTag ParseTag(const char* body, int length);
    // An integer read as the C library's atoi reads it (leading blanks, a sign,
    // digits; 0 without digits), saturated to the int range.
    static int ReadInt(const char* text, int length);
    // Bytes of the UTF-8 character at text (1 for a byte that starts none).
    static int CharLength(const char* text, int available);
    // Clamps a font height to kMarkupMinSize .. kMarkupMaxSize.
    static int ClampSize(long long size);

private:
    const char* m_text;
    int m_length;
    int m_pos = 0;
    bool m_afterTag = false;  // the next step is a character whatever it is
    bool m_done = false;
};
