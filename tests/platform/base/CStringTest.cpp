/*
 * Checks the string class with tables of independent cases for slicing and formatting, and with
 * chains of edits on one string for searching, editing and trimming. In the chains each step works
 * on the text the one before it left, so changing a step shifts the positions and lengths expected
 * after it. Arguments out of range, null pointers and empty search texts are part of the tested
 * behaviour: they give clamped, empty, not-found or unchanged results.
 */
#include <gtest/gtest.h>

#include "platform/base/CString.h"

namespace {

// A lambda without captures converts to this plain function pointer, so one table can hold calls
// with different arguments.
struct SliceCase {
    const char* name;
    CString (*slice)(const CString&);
    const char* expected;
};

TEST(CString, SlicesClampOutOfRangeArguments)
{
    const CString s("abcdef");
    // Start and count are clamped one by one: Mid(-3,2) starts at 0 and still takes two
    // characters, "ab". A negative count takes nothing.
    const SliceCase cases[] = {
        {"Left(3)", [](const CString& v) { return v.Left(3); }, "abc"},
        {"Left(0)", [](const CString& v) { return v.Left(0); }, ""},
        {"Left(-5)", [](const CString& v) { return v.Left(-5); }, ""},
        {"Left(99)", [](const CString& v) { return v.Left(99); }, "abcdef"},
        {"Right(2)", [](const CString& v) { return v.Right(2); }, "ef"},
        {"Right(-1)", [](const CString& v) { return v.Right(-1); }, ""},
        {"Right(99)", [](const CString& v) { return v.Right(99); }, "abcdef"},
        {"Mid(2)", [](const CString& v) { return v.Mid(2); }, "cdef"},
        {"Mid(2,2)", [](const CString& v) { return v.Mid(2, 2); }, "cd"},
        {"Mid(-3,2)", [](const CString& v) { return v.Mid(-3, 2); }, "ab"},
        {"Mid(4,99)", [](const CString& v) { return v.Mid(4, 99); }, "ef"},
        {"Mid(6)", [](const CString& v) { return v.Mid(6); }, ""},
        {"Mid(99,1)", [](const CString& v) { return v.Mid(99, 1); }, ""},
        {"Mid(1,-4)", [](const CString& v) { return v.Mid(1, -4); }, ""},
        {"SpanIncluding", [](const CString& v) { return v.SpanIncluding("cba"); }, "abc"},
        {"SpanExcluding", [](const CString& v) { return v.SpanExcluding("d"); }, "abc"},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(c.slice(s), c.expected) << c.name;
}

TEST(CString, FormatFollowsPrintfRules)
{
    // Format works in place, so a lambda called on the spot builds each text. The volatile pointer
    // hides the null from the compiler, which could otherwise judge the call while compiling. A
    // null format must clear the old text.
    struct {
        CString got;
        const char* expected;
    } cases[] = {
        {[] { CString s; s.Format("%d-%s", 42, "x"); return s; }(), "42-x"},
        {[] { CString s; s.Format("%1.2lf", 3.14159); return s; }(), "3.14"},
        {[] { CString s; s.Format("%%1.%dlf", 2); return s; }(), "%1.2lf"},
        {[] { CString s; s.Format("%5s|%-3d|", "ab", 7); return s; }(), "   ab|7  |"},
        {[] { const char* volatile none = nullptr; CString s; s.Format("%s", none); return s; }(), "(null)"},
        {[] { CString s("old"); s.Format(nullptr); return s; }(), ""},
        {[] { CString s("a"); s.AppendFormat("%c%d", 'b', 1); return s; }(), "ab1"},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(c.got, c.expected);
}

TEST(CString, FormatHandlesLongOutput)
{
    CString s;
    // The width puts 4999 spaces before the digit, so finding "1" at the right end shows that
    // nothing was cut off.
    s.Format("%5000d", 1);
    EXPECT_EQ(s.GetLength(), 5000);
    EXPECT_EQ(s.Right(1), "1");
}

TEST(CString, ComparisonsTreatNullAsEmpty)
{
    const CString abc("abc");
    EXPECT_EQ(abc.Compare("abc"), 0);
    EXPECT_LT(abc.Compare("abd"), 0);
    EXPECT_GT(abc.Compare("ab"), 0);
    EXPECT_GT(abc.Compare(nullptr), 0);
    EXPECT_EQ(CString().Compare(nullptr), 0);
    EXPECT_EQ(abc.CompareNoCase("ABC"), 0);
    EXPECT_LT(abc.CompareNoCase("ABD"), 0);
    EXPECT_TRUE(abc == "abc");
    EXPECT_TRUE("abc" == abc);
    EXPECT_TRUE(abc != CString("ABC"));
    EXPECT_TRUE(CString("a") < CString("b"));
    EXPECT_TRUE(CString(static_cast<const char*>(nullptr)).IsEmpty());
}

TEST(CString, SearchAndEdit)
{
    // The commas stand at 3, 7 and 8. Unlike the slices, a search does not clamp its start: 99 and
    // -1 both find nothing.
    CString s("one,two,,three");
    EXPECT_EQ(s.Find(','), 3);
    EXPECT_EQ(s.Find(',', 4), 7);
    EXPECT_EQ(s.Find(',', 99), -1);
    EXPECT_EQ(s.Find(',', -1), -1);
    EXPECT_EQ(s.Find("two"), 4);
    EXPECT_EQ(s.Find(static_cast<const char*>(nullptr)), -1);
    EXPECT_EQ(s.ReverseFind(','), 8);
    // Any character of the set counts: the 'w' at 5 comes before the 'h' at 10.
    EXPECT_EQ(s.FindOneOf("wh"), 5);
    EXPECT_EQ(s.Replace(",", ";;"), 3);
    EXPECT_EQ(s, "one;;two;;;;three");
    // An empty search text matches nowhere and changes nothing, while a null replacement deletes
    // the matches.
    EXPECT_EQ(s.Replace("", "x"), 0);
    EXPECT_EQ(s.Replace(";;", nullptr), 3);
    EXPECT_EQ(s, "onetwothree");
    EXPECT_EQ(s.Replace('e', 'E'), 3);
    EXPECT_EQ(s.Remove('E'), 3);
    EXPECT_EQ(s, "ontwothr");
    // Insert and Delete return the new length. An insert position outside the text moves to the
    // nearer end; a delete past the end removes nothing, and a count that is too large stops at
    // the end.
    EXPECT_EQ(s.Insert(-4, '['), 9);
    EXPECT_EQ(s.Insert(99, "]"), 10);
    EXPECT_EQ(s, "[ontwothr]");
    EXPECT_EQ(s.Delete(1, 2), 8);
    EXPECT_EQ(s.Delete(50, 2), 8);
    EXPECT_EQ(s.Delete(6, 99), 6);
    EXPECT_EQ(s, "[twoth");
    EXPECT_EQ(s.MakeUpper(), "[TWOTH");
    EXPECT_EQ(s.MakeLower(), "[twoth");
    EXPECT_EQ(s.GetAt(99), '\0');
    s.SetAt(-1, 'x');
    EXPECT_EQ(s, "[twoth");
}

TEST(CString, ReplaceDoesNotRescanReplacement)
{
    CString s("aaa");
    // The search must go on behind the inserted text; looking at it again would find a new "a"
    // each time and never end.
    EXPECT_EQ(s.Replace("a", "aa"), 3);
    EXPECT_EQ(s, "aaaaaa");
}

TEST(CString, TrimAndBuffer)
{
    CString s("  \t padded \n");
    EXPECT_EQ(s.Trim(), "padded");
    CString z("00120.500");
    EXPECT_EQ(z.TrimRight('0'), "00120.5");
    EXPECT_EQ(z.TrimLeft('0'), "120.5");
    CString b;
    // 16 characters of room plus the terminator make the 17 given to snprintf. ReleaseBuffer takes
    // the new length from the terminator, so it must run before the string is used again.
    char* p = b.GetBuffer(16);
    std::snprintf(p, 17, "%s", "written");
    b.ReleaseBuffer();
    EXPECT_EQ(b, "written");
    EXPECT_EQ(b.GetLength(), 7);
}

TEST(CString, KeepsUtf8BytesIntact)
{
    // The ü and ß take two bytes each in UTF-8, so five letters give length 7. Only ASCII letters
    // change case, which keeps the two-byte characters whole.
    CString s("Grüße");
    EXPECT_EQ(s.GetLength(), 7);
    s.MakeUpper();
    EXPECT_EQ(s, "GRüßE");
}

} // namespace
