// CVekSliderType: shows a cell's value, a whole number from 0 to 100, as the
// position of a thumb on a horizontal track across the cell. Dragging the thumb
// stores each new value in the cell at once and reports it.
#pragma once

#include "grid/celltype/VekCellType.h"
#include "platform/gdi/CPen.h"

// Sent through OnCellTypeNotify with the new value whenever a drag changes it.
constexpr long CTN_SLIDER_MOVED = 100;

class CVekSliderType : public CVekCellType {
public:
    CVekSliderType();
    ~CVekSliderType() override;

    const char* GetName() override;
    const UUID* GetUUID() override;
    // A press on the thumb claims the following mouse moves; anywhere else in the
    // cell it is not handled.
    BOOL OnLClicked(int col, long row, int updn, RECT* rect, POINT* point) override;
    // With the left button held after a press on the thumb, moves the value to the
    // pointer's position.
    BOOL OnMouseMove(int col, long row, POINT* point, UINT nFlags) override;
    // Border, plain back colour, track and thumb; the text itself is not drawn.
    void OnDraw(CDC* dc, RECT* rect, int col, long row, CVekCell* cell, int selected, int current) override;

    // The value a cell shows: the leading digits of its text, clamped to 0...100;
    // 0 without a value.
    static int ValueOf(CVekCell* cell);
    // The thumb's centre for a value in a rectangle of the given left edge and width.
    static int ThumbCentre(int left, int width, int value);

    CPen m_lightPen;
    CPen m_darkPen;
    BOOL m_dragging = FALSE;

private:
    void DrawTrack(CDC* dc, const RECT& rect, int state);
    void DrawThumb(CDC* dc, const RECT& rect, int x, int state);
    // The cell whose thumb was pressed: moves elsewhere belong to no drag.
    int m_dragCol = -1;
    long m_dragRow = -1;
};
