// CVekSpinButtonType: the cell's text with a pair of small up and down buttons at
// its right edge. Pressing a button reports "up" or "down" to the application,
// which changes the value; the type never changes it. The in-place editor may
// still be used on the text part.
#pragma once

#include "grid/celltype/VekCellType.h"
#include "platform/gdi/CBrush.h"
#include "platform/gdi/CPen.h"

// Extended style: only the current cell shows the buttons.
constexpr long SPIN_CURRENTONLY = 0x200;

// Notification codes (OnCellTypeNotify msg), sent when a button goes down.
constexpr long CTN_SPIN_UP = 16;
constexpr long CTN_SPIN_DOWN = 17;

class CVekSpinButtonType : public CVekCellType {
public:
    CVekSpinButtonType();
    ~CVekSpinButtonType() override;

    const char* GetName() override;
    const UUID* GetUUID() override;
    // The editor covers the text part only.
    int GetEditArea(RECT* rect) override;
    // Down on a button presses it and reports one step; any release lets go.
    BOOL OnLClicked(int col, long row, int updn, RECT* rect, POINT* point) override;
    // A second press: a second step.
    BOOL OnDClicked(int col, long row, RECT* rect, POINT* point) override;
    // Leaving the pressed button lets it go visibly, coming back presses it again
    // (without another step).
    BOOL OnMouseMove(int col, long row, POINT* point, UINT nFlags) override;
    void OnDraw(CDC* dc, RECT* rect, int col, long row, CVekCell* cell, int selected, int current) override;
    void GetBestSize(CDC* dc, SIZE* size, CVekCell* cell) override;

    CPen m_facePen;
    CBrush m_faceBrush;
    BOOL m_downDown = FALSE;  // the lower button is drawn pressed
    BOOL m_upDown = FALSE;    // the upper button is drawn pressed
    int m_whichDown = 0;      // 1 upper, 2 lower, 0 none
    int m_btnWidth;
    RECT m_btnRect{};  // the half that went down
    int m_downCol = -1;
    long m_downRow = -1;

private:
    // One half: its frame, face and arrow. upper picks the part, state and arrow.
    void DrawHalf(CDC* dc, const RECT& half, bool upper, bool pressed, int state, int height, double scale,
                  CVekCell* cell);
    void ReleaseBoth();
};
