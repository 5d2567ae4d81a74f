// Test helpers for the pop-up menu, find and reset: a recording control that logs
// the menu notifications and fills the menu when it opens, shown on the headless screen
// with cells of the default sizes (75 x 20).
#pragma once

#include <string>
#include <vector>

#include "support/HeadlessFixture.h"
#include "support/RecordingCtrl.h"

// Logs MenuStart and MenuCommand.
class MenuCtrl : public RecordingCtrl {
public:
    MenuCtrl() { LogOnly({"MenuStart", "MenuCommand"}); }
    int OnMenuStart(int col, long row, int section) override;

    // Items put into the menu by OnMenuStart: (id, text).
    std::vector<std::pair<int, std::string>> items = {{1000, "First"}, {999, "Low"}};
};

class MenuTest : public HeadlessTest {
protected:
    // A 400 x 300 control with 6 x 30 cells and the menu switched on.
    void Create();
    // Presses the right button at a screen point; a script releases it and picks the menu item at position
    // index by keyboard (or cancels for -1), then runs until idle.
    void RightClickChoosing(CPoint screen, int index);
    // Screen point of a client point of a child window.
    CPoint At(CWnd* wnd, int x, int y) const { return ScreenPoint(wnd, CPoint(x, y)); }
    CPoint CellCentre(int col, long row);

    CWnd* frame = nullptr;
    MenuCtrl ctrl;
};
