// The edit control on the headless host: typing, caret and selection by keys and
// mouse, the clipboard, undo, read-only, limits, styles, queries, notifications,
// the colour request and hostile pasted text.
#include <gtest/gtest.h>

#include <glib.h>

#include <string>

#include "platform/controls/ControlParent.h"
#include "support/HeadlessFixture.h"
#include "platform/base/SysColors.h"
#include "platform/base/Time.h"
#include "platform/controls/EditBuffer.h"
#include "platform/gdi/CBrush.h"
#include "platform/base/VirtualKeys.h"
#include "platform/controls/CEdit.h"
#include "platform/window/MessageApi.h"
#include "platform/window/WindowApi.h"

namespace {

// Vertical auto-scroll is included so that text below the box scrolls instead of being refused.
constexpr DWORD kMulti = ES_MULTILINE | ES_AUTOVSCROLL;

// Fixture with one edit control inside a recording parent. A test calls Make first, then drives
// the control by simulated input or direct calls and reads the result through Text, Sel and
// parent.codes. Simulated input is queued, so the message loop must run before the result is read;
// Keys does that itself, while Type, Click and PressKey need a RunUntilIdle after them.
class EditTest : public HeadlessTest {
protected:
    void Make(DWORD style, const char* text = "", CRect rect = CRect(10, 10, 210, 34))
    {
        ASSERT_TRUE(parent.Make());
        ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | style, rect, &parent, 100));
        edit.SetWindowText(text);
        edit.SetFocus();
        RunUntilIdle();
        // Setting the text and the focus sends notifications of its own; clearing them last leaves
        // a test with only the codes it causes.
        parent.codes.clear();
    }
    std::string Text() const
    {
        CString s;
        edit.GetWindowText(s);
        return s.str();
    }
    std::pair<int, int> Sel() const
    {
        int s = 0, e = 0;
        edit.GetSel(s, e);
        return {s, e};
    }
    // The modifier is held down across the whole list, so three Rights with Shift extend one
    // selection. Zero means no modifier.
    void Keys(std::initializer_list<UINT> keys, UINT modifier = 0)
    {
        if (modifier)
            KeyDown(modifier);
        for (UINT k : keys)
            PressKey(k);
        if (modifier)
            KeyUp(modifier);
        RunUntilIdle();
    }
    // Turns a character position into a screen point for the mouse. PosFromChar gives the top left
    // of the character, so a click there sets the caret just before it; the 5 pixels move the
    // point down into the line.
    CPoint ScreenOfChar(int pos)
    {
        const CPoint p = edit.PosFromChar(static_cast<UINT>(pos));
        return ScreenPoint(&edit, CPoint(p.x, p.y + 5));
    }

    // Declared before the edit, so it is destroyed after it: the child goes before its parent.
    ControlParent parent;
    CEdit edit;
};

TEST_F(EditTest, TypingInsertsAtTheCaretAndNotifiesUpdateThenChange)
{
    Make(ES_AUTOHSCROLL, "ac");
    edit.SetSel(1, 1);
    std::string seen;
    // Reads the text from within EN_CHANGE, which shows that the control already holds the new
    // text when it notifies.
    parent.onCommand = [&](UINT code, HWND) {
        if (code == EN_CHANGE)
            seen = Text();
    };
    Type("b");
    RunUntilIdle();
    EXPECT_EQ(Text(), "abc");
    EXPECT_EQ(seen, "abc");
    EXPECT_EQ(parent.codes, (std::vector<UINT>{EN_UPDATE, EN_CHANGE}));
    EXPECT_EQ(Sel(), std::make_pair(2, 2));
    EXPECT_TRUE(edit.GetModify());

    parent.codes.clear();
    // Replacing the whole text from the program notifies like typing does, but it clears the
    // modified flag and returns the caret to 0.
    edit.SetWindowText("new");
    EXPECT_EQ(parent.codes, (std::vector<UINT>{EN_UPDATE, EN_CHANGE}));
    EXPECT_FALSE(edit.GetModify());
    EXPECT_EQ(Sel(), std::make_pair(0, 0));
}

TEST_F(EditTest, CaretKeysMoveAndShiftExtends)
{
    Make(kMulti, "one two\r\nthree four");
    // Positions in this text: "one two" is 0 to 6, CR LF is 7 and 8, "three" starts at 9, "four"
    // at 15, and the end is 19. So End on the first line stops at 7, before the break, and
    // Ctrl+Left from 15 goes to 9.
    struct Case {
        int from;
        std::vector<UINT> keys;
        UINT modifier;
        std::pair<int, int> sel;
    } cases[] = {
        {0, {VK_RIGHT, VK_RIGHT}, 0, {2, 2}},
        {0, {VK_END}, 0, {7, 7}},
        {12, {VK_HOME}, 0, {9, 9}},
        {3, {VK_END}, VK_CONTROL, {19, 19}},
        {12, {VK_HOME}, VK_CONTROL, {0, 0}},
        {0, {VK_RIGHT}, VK_CONTROL, {4, 4}},
        {7, {VK_RIGHT}, 0, {9, 9}},          // over CR LF in one step
        {9, {VK_LEFT}, 0, {7, 7}},
        {15, {VK_LEFT}, VK_CONTROL, {9, 9}},
        {9, {VK_UP}, 0, {0, 0}},
        {17, {VK_DOWN}, 0, {19, 19}},        // last line: to its end
        {4, {VK_RIGHT, VK_RIGHT, VK_RIGHT}, VK_SHIFT, {4, 7}},
        {4, {VK_END}, VK_SHIFT, {4, 7}},
    };
    for (const Case& c : cases) {
        edit.SetSel(c.from, c.from);
        if (c.modifier)
            KeyDown(c.modifier);
        for (UINT k : c.keys)
            PressKey(k);
        if (c.modifier)
            KeyUp(c.modifier);
        RunUntilIdle();
        EXPECT_EQ(Sel(), c.sel) << "from " << c.from << " key " << c.keys[0] << " modifier " << c.modifier;
    }
    // Down lands on the next line and Up comes back to the same place.
    edit.SetSel(2, 2);
    // Only the line is checked after Down, since the character below depends on glyph widths. Up
    // must return to exactly 2.
    Keys({VK_DOWN});
    EXPECT_EQ(edit.LineFromChar(Sel().first), 1);
    Keys({VK_UP});
    EXPECT_EQ(Sel(), std::make_pair(2, 2));
    // Left and Right without Shift collapse a selection to its ends.
    edit.SetSel(4, 7);
    Keys({VK_LEFT});
    EXPECT_EQ(Sel(), std::make_pair(4, 4));
    edit.SetSel(4, 7);
    Keys({VK_RIGHT});
    EXPECT_EQ(Sel(), std::make_pair(7, 7));
    EXPECT_EQ(Text(), "one two\r\nthree four");
    EXPECT_TRUE(parent.codes.empty());   // moving the caret changes nothing
}

TEST_F(EditTest, BackspaceAndDeleteTakeALineBreakWholeAndWordsWithCtrl)
{
    Make(kMulti, "ab\r\ncd");
    // Position 4 is just after the LF, so one Backspace has to remove both CR and LF.
    edit.SetSel(4, 4);
    Keys({VK_BACK});
    EXPECT_EQ(Text(), "abcd");
    edit.SetSel(0, 0);
    edit.ReplaceSel("x\r\n");
    edit.SetSel(1, 1);
    Keys({VK_DELETE});
    EXPECT_EQ(Text(), "xabcd");
    edit.SetSel(1, 3);
    Keys({VK_DELETE});
    EXPECT_EQ(Text(), "xcd");

    edit.SetWindowText("alpha beta gamma");
    // "gamma" covers 11 to 16, so Ctrl+Backspace from the end cuts back to 11 and keeps the space
    // before it. Ctrl+Delete from 0 then removes up to the next word's start at 6, taking the
    // space after "alpha" along.
    edit.SetSel(16, 16);
    Keys({VK_BACK}, VK_CONTROL);
    EXPECT_EQ(Text(), "alpha beta ");
    edit.SetSel(0, 0);
    Keys({VK_DELETE}, VK_CONTROL);
    EXPECT_EQ(Text(), "beta ");
}

TEST_F(EditTest, MouseClickDragShiftClickAndDoubleClick)
{
    Make(ES_AUTOHSCROLL, "hello brave world");
    const CPoint at6 = ScreenOfChar(6);
    Click(at6.x, at6.y);
    RunUntilIdle();
    EXPECT_EQ(Sel(), std::make_pair(6, 6));

    const CPoint at11 = ScreenOfChar(11);
    // The loop runs after each step so that press, move and release are handled as separate
    // messages. The capture taken for the drag must be gone after the release.
    Press(at6.x, at6.y);
    RunUntilIdle();
    MoveMouse(at11.x, at11.y);
    RunUntilIdle();
    Release(at11.x, at11.y);
    RunUntilIdle();
    EXPECT_EQ(Sel(), std::make_pair(6, 11));
    EXPECT_EQ(::GetCapture(), nullptr);

    const CPoint at2 = ScreenOfChar(2);
    KeyDown(VK_SHIFT);
    Click(at2.x, at2.y);
    KeyUp(VK_SHIFT);
    RunUntilIdle();
    EXPECT_EQ(Sel(), std::make_pair(2, 6));   // the anchor stayed at 6

    // Moves time on so that the clicks above are not counted together with the double click.
    platform::AdvanceClock(1000);
    // Position 14 is inside "world", which covers 12 to 17, so the double click selects that word
    // without the space before it.
    const CPoint inWorld = ScreenOfChar(14);
    DoubleClick(inWorld.x, inWorld.y);
    RunUntilIdle();
    EXPECT_EQ(Sel(), std::make_pair(12, 17));

    // Far right of the text puts the caret at its end.
    platform::AdvanceClock(1000);
    const CPoint end = ScreenPoint(&edit, CPoint(195, 8));
    Click(end.x, end.y);
    RunUntilIdle();
    EXPECT_EQ(Sel(), std::make_pair(17, 17));
}

TEST_F(EditTest, ClipboardCutCopyPasteAndUndo)
{
    Make(ES_AUTOHSCROLL, "copy this");
    edit.SetSel(5, 9);
    KeyDown(VK_CONTROL);
    PressKey('C');
    KeyUp(VK_CONTROL);
    RunUntilIdle();
    CString clip;
    ASSERT_TRUE(platform::GetClipboardText(clip));
    EXPECT_EQ(clip.str(), "this");

    // Takes "copy " with its space, leaving "this". The paste at 4 then gives "thiscopy ", and one
    // undo removes the whole paste.
    edit.SetSel(0, 5);
    KeyDown(VK_CONTROL);
    PressKey('X');
    KeyUp(VK_CONTROL);
    RunUntilIdle();
    EXPECT_EQ(Text(), "this");
    ASSERT_TRUE(platform::GetClipboardText(clip));
    EXPECT_EQ(clip.str(), "copy ");

    edit.SetSel(4, 4);
    KeyDown(VK_SHIFT);
    PressKey(VK_INSERT);
    KeyUp(VK_SHIFT);
    RunUntilIdle();
    EXPECT_EQ(Text(), "thiscopy ");
    EXPECT_TRUE(edit.CanUndo());

    KeyDown(VK_CONTROL);
    PressKey('Z');
    KeyUp(VK_CONTROL);
    RunUntilIdle();
    EXPECT_EQ(Text(), "this");
    edit.Undo();   // undoing the undo redoes
    EXPECT_EQ(Text(), "thiscopy ");
}

TEST_F(EditTest, ReadOnlyRefusesChangesButAllowsCopyAndMoving)
{
    Make(ES_AUTOHSCROLL | ES_READONLY, "fixed");
    platform::SetClipboardText("zzz");
    // The whole text stays selected through the refused edits, so each of them had something to
    // remove or replace, and the later Copy still finds "fixed".
    edit.SetSel(0, 5);
    Type("x");
    Keys({VK_BACK, VK_DELETE});
    edit.Paste();
    edit.Cut();
    edit.Clear();
    RunUntilIdle();
    EXPECT_EQ(Text(), "fixed");
    EXPECT_TRUE(parent.codes.empty());
    edit.Copy();
    CString clip;
    platform::GetClipboardText(clip);
    EXPECT_EQ(clip.str(), "fixed");
    Keys({VK_HOME});
    EXPECT_EQ(Sel(), std::make_pair(0, 0));

    // Programs still replace text, and the style can be lifted.
    edit.ReplaceSel("very ");
    EXPECT_EQ(Text(), "very fixed");
    edit.SetReadOnly(FALSE);
    // ReplaceSel put "very " in at 0 and left the caret behind it at 5, which is where the typed
    // character lands.
    Type("!");
    RunUntilIdle();
    EXPECT_EQ(Text(), "very !fixed");
}

TEST_F(EditTest, TextLimitCutsTypingAndPastingAndReportsIt)
{
    Make(ES_AUTOHSCROLL, "");
    edit.SetLimitText(4);
    EXPECT_EQ(edit.GetLimitText(), 4u);
    Type("abcdef");
    RunUntilIdle();
    EXPECT_EQ(Text(), "abcd");
    // Searched for instead of comparing the whole list, because the accepted characters send their
    // own codes too.
    EXPECT_NE(std::find(parent.codes.begin(), parent.codes.end(), EN_MAXTEXT), parent.codes.end());
    // Replacing two of the four characters frees two places under the limit, so only "WX" of the
    // paste fits between "a" and "d".
    edit.SetSel(1, 3);
    platform::SetClipboardText("WXYZ");
    edit.Paste();
    EXPECT_EQ(Text(), "aWXd");   // two characters of room
}

TEST_F(EditTest, SingleLineStylesEnterPasteAndWidth)
{
    Make(0, "", CRect(10, 10, 70, 34));   // no automatic scrolling: the box bounds the text
    Type("wide wide wide wide wide");
    Keys({VK_RETURN});
    RunUntilIdle();
    const std::string typed = Text();
    // The full input is 24 characters, so a shorter result shows that the 60-pixel box stopped the
    // typing.
    EXPECT_LT(typed.size(), 24u);
    EXPECT_FALSE(typed.empty());
    EXPECT_EQ(typed.find('\r'), std::string::npos);

    // The same wrapper gets a new window, this time with horizontal auto-scroll, so text wider
    // than the box is accepted. Of the pasted text only the part before the line break is kept.
    edit.DestroyWindow();
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, CRect(10, 40, 70, 64), &parent, 101));
    edit.SetFocus();
    platform::SetClipboardText("first line of a long paste\r\nsecond");
    edit.Paste();
    EXPECT_EQ(Text(), "first line of a long paste");
    EXPECT_EQ(edit.GetLineCount(), 1);
    // With a single line this value cannot be a line number above 0; it is the index of the first
    // visible character.
    EXPECT_GT(edit.GetFirstVisibleLine(), 0);   // scrolled to keep the caret in view
    edit.SetSel(0, 0);
    EXPECT_EQ(edit.GetFirstVisibleLine(), 0);
}

TEST_F(EditTest, AlignmentStylesPlaceShortText)
{
    Make(ES_AUTOHSCROLL, "abc");
    const int left = edit.PosFromChar(0).x;
    edit.ModifyStyle(0, ES_RIGHT);
    const int right = edit.PosFromChar(3).x;
    edit.ModifyStyle(ES_RIGHT, ES_CENTER);
    const int centre = edit.PosFromChar(0).x;
    EXPECT_EQ(left, 2);                 // the left margin
    // The box is 200 pixels wide with a margin of 2, so right-aligned text ends at about 198. The
    // tolerance of 1 covers rounding.
    EXPECT_NEAR(right, 200 - 2, 1);     // the end of the text at the right margin
    EXPECT_GT(centre, left + 40);
    EXPECT_LT(centre, right - 40);
    // A click still finds the characters where they are drawn.
    const CPoint p = ScreenOfChar(2);
    Click(p.x, p.y);
    RunUntilIdle();
    EXPECT_EQ(Sel(), std::make_pair(2, 2));
}

TEST_F(EditTest, MultiLineWrapsAndAnswersLineQueries)
{
    Make(kMulti, "", CRect(10, 10, 110, 200));
    edit.SetWindowText("short\r\nthis line is long enough to wrap inside the box\r\nend");
    const int lines = edit.GetLineCount();
    EXPECT_GE(lines, 4);   // the long line wraps at least once
    EXPECT_EQ(edit.LineIndex(0), 0);
    EXPECT_EQ(edit.LineIndex(1), 7);
    EXPECT_EQ(edit.LineLength(0), 5);
    EXPECT_EQ(edit.LineFromChar(8), 1);
    // The first line takes 5 + 2 positions and the long one 47 + 2, so "end" starts at 7 + 49 = 56
    // however the long line wraps. Its line number does depend on the wrapping and is taken from
    // the count.
    EXPECT_EQ(edit.LineIndex(lines - 1), 56);
    EXPECT_EQ(edit.LineFromChar(57), lines - 1);
    EXPECT_EQ(edit.LineIndex(lines), -1);
    char buffer[64] = {};
    const int n = edit.GetLine(lines - 1, buffer, sizeof buffer);
    // Built from the returned length, so the check does not depend on a terminator in the buffer.
    EXPECT_EQ(std::string(buffer, static_cast<size_t>(n)), "end");
    // The wrapped pieces together are the long line.
    std::string joined;
    // Visits the lines between "short" and "end". The joined pieces must equal the original, so
    // wrapping may neither drop the spaces at the breaks nor add line breaks.
    for (int line = 1; line < lines - 1; ++line) {
        char piece[64] = {};
        joined.append(piece, static_cast<size_t>(edit.GetLine(line, piece, sizeof piece)));
    }
    EXPECT_EQ(joined, "this line is long enough to wrap inside the box");

    // Enter and Ctrl+Enter's line feed both start a line written as CR LF.
    edit.SetSel(5, 5);
    Keys({VK_RETURN});
    edit.SendMessage(WM_CHAR, '\n', 0);
    // The first 11 characters are "short" and three breaks of two: the two just inserted and the
    // one already there. The caret moved from 5 by 2 + 2 to 9.
    EXPECT_EQ(Text().substr(0, 11), "short\r\n\r\n\r\n");
    EXPECT_EQ(Sel(), std::make_pair(9, 9));
}

TEST_F(EditTest, VerticalScrollingFollowsTheCaretOnlyWhenStyled)
{
    // Only 30 pixels high, so the seven lines made by six "line" entries and the empty one after
    // them do not fit.
    Make(kMulti, "", CRect(10, 10, 110, 40));
    for (int i = 0; i < 6; ++i)
        edit.ReplaceSel("line\r\n");
    EXPECT_GT(edit.GetFirstVisibleLine(), 0);
    edit.SetSel(0, 0);
    EXPECT_EQ(edit.GetFirstVisibleLine(), 0);

    edit.DestroyWindow();
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | ES_MULTILINE, CRect(10, 10, 110, 40), &parent, 101));
    for (int i = 0; i < 6; ++i)
        edit.ReplaceSel("line\r\n");
    // Without ES_AUTOVSCROLL the height of the box bounds the text, so the first visible line
    // stays 0.
    EXPECT_LT(edit.GetLineCount(), 7);   // lines that do not fit are refused
    EXPECT_EQ(edit.GetFirstVisibleLine(), 0);
}

TEST_F(EditTest, PasswordStyleHidesTheTextFromCopyButKeepsIt)
{
    Make(ES_AUTOHSCROLL | ES_PASSWORD, "secret");
    EXPECT_EQ(edit.GetPasswordChar(), '*');
    platform::SetClipboardText("before");
    // An end of -1 selects to the end of the text, so Copy and Cut have a full selection and still
    // leave the clipboard and the text alone.
    edit.SetSel(0, -1);
    edit.Copy();
    edit.Cut();
    CString clip;
    platform::GetClipboardText(clip);
    EXPECT_EQ(clip.str(), "before");
    EXPECT_EQ(Text(), "secret");
    edit.SetPasswordChar(0);
    EXPECT_EQ(edit.GetPasswordChar(), 0);
    // Setting the character to 0 also takes the password style off the window.
    EXPECT_EQ(edit.GetStyle() & ES_PASSWORD, 0u);
}

TEST_F(EditTest, ColourRequestChoosesTheBackgroundAndHollowShowsTheParent)
{
    Make(ES_AUTOHSCROLL, "");
    CBrush red;
    red.CreateSolidBrush(RGB(255, 0, 0));
    // The parent keeps only the raw handle, so the brush object has to live until the edit has
    // finished painting with it.
    parent.colorMessage = WM_CTLCOLOREDIT;
    parent.colorAnswer = reinterpret_cast<HBRUSH>(red.GetSafeHandle());
    edit.Invalidate();
    RunUntilIdle();
    // The edit is empty, so this point well inside it shows pure background with no glyph over it.
    EXPECT_EQ(PixelIn(&edit, 150, 10), RGB(255, 0, 0));
    parent.colorAnswer = reinterpret_cast<HBRUSH>(::GetStockObject(HOLLOW_BRUSH));
    // A hollow brush paints nothing. With clipping on, the parent would skip the edit's area and
    // the red from the previous paint would remain.
    parent.ModifyStyle(WS_CLIPCHILDREN, 0);   // the parent repaints under the edit too
    parent.Invalidate();
    RunUntilIdle();
    EXPECT_EQ(PixelIn(&edit, 150, 10), ::GetSysColor(COLOR_WINDOW));   // the parent's white

    // Read-only controls ask with the static colour request and default to grey.
    parent.colorAnswer = nullptr;
    edit.SetReadOnly(TRUE);
    RunUntilIdle();
    EXPECT_EQ(PixelIn(&edit, 150, 10), ::GetSysColor(COLOR_3DFACE));
}

TEST_F(EditTest, TextSelectionAndCaretArePainted)
{
    Make(ES_AUTOHSCROLL, "MMMM");
    edit.SetSel(0, 2);
    RunUntilIdle();
    const CPoint first = edit.PosFromChar(0);
    const CPoint third = edit.PosFromChar(2);
    const CPoint after = edit.PosFromChar(3);
    // Counts pixels in columns x0 up to but not including x1, in the top 20 rows. With equal true
    // it counts those of the given colour, with false all the others.
    auto countIn = [&](int x0, int x1, COLORREF color, bool equal) {
        int n = 0;
        for (int x = x0; x < x1; ++x)
            for (int y = 0; y < 20; ++y)
                n += (PixelIn(&edit, x, y) == color) == equal;
        return n;
    };
    // The area behind the two selected characters. A quarter of it is enough, because the glyphs
    // cover part of the highlight.
    const int band = (third.x - first.x) * 20;
    EXPECT_GT(countIn(first.x, third.x, ::GetSysColor(COLOR_HIGHLIGHT), true), band / 4);
    EXPECT_GT(countIn(after.x, after.x + 5, ::GetSysColor(COLOR_WINDOW), false), 0);   // unselected ink
    // Without the focus the selection is hidden.
    parent.SetFocus();
    RunUntilIdle();
    EXPECT_EQ(countIn(first.x, third.x, ::GetSysColor(COLOR_HIGHLIGHT), true), 0);
}

TEST_F(EditTest, HostilePastesNeitherCrashNorCorrupt)
{
    Make(kMulti, "");
    std::string big;
    big.reserve(1 << 20);
    // Builds at least 1 MiB of words, with control characters and line breaks, malformed UTF-8 and
    // NUL bytes mixed in at different intervals. Round 0 adds all three kinds, so they also occur
    // in the part that fits under the limit.
    for (int i = 0; big.size() < (1u << 20); ++i) {
        big += "word ";
        if (i % 97 == 0)
            big += "\x01\x1B\t\r\n";
        if (i % 251 == 0)
            big += "\xFF\xC3(\x80";
        if (i % 499 == 0)
            big += std::string("\0z", 2);
    }
    platform::SetClipboardText(big);
    edit.Paste();
    const std::string shown = Text();
    EXPECT_TRUE(g_utf8_validate(shown.data(), static_cast<gssize>(shown.size()), nullptr));
    EXPECT_EQ(shown.find('\0'), std::string::npos);
    // The limit counts characters, while the window text length on the next line is compared in
    // bytes. The two differ here because each malformed byte becomes a three-byte replacement
    // character.
    EXPECT_EQ(g_utf8_strlen(shown.data(), static_cast<gssize>(shown.size())), 30000);   // the default limit
    EXPECT_EQ(edit.GetWindowTextLength(), static_cast<int>(shown.size()));
    EXPECT_NE(std::find(parent.codes.begin(), parent.codes.end(), EN_MAXTEXT), parent.codes.end());
    // What the control holds is what it was given, cleaned: a prefix of the paste.
    const std::string expected = platform::ctl::EditBuffer::Sanitize(big.data(), big.size()).substr(0, shown.size());
    EXPECT_EQ(shown, expected);
    Keys({VK_END}, VK_CONTROL);
    // Caret positions count characters, so the end is 30000 and not the byte length.
    EXPECT_EQ(Sel().first, 30000);
}

} // namespace
