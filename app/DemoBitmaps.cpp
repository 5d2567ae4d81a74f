/*
 * Holds two small pictures as rows of letters, one letter per pixel, and registers them as bitmap
 * resources. RegisterDemoBitmaps encodes each picture as BMP data in memory and passes it on under
 * its id, from which the grid later loads it. The rows of a picture must all have the same length:
 * the list picture is 15 wide and 18 high, the cell picture 17 wide and 15 high.
 */
#include "app/DemoBitmaps.h"

#include "app/AppIds.h"
#include "platform/gdi/CBitmap.h"

namespace zorvel {

namespace {

// A page with coloured lines of text: the picture of a list entry.
const PixelArt kListArt{{
    "wwwwwwwwwwwwwww",
    "wkkkkkkkkkkwwww",
    "wkwwwwwwwwkkwww",
    "wkwwwwwwwwkskww",
    "wkwBBBBBwwkkkkw",
    "wkwwwwwwwwwwwkw",
    "wkwRRRRRRRwwwkw",
    "wkwwwwwwwwwwwkw",
    "wkwggggggggwwkw",
    "wkwwwwwwwwwwwkw",
    "wkwnnnnnnwwwwkw",
    "wkwwwwwwwwwwwkw",
    "wkwMMMMMMMMwwkw",
    "wkwwwwwwwwwwwkw",
    "wkwttttttwwwwkw",
    "wkwwwwwwwwwwwkw",
    "wkkkkkkkkkkkkkw",
    "wwwwwwwwwwwwwww",
}};

// A sun over green hills: the picture of a cell.
const PixelArt kCellArt{{
    "CCCCCCCCCCCCCCCCC",
    "CCCCCCCCCCCYYCCCC",
    "CCCCCCCCCCYYYYCCC",
    "CCCCCCCCCCYYYYCCC",
    "CCCCCCCCCCCYYCCCC",
    "CCCCCCCCCCCCCCCCC",
    "CCCCgCCCCCCCCCCCC",
    "CCCgggCCCCCCgCCCC",
    "CCgggggCCCCgggCCC",
    "CgggggggCCgggggCC",
    "ggggggggggggggggg",
    "GGGGGGGGGGGGGGGGG",
    "GGoGGGGGGGoGGGGGG",
    "GGGGGGoGGGGGGGoGG",
    "ooooooooooooooooo",
}};

} // namespace

// Both functions return a reference to constant data that lives as long as the program.
const PixelArt& ListBitmapArt() { return kListArt; }
const PixelArt& CellBitmapArt() { return kCellArt; }

bool RegisterDemoBitmaps()
{
    const std::vector<unsigned char> list = EncodeBmp(kListArt);
    const std::vector<unsigned char> cell = EncodeBmp(kCellArt);
    // Each result is kept in its own variable, so the second picture is registered even when the
    // first is refused.
    const bool listOk = platform::RegisterBitmapResource(IDB_LIST_BITMAP, list.data(), list.size());
    const bool cellOk = platform::RegisterBitmapResource(IDB_CELL_BITMAP, cell.data(), cell.size());
    return listOk && cellOk;
}

} // namespace zorvel
