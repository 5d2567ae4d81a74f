// CVekArrowType: fills a cell with a small arrow pointing left or right, single or
// double — a row or position marker. The cell's text is not drawn. Every control
// owns one, registered at index 3.
#pragma once

#include "grid/celltype/VekCellType.h"

// Extended style, tested in this order; 0 (or no style) is a right arrow, any
// other style without these bits draws no arrow.
constexpr long ARROW_RIGHT = 0x10;
constexpr long ARROW_LEFT = 0x20;
constexpr long ARROW_DOUBLERIGHT = 0x40;
constexpr long ARROW_DOUBLELEFT = 0x80;

class CVekArrowType : public CVekCellType {
public:
    CVekArrowType();
    ~CVekArrowType() override;

    const char* GetName() override;
    const UUID* GetUUID() override;
    // 10 pixels wide, 14 for a double arrow; the height is left as it is.
    void GetBestSize(CDC* dc, SIZE* size, CVekCell* cell) override;
    // Uses the type's own theme switch: the cell's is not read.
    void OnDraw(CDC* dc, RECT* rect, int col, long row, CVekCell* cell, int selected, int current) override;

private:
    void DrawScreenArrows(CDC* dc, const RECT& r, long style, COLORREF ink);
    void DrawPrintedArrows(CDC* dc, const RECT& r, long style, double scale);
};
