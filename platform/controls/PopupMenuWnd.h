// PopupMenuWnd: the window of one open pop-up menu — its items laid out in a
// column (text, the shortcut after a tab, check marks, arrows for sub-menus,
// separators), the highlighted item, and hit-testing. It takes no focus; the
// menu tracker feeds it input.
#pragma once

#include <vector>

#include "platform/controls/MenuTypes.h"
#include "platform/window/CWnd.h"

class PopupMenuWnd : public CWnd {
public:
    // Creates the window at (x, y) in screen coordinates, aligned by TPM_ flags
    // and kept on the screen.
    BOOL Open(HMENU menu, UINT flags, int x, int y, HWND owner);

    HMENU Menu() const { return m_menu; }
    int ItemCount() const { return static_cast<int>(m_items.size()); }
    int Selected() const { return m_selected; }
    void Select(int index);
    // The item under a screen point; -1 for none or a separator.
    int ItemFromScreen(POINT screen) const;
    // The item's rectangle in screen coordinates.
    CRect ItemScreenRect(int index) const;
    bool IsSeparator(int index) const;
    bool IsEnabled(int index) const;
    HMENU SubMenu(int index) const;
    UINT ItemId(int index) const;
    // The next selectable item from index in direction step (+1/-1), wrapping.
    int Next(int index, int step) const;
    // The item whose '&' mnemonic is ch (case-insensitive), -1 for none.
    int FindMnemonic(UINT ch) const;

    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    int OnMouseActivate(CWnd* topLevel, UINT hitTest, UINT message) override;

private:
    struct Row {
        int top = 0;
        int height = 0;
    };
    CSize Measure();
    void DrawItem(CDC& dc, int index);

    HMENU m_menu = nullptr;
    std::vector<Row> m_items;
    int m_selected = -1;
    int m_width = 0;
    int m_shortcutX = 0;
};

namespace platform {

// The menu text before the tab and the shortcut after it.
void SplitMenuText(const char* text, CString* label, CString* shortcut);
// The whole text of the item at position; empty for no item.
CString MenuItemText(HMENU menu, int position);

} // namespace platform
