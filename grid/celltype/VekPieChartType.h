// CVekPieChartType: draws, inside one cell, a pie chart of the numbers held in a
// rectangular range of other cells. Each cell of the range gives one slice, its
// size the cell's number and its colour the cell's highlight back colour. The
// chart cell's text names the range: start column, start row, end column and end
// row, each followed by "\n". With PIECHART_LEGEND the type draws a legend cell
// instead: a small box in the highlight back colour beside the cell's text.
#pragma once

#include "grid/celltype/VekCellType.h"

// Extended-style bits of the pie chart type.
constexpr long PIECHART_EXPLODED = 0x10;    // slices pushed 2 pixels apart when m_sliceOffset is 0
constexpr long PIECHART_LEGEND = 0x40;      // a legend cell, not a chart
constexpr long PIECHART_LEGENDLEFT = 0x80;  // the legend box on the left (otherwise the right)

// A range of cells named by a chart cell's text.
struct VekPieRange {
    long startCol = 0;
    long startRow = 0;
    long endCol = 0;
    long endRow = 0;
};

class CVekPieChartType : public CVekCellType {
public:
    // At most this many cells of a range are read: a chart cannot show more slices
    // than it has degrees, and painting stays bounded for any range.
    static constexpr long kMaxSliceCells = 4096;

    CVekPieChartType();
    ~CVekPieChartType() override;

    const char* GetName() override;
    const UUID* GetUUID() override;
    // The editor leaves a legend cell's box uncovered.
    int GetEditArea(RECT* rect) override;
    void OnDraw(CDC* dc, RECT* rect, int col, long row, CVekCell* cell, int selected, int current) override;
    // A legend cell wants its box's width more than its text.
    void GetBestSize(CDC* dc, SIZE* size, CVekCell* cell) override;

    // One slice from startDeg to endDeg (counter-clockwise from three o'clock),
    // pushed offset pixels out from the centre, filled with color and outlined with
    // the context's pen.
    void DrawSlice(CDC* dc, RECT* rect, int startDeg, int endDeg, int offset, COLORREF color);
    // The legend box in the highlight back colour, and the cell's text beside it.
    void DrawLegend(CDC* dc, RECT* rect, CVekCell* cell, int selected, int current);

    // Reads the four newline-terminated numbers of a chart cell's text; false when
    // there are fewer than four. Text after the fourth newline is ignored.
    static bool ParseRange(const char* text, VekPieRange* range);

    int m_boxWidth;
    int m_sliceOffset = 0;
    int m_keepCircular = 1;

private:
    void DrawChartBackground(CDC* dc, RECT* rect, CVekCell* cell, int selected, int current);
    // The range cut to the sheet's cells; false when nothing of it is on the sheet.
    bool ClipToSheet(VekPieRange* range);
    void DrawChart(CDC* dc, const RECT& pie, const VekPieRange& range, int offset);
};
