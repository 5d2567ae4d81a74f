// The markup reader of multi-font text on its own: how a text splits into
// characters and tag bodies, what a tag body means, and what malformed or
// hostile markup gives (clamped values, the text kept, nothing read outside it).
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <random>
#include <string>

#include "grid/celltype/VekMarkupParser.h"
#include "support/RandomText.h"
#include "support/TestSeed.h"

namespace {

// The steps of a text written as one string: characters as they are, each tag
// body in [brackets].
std::string Steps(const std::string& text)
{
    CVekMarkupParser parser(text.data(), static_cast<int>(text.size()));
    VekMarkupStep step;
    std::string out;
    while (parser.Next(&step)) {
        const std::string part = text.substr(static_cast<size_t>(step.start), static_cast<size_t>(step.length));
        out += step.kind == VekMarkupStepKind::Tag ? "[" + part + "]" : part;
    }
    return out;
}

TEST(MarkupSteps, TextSplitsIntoCharactersAndTagBodies)
{
    struct Case {
        const char* text;
        const char* steps;
    } cases[] = {
        {"plain", "plain"},
        {"<:F,Arial,15,400>The<:F,Arial,15,800> <:C,255,0,0>Red", "[F,Arial,15,400]The[F,Arial,15,800] [C,255,0,0]Red"},
        // The character after a tag is always a character: a tag right after a
        // tag is drawn, from its "<" on.
        {"<:F,Arial,15,800><:C,255,0,0>Red", "[F,Arial,15,800]<:C,255,0,0>Red"},
        {"a<:C,1,2,3>", "a[C,1,2,3]"},            // a tag with nothing after it
        {"a<:C,1,2", "a[C,1,2]"},                 // no ">": the body runs to the end
        {"<:>x", "[]x"},                          // empty body
        {"<:", "[]"},                             // an opening at the very end
        {"a<", "a<"},                             // "<" alone is a character
        {"<x:F>", "<x:F>"},                       // "<" not followed by ":"
        {"x<:Q,ignored>y", "x[Q,ignored]y"},      // other tags are still tags
        {"<:F>>", "[F]>"},                        // the first ">" closes
        {"<:C,0,0,0>é<:F>ü", "[C,0,0,0]é[F]ü"},   // characters of several bytes
    };
    for (const Case& c : cases)
        EXPECT_EQ(Steps(c.text), c.steps) << c.text;
}

TEST(MarkupSteps, LengthBoundsTheTextAndNullReadsAsEmpty)
{
    const char text[] = "<:C,1,2,3>abc<:F,X>def";
    CVekMarkupParser parser(text, 12);  // ends inside "abc"
    VekMarkupStep step;
    std::string out;
    while (parser.Next(&step)) {
        EXPECT_LE(step.start + step.length, 12);
        out += step.kind == VekMarkupStepKind::Tag ? "T" : std::string(text + step.start, step.length);
    }
    EXPECT_EQ(out, "Tab");
    CVekMarkupParser none(nullptr, 5);
    EXPECT_FALSE(none.Next(&step));
    EXPECT_FALSE(CVekMarkupParser("x", -1).Next(nullptr));
}

VekMarkupTag Tag(const std::string& body)
{
    return CVekMarkupParser::ParseTag(body.data(), static_cast<int>(body.size()));
}

TEST(MarkupTags, FontAndColourFieldsWithTheirDefaults)
{
    struct Case {
        const char* body;
        VekMarkupTagKind kind;
        const char* face;
        int size;
        int weight;
        COLORREF color;
    } cases[] = {
        {"F,Arial,15,800", VekMarkupTagKind::Font, "ARIAL", 15, 800, 0},
        {"f,arial,15,800", VekMarkupTagKind::Font, "ARIAL", 15, 800, 0},  // lower case works the same
        {"F,Times New Roman", VekMarkupTagKind::Font, "TIMES NEW ROMAN", 12, 400, 0},
        {"F,Arial,19", VekMarkupTagKind::Font, "ARIAL", 19, 400, 0},
        {"F", VekMarkupTagKind::Font, "", 12, 400, 0},  // no face: the default face
        {"F,,20", VekMarkupTagKind::Font, "", 20, 400, 0},
        {"Font,Arial,10,300,extra,fields", VekMarkupTagKind::Font, "ARIAL", 10, 300, 0},
        {"C,255,0,0", VekMarkupTagKind::Color, "", 12, 400, RGB(255, 0, 0)},
        {"c,0,100,0", VekMarkupTagKind::Color, "", 12, 400, RGB(0, 100, 0)},
        {"C,10,20", VekMarkupTagKind::Color, "", 12, 400, RGB(10, 20, 255)},  // two numbers: blue 255
        {"C", VekMarkupTagKind::Color, "", 12, 400, RGB(255, 255, 255)},
        {"C,256,-1,511", VekMarkupTagKind::Color, "", 12, 400, RGB(0, 255, 255)},  // low 8 bits count
        {"C, 7,+8,9z", VekMarkupTagKind::Color, "", 12, 400, RGB(7, 8, 9)},      // read as atoi reads
        {"C,red,,1", VekMarkupTagKind::Color, "", 12, 400, RGB(0, 0, 1)},        // no digits give 0
        {"X,1,2,3", VekMarkupTagKind::Other, "", 12, 400, 0},
        {"", VekMarkupTagKind::Other, "", 12, 400, 0},
        {",F,1", VekMarkupTagKind::Other, "", 12, 400, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        const VekMarkupTag tag = Tag(c.body);
        EXPECT_EQ(tag.kind, c.kind);
        if (c.kind == VekMarkupTagKind::Font) {
            EXPECT_STREQ(tag.face, c.face);
            EXPECT_EQ(tag.size, c.size);
            EXPECT_EQ(tag.weight, c.weight);
        }
        if (c.kind == VekMarkupTagKind::Color) {
            EXPECT_EQ(tag.color, c.color);
        }
    }
}

TEST(MarkupTags, MalformedValuesAreClamped)
{
    struct Case {
        const char* body;
        int size;
        int weight;
    } cases[] = {
        {"F,Arial,0,400", kMarkupMinSize, 400},
        {"F,Arial,-5,400", kMarkupMinSize, 400},
        {"F,Arial,100000,400", kMarkupMaxSize, 400},
        {"F,Arial,99999999999999999999999,400", kMarkupMaxSize, 400},  // past int: saturates
        {"F,Arial,,", kMarkupMinSize, 0},                                // empty fields read 0
        {"F,Arial,15,1001", 15, kMarkupMaxWeight},
        {"F,Arial,15,5000", 15, kMarkupMaxWeight},
        {"F,Arial,15,-300", 15, 0},
        {"F,Arial,15,-99999999999999999999", 15, 0},
        {"F,Arial,abc,def", kMarkupMinSize, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        const VekMarkupTag tag = Tag(c.body);
        EXPECT_EQ(tag.size, c.size);
        EXPECT_EQ(tag.weight, c.weight);
    }
    EXPECT_EQ(CVekMarkupParser::ReadInt("99999999999999999999", 20), INT_MAX);
    EXPECT_EQ(CVekMarkupParser::ReadInt("-99999999999999999999", 21), INT_MIN);
    EXPECT_EQ(CVekMarkupParser::ReadInt("123", 2), 12);  // the length bounds the digits
}

TEST(MarkupTags, LongFaceNamesAreCutTo31BytesWithoutSplittingACharacter)
{
    const std::string longFace(200, 'a');
    VekMarkupTag tag = Tag("F," + longFace + ",15,400");
    EXPECT_EQ(std::strlen(tag.face), 31u);
    EXPECT_EQ(std::string(tag.face), std::string(31, 'A'));
    EXPECT_EQ(tag.size, 15);  // the fields after the face are still read

    // 30 ASCII bytes then a two-byte character: it does not fit, so it goes whole.
    tag = Tag("F," + std::string(30, 'b') + "\xC3\xA9" + "xyz,15");
    EXPECT_EQ(std::string(tag.face), std::string(30, 'B'));
    // Exactly 31 bytes fit.
    tag = Tag("F," + std::string(29, 'c') + "\xC3\xA9" + ",15");
    EXPECT_EQ(std::string(tag.face), std::string(29, 'C') + "\xC3\xA9");
}

TEST(MarkupSteps, InvalidUtf8IsReadByteByByteAndNothingIsLost)
{
    struct Case {
        const char* bytes;
        int first;  // length of the first character
    } cases[] = {
        {"\xC3\xA9", 2},           {"\xE2\x82\xAC", 3}, {"\xF0\x9F\x98\x80", 4},
        {"\xC3", 1},               // cut short
        {"\xC3(", 1},              // bad continuation
        {"\xE0\x80\x80", 1},       // overlong
        {"\xED\xA0\x80", 1},       // surrogate
        {"\xF4\x90\x80\x80", 1},   // past U+10FFFF
        {"\xC0\xAF", 1},           {"\xFF", 1}, {"\x80", 1},
        {"\xE2\x82", 1},           // three-byte lead with one continuation
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::string(c.bytes)));
        const int n = static_cast<int>(std::strlen(c.bytes));
        EXPECT_EQ(CVekMarkupParser::CharLength(c.bytes, n), c.first);
        // The steps of any text cover it byte for byte.
        EXPECT_EQ(Steps(std::string("<:F,x>") + c.bytes + "z"), std::string("[F,x]") + c.bytes + "z");
    }
}

// Random bytes rich in the characters the reader looks for: every step lies inside
// the text, the steps cover it in order, and tag values stay in range.
TEST(MarkupSteps, RandomMarkupKeepsEveryStepInsideTheText)
{
    std::mt19937 random(testsupport::TestSeed("random markup"));
    for (int round = 0; round < 3000; ++round) {
        std::string text = testlocale::RandomText(random, 80, "<:>,FfCc0123456789-+ a\xC3\xA9\xFF");
        SCOPED_TRACE(testing::PrintToString(text));
        CVekMarkupParser parser(text.data(), static_cast<int>(text.size()));
        VekMarkupStep step;
        int covered = 0;
        while (parser.Next(&step)) {
            ASSERT_GE(step.start, covered);
            ASSERT_LE(step.start + step.length, static_cast<int>(text.size()));
            if (step.kind == VekMarkupStepKind::Character) {
                ASSERT_EQ(step.start, covered) << "a character was skipped";
                ASSERT_GE(step.length, 1);
            } else {
                ASSERT_EQ(step.start, covered + 2) << "a tag starts with \"<:\"";
                const VekMarkupTag tag = CVekMarkupParser::ParseTag(text.data() + step.start, step.length);
                ASSERT_GE(tag.size, kMarkupMinSize);
                ASSERT_LE(tag.size, kMarkupMaxSize);
                ASSERT_GE(tag.weight, 0);
                ASSERT_LE(tag.weight, kMarkupMaxWeight);
                ASSERT_LE(std::strlen(tag.face), static_cast<size_t>(kMarkupFaceBytes));
            }
            covered = step.start + step.length + (step.kind == VekMarkupStepKind::Tag ? 1 : 0);
        }
        ASSERT_GE(covered, static_cast<int>(text.size()));
    }
}

} // namespace
