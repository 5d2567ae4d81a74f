// Test helpers for the headings, the corner button and the hint: a control that
// records the heading notifications (and can be told to refuse), a cell type that
// records the heading cells it draws, and a fixture that shows the control on the
// headless screen.
//
// Default layout: side heading 40 wide, top heading 20 high, columns 75 wide,
// rows 20 high; the control sits at the frame's origin.
#pragma once

#include <string>
#include <vector>

#include "grid/control/VekCtrl.h"
#include "support/HeadlessFixture.h"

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

class HeadingCtrl : public CVekCtrl {
public:
    HeadingCtrl();
    int OnCanSizeCol(int col) override;
    void OnColSizing(int col, int* width) override;
    void OnColSized(int col, int* width) override;
    int OnCanSizeRow(long row) override;
    void OnRowSizing(long row, int* height) override;
    void OnRowSized(long row, int* height) override;
    int OnCanSizeTopHdg() override;
    int OnCanSizeSideHdg() override;
    int OnTopHdgSizing(int* height) override;
    int OnSideHdgSizing(int* width) override;
    int OnTopHdgSized(int* height) override;
    int OnSideHdgSized(int* width) override;
    void OnTH_LClicked(int col, long row, int updn, RECT* rect, POINT* point, int processed) override;
    void OnTH_RClicked(int col, long row, int updn, RECT* rect, POINT* point, int processed) override;
    void OnTH_DClicked(int col, long row, RECT* rect, POINT* point, int processed) override;
    void OnSH_LClicked(int col, long row, int updn, RECT* rect, POINT* point, int processed) override;
    void OnSH_RClicked(int col, long row, int updn, RECT* rect, POINT* point, int processed) override;
    void OnSH_DClicked(int col, long row, RECT* rect, POINT* point, int processed) override;
    void OnCB_LClicked(int updn, RECT* rect, POINT* point, int processed) override;
    void OnCB_RClicked(int updn, RECT* rect, POINT* point, int processed) override;
    void OnCB_DClicked(RECT* rect, POINT* point, int processed) override;
    int OnColDragStart(int col) override;
    int OnColDragDrop(int fromCol, int toCol) override;
    void OnColSwapped(int fromCol, int toCol) override;
    int OnHint(int col, long row, int section, CString* text) override;
    int OnGetContextHelpID(int col, long row, int section) override;
    COLORREF OnGetDefBackColor(int section) override;
    void OnGetCell(int col, long row, CVekCell* cell) override;

    // Calls whose text starts with prefix.
    int Count(const std::string& prefix) const;
    // The last call starting with prefix, or "".
    std::string Last(const std::string& prefix) const;

    std::vector<std::string> calls;
    int refuseCol = -1;         // OnCanSizeCol answers 0 for it
    long refuseRow = -1;        // OnCanSizeRow answers 0 for it
    int topHdgSizingAnswer = 1;
    int sideHdgSizingAnswer = 1;
    int canSizeHeadings = 1;
    int dragStartAnswer = 1;
    int dropAnswer = 1;
    int hintAnswer = 0;
    int helpId = 0;
    int colSizingAdd = 0;       // OnColSizing adds this to the width
    COLORREF emptyColor = RGB(10, 200, 30);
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
