// Test helpers for editing in place: a recording control on a frame of the
// headless host that logs the edit notifications, a data source that logs its side
// of them in the same format and can veto them, and a fixture that types into the editor and reads what was stored.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "support/HeadlessFixture.h"
#include "support/RecordingCtrl.h"

// Logs the data source's side of editing as "ds " and a line in the recording
// control's format; answers with the values set here.
class EditSource : public CVekMem {
public:
    int OnEditStart(int col, long row, CWnd** edit) override;
    int OnEditVerify(int col, long row, CWnd* edit, UINT* vcKey) override;
    int OnEditFinish(int col, long row, CWnd* edit, const char* text, int cancelFlag) override;
    int OnEditContinue(int oldCol, long oldRow, int* newCol, long* newRow) override;

    std::vector<std::string>* log = nullptr;
    int startAnswer = 1;
    int finishAnswer = 1;
    int continueAnswer = 1;
    std::set<UINT> rejected;
};

// Logs the edit notifications, the stores and the focus losses; can also take the
// editor away or lock the cell as an edit starts, refuse and replace characters
// after logging them, and count the reads of one cell.
class EditCtrl : public RecordingCtrl {
public:
    EditCtrl();
    int OnEditStart(int col, long row, CWnd** edit) override;
    int OnEditVerify(int col, long row, CWnd* edit, UINT* vcKey) override;
    void OnGetCell(int col, long row, CVekCell* cell) override;

    bool startReplacesWithNone = false;
    bool startMakesReadOnly = false;
    std::set<UINT> rejected;
    UINT replaceFrom = 0, replaceTo = 0;
    // OnGetCell counts the reads of this cell.
    int watchCol = -1;
    long watchRow = -1;
    int watchedGets = 0;
};

class EditingTest : public HeadlessTest {
public:
    void UseSourcePublic() { UseSource(); }

protected:
    // A control of 400 × 300 at (10, 10) of a frame, cols × rows of 75 × 20, the
    // focus in the cell area.
    void SetUp() override;
    // Every column shows source instead of the sheet's memory source.
    void UseSource();

    CVekEdit& Editor() { return ctrl.m_editCtrl; }
    std::string EditorText();
    // The editor's rectangle in its parent's client coordinates.
    CRect EditorRect();
    bool EditorOpen();
    // The stored text; empty when nothing is stored.
    std::string Stored(int col, long row);
    void Keys(std::initializer_list<UINT> keys);
    // Presses key while modifier is held.
    void Chord(UINT modifier, UINT key);

    CWnd* frame = nullptr;
    // The source outlives the control, whose destruction may still finish an edit.
    EditSource source;
    EditCtrl ctrl;
};
