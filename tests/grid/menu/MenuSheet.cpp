/*
 * Builds the sheet for the menu tests, fills the menu each time it is about to open, and plays the
 * input that picks an item.
 */
#include "MenuSheet.h"

#include "platform/base/VirtualKeys.h"

int MenuCtrl::OnMenuStart(int col, long row, int section)
{
    const int answer = RecordingCtrl::OnMenuStart(col, row, section);
    // Without this the items would pile up with every opening.
    EmptyMenu();
    for (const auto& item : items)
        AddMenuItem(item.first, item.second.c_str());
    return answer;
}

void MenuTest::Create()
{
    frame = CreateFrame(CRect(0, 0, 420, 320));
    CRect rect(0, 0, 400, 300);
    ASSERT_TRUE(ctrl.CreateGrid(WS_CHILD | WS_VISIBLE, &rect, frame, 1));
    ctrl.SetNumberCols(6);
    ctrl.SetNumberRows(30);
    ctrl.EnableMenu(TRUE);
    ctrl.GotoCell(0, 0);
    ctrl.RedrawAll();
    RunUntilIdle();
    ctrl.calls.clear();
}

void MenuTest::RightClickChoosing(CPoint screen, int index)
{
    // The script must be in place before the press, because the menu's own loop then waits for
    // input.
    Script([this, screen, index] {
        Release(screen.x, screen.y, platform::input::Button::Right);
        // Index 0 takes one Down and index 1 takes two; -1 takes none and goes straight to Escape.
        for (int i = 0; i <= index; ++i)
            PressKey(VK_DOWN);
        PressKey(index < 0 ? VK_ESCAPE : VK_RETURN);
    });
    MoveMouse(screen.x, screen.y);
    Press(screen.x, screen.y, platform::input::Button::Right);
    RunUntilIdle();
}

CPoint MenuTest::CellCentre(int col, long row)
{
    RECT rect{};
    ctrl.GetCellRect(col, row, &rect);
    return At(ctrl.m_grid, (rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
}
