// An editor derived from CEdit in the way in-place editors are: handlers that
// consume some keys and characters and leave the rest to the edit's default
// processing, and notifications and colour requests reflected back to it.
#include <gtest/gtest.h>

#include "platform/base/Messages.h"
#include "platform/base/VirtualKeys.h"
#include "platform/controls/CEdit.h"
#include "platform/controls/ControlParent.h"
#include "platform/gdi/GdiTypes.h"
#include "support/HeadlessFixture.h"

namespace {

class FilteringEdit : public CEdit {
public:
    void OnKeyDown(UINT key, UINT repeat, UINT flags) override
    {
        if (key == VK_TAB || key == VK_RETURN) {
            finishingKeys++;
            return;   // consumed: the edit never sees it
        }
        CEdit::OnKeyDown(key, repeat, flags);
    }
    void OnChar(UINT ch, UINT repeat, UINT flags) override
    {
        if (ch == '\t' || ch == '\r' || ch == 'x')
            return;
        if (ch == 'a')
            DefWindowProc(WM_CHAR, 'A', 0);   // a replaced character goes to the edit itself
        else
            CEdit::OnChar(ch, repeat, flags);
    }
    void OnSetFocus(CWnd* old) override
    {
        CEdit::OnSetFocus(old);
        SetSel(GetWindowTextLength(), 0);   // everything selected, caret at the start
    }
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override
    {
        if (message == WM_COMMAND && HIWORD(wParam) == EN_UPDATE) {
            ++updates;
            return TRUE;
        }
        if (message == WM_CTLCOLOREDIT) {
            ++colourRequests;
            *result = reinterpret_cast<LRESULT>(::GetStockObject(HOLLOW_BRUSH));
            return TRUE;
        }
        return CEdit::OnChildNotify(message, wParam, lParam, result);
    }

    int finishingKeys = 0;
    int updates = 0;
    int colourRequests = 0;
};

class EditSubclassTest : public HeadlessTest {
protected:
    ControlParent parent;
    FilteringEdit edit;
};

TEST_F(EditSubclassTest, DerivedHandlersFilterAndDefaultProcessingDoesTheRest)
{
    ASSERT_TRUE(parent.Make());
    const DWORD style = WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_AUTOVSCROLL;
    ASSERT_TRUE(edit.Create(style, CRect(10, 10, 200, 60), &parent, 123));
    edit.SetWindowText("cell");
    edit.SetFocus();
    RunUntilIdle();
    int start = -1, end = -1;
    edit.GetSel(start, end);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 4);

    Type("max");
    PressKey(VK_TAB);
    PressKey(VK_RETURN);
    RunUntilIdle();
    CString text;
    edit.GetWindowText(text);
    EXPECT_EQ(text, "mA");   // typed over the selection, 'x' dropped, 'a' replaced
    EXPECT_EQ(edit.finishingKeys, 2);
    EXPECT_GT(edit.updates, 0);
    EXPECT_GT(edit.colourRequests, 0);
    // Reflected notifications the editor handled do not reach the parent.
    EXPECT_EQ(std::count(parent.codes.begin(), parent.codes.end(), EN_UPDATE), 0);
    EXPECT_GT(std::count(parent.codes.begin(), parent.codes.end(), EN_CHANGE), 0);

    PressKey(VK_LEFT);
    RunUntilIdle();
    edit.GetSel(start, end);
    EXPECT_EQ(start, 1);   // arrows still move the caret
}

} // namespace
