/*
 * Maps a command id to a constant picture and paints it in the middle of a button's rectangle. The
 * drawing entry point asks the lookup for the picture, works out its top-left corner and hands
 * both to the pixel-art code, which sets one pixel per letter. Nothing is cached or changed
 * between calls, so buttons can be drawn in any order. In the pictures 'w' paints opaque white, as
 * on the pages, while '.' leaves whatever the button already shows.
 */
#include "app/ToolbarArt.h"

#include "app/PixelArt.h"
#include "platform/framework/FrameworkIds.h"

namespace zorvel {

namespace {

// A blank page with a folded corner
const PixelArt kFileNew{{
    "................",
    "..kkkkkkkk......",
    "..kwwwwwwkk.....",
    "..kwwwwwwkwk....",
    "..kwwwwwwkkkk...",
    "..kwwwwwwwwwk...",
    "..kwwwwwwwwwk...",
    "..kwwwwwwwwwk...",
    "..kwwwwwwwwwk...",
    "..kwwwwwwwwwk...",
    "..kwwwwwwwwwk...",
    "..kwwwwwwwwwk...",
    "..kwwwwwwwwwk...",
    "..kkkkkkkkkkk...",
    "................",
}};

// An open yellow folder
const PixelArt kFileOpen{{
    "................",
    "................",
    "................",
    "..kkkk..........",
    ".kYYYYk.........",
    ".kYYYYkkkkkkk...",
    ".kYYYYYYYYYYk...",
    ".kYYkkkkkkkkkkk.",
    ".kYkooooooooook.",
    ".kYkoooooooook..",
    ".kkoooooooook...",
    ".kkooooooook....",
    ".kkkkkkkkkkk....",
    "................",
    "................",
}};

// A navy disk with its label and shutter
const PixelArt kFileSave{{
    "................",
    ".kkkkkkkkkkkkkk.",
    ".knnwwwwwwwwnnk.",
    ".knnwwwwwwwwnnk.",
    ".knnwwwwwwwwnnk.",
    ".knnwwwwwwwwnnk.",
    ".knnnnnnnnnnnnk.",
    ".knnnnnnnnnnnnk.",
    ".knnnsssssssnnk.",
    ".knnnsskssssnnk.",
    ".knnnsskssssnnk.",
    ".knnnsskssssnnk.",
    ".kknnsssssssnnk.",
    "..kkkkkkkkkkkkk.",
    "................",
}};

// Open scissors
const PixelArt kEditCut{{
    "................",
    "....k.....k.....",
    "....k.....k.....",
    "....k.....k.....",
    ".....k...k......",
    ".....k...k......",
    "......k.k.......",
    ".......k........",
    "......k.k.......",
    "....nnn.nnn.....",
    "...n..n.n..n....",
    "...n..n.n..n....",
    "...n..n.n..n....",
    "....nn...nn.....",
    "................",
}};

// Two overlapping pages
const PixelArt kEditCopy{{
    "................",
    ".kkkkkkk........",
    ".kwwwwwk........",
    ".kwkkkwk........",
    ".kwwwwwk........",
    ".kwkkkkkkkkk....",
    ".kwwwkwwwwwk....",
    ".kwkkkwkkkwk....",
    ".kwwwkwwwwwk....",
    ".kkkkkwkkkwk....",
    ".....kwwwwwk....",
    ".....kwkkkwk....",
    ".....kwwwwwk....",
    ".....kkkkkkk....",
    "................",
}};

// A clipboard with a page
const PixelArt kEditPaste{{
    "................",
    "......kkkk......",
    "...kkksssskkk...",
    "...kooksskook...",
    "...koooooook....",
    "...koookkkkkkkk.",
    "...kooookwwwwwk.",
    "...kooookwkkkwk.",
    "...kooookwwwwwk.",
    "...kooookwkkkwk.",
    "...kooookwwwwwk.",
    "...kkkkkkwkkkwk.",
    ".........wwwwwk.",
    ".........kkkkkk.",
    "................",
}};

// A printer with a page coming out
const PixelArt kFilePrint{{
    "................",
    "....kkkkkkk.....",
    "....kwwwwwk.....",
    "....kwwwwwk.....",
    "..kkkkkkkkkkk...",
    ".kssssssssssk...",
    ".kssssssssGsk...",
    ".kssssssssssk...",
    ".kkkkkkkkkkkk...",
    "..kwwwwwwwk.....",
    "..kwkkkkkwk.....",
    "..kwwwwwwwk.....",
    "..kkkkkkkkk.....",
    "................",
    "................",
}};

// A question mark in a speech box
const PixelArt kAppAbout{{
    "................",
    "..kkkkkkkkkkk...",
    "..kwwwwwwwwwk...",
    "..kwwwkkkwwwk...",
    "..kwwkwwwkwwk...",
    "..kwwwwwwkwwk...",
    "..kwwwwwkwwwk...",
    "..kwwwwkwwwwk...",
    "..kwwwwwwwwwk...",
    "..kwwwwkwwwwk...",
    "..kkkkkkkkkkk...",
    ".....kk.........",
    "....kk..........",
    "................",
    "................",
}};

// The result points at a constant with static lifetime, so the caller neither frees it nor has to
// copy it. A new toolbar picture needs both its art above and a case here; art without a case is
// never drawn.
const PixelArt* ArtFor(UINT id)
{
    switch (id) {
    case ID_FILE_NEW:
        return &kFileNew;
    case ID_FILE_OPEN:
        return &kFileOpen;
    case ID_FILE_SAVE:
        return &kFileSave;
    case ID_EDIT_CUT:
        return &kEditCut;
    case ID_EDIT_COPY:
        return &kEditCopy;
    case ID_EDIT_PASTE:
        return &kEditPaste;
    case ID_FILE_PRINT:
        return &kFilePrint;
    case ID_APP_ABOUT:
        return &kAppAbout;
    // Null is an ordinary answer, not an error: it tells the caller to draw nothing.
    default:
        return nullptr;
    }
}

} // namespace

// Paints the picture only. The button's background and frame must already be on dc, because they
// show through the '.' pixels and would cover the picture if drawn later.
void DrawToolbarButton(CDC& dc, UINT id, const CRect& rect)
{
    // 16 and 15 are the width and height of the art and must change with it. For a button 24 wide
    // and 22 high at (10, 5) the offsets are 8 / 2 = 4 and 7 / 2 = 3, the half pixel dropped, so
    // the picture starts at (14, 8). In a button smaller than the art the offset turns negative,
    // as (10 - 16) / 2 = -3, and the picture starts outside rect; nothing here clips it.
    if (const PixelArt* art = ArtFor(id))
        DrawPixelArt(dc, *art, CPoint(rect.left + (rect.Width() - 16) / 2, rect.top + (rect.Height() - 15) / 2));
}

} // namespace zorvel
