// Test helpers for sizes and navigation: a recording control that logs the
// notifications of moves, a memory data source that does the same, and a sheet of
// a given shape in a cell area of a given size (no window needed).
#pragma once

#include <string>
#include <vector>

#include "support/RecordingCtrl.h"

// Logs the data source's side of a move, as "ds " and a line in the recording
// control's format; vetoes when told to.
class NavSource : public CVekMem {
public:
    int OnHitBottom(long numRows, long rowsPast, long* rowsFound) override;
    void OnRowChange(long oldRow, long newRow) override;
    void OnColChange(int oldCol, int newCol) override;
    int OnCanMove(int oldCol, long oldRow, int newCol, long newRow) override;

    std::vector<std::string>* log = nullptr;
    int canMove = 1;
    // Rows OnHitBottom adds to the sheet (through the control) and reports found.
    long rowsToAdd = 0;
};

// Logs the move notifications (and its data source's side of them) into calls.
class NavCtrl : public RecordingCtrl {
public:
    NavCtrl();
    ~NavCtrl() override;

    void OnColSized(int col, int* width) override;

    // Gives the sheet cols × rows in a cell area of width × height, current cell at
    // (0, 0), the log cleared.
    void Shape(int cols, long rows, int width, int height);
    // The paint's record of what is visible: everything, as if the area were endless.
    void SeeEverything();

    NavSource source;
    int colSizedAdd = 0;  // OnColSized adds this to every width
};

// Every position a move may change, for comparing before and after.
struct NavPositions {
    int currentCol, dragCol, lastCol, leftCol;
    long currentRow, dragRow, lastRow, topRow;
    bool operator==(const NavPositions&) const = default;
};
NavPositions PositionsOf(const CVekCtrl& ctrl);
