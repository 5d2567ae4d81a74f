// CVekPieChartType: the chart itself — the range named by the cell's text, the
// values read from it and one slice per value.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "grid/celltype/VekPieChartType.h"
#include "grid/celltype/VekSelectedObject.h"
#include "grid/control/VekCtrl.h"
#include "grid/model/VekCell.h"
#include "platform/gdi/CBrush.h"
#include "platform/gdi/CDC.h"

namespace {

constexpr int kFullCircle = 360;
// Degrees to radians with the factor the charts have always used (not exactly pi / 180).
constexpr double kRadiansPerDegree = 3.14159 / 180;

struct Slice {
    double value;
    COLORREF color;
};

// The number of the text before the next newline, read as the C library reads a
// long (it saturates on overflow); false when no newline follows.
bool NextNumber(const char*& text, long* number)
{
    const char* newline = std::strchr(text, '\n');
    if (!newline)
        return false;
    const std::string token(text, newline);
    *number = std::strtol(token.c_str(), nullptr, 10);
    text = newline + 1;
    return true;
}

// Negative, not-a-number and infinite values have no share of a pie.
double ShareOf(CVekCell* cell)
{
    const double value = cell->GetNumber();
    return std::isfinite(value) && value > 0 ? value : 0.0;
}

} // namespace

bool CVekPieChartType::ParseRange(const char* text, VekPieRange* range)
{
    if (!text || !range)
        return false;
    long numbers[4] = {};
    for (long& number : numbers) {
        if (!NextNumber(text, &number))
            return false;
    }
    range->startCol = numbers[0];
    range->startRow = numbers[1];
    range->endCol = numbers[2];
    range->endRow = numbers[3];
    return true;
}

bool CVekPieChartType::ClipToSheet(VekPieRange* range)
{
    if (!m_ctrl)
        return false;
    const long lastCol = static_cast<long>(m_ctrl->GetNumberCols()) - 1;
    const long lastRow = m_ctrl->GetNumberRows() - 1;
    range->startCol = std::max(range->startCol, 0L);
    range->startRow = std::max(range->startRow, 0L);
    range->endCol = std::min(range->endCol, lastCol);
    range->endRow = std::min(range->endRow, lastRow);
    return range->startCol <= range->endCol && range->startRow <= range->endRow;
}

void CVekPieChartType::DrawChart(CDC* dc, const RECT& pie, const VekPieRange& range, int offset)
{
    // Column by column, and within a column row by row, up to the cap.
    std::vector<Slice> slices;
    CVekCell cell;
    double largest = 0;
    for (long c = range.startCol; c <= range.endCol && slices.size() < kMaxSliceCells; ++c) {
        for (long r = range.startRow; r <= range.endRow && slices.size() < kMaxSliceCells; ++r) {
            m_ctrl->GetCellIndirect(static_cast<int>(c), r, &cell);
            const double value = ShareOf(&cell);
            slices.push_back({value, cell.GetHBackColor()});
            largest = std::max(largest, value);
        }
    }
    double total = 0;
    for (const Slice& slice : slices)
        total += slice.value;
    if (!std::isfinite(total)) {
        // Huge values overflow the sum: take them relative to the largest one.
        total = 0;
        for (Slice& slice : slices) {
            slice.value /= largest;
            total += slice.value;
        }
    }
    const double scale = total > 0 ? kFullCircle / total : 0.0;
    // The last slice drawn closes the circle, whatever truncation left over.
    size_t last = slices.size();
    for (size_t i = 0; i < slices.size(); ++i) {
        if (static_cast<int>(slices[i].value * scale) != 0)
            last = i;
    }
    RECT r = pie;
    int angle = 0;
    for (size_t i = 0; i < slices.size(); ++i) {
        const int sweep = static_cast<int>(slices[i].value * scale);
        if (sweep == 0)
            continue;
        const int end = i == last ? kFullCircle : angle + sweep;
        DrawSlice(dc, &r, angle, end, offset, slices[i].color);
        angle = end;
    }
}

void CVekPieChartType::DrawSlice(CDC* dc, RECT* rect, int startDeg, int endDeg, int offset, COLORREF color)
{
    if (!dc || !rect)
        return;
    RECT r = *rect;
    const double a = -startDeg * kRadiansPerDegree;
    const double b = -endDeg * kRadiansPerDegree;
    const int middle = startDeg + (endDeg - startDeg) / 2;
    const double m = -middle * kRadiansPerDegree;
    if (offset > 0) {
        const int dx = static_cast<int>(std::cos(m) * (offset + 1));
        const int dy = static_cast<int>(std::sin(m) * (offset + 1));
        r.left += dx;
        r.right += dx;
        r.top += dy;
        r.bottom += dy;
    }
    const int w = r.right - r.left;
    const int h = r.bottom - r.top;
    const int cx = r.left + w / 2;
    const int cy = r.top + h / 2;
    // The radial points lie twice the radius out; only their direction counts.
    const POINT from{cx + static_cast<int>(std::cos(a) * w), cy + static_cast<int>(std::sin(a) * h)};
    const POINT to{cx + static_cast<int>(std::cos(b) * w), cy + static_cast<int>(std::sin(b) * h)};
    CBrush brush(color);
    const CVekSelectedObject<CBrush> selected(dc, &brush);
    dc->Pie(&r, from, to);
}
