// CPen: a cosmetic pen (PS_SOLID, PS_DASH, PS_DOT, PS_DASHDOT, PS_DASHDOTDOT, PS_NULL,
// PS_INSIDEFRAME) of a width and colour.
#pragma once

#include "platform/gdi/CGdiObject.h"

class CPen : public CGdiObject {
public:
    CPen() = default;
    CPen(int style, int width, COLORREF color) { CreatePen(style, width, color); }

    BOOL CreatePen(int style, int width, COLORREF color);
    BOOL CreatePenIndirect(const LOGPEN* logPen);
    int GetLogPen(LOGPEN* logPen) const;
    // The wrapper of a live handle (its owner, or one the object keeps); null otherwise.
    static CPen* FromHandle(HPEN handle);
    operator HPEN() const { return reinterpret_cast<HPEN>(m_hObject); }
};
