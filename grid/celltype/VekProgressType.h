// CVekProgressType: a cell's number shown as a horizontal progress bar filled from
// the left, with the percentage (or the cell's label) written across it — in the
// filled colours over the filled part and the normal colours over the rest. The
// bar is drawn through the visual style when the type's theme switch is on.
#pragma once

#include <string>

#include "grid/celltype/VekCellType.h"

// Extended style: the bar shows the cell's label instead of the percentage (the
// whole extended style must be this value).
constexpr long PROGRESS_LABELTEXT = 2;

class CVekProgressType : public CVekCellType {
public:
    CVekProgressType();
    ~CVekProgressType() override;

    const char* GetName() override;
    const UUID* GetUUID() override;
    void OnDraw(CDC* dc, RECT* rect, int col, long row, CVekCell* cell, int selected, int current) override;
    // The size of the text the bar shows; the caller's cell is left unchanged.
    void GetBestSize(CDC* dc, SIZE* size, CVekCell* cell) override;

private:
    static std::string DisplayText(CVekCell* cell, int percent);
    // One part of the bar and the text over it: themed when the switch is on and
    // the style draws it, otherwise in the given colours, the text clipped to part.
    void DrawBarPart(CDC* dc, const RECT& part, int themePart, int state, const std::string& text, POINT at,
                     const RECT& textRect, UINT format, COLORREF back, COLORREF ink, long row, int col,
                     CVekCell* cell, int current, int selected);
};
