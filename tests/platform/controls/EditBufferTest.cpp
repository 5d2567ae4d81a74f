// The edit control's text model: character positions with CR LF as two, cursor
// and word stops, the limit, and the one-step undo.
#include <gtest/gtest.h>

#include <string>

#include "platform/controls/EditBuffer.h"

using platform::ctl::EditBuffer;

TEST(EditBufferTest, PositionsCountCharactersAndLineBreaksAsTwo)
{
    EditBuffer b;
    b.SetText("ab\r\nc\xC3\xA9");   // a b CR LF c é
    EXPECT_EQ(b.Length(), 6);
    EXPECT_EQ(b.ByteOffset(5), 5u);
    EXPECT_EQ(b.ByteOffset(6), 7u);
    EXPECT_EQ(b.CharIndex(7), 6);
    b.SetSel(1, 5);
    EXPECT_EQ(b.SelectedText(), "b\r\nc");
}

TEST(EditBufferTest, CursorStopsNeverSplitALineBreakOrACombiningSequence)
{
    EditBuffer b;
    b.SetText("a\r\nbe\xCC\x81");   // a CR LF b e + combining acute
    EXPECT_EQ(b.NextCursor(1), 3);   // over CR LF at once
    EXPECT_EQ(b.PrevCursor(3), 1);
    EXPECT_EQ(b.NextCursor(4), 6);   // e and its accent are one stop
    EXPECT_EQ(b.PrevCursor(6), 4);
    b.SetSel(2, 5);                  // inside both clusters: snapped back
    EXPECT_EQ(b.Anchor(), 1);
    EXPECT_EQ(b.Caret(), 4);
    EXPECT_EQ(b.NextCursor(6), 6);
    EXPECT_EQ(b.PrevCursor(0), 0);
}

TEST(EditBufferTest, WordStopsAndWordSelection)
{
    EditBuffer b;
    b.SetText("one two,  three\r\nfour");
    EXPECT_EQ(b.NextWordStart(0), 4);
    EXPECT_EQ(b.NextWordStart(4), 10);   // punctuation is not a word of its own
    EXPECT_EQ(b.PrevWordStart(15), 10);
    EXPECT_EQ(b.NextWordStart(10), 17);  // on to the next line's first word
    EXPECT_EQ(b.PrevWordStart(4), 0);

    struct Case {
        int pos, start, end;
    } cases[] = {{1, 0, 3}, {3, 3, 4}, {5, 4, 7}, {8, 8, 10}, {12, 10, 15}, {19, 17, 21}, {21, 17, 21}};
    for (const Case& c : cases) {
        int s = -1, e = -1;
        b.WordAt(c.pos, &s, &e);
        EXPECT_EQ(s, c.start) << "at " << c.pos;
        EXPECT_EQ(e, c.end) << "at " << c.pos;
    }
}

TEST(EditBufferTest, ReplaceHonoursTheLimitAndReportsTheCut)
{
    EditBuffer b;
    b.SetLimit(5);
    b.SetText("abcdefg");   // setting text is not limited
    EXPECT_EQ(b.Length(), 7);
    bool truncated = false;
    EXPECT_FALSE(b.ReplaceSel("x", true, false, &truncated));
    EXPECT_TRUE(truncated);
    b.SetText("ab");
    b.SetSel(2, 2);
    EXPECT_TRUE(b.ReplaceSel("\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", true, false, &truncated));   // four é, room for three
    EXPECT_TRUE(truncated);
    EXPECT_EQ(b.Text(), "ab\xC3\xA9\xC3\xA9\xC3\xA9");
    EXPECT_EQ(b.Caret(), 5);
    b.SetLimit(0);
    EXPECT_EQ(b.Limit(), EditBuffer::kMaxLimit);
}

TEST(EditBufferTest, InvalidUtf8AndNulBytesAreCleanedOnTheWayIn)
{
    const char raw[] = {'a', '\xFF', 'b', '\0', 'c', '\xC3'};
    const std::string clean = EditBuffer::Sanitize(raw, sizeof raw);
    EXPECT_EQ(clean, "a\xEF\xBF\xBD" "bc\xEF\xBF\xBD");
    EditBuffer b;
    b.ReplaceSel(std::string(raw, sizeof raw), true);
    EXPECT_EQ(b.Text(), clean);
    EXPECT_EQ(b.Length(), 5);
    EXPECT_EQ(EditBuffer::FirstLine("one\r\ntwo"), "one");
    EXPECT_EQ(EditBuffer::FirstLine("one\ntwo"), "one");
}

TEST(EditBufferTest, TypingIsOneUndoStepAndUndoTwiceRedoes)
{
    EditBuffer b;
    b.SetText("x");
    b.SetSel(1, 1);
    for (const char* ch : {"a", "b", "c"})
        b.ReplaceSel(ch, true, true);
    EXPECT_EQ(b.Text(), "xabc");
    ASSERT_TRUE(b.Undo());
    EXPECT_EQ(b.Text(), "x");
    EXPECT_EQ(b.Caret(), 1);
    ASSERT_TRUE(b.Undo());
    EXPECT_EQ(b.Text(), "xabc");

    // Moving the caret ends the typing step.
    b.SetSel(0, 0);
    b.ReplaceSel("1", true, true);
    b.SetSel(5, 5);
    b.ReplaceSel("2", true, true);
    ASSERT_TRUE(b.Undo());
    EXPECT_EQ(b.Text(), "1xabc");

    b.ReplaceSel("z", false);   // a change that cannot be undone keeps the old step
    b.EmptyUndo();
    EXPECT_FALSE(b.CanUndo());
    EXPECT_FALSE(b.Undo());
}
