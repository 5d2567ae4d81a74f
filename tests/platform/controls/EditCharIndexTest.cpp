// Character/byte conversion of edit texts: every position of ASCII and mixed-width
// texts (across the index's every-64th-character marks) agrees with walking the
// text from its start, out-of-range values clamp, and a rebuild follows a change.
#include <gtest/gtest.h>

#include <glib.h>

#include <string>

#include "platform/controls/EditCharIndex.h"

namespace {

using platform::ctl::EditCharIndex;

// Uses GLib's walk from the start of the text as the reference for both directions. The loop runs
// to pos == length because the position after the last character is valid too, then values beyond
// either end must clamp.
void ExpectAgreesWithWalking(const std::string& text)
{
    EditCharIndex index(text);
    index.Rebuild();
    const int length = static_cast<int>(g_utf8_strlen(text.data(), static_cast<gssize>(text.size())));
    ASSERT_EQ(index.Length(), length);
    for (int pos = 0; pos <= length; ++pos) {
        const size_t byte = static_cast<size_t>(g_utf8_offset_to_pointer(text.data(), pos) - text.data());
        ASSERT_EQ(index.ByteOf(pos), byte) << "position " << pos;
        ASSERT_EQ(index.CharOf(byte), pos) << "byte " << byte;
    }
    EXPECT_EQ(index.ByteOf(-5), 0u);
    EXPECT_EQ(index.ByteOf(length + 7), text.size());
    EXPECT_EQ(index.CharOf(text.size() + 3), length);
}

TEST(EditCharIndexTest, EveryPositionAgreesWithWalkingTheText)
{
    // The cycle adds characters of 1, 2 and then 3 and 4 bytes. 100 rounds give 34 + 33 + 66 = 133
    // characters in 331 bytes, enough to cross the marks at 64 and 128.
    std::string mixed;
    for (int i = 0; i < 100; ++i)
        mixed += i % 3 == 0 ? "a" : i % 3 == 1 ? "\xC3\xA9" : "\xE2\x82\xAC\xF0\x9F\x98\x80";
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"ascii", std::string(200, 'x') + "\r\n" + std::string(70, 'y')},
        {"mixed widths", mixed},
        {"one wide character", "\xF0\x9F\x98\x80"},
        {"ascii then wide at a mark", std::string(64, 'a') + "\xC3\xA9" + std::string(64, 'b')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectAgreesWithWalking(c.text);
    }
}

TEST(EditCharIndexTest, ByteInsideACharacterCountsThatCharacter)
{
    const std::string text = "a\xE2\x82\xAC" "b";   // a, euro sign (3 bytes), b
    EditCharIndex index(text);
    index.Rebuild();
    // Byte 2 lies inside the euro sign, which starts at byte 1. Walking past it counts both "a"
    // and the euro sign, so the answer is 2, not 1.
    EXPECT_EQ(index.CharOf(2), static_cast<int>(g_utf8_pointer_to_offset(text.data(), text.data() + 2)));
}

TEST(EditCharIndexTest, RebuildFollowsTheChangedText)
{
    std::string text(100, 'x');
    EditCharIndex index(text);
    index.Rebuild();
    // The index was built on the caller's string and sees this change at Rebuild without being
    // handed the text again, so the string must outlive it. Here é is position 100 at bytes 100
    // and 101, which puts z at position 101, byte 102.
    text = std::string(100, 'x') + "\xC3\xA9" "z";
    index.Rebuild();
    EXPECT_EQ(index.Length(), 102);
    EXPECT_EQ(index.ByteOf(101), 102u);
    EXPECT_EQ(index.CharOf(102), 101);
    text.clear();
    index.Rebuild();
    EXPECT_EQ(index.Length(), 0);
    EXPECT_EQ(index.ByteOf(3), 0u);
}

} // namespace
