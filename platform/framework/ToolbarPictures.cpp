/*
 * Paints small toolbar icons from solid rectangles alone, with no image data behind them.
 * DrawToolbarPicture takes the top-left corner of the given rectangle and picks a helper by
 * command id; the helpers place fixed offsets from that corner and share Box for outlined shapes
 * and Page for sheets with lines of text. The rectangle's width and height are not consulted, so
 * nothing is scaled to it. Later fills cover earlier ones, which makes the order of calls inside a
 * helper part of its picture.
 */
#include "platform/framework/ToolbarPictures.h"

#include "platform/framework/FrameworkIds.h"
#include "platform/gdi/CDC.h"

namespace platform {
namespace {

constexpr COLORREF kInk = RGB(0, 0, 0);
constexpr COLORREF kPaper = RGB(255, 255, 255);

void Box(CDC& dc, int x, int y, int w, int h, COLORREF fill)
{
    // Ink fills the whole area first and the interior then covers all but a one-pixel rim: a 10 x
    // 13 box gets an 8 x 11 interior. Both sides must exceed 2 for an interior to remain.
    dc.FillSolidRect(x, y, w, h, kInk);
    dc.FillSolidRect(x + 1, y + 1, w - 2, h - 2, fill);
}

void Page(CDC& dc, int x, int y, int w, int h)
{
    Box(dc, x, y, w, h, kPaper);
    // Grey lines sit on every second row and stop short of the bottom outline: h = 10 gives rows
    // 3, 5 and 7, h = 6 gives row 3 alone.
    for (int line = y + 3; line < y + h - 2; line += 2)
        dc.FillSolidRect(x + 2, line, w - 4, 1, RGB(128, 128, 128));
}

void DrawNew(CDC& dc, int x, int y)
{
    Box(dc, x + 3, y + 1, 10, 13, kPaper);
    // The folded corner.
    dc.FillSolidRect(x + 10, y + 1, 3, 3, RGB(192, 192, 192));
    // These two ink strokes edge the fold and must follow the grey square, which would otherwise
    // cover them.
    dc.FillSolidRect(x + 10, y + 3, 3, 1, kInk);
    dc.FillSolidRect(x + 10, y + 1, 1, 3, kInk);
}

void DrawOpen(CDC& dc, int x, int y)
{
    Box(dc, x + 1, y + 4, 13, 9, RGB(255, 255, 0));
    dc.FillSolidRect(x + 2, y + 3, 5, 1, kInk);
    dc.FillSolidRect(x + 3, y + 6, 12, 1, kInk);
    dc.FillSolidRect(x + 9, y + 1, 4, 1, RGB(0, 0, 128));
    dc.FillSolidRect(x + 13, y + 2, 1, 2, RGB(0, 0, 128));
}

void DrawSave(CDC& dc, int x, int y)
{
    Box(dc, x + 1, y + 1, 14, 13, RGB(0, 0, 128));
    dc.FillSolidRect(x + 4, y + 2, 8, 5, kPaper);
    dc.FillSolidRect(x + 5, y + 9, 6, 4, RGB(192, 192, 192));
    dc.FillSolidRect(x + 6, y + 10, 2, 2, RGB(0, 0, 128));
}

void DrawCut(CDC& dc, int x, int y)
{
    // The two diagonals cross between k = 3 (columns 7 and 8) and k = 4 (columns 8 and 7).
    for (int k = 0; k < 7; ++k) {
        dc.FillSolidRect(x + 4 + k, y + 1 + k, 1, 1, kInk);
        dc.FillSolidRect(x + 11 - k, y + 1 + k, 1, 1, kInk);
    }
    Box(dc, x + 2, y + 8, 5, 5, kPaper);
    Box(dc, x + 9, y + 8, 5, 5, kPaper);
}

void DrawCopy(CDC& dc, int x, int y)
{
    Page(dc, x + 1, y + 1, 8, 10);
    // Drawn second so that it overlaps the first sheet in columns 6 to 8.
    Page(dc, x + 6, y + 4, 8, 10);
}

void DrawPaste(CDC& dc, int x, int y)
{
    Box(dc, x + 1, y + 2, 11, 12, RGB(128, 64, 0));
    dc.FillSolidRect(x + 4, y + 1, 5, 3, RGB(192, 192, 192));
    Page(dc, x + 7, y + 6, 8, 9);
}

void DrawPrint(CDC& dc, int x, int y)
{
    Page(dc, x + 4, y + 1, 8, 6);
    Box(dc, x + 1, y + 6, 14, 6, RGB(192, 192, 192));
    dc.FillSolidRect(x + 12, y + 8, 2, 1, RGB(0, 255, 0));
    // The sheet starts on row 11, the bottom outline of the body, so it has to come after the
    // body.
    Box(dc, x + 3, y + 11, 10, 3, kPaper);
}

void DrawAbout(CDC& dc, int x, int y)
{
    Box(dc, x + 2, y + 1, 12, 10, RGB(255, 255, 192));
    dc.FillSolidRect(x + 4, y + 11, 2, 3, kInk);
    // A question mark.
    dc.FillSolidRect(x + 6, y + 3, 4, 1, RGB(0, 0, 255));
    dc.FillSolidRect(x + 10, y + 4, 1, 2, RGB(0, 0, 255));
    dc.FillSolidRect(x + 8, y + 6, 2, 1, RGB(0, 0, 255));
    dc.FillSolidRect(x + 8, y + 7, 1, 1, RGB(0, 0, 255));
    dc.FillSolidRect(x + 8, y + 9, 1, 1, RGB(0, 0, 255));
}

} // namespace

void DrawToolbarPicture(CDC& dc, UINT id, const CRect& rect)
{
    int x = rect.left;
    int y = rect.top;
    switch (id) {
    case ID_FILE_NEW: DrawNew(dc, x, y); break;
    case ID_FILE_OPEN: DrawOpen(dc, x, y); break;
    case ID_FILE_SAVE: DrawSave(dc, x, y); break;
    case ID_EDIT_CUT: DrawCut(dc, x, y); break;
    case ID_EDIT_COPY: DrawCopy(dc, x, y); break;
    case ID_EDIT_PASTE: DrawPaste(dc, x, y); break;
    case ID_FILE_PRINT:
    case ID_FILE_PRINT_DIRECT: DrawPrint(dc, x, y); break;
    case ID_APP_ABOUT: DrawAbout(dc, x, y); break;
    default: Box(dc, x + 3, y + 3, 10, 9, RGB(128, 128, 128)); break;
    }
}

} // namespace platform
