// CVekSortArrowType: the cell's text with a triangle at the right edge pointing up
// or down, as column headings show a sort order. The arrow is a spin button part
// of the visual style when it can be drawn so, otherwise an engraved outline.
#pragma once

#include "grid/celltype/VekCellType.h"

// Extended style bit: the triangle points up; without it, down. Other bits go to
// the standard text drawing.
constexpr long SORTARROW_UP = 0x10;

class CVekSortArrowType : public CVekCellType {
public:
    CVekSortArrowType();
    ~CVekSortArrowType() override;

    const char* GetName() override;
    const UUID* GetUUID() override;
    // The standard best size plus the arrow's width.
    void GetBestSize(CDC* dc, SIZE* size, CVekCell* cell) override;
    void OnDraw(CDC* dc, RECT* rect, int col, long row, CVekCell* cell, int selected, int current) override;

    int m_btnWidth;  // width of the arrow area (the system's scroll-bar width)

private:
    void DrawScreenArrow(CDC* dc, const RECT& area, int half, int top, bool up, int state);
    void DrawPrintedArrow(CDC* dc, const RECT& area, const RECT& cell, bool up, double scale);
};
