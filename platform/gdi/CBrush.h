// CBrush: solid, hollow and pattern brushes. A pattern brush from a one-bit bitmap
// paints its 0 bits in the context's text colour and its 1 bits in the background
// colour, as the platform does.
#pragma once

#include "platform/gdi/CGdiObject.h"

class CBitmap;

class CBrush : public CGdiObject {
public:
    CBrush() = default;
    explicit CBrush(COLORREF color) { CreateSolidBrush(color); }
    explicit CBrush(CBitmap* pattern) { CreatePatternBrush(pattern); }

    BOOL CreateSolidBrush(COLORREF color);
    BOOL CreatePatternBrush(CBitmap* pattern);
    BOOL CreateSysColorBrush(int index);
    BOOL CreateBrushIndirect(const LOGBRUSH* logBrush);
    int GetLogBrush(LOGBRUSH* logBrush) const;
    // The wrapper of a live handle (its owner, or one the object keeps); null otherwise.
    static CBrush* FromHandle(HBRUSH handle);
    operator HBRUSH() const { return reinterpret_cast<HBRUSH>(m_hObject); }
};
