// Test helpers for the push-like cell types: a control that logs the cell type
// notifications, the types' answers to clicks and keys, and its focus rectangles;
// and a fixture that shows it on the headless screen in the classic look with a
// button, an ellipsis and a spin type registered.
#pragma once

#include <string>
#include <vector>

#include "grid/celltype/VekButtonType.h"
#include "grid/celltype/VekEllipsisType.h"
#include "grid/celltype/VekSpinButtonType.h"
#include "grid/control/VekCtrl.h"
#include "support/HeadlessFixture.h"

class NotifyingCtrl : public CVekCtrl {
public:
    // Logged as "<code name> col,row": DOWN, UP, CLICK, ELLIPSIS, SPIN_UP, SPIN_DOWN.
    int OnCellTypeNotify(long typeId, int col, long row, long msg, long param) override;
    // Logged as "L down p1" and so on: what the type answered.
    void OnLClicked(int col, long row, int updn, RECT* rect, POINT* point, int processed) override;
    void OnDClicked(int col, long row, RECT* rect, POINT* point, int processed) override;
    void OnKeyDown(UINT* vcKey, int processed) override;
    int OnDrawFocusRect(CDC* dc, RECT* rect) override;

    std::vector<std::string> notes;
    std::vector<std::string> answers;
    int focusRects = 0;
    bool boxOnDown = false;  // a button's press opens a message box
    long buttonId = -1, ellipsisId = -1, spinId = -1;
};

// Lines in a system colour may come out one step off on each channel.
bool Near(COLORREF a, COLORREF b);

class ButtonSheetTest : public HeadlessTest {
protected:
    // A 600 x 300 control with 6 columns of 75 and 10 rows of 20 pixels.
    void SetUp() override;
    void TearDown() override;
    void SetType(int col, long row, long index, long style = 0);
    // A cell of the type with a text, painted, the logs cleared.
    void Place(int col, long row, long index, const char* text, long style = 0);
    // Repaints, runs until idle and clears the logs.
    void Settle();
    // Screen point dx, dy from the cell's top-left corner; negative offsets count
    // from its right or bottom edge.
    CPoint At(int col, long row, int dx, int dy);
    COLORREF Pixel(int col, long row, int dx, int dy);
    CRect Rect(int col, long row);
    void MakeCurrent(int col, long row);

    // Types outlive the control that draws them.
    CVekButtonType button;
    CVekEllipsisType ellipsis;
    CVekSpinButtonType spin;
    NotifyingCtrl ctrl;
    CWnd* frame = nullptr;
};
