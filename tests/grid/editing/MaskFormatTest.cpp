// The rules of an input mask without any window: reading masks (escapes,
// literals, bad input), the character classes, fitting a text to a mask and what
// typing one character does to a text and its selection.
#include <gtest/gtest.h>

#include <string>

#include "grid/editors/VekMaskFormat.h"

namespace {

// The tests compare mask handling with tables of worked cases, going from reading a mask to
// accepting single characters, fitting whole texts and typing at a caret. The later steps build on
// the earlier ones: typing a fitted text must rebuild it, so fitting and typing have to agree on
// where literals go. Texts are written as UTF-8 and decoded to one char32_t per character, which
// makes positions, carets and lengths count characters and not bytes. In the expected patterns and
// templates, L stands for kLiteral.
constexpr char32_t L = CVekMaskFormat::kLiteral;

// The length is counted up to the first zero byte, so the argument must not be null and cannot
// carry an embedded zero. The UTF-8 test calls Decode directly for such text.
std::u32string U(const char* utf8)
{
    return CVekMaskFormat::Decode(utf8, std::char_traits<char>::length(utf8));
}

std::string S(const std::u32string& text)
{
    return CVekMaskFormat::Encode(text);
}

// A null mask is handed on as it is, which lets the tests check that SetMask takes null as no
// mask.
CVekMaskFormat Mask(const char* mask)
{
    CVekMaskFormat format;
    format.SetMask(mask);
    return format;
}

// Pattern and template are parallel, with one entry per position. The pattern has the mask
// character or kLiteral, and the template has the fixed character or kLiteral where input goes.
// The mask length counts the characters of the mask as written, escapes included: a backslash
// before a two-byte é is three bytes, two characters and one position.
TEST(MaskFormat, ReadsPositionsFromEscapesAndLiterals)
{
    struct ReadCase {
        const char* mask;
        std::u32string pattern;
        std::u32string templ;
        int maskLength;
    } const cases[] = {
        {"(000) 000-0000", {L, '0', '0', '0', L, L, '0', '0', '0', L, '0', '0', '0', '0'},
         {'(', L, L, L, ')', ' ', L, L, L, '-', L, L, L, L}, 14},
        // An escaped mask character is a fixed character: four positions, five characters.
        {"\\0-00", {L, L, '0', '0'}, {'0', '-', L, L}, 5},
        {"\\\\9", {L, '9'}, {'\\', L}, 3},
        {"09#L?Aa&C", U("09#L?Aa&C"), std::u32string(9, L), 9},
        // A backslash at the very end stands for itself.
        {"99\\", {'9', '9', L}, {L, L, '\\'}, 3},
        {"\\", {L}, {'\\'}, 1},
        // Non-ASCII literals are one position each; invalid bytes become U+FFFD.
        {"\xe2\x82\xac" "99", {L, '9', '9'}, {0x20AC, L, L}, 3},
        {"\xff" "9", {L, '9'}, {0xFFFD, L}, 2},
        {"\\\xc3\xa9", {L}, {0xE9}, 2},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.mask);
        const CVekMaskFormat format = Mask(c.mask);
        EXPECT_TRUE(format.IsOn());
        EXPECT_EQ(format.Pattern(), c.pattern);
        EXPECT_EQ(format.Template(), c.templ);
        EXPECT_EQ(format.MaskLength(), c.maskLength);
    }
    // Null and the empty string must both switch the mask off and leave no positions.
    for (const char* off : {static_cast<const char*>(nullptr), ""}) {
        const CVekMaskFormat format = Mask(off);
        EXPECT_FALSE(format.IsOn());
        EXPECT_EQ(format.Positions(), 0);
        EXPECT_EQ(format.MaskLength(), 0);
    }
    // Reading a new mask forgets the old one.
    CVekMaskFormat format = Mask("(000) 000-0000");
    format.SetMask("LL");
    EXPECT_EQ(format.Pattern(), U("LL"));
    EXPECT_EQ(format.MaskLength(), 2);
}

TEST(MaskFormat, CharacterClassesAreThoseOfTheCLocaleOnly)
{
    // Holds the 95 characters from space to tilde; 0x7F is left out because it is a control
    // character and is tested among the others.
    const std::string printable = [] {
        std::string all;
        for (char c = 0x20; c < 0x7F; ++c)
            all += c;
        return all;
    }();
    // Upper-case and lower-case mask letters differ: L takes letters only, while A takes digits
    // too and a also a space.
    struct ClassCase {
        char32_t maskChar;
        std::string accepted;  // of the printable ASCII characters
    } const cases[] = {
        {'0', "0123456789"},
        {'9', " 0123456789"},
        {'#', " +-0123456789"},
        {'L', "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"},
        {'?', " ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"},
        {'A', "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"},
        {'a', " 0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"},
        {'&', printable},
        {'C', printable},
        {'x', ""},  // not a mask character
    };
    // Control characters, Latin-1 letters and digits, other scripts and values
    // past any character fit nowhere.
    const char32_t others[] = {0, '\t', 0x7F, 0x80, 0xAA, 0xB2, 0xC0, 0xE9, 0xFF, 0x100, 0x0661, 0x4E2D, 0xFFFD,
                               0x1F600, 0x110000, 0xFFFFFFFF};
    for (const ClassCase& c : cases) {
        SCOPED_TRACE(static_cast<char>(c.maskChar));
        for (char ch : printable)
            EXPECT_EQ(CVekMaskFormat::Accepts(c.maskChar, static_cast<unsigned char>(ch)),
                      c.accepted.find(ch) != std::string::npos)
                << "'" << ch << "'";
        // This holds for & and C as well, which take any printable ASCII character but nothing
        // beyond it.
        for (char32_t other : others)
            EXPECT_FALSE(CVekMaskFormat::Accepts(c.maskChar, other)) << std::hex << static_cast<unsigned>(other);
    }
}

// Fitting puts a literal in when a later character needs the position behind it. For ab12 under
// LL-99, a and b fill the letters, the 1 brings in the hyphen, and the result is ab-12. A trailing
// literal is not added on its own: 12 under 99) stays 12. In ab+cd under CC-CC the plus is not the
// hyphen, so it takes the fourth position, c the fifth, and d no longer fits.
TEST(MaskFormat, FittingKeepsWhatFitsAndPutsTheLiteralsInPlace)
{
    struct FitCase {
        const char* name;
        const char* mask;
        const char* text;
        const char* fitted;
    } const cases[] = {
        {"literal inserted", "LL-99", "ab12", "ab-12"},
        {"a digit where a letter belongs ends the input", "LL-99", "a1", "a"},
        {"digits of a phone number", "(000) 000-0000", "5551234567", "(555) 123-4567"},
        {"a fitted phone number stays as it is", "(000) 000-0000", "(555) 123-4567", "(555) 123-4567"},
        // Without taking the stored literal as the mask's own, it would fill the
        // next position that accepts anything: "ab--c".
        {"literal in the text taken as the mask's", "CC-CC", "ab-cd", "ab-cd"},
        {"a different literal is a character", "CC-CC", "ab+cd", "ab-+c"},
        {"escaped mask character", "\\0-00", "12", "0-12"},
        {"escaped character already there", "\\0-00", "0-12", "0-12"},
        {"longer than the mask", "LL-99", "ab12345", "ab-12"},
        {"ending on a literal the text holds", "99)", "12)", "12)"},
        {"ending before a literal", "99)", "12", "12"},
        {"nothing fits", "999", "abc", ""},
        {"empty text", "(000)", "", ""},
        {"spaces where the mask allows them", "9?a", "  x", "  x"},
        {"non-ASCII and invalid UTF-8 dropped", "&&&", "\xc3\xa9" "1\xff" "2\xe2\x82" "3", "123"},
        {"non-ASCII literal kept", "\xe2\x82\xac" "99", "12", "\xe2\x82\xac" "12"},
        {"control characters dropped", "CCC", "a\r\nb\tc", "abc"},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.name);
        const CVekMaskFormat format = Mask(c.mask);
        const std::string fitted = format.Fit(std::string(c.text));
        EXPECT_EQ(fitted, c.fitted);
        // A partial or empty result must conform too, such as a under LL-99.
        EXPECT_TRUE(format.Conforms(U(fitted.c_str())));
        EXPECT_EQ(format.Fit(fitted), fitted) << "fitting twice changes nothing";
    }
}

// Typing replaces the selection, puts in the literals due at its start and then the character.
// With (555 and the caret at 4, a 1 brings in the parenthesis and the space, so the caret ends at
// 4 + 2 + 1 = 7. The selection ends may come in either order, and ends past the text are clamped:
// 7 and 9 over 12 both become 2. Inserting into the full ab-12 would make six characters where the
// mask has five, so it is refused.
TEST(MaskFormat, TypingDecidesBeforeAnythingChanges)
{
    struct TypeCase {
        const char* name;
        const char* mask;
        const char* text;
        int selStart, selEnd;
        char32_t ch;
        const char* after;  // null: refused, nothing changes
        int caret;
    } const cases[] = {
        {"opening literal typed first", "(000) 000-0000", "", 0, 0, '5', "(5", 2},
        {"every literal due is typed", "(000) 000-0000", "(555", 4, 4, '1', "(555) 1", 7},
        {"typing a due literal itself", "(000) 000-0000", "(555", 4, 4, ')', "(555)", 5},
        {"typing the second due literal", "(000) 000-0000", "(555", 4, 4, ' ', "(555) ", 6},
        {"a letter at a digit position", "(000) 000-0000", "(555", 4, 4, 'x', nullptr, 0},
        {"the mask's hyphen", "LL-99", "ab", 2, 2, '-', "ab-", 3},
        {"caret at the end of the mask", "LL-99", "ab-12", 5, 5, '3', nullptr, 0},
        {"refused over a full selection", "LL-99", "ab-12", 0, 5, '7', nullptr, 0},
        {"accepted over a full selection", "LL-99", "ab-12", 5, 0, 'c', "c", 1},
        {"over a partial selection", "LL-99", "ab-12", 3, 5, '9', "ab-9", 4},
        {"inserting into a full text outgrows the limit", "LL-99", "ab-12", 1, 1, 'c', nullptr, 0},
        {"escaped zero typed as the literal", "\\0-00", "", 0, 0, '0', "0", 1},
        {"escaped zero, then a digit", "\\0-00", "", 0, 0, '4', "0-4", 3},
        {"literal at the end, nothing after it", "99\\", "12", 2, 2, '3', nullptr, 0},
        {"backslash literal typed", "99\\", "12", 2, 2, '\\', "12\\", 3},
        {"non-ASCII refused", "&&&", "", 0, 0, 0xE9, nullptr, 0},
        {"non-ASCII literal typed", "\xe2\x82\xac" "99", "", 0, 0, 0x20AC, "\xe2\x82\xac", 1},
        {"no mask: anything", "", "abc", 3, 3, 0xE9, "abc\xc3\xa9", 4},
        {"selection past the text is clamped", "999", "12", 7, 9, '3', "123", 3},
    };
    for (const TypeCase& c : cases) {
        SCOPED_TRACE(c.name);
        const CVekMaskFormat format = Mask(c.mask);
        std::u32string text = U(c.text);
        // TypeInto writes the new caret through these, so the case's own values stay untouched for
        // the later comparisons.
        int start = c.selStart, end = c.selEnd;
        const bool accepted = format.TypeInto(text, &start, &end, c.ch);
        EXPECT_EQ(accepted, c.after != nullptr);
        // Type sees only the text's length and the selection, never the text, yet must give the
        // same verdict as TypeInto. The length is taken from the decoded original because text may
        // have changed by now.
        EXPECT_EQ(accepted, format.Type(static_cast<int>(U(c.text).size()), c.selStart, c.selEnd, c.ch).accepted);
        if (c.after) {
            EXPECT_EQ(S(text), c.after);
            EXPECT_EQ(start, c.caret);
            EXPECT_EQ(end, c.caret);
        } else {
            // A refusal must leave the selection as well as the text, or a rejected key would
            // still move the caret.
            EXPECT_EQ(S(text), c.text);
            EXPECT_EQ(start, c.selStart);
            EXPECT_EQ(end, c.selEnd);
        }
    }
    // Backspace, Delete and other control characters pass any mask, even at its end;
    // the model types printable characters only.
    const CVekMaskFormat format = Mask("LL-99");
    for (char32_t control : {char32_t{8}, char32_t{0x7F}, char32_t{1}, char32_t{0x16}}) {
        EXPECT_TRUE(format.Type(5, 5, 5, control).accepted);
        // No literals may be typed ahead of a control character, or Backspace would add text
        // before removing any.
        EXPECT_EQ(format.Type(5, 5, 5, control).literals, 0);
        // Here the two methods differ on purpose: Type lets the control character through, but
        // TypeInto refuses it. The agreement checked in the table above therefore covers printable
        // characters only.
        std::u32string text = U("ab");
        int start = 2, end = 2;
        EXPECT_FALSE(format.TypeInto(text, &start, &end, control));
    }
}

// Typing the characters of a fitted text into an empty one, one by one at the end,
// gives that text back: what fitting produces, typing can produce.
TEST(MaskFormat, TypingAFittedTextRebuildsIt)
{
    struct RebuildCase {
        const char* mask;
        const char* text;
    } const cases[] = {
        {"(000) 000-0000", "5551234567"}, {"0-C", "1--"}, {"\\0-00", "0-12"},
        {"LL-99", "ab12"},                {"##.##", "+1.-2"}, {"\xe2\x82\xac" "&&", "x\xe2\x82\xac" "y"},
    };
    for (const RebuildCase& c : cases) {
        SCOPED_TRACE(c.mask);
        const CVekMaskFormat format = Mask(c.mask);
        const std::u32string fitted = format.Fit(U(c.text));
        std::u32string typed;
        // The fitted text already holds its literals, so each one is typed as a character of its
        // own and must not be put in a second time. For 1-- under 0-C the first hyphen is the
        // literal and the second fills the C.
        for (char32_t ch : fitted) {
            int start = static_cast<int>(typed.size()), end = start;
            ASSERT_TRUE(format.TypeInto(typed, &start, &end, ch)) << S(typed);
        }
        EXPECT_EQ(S(typed), S(fitted));
    }
}

// Each byte that belongs to no valid sequence becomes its own U+FFFD, so a surrogate written in
// three bytes gives three of them, and a sequence cut after two bytes gives two.
TEST(MaskFormat, ConvertsUtf8BothWays)
{
    struct CodeCase {
        std::string utf8;
        std::u32string chars;
    } const cases[] = {
        {"a\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80", {'a', 0xE9, 0x20AC, 0x1F600}},
        {"\xc0\xaf", {0xFFFD, 0xFFFD}},                   // overlong
        {"\xed\xa0\x80", {0xFFFD, 0xFFFD, 0xFFFD}},       // a surrogate
        {"\xf4\x90\x80\x80", {0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD}},  // past U+10FFFF
        {"\xe2\x82", {0xFFFD, 0xFFFD}},                   // cut short
        {std::string("a\0b", 3), {'a', 0, 'b'}},
    };
    for (const CodeCase& c : cases) {
        EXPECT_EQ(CVekMaskFormat::Decode(c.utf8), c.chars);
        // The round trip starts from the characters, since replaced bytes cannot be recovered: the
        // two overlong bytes would come back as six.
        EXPECT_EQ(CVekMaskFormat::Decode(CVekMaskFormat::Encode(c.chars)), c.chars);
    }
    // Values that UTF-8 cannot carry, a surrogate and one past U+10FFFF, are each encoded as
    // U+FFFD, which takes three bytes.
    EXPECT_EQ(CVekMaskFormat::Encode({0xD800, 0x110000}), "\xef\xbf\xbd\xef\xbf\xbd");
    // A null pointer gives an empty text even when the length says otherwise.
    EXPECT_TRUE(CVekMaskFormat::Decode(nullptr, 4).empty());
}

}  // namespace
