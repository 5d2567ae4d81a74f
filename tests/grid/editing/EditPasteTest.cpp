// Hostile pastes into the editor: a megabyte of text, control characters and
// invalid UTF-8. Nothing crashes, and what the cell stores is what the editor
// showed.
#include <gtest/gtest.h>

#include <string>

#include "platform/base/VirtualKeys.h"
#include "platform/window/WindowApi.h"
#include "support/EditingGrid.h"

namespace {

// Each round opens the editor over cell (1, 1), pastes one clip with Ctrl+V and reads the text
// back from the editor. Tab then commits the cell, and the stored text is compared with that
// reading, not with the clip, since the edit may cut or alter what it is given.
class EditPaste : public EditingTest {};

struct PasteCase {
    const char* name;
    std::string clip;
    UINT limit;  // 0: the edit's default limit
};

TEST_F(EditPaste, WhatIsStoredIsWhatTheEditorShowed)
{
    std::string big;
    big.reserve(1 << 20);
    while (big.size() < (1u << 20))
        big += "0123456789 abcdefghijklmnopqrstuvwxyz\r\n";
    // The explicit length carries the first clip past its embedded zero byte, where a plain
    // literal would stop.
    const PasteCase cases[] = {
        {"control characters", std::string("a\x01" "b\tc\x1b" "d\x7f" "e\r\nf\0g", 15), 0},
        {"invalid UTF-8", "ok\xff\xfe\xc3(\xe2\x82 tail\xed\xa0\x80", 0},
        {"one megabyte, cut to the edit's limit", big, 0},
        {"within a raised limit", big.substr(0, 40000), 50000},
    };
    for (const PasteCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous round's Tab left the editor open in column 2.
        ctrl.StopEditing();
        Editor().SetLimitText(c.limit ? c.limit : 30000);
        ctrl.QuickSetText(1, 1, "before");
        ASSERT_EQ(ctrl.StartEdit(1, 1, 0), 0);
        RunUntilIdle();
        ASSERT_TRUE(platform::SetClipboardText(CString(c.clip.data(), static_cast<int>(c.clip.size()))));
        Chord(VK_CONTROL, 'V');
        const std::string shown = EditorText();
        EXPECT_NE(shown, "before");
        // 40000 bytes fit under 50000, so nothing may be cut.
        if (c.limit) {
            EXPECT_GE(shown.size(), c.clip.size());
        }
        Keys({VK_TAB});
        // Tab moves the editor on to the next cell, so its window must still have a parent.
        EXPECT_FALSE(Editor().GetParent() == nullptr);
        EXPECT_EQ(Stored(1, 1), shown);
        EXPECT_EQ(ctrl.m_editCol, 2);
    }
}

}  // namespace
