// Typing into the masked editor over a cell on the headless host: what the mask
// lets through and what the editor types itself, the stored text fitted when
// editing starts (and kept when left untouched), refused keys that erase nothing,
// pastes typed through the mask, and the character filter.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/base/Messages.h"
#include "platform/base/VirtualKeys.h"
#include "platform/controls/EditStyles.h"
#include "platform/window/WindowApi.h"
#include "support/EditingGrid.h"

namespace {

const char* const kPhone = "(000) 000-0000";

class MaskedEdit : public EditingTest {
public:
    void PasteWithCtrlV() { Chord(VK_CONTROL, 'V'); }
    void PasteWithShiftInsert() { Chord(VK_SHIFT, VK_INSERT); }
    void PasteMessage() { Masked().Paste(); }

protected:
    // Finishing keys close the editor instead of moving it on.
    void SetUp() override
    {
        EditingTest::SetUp();
        ctrl.answers["EditContinue"] = 0;
    }

    CVekMaskedEdit& Masked() { return ctrl.m_maskedEditCtrl; }

    void Press(const std::vector<UINT>& keys)
    {
        for (UINT key : keys)
            PressKey(key);
        RunUntilIdle();
    }

    void MaskCell(int col, long row, const std::string& text, const std::string& mask)
    {
        CVekCell cell;
        cell.SetText(text.c_str());
        cell.SetMask(mask.c_str());
        ctrl.SetCell(col, row, &cell);
    }

    // Opens the editor over (1, 1) holding text under mask; the masked editor must get it.
    void Open(const std::string& text, const std::string& mask, int key = 0)
    {
        ctrl.StopEditing();
        MaskCell(1, 1, text, mask);
        ctrl.calls.clear();
        ASSERT_EQ(ctrl.StartEdit(1, 1, key), 0);
        RunUntilIdle();
        ASSERT_EQ(ctrl.m_editCtrlActive, &Masked());
        ASSERT_EQ(CWnd::GetFocus(), &Masked());
    }

    std::string Shown()
    {
        CString text;
        Masked().GetWindowText(text);
        return text.str();
    }

    bool Logged(const std::string& entry)
    {
        return std::find(ctrl.calls.begin(), ctrl.calls.end(), entry) != ctrl.calls.end();
    }
};

struct TypingCase {
    const char* name;
    std::string mask;
    std::string stored;
    std::vector<UINT> keys;  // pressed before typing
    std::string typed;
    std::string shown;
    UINT limit;  // 0: none (lifted)
};

TEST_F(MaskedEdit, TypingFollowsTheMaskAndTheEditorTypesTheLiterals)
{
    const std::string tenThousand(10000, '9');
    const TypingCase cases[] = {
        {"first digit of a phone number", kPhone, "", {}, "5", "(5", 14},
        {"a whole phone number", kPhone, "", {}, "5551234567", "(555) 123-4567", 14},
        {"phone number typed with its literals", kPhone, "", {}, "(555) 123-4567", "(555) 123-4567", 14},
        {"a letter where digits go", kPhone, "", {}, "555x", "(555", 14},
        {"literal typed between letters and digits", "LL-99", "", {}, "ab12", "ab-12", 5},
        {"escaped mask character", "\\0-00", "", {}, "12", "0-12", 5},
        {"the caret at the end of the mask refuses", "LL-99", "ab-12", {VK_END}, "3", "ab-12", 5},
        {"Backspace is allowed", "LL-99", "ab-12", {VK_END, VK_BACK, VK_BACK}, "", "ab-", 5},
        {"Delete is allowed", "LL-99", "ab-12", {VK_HOME, VK_DELETE}, "", "b-12", 5},
        {"three digits and no more", "999", "600", {}, "1x0\xc3\xa9" "05", "100", 3},
        {"spaces where the mask allows them", "999", "", {}, "1 2", "1 2", 3},
        {"empty mask: a plain single-line edit", "", "x", {VK_END}, "any (text) \xc3\xa9!", "xany (text) \xc3\xa9!", 0},
        {"mask ending in a backslash", "99\\", "", {}, "123\\", "12\\", 3},
        {"a mask of ten thousand characters", tenThousand, "", {}, "12 34", "12 34", 10000},
    };
    for (const TypingCase& c : cases) {
        SCOPED_TRACE(c.name);
        Open(c.stored, c.mask);
        EXPECT_FALSE(Masked().GetStyle() & ES_MULTILINE);
        EXPECT_TRUE(Masked().GetStyle() & ES_AUTOHSCROLL);
        if (c.limit)
            EXPECT_EQ(Masked().GetLimitText(), c.limit);
        else
            EXPECT_GE(Masked().GetLimitText(), 30000u);
        Press(c.keys);
        Type(c.typed.c_str());
        RunUntilIdle();
        EXPECT_EQ(Shown(), c.shown);
        Keys({VK_RETURN});
        EXPECT_FALSE(ctrl.m_editInProgress);
        EXPECT_EQ(Stored(1, 1), c.shown);
        EXPECT_GE(Masked().GetLimitText(), 30000u) << "the limit is lifted after the edit";
    }
}

// The rejected key is tested before the selection is deleted: with the whole text
// selected, as it is when editing starts, a key the mask or the filter refuses
// leaves the text; an accepted one replaces it.
TEST_F(MaskedEdit, ARefusedKeyOverTheWholeTextErasesNothing)
{
    struct RefusalCase {
        const char* name;
        int openKey;  // the key that starts editing, 0 none
        const char* typed;
        UINT filtered;  // refused by the control's filter, 0 none
        const char* shown;
    } const cases[] = {
        {"key that opens the editor", '7', "", 0, "ab-12"},
        {"typed into the open editor", 0, "7", 0, "ab-12"},
        {"refused by the filter", 0, "c", 'c', "ab-12"},
        {"accepted", 0, "c", 0, "c"},
        {"accepted as the opening key", 'c', "d", 0, "cd"},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.name);
        ctrl.rejected.clear();
        if (c.filtered)
            ctrl.rejected.insert(c.filtered);
        Open("ab-12", "LL-99", c.openKey);
        Type(c.typed);
        RunUntilIdle();
        EXPECT_EQ(Shown(), c.shown);
        Keys({VK_RETURN});
        EXPECT_EQ(Stored(1, 1), c.shown);
    }
    ctrl.rejected.clear();
}

// Editing starts with the stored text fitted to the mask. Leaving it as shown
// keeps the stored text (and stores nothing); a change stores what the editor
// shows; Esc stores nothing.
TEST_F(MaskedEdit, StoredTextIsFittedAndKeptUnlessChanged)
{
    struct FitCase {
        const char* name;
        const char* mask;
        const char* stored;
        const char* shown;
        std::vector<UINT> keys;  // after opening; the last one leaves the editor
        const char* after;
    } const cases[] = {
        {"literal inserted, left with Enter", "LL-99", "ab12", "ab-12", {VK_RETURN}, "ab12"},
        {"digit dropped, left with Tab", "LL-99", "a1", "a", {VK_TAB}, "a1"},
        {"longer than the mask", "LL-99", "ab12345", "ab-12", {VK_RETURN}, "ab12345"},
        {"masked phone number re-edited", kPhone, "(555) 123-4567", "(555) 123-4567", {VK_RETURN}, "(555) 123-4567"},
        {"literal in the text taken as the mask's", "CC-CC", "ab-cd", "ab-cd", {VK_RETURN}, "ab-cd"},
        {"nothing fits", "999", "abc", "", {VK_RETURN}, "abc"},
        {"fitted, then changed", "LL-99", "ab12", "ab-12", {VK_END, VK_BACK, VK_RETURN}, "ab-1"},
        {"Esc after a change", "LL-99", "ab12", "ab-12", {VK_END, VK_BACK, VK_ESCAPE}, "ab12"},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.name);
        Open(c.stored, c.mask);
        EXPECT_EQ(Shown(), c.shown);
        int start = -1, end = -1;
        Masked().GetSel(start, end);
        EXPECT_EQ(start, 0) << "the whole text is selected";
        EXPECT_EQ(end, static_cast<int>(std::string(c.shown).size()));
        Press(c.keys);
        EXPECT_FALSE(ctrl.m_editInProgress);
        EXPECT_EQ(Stored(1, 1), c.after);
        EXPECT_EQ(Logged("SetCell 1 1"), std::string(c.after) != c.stored) << "stored only when changed";
    }
}

// A paste is typed through the mask like keys: literals go in by themselves,
// what does not fit is dropped, and a paste nothing of which fits changes nothing.
TEST_F(MaskedEdit, PastesAreTypedThroughTheMask)
{
    std::string megabyte;
    while (megabyte.size() < (1u << 20))
        megabyte += "0123456789";
    struct PasteCase {
        const char* name;
        const char* mask;
        const char* stored;
        std::string clip;
        const char* shown;
    } const cases[] = {
        {"digits into a phone mask", kPhone, "", "5551234567", "(555) 123-4567"},
        {"a formatted phone number", kPhone, "", "(555) 123-4567", "(555) 123-4567"},
        {"replacing the selected text", "999", "600", "42", "42"},
        {"nothing fits", "999", "600", "abc", "600"},
        {"invalid UTF-8 and other scripts dropped", "999", "", "1\xff" "2\xc3\xa9\xe2\x82" "3", "123"},
        {"the first line only", kPhone, "", "12\r\n34", "(12"},
        {"a megabyte, cut at the mask's end", kPhone, "", megabyte, "(012) 345-6789"},
    };
    struct Way {
        const char* name;
        void (MaskedEdit::*paste)();
    } const ways[] = {
        {"Ctrl+V", &MaskedEdit::PasteWithCtrlV},
        {"Shift+Insert", &MaskedEdit::PasteWithShiftInsert},
        {"paste message", &MaskedEdit::PasteMessage},
    };
    for (const Way& way : ways) {
        for (const PasteCase& c : cases) {
            SCOPED_TRACE(std::string(way.name) + ": " + c.name);
            Open(c.stored, c.mask);
            ASSERT_TRUE(platform::SetClipboardText(CString(c.clip.data(), static_cast<int>(c.clip.size()))));
            (this->*way.paste)();
            RunUntilIdle();
            EXPECT_EQ(Shown(), c.shown);
            Keys({VK_RETURN});
            EXPECT_EQ(Stored(1, 1), c.shown);
        }
    }
}

TEST_F(MaskedEdit, UndoTakesBackAPasteAsOneChange)
{
    Open("", kPhone);
    Type("55");
    RunUntilIdle();
    ASSERT_TRUE(platform::SetClipboardText(CString("51234567")));
    PasteWithCtrlV();
    EXPECT_EQ(Shown(), "(555) 123-4567");
    Chord(VK_CONTROL, 'Z');
    EXPECT_EQ(Shown(), "(55");
}

// The filter hears each typed character once, and the literals the editor types;
// a literal it refuses stops the key.
TEST_F(MaskedEdit, TheFilterIsAskedAboutTypedCharactersAndLiterals)
{
    UseSource();
    Open("", kPhone);
    ctrl.calls.clear();
    Type("5");
    RunUntilIdle();
    EXPECT_EQ(Shown(), "(5");
    EXPECT_EQ(ctrl.Count("EditVerify 1 1"), 2) << "the digit and the parenthesis";
    EXPECT_EQ(ctrl.Count("ds EditVerify 1 1"), 2);

    ctrl.rejected = {'-'};
    Open("", "LL-99");
    Type("ab1");
    RunUntilIdle();
    EXPECT_EQ(Shown(), "ab") << "the refused literal keeps the digit out";
    ctrl.rejected.clear();

    ctrl.replaceFrom = 'x';
    ctrl.replaceTo = '7';
    Open("", "999");
    Type("x");
    RunUntilIdle();
    EXPECT_EQ(Shown(), "7") << "the replaced character is what the mask tests";
    ctrl.replaceFrom = ctrl.replaceTo = 0;
    Keys({VK_ESCAPE});
}

}  // namespace
