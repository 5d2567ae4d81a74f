// Test helpers for the check box and radio types: a control that logs the cell
// type notifications and the stores, and a fixture that shows it on the headless
// screen with 100 × 24 cells, switches between the classic look and the two styles,
// and reads the cell area's pixels.
#pragma once

#include <string>
#include <vector>

#include "grid/celltype/VekRadioType.h"
#include "grid/control/VekCtrl.h"
#include "platform/gdi/CFont.h"
#include "support/HeadlessFixture.h"

struct TypeNote {
    long type;
    int col;
    long row;
    long msg;
    long param;
    bool operator==(const TypeNote& o) const
    {
        return type == o.type && col == o.col && row == o.row && msg == o.msg && param == o.param;
    }
};

class NotifyCtrl : public CVekCtrl {
public:
    int OnCellTypeNotify(long typeId, int col, long row, long msg, long param) override;
    void OnSetCell(int col, long row, CVekCell* cell) override;

    std::vector<TypeNote> notes;
    int stores = 0;
};

class CellTypeTest : public HeadlessTest {
protected:
    static constexpr int kColWidth = 100;
    static constexpr int kRowHeight = 24;

    void SetUp() override;
    void TearDown() override;
    // A control of 8 columns × 12 rows with the radio type registered, (0, 0)
    // current, the cell area focused, Arial 14 as the sheet's font, painted; the
    // logs cleared.
    void Create();
    // 0 classic, 1 Style1, 2 Style2; repaints.
    void UseLook(int look);
    void Settle();
    // The cell's rectangle in the cell area, and the part inside its grid lines.
    CRect CellRect(int col, long row);
    CRect Inner(int col, long row);
    COLORREF Pixel(int x, int y) const;
    COLORREF Pixel(CPoint p) const { return Pixel(p.x, p.y); }
    // The pixels of r (cell area coordinates), row by row.
    std::vector<COLORREF> Snap(const CRect& r) const;
    // Pixels of r (cell area coordinates) that are not `background`.
    int InkIn(const CRect& r, COLORREF background) const;
    // Input at a point of the cell area, running until idle.
    void Press(CPoint client);
    void Release(CPoint client);
    void ClickAt(CPoint client);
    void DoubleClickAt(CPoint client);
    void PressSpace();
    // Presses at from and moves in steps to to with the button held, then
    // releases there. Each step is fed to the drag loop as it waits for input.
    void DragThrough(CPoint from, CPoint to, int steps);
    double Value(int col, long row);

    CWnd* frame = nullptr;
    CFont font;
    // Cell types outlive the control that draws them.
    CVekRadioType radio;
    int radioIndex = -1;
    NotifyCtrl ctrl;
};

// "look 1" and so on, for failure messages.
std::string LookName(int look);
