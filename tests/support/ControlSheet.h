// Test helpers for the grid control: give the current sheet a shape the way the
// control's column and row counts do (default widths, the default data source and
// a copy of the sheet default record for every column), and a control that records
// the notifications tests look at.
#pragma once

#include <string>
#include <vector>

#include "grid/control/VekCtrl.h"

void GiveSheetShape(CVekCtrl& ctrl, int cols, long rows);

// Records notifications as short strings, e.g. "sel 2,1,0,3,1".
class RecordingCtrl : public CVekCtrl {
public:
    void OnSelectionChanged(int rightCol, long topRow, int leftCol, long bottomRow, int blockCount) override;
    void OnSheetSetup(int sheetNumber) override;
    void OnGetCell(int col, long row, CVekCell* cell) override;
    void OnKillFocus(int section) override;
    using CVekCtrl::OnKillFocus;

    std::vector<std::string> calls;
    // Set by OnSheetSetup: whether the sheet being set up was current.
    std::vector<bool> setupWhileCurrent;
    // When set, OnGetCell gives every cell this text.
    const char* getCellText = nullptr;
};
