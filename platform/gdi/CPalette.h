// CPalette: colour palettes. Every surface here is true colour, so a palette only
// exists to be selected and realised; it changes no pixel.
#pragma once

#include "platform/gdi/CGdiObject.h"

class CPalette : public CGdiObject {
public:
    operator HPALETTE() const { return reinterpret_cast<HPALETTE>(m_hObject); }
};
