// The edit control on long texts: a word far longer than a line in a wrapping edit
// still wraps into lines no wider than the box, with every character kept in
// order, and line and position queries on mixed-width text of many lines answer
// the same as counting characters.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/controls/CEdit.h"
#include "platform/controls/ControlParent.h"
#include "support/HeadlessFixture.h"

namespace {

class EditLongTextTest : public HeadlessTest {
protected:
    void Make(const std::string& text)
    {
        ASSERT_TRUE(parent.Make());
        ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_AUTOVSCROLL, CRect(10, 10, 210, 200),
                                &parent, 100));
        edit.SetLimitText(0);
        edit.SetWindowText(text.c_str());
        RunUntilIdle();
    }
    std::string Line(int line) const
    {
        std::string piece(4096, '\0');
        const WORD capacity = 4096;
        std::memcpy(piece.data(), &capacity, sizeof capacity);
        piece.resize(static_cast<size_t>(edit.GetLine(line, piece.data(), 4096)));
        return piece;
    }

    ControlParent parent;
    CEdit edit;
};

TEST_F(EditLongTextTest, AVeryLongWordWrapsWithinTheBoxKeepingEveryCharacter)
{
    std::string word;
    for (int i = 0; i < 3000; ++i)
        word += static_cast<char>('a' + i % 26);
    const std::string text = "some words first " + word + " and after";
    Make(text);
    CRect format;
    edit.GetRect(&format);
    const int lines = edit.GetLineCount();
    ASSERT_GT(lines, 10);
    std::string joined;
    for (int line = 0; line < lines; ++line) {
        const int start = edit.LineIndex(line);
        ASSERT_GE(start, 0);
        joined += Line(line);
        const CPoint end = edit.PosFromChar(static_cast<UINT>(start + edit.LineLength(start)));
        EXPECT_LE(end.x, format.right + 1) << "line " << line;
    }
    EXPECT_EQ(joined, text);
}

TEST_F(EditLongTextTest, LineQueriesOnManyMixedWidthLinesCountCharacters)
{
    // Lines of 3 characters of 1, 2 and 3 bytes, then CR LF: 5 characters a line.
    std::string text;
    for (int i = 0; i < 400; ++i)
        text += "a\xC3\xA9\xE2\x82\xAC\r\n";
    text += "end";
    Make(text);
    ASSERT_EQ(edit.GetLineCount(), 401);
    for (const int line : {0, 1, 63, 64, 200, 399, 400}) {
        SCOPED_TRACE(line);
        EXPECT_EQ(edit.LineIndex(line), 5 * line);
        EXPECT_EQ(edit.LineFromChar(5 * line + 2), line);
        EXPECT_EQ(Line(line), line == 400 ? "end" : "a\xC3\xA9\xE2\x82\xAC");
    }
    edit.SetSel(5 * 300 + 1, 5 * 300 + 3);
    int start = 0, end = 0;
    edit.GetSel(start, end);
    EXPECT_EQ(start, 1501);
    EXPECT_EQ(end, 1503);
}

} // namespace
