// The two pictures the demonstration grid shows in cells, drawn in the classic
// sixteen colours and embedded in the program as character art.
#pragma once

#include "app/PixelArt.h"

namespace zorvel {

const PixelArt& ListBitmapArt();  // bitmap 154
const PixelArt& CellBitmapArt();  // bitmap 155

// Registers bitmaps 154 and 155 with the platform; false when one was refused.
bool RegisterDemoBitmaps();

} // namespace zorvel
