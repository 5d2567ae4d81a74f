// The two pictures the demonstration grid shows in cells, drawn in the classic
// sixteen colours and embedded in the program as character art.
#pragma once

#include <vector>

namespace zorvel {

// A picture as rows of palette letters (see DemoBitmaps.cpp); every row the same length.
struct PixelArt {
    std::vector<const char*> rows;
};

const PixelArt& ListBitmapArt();  // bitmap 154
const PixelArt& CellBitmapArt();  // bitmap 155

// An uncompressed 24-bit BMP file of the picture; empty when a row has a letter
// outside the palette or a length different from the first row.
std::vector<unsigned char> EncodeBmp(const PixelArt& art);

// Registers bitmaps 154 and 155 with the platform; false when one was refused.
bool RegisterDemoBitmaps();

} // namespace zorvel
