// Test helpers for the grid control: give the current sheet a shape the way the
// control's column and row counts do (default widths, the default data source and
// a copy of the sheet default record for every column), and a recording control
// that also looks at the sheets it sets up and can fill the cells it reads.
#pragma once

#include <vector>

#include "support/RecordingCtrl.h"

void GiveSheetShape(CVekCtrl& ctrl, int cols, long rows);

class SheetCtrl : public RecordingCtrl {
public:
    void OnSheetSetup(int sheetNumber) override;
    void OnGetCell(int col, long row, CVekCell* cell) override;

    // Set by OnSheetSetup: whether the sheet being set up was current.
    std::vector<bool> setupWhileCurrent;
    // When set, OnGetCell gives every cell this text.
    const char* getCellText = nullptr;
};
