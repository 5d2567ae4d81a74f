// Every kind of cell of this folder drawn straight onto a canvas into rectangles
// that leave no room: empty, one pixel, and turned inside out as the hidden parts
// of joins give them, with values and settings at their extremes. Nothing may be
// drawn outside the rectangle.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "BarArrowSheet.h"
#include "support/GdiProbe.h"

namespace {

using TinyCells = BarArrowTest;

TEST_F(TinyCells, NothingIsDrawnOutsideRectanglesThatLeaveNoRoom)
{
    ctrl.adv.m_margin = 1000;
    ctrl.adv.m_tickStep = INT_MAX;
    const struct Kind {
        const char* name;
        CVekCellType* type;
    } kinds[] = {{"progress", &ctrl.progress},
                 {"advanced progress", &ctrl.adv},
                 {"arrow", &ctrl.m_arrowType},
                 {"sort arrow", &ctrl.sortArrow}};
    const struct Box {
        const char* name;
        RECT rect;
        bool draws;  // anything at all may be drawn inside
    } boxes[] = {
        {"empty", {30, 20, 30, 20}, false},      {"one pixel", {30, 20, 31, 21}, true},
        {"one pixel wide", {30, 5, 31, 35}, true}, {"one pixel high", {5, 20, 55, 21}, true},
        {"inside out", {40, 30, 20, 10}, false},  {"inside out across", {50, 20, 10, 21}, false},
    };
    const double values[] = {std::nan(""), std::numeric_limits<double>::infinity(), -1e308, 55};
    for (const Kind& kind : kinds) {
        for (const Box& box : boxes) {
            for (double value : values) {
                SCOPED_TRACE(testing::Message() << kind.name << ", " << box.name << ", value " << value);
                gdiprobe::Canvas canvas(60, 40);
                CVekCell cell;
                cell.SetNumber(value);
                cell.SetBackColor(RGB(255, 0, 0));
                cell.SetTextColor(RGB(0, 0, 255));
                cell.SetBorder(BORDER_THICK_LEFT | BORDER_RAISED);
                RECT r = box.rect;
                kind.type->OnDraw(&canvas.dc, &r, 1, 1, &cell, 1, 1);
                const RECT& b = box.rect;
                const RECT inside{std::min(b.left, b.right), std::min(b.top, b.bottom), std::max(b.left, b.right),
                                  std::max(b.top, b.bottom)};
                const int changedInside = canvas.CountNot(inside, gdiprobe::kWhite);
                EXPECT_EQ(canvas.CountNot(RECT{0, 0, 60, 40}, gdiprobe::kWhite), box.draws ? changedInside : 0);
            }
        }
    }
}

}  // namespace
