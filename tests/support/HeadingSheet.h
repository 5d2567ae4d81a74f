// Test helpers for the headings, the corner button and the hint: a recording
// control that logs the heading notifications, a cell type that
// records the heading cells it draws, and a fixture that shows the control on the
// headless screen.
//
// Default layout: side heading 40 wide, top heading 20 high, columns 75 wide,
// rows 20 high; the control sits at the frame's origin.
#pragma once

#include <string>
#include <vector>

#include "support/HeadlessFixture.h"
#include "support/RecordingCtrl.h"

// "l,t,r,b" for failure messages.
std::string Str(const RECT& r);

struct HdgDraw {
    int col;
    long row;
    int selected;
    CRect rect;
};

class HdgRecordingType : public CVekCellType {
public:
    void OnDraw(CDC* dc, RECT* rect, int col, long row, CVekCell* cell, int selected, int current) override;
    std::vector<HdgDraw> draws;
};

// Logs the heading notifications; heading cells are drawn by the recording type and
// the sections other than the cell area fill their empty parts with emptyColor.
// Hints are refused unless answers["Hint"] says otherwise.
class HeadingCtrl : public RecordingCtrl {
public:
    static constexpr COLORREF emptyColor = RGB(10, 200, 30);

    HeadingCtrl();
    void OnColSizing(int col, int* width) override;
    int OnHint(int col, long row, int section, CString* text) override;
    void OnGetCell(int col, long row, CVekCell* cell) override;

    int colSizingAdd = 0;       // OnColSizing adds this to the width
    HdgRecordingType recorder;  // draws every heading cell
    int recorderIndex = -1;
};

class HeadingTest : public HeadlessTest {
protected:
    // A control of width × height with cols × rows cells, painted; calls cleared.
    void Create(int width, int height, int cols, long rows);
    void Settle();
    CVekGridInfo* GI() const { return ctrl.m_GI; }
    COLORREF GridPixel(int x, int y) const { return PixelIn(ctrl.m_grid, x, y); }
    COLORREF TopPixel(int x, int y) const { return PixelIn(ctrl.m_topHdg, x, y); }
    COLORREF SidePixel(int x, int y) const { return PixelIn(ctrl.m_sideHdg, x, y); }
    // Mouse at the point (button up), then press, move to the second point in
    // steps and release, all in the window's client coordinates.
    void HoverAndDrag(CWnd* wnd, CPoint from, CPoint to, int steps = 3);
    int DrawsOf(int col, long row) const;

    CWnd* frame = nullptr;
    HeadingCtrl ctrl;
};
