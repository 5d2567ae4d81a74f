// Bad arguments to the controls give the platform's failure values, never a crash.
#include <gtest/gtest.h>

#include "platform/controls/CEdit.h"
#include "platform/controls/CListBox.h"
#include "platform/controls/CScrollBar.h"
#include "platform/controls/CToolTipCtrl.h"
#include "platform/controls/ControlParent.h"
#include "platform/window/MessageApi.h"
#include "support/HeadlessFixture.h"

namespace {

class ControlArgumentsTest : public HeadlessTest {
protected:
    ControlParent parent;
};

TEST_F(ControlArgumentsTest, EditRejectsNullBuffersAndClampsPositions)
{
    ASSERT_TRUE(parent.Make());
    CEdit edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | ES_MULTILINE, CRect(0, 0, 100, 50), &parent, 1));
    edit.SetWindowText("abc\r\ndef");
    EXPECT_EQ(edit.GetLine(0, nullptr, 10), 0);
    EXPECT_EQ(edit.GetLine(99, nullptr, 10), 0);
    char small[4] = {};
    EXPECT_EQ(edit.GetLine(0, small, 1), 0);   // no room for the size word
    EXPECT_EQ(edit.SendMessage(EM_GETLINE, 0, 0), 0);
    EXPECT_EQ(edit.SendMessage(WM_GETTEXT, 0, 0), 0);
    EXPECT_EQ(edit.SendMessage(WM_GETTEXT, 10, 0), 0);
    edit.SendMessage(EM_GETSEL, 0, 0);
    edit.SendMessage(EM_GETRECT, 0, 0);
    edit.ReplaceSel(nullptr);
    edit.SendMessage(WM_SETTEXT, 0, 0);   // null text: empty
    EXPECT_EQ(edit.GetWindowTextLength(), 0);
    edit.SetWindowText("abc");
    edit.SetSel(1, 2);
    edit.SetSel(-5, 1000000);
    int s = 0, e = 0;
    edit.GetSel(s, e);
    EXPECT_EQ(s, 2);   // a negative start drops the selection and keeps the caret
    EXPECT_EQ(e, 2);
    edit.SetSel(2, 1000000);
    edit.GetSel(s, e);
    EXPECT_EQ(s, 2);
    EXPECT_EQ(e, 3);
    EXPECT_EQ(edit.PosFromChar(99), CPoint(-1, -1));
    edit.SendMessage(EM_LIMITTEXT, static_cast<WPARAM>(-1));
    EXPECT_EQ(edit.GetLimitText(), static_cast<UINT>(0x7FFFFFFE));
    edit.SendMessage(WM_CHAR, 0x110000, 0);   // not a character
    edit.SendMessage(WM_CHAR, 0xD800, 0);     // a lone surrogate
    CString text;
    edit.GetWindowText(text);
    EXPECT_EQ(text, "abc");
    // A wrapper without a window answers zero.
    CEdit none;
    EXPECT_EQ(none.GetLineCount(), 0);
    EXPECT_EQ(none.GetSel(), 0u);
}

TEST_F(ControlArgumentsTest, ListBoxAndScrollBarAnswerErrorsForBadIndexes)
{
    ASSERT_TRUE(parent.Make());
    CListBox list;
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 50), &parent, 2));
    EXPECT_EQ(list.AddString(nullptr), 0);   // an empty item
    EXPECT_EQ(list.GetText(0, nullptr), LB_ERR);
    EXPECT_EQ(list.GetText(-1, nullptr), LB_ERR);
    EXPECT_EQ(list.GetItemRect(5, nullptr), LB_ERR);
    EXPECT_EQ(list.GetItemRect(0, nullptr), LB_ERR);
    EXPECT_EQ(list.SetItemData(7, 1), LB_ERR);
    EXPECT_EQ(list.GetItemData(-1), static_cast<DWORD_PTR>(LB_ERR));
    EXPECT_EQ(list.FindString(-1, nullptr), LB_ERR);
    EXPECT_EQ(list.SetItemHeight(0, 0), LB_ERR);
    EXPECT_EQ(list.SetItemHeight(0, 1000), LB_ERR);
    EXPECT_EQ(list.InsertString(99, "end"), 1);   // past the end appends
    const std::string invalid("ok\xFF", 3);
    list.AddString(invalid.c_str());
    CString item;
    list.GetText(2, item);
    EXPECT_EQ(item, "ok\xEF\xBF\xBD");

    CScrollBar bar;
    ASSERT_TRUE(bar.Create(WS_CHILD | WS_VISIBLE | SBS_VERT, CRect(0, 0, 0, 0), &parent, 3));
    EXPECT_FALSE(bar.SetScrollInfo(nullptr));
    EXPECT_FALSE(bar.GetScrollInfo(nullptr));
    EXPECT_EQ(bar.SendMessage(SBM_SETSCROLLINFO, TRUE, 0), 0);
    EXPECT_EQ(bar.SendMessage(SBM_GETSCROLLINFO, 0, 0), FALSE);
    bar.GetScrollRange(nullptr, nullptr);
    bar.SetScrollRange(10, -10);   // reversed: an empty range at the minimum
    EXPECT_EQ(bar.SetScrollPos(5), 10);
    EXPECT_EQ(bar.GetScrollPos(), 10);
    bar.UpdateWindow();            // a bar of no size paints nothing and survives

    CToolTipCtrl tip;
    EXPECT_FALSE(tip.IsShowing());
    EXPECT_EQ(tip.GetMaxTipWidth(), 0);
    ASSERT_TRUE(tip.Create(&parent));
    tip.SetDelayTime(TTDT_INITIAL, -7);   // negative: back to the default
    EXPECT_EQ(tip.GetDelayTime(TTDT_INITIAL), ::GetDoubleClickTime());
    EXPECT_EQ(tip.GetDelayTime(99), ::GetDoubleClickTime());
}

} // namespace
