// CVekEllipsisType: the cell's text with a small "..." button at its right edge.
// Releasing the mouse on the button reports a click (typically to open a dialog
// for the cell); the text part behaves as a standard cell.
#pragma once

#include "grid/celltype/VekCellType.h"
#include "platform/gdi/CBrush.h"
#include "platform/gdi/CPen.h"

// Extended style: only the current cell shows the button.
constexpr long ELLIPSIS_CURRENTONLY = 0x200;

// Notification code (OnCellTypeNotify msg).
constexpr long CTN_ELLIPSIS_CLICK = 100;

class CVekEllipsisType : public CVekCellType {
public:
    CVekEllipsisType();
    ~CVekEllipsisType() override;

    const char* GetName() override;
    const UUID* GetUUID() override;
    // The editor covers the text part only.
    int GetEditArea(RECT* rect) override;
    // Down on the button presses it; the release while it is pressed reports the click.
    BOOL OnLClicked(int col, long row, int updn, RECT* rect, POINT* point) override;
    // Consumed on the button (the first click of the pair already reported); not
    // handled on the text part.
    BOOL OnDClicked(int col, long row, RECT* rect, POINT* point) override;
    BOOL OnMouseMove(int col, long row, POINT* point, UINT nFlags) override;
    void OnDraw(CDC* dc, RECT* rect, int col, long row, CVekCell* cell, int selected, int current) override;
    void GetBestSize(CDC* dc, SIZE* size, CVekCell* cell) override;

    int m_btnWidth;
    BOOL m_btnDown = FALSE;
    long m_downRow = -1;
    int m_downCol = -1;
    RECT m_btnRect{};
    CPen m_facePen;
    CBrush m_faceBrush;

private:
    bool IsPressed(int col, long row) const;
    void DrawButtonFace(CDC* dc, const RECT& button, const RECT& inner, int state, double scale);
};
