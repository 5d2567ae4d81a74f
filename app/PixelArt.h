// Small pictures written as character art in the classic sixteen colours, one
// letter per pixel ('.' for a transparent pixel when drawn).
#pragma once

#include <vector>

#include "platform/base/Geometry.h"

class CDC;

namespace zorvel {

// Rows of palette letters (see PixelArt.cpp), every row the same length.
struct PixelArt {
    std::vector<const char*> rows;
};

// An uncompressed 24-bit BMP file of the picture; empty when a row has a letter
// outside the palette or a length different from the first row.
std::vector<unsigned char> EncodeBmp(const PixelArt& art);

// Draws the picture with its top-left corner at origin, leaving '.' pixels alone.
void DrawPixelArt(CDC& dc, const PixelArt& art, CPoint origin);

} // namespace zorvel
