// CRgn: a region, a set of pixels made of rectangles, in the logical coordinates
// of the context it is used with.
#pragma once

#include "platform/gdi/CGdiObject.h"

class CRgn : public CGdiObject {
public:
    BOOL CreateRectRgn(int left, int top, int right, int bottom);
    BOOL CreateRectRgnIndirect(LPCRECT rect);
    // Pixels whose centres lie inside the polygon, by the given fill mode
    // (ALTERNATE or WINDING). FALSE for fewer than 2 points.
    BOOL CreatePolygonRgn(const POINT* points, int count, int fillMode);
    BOOL CreateEllipticRgn(int left, int top, int right, int bottom);
    void SetRectRgn(int left, int top, int right, int bottom);
    void SetRectRgn(LPCRECT rect);
    // this := a op b; returns the region kind or ERROR.
    int CombineRgn(const CRgn* a, const CRgn* b, int mode);
    int CopyRgn(const CRgn* source);
    int OffsetRgn(int dx, int dy);
    int OffsetRgn(POINT offset) { return OffsetRgn(offset.x, offset.y); }
    int GetRgnBox(LPRECT rect) const;
    BOOL PtInRegion(int x, int y) const;
    BOOL PtInRegion(POINT p) const { return PtInRegion(p.x, p.y); }
    BOOL RectInRegion(LPCRECT rect) const;
    BOOL EqualRgn(const CRgn* other) const;
    // The wrapper of a live handle (its owner, or one the object keeps); null otherwise.
    static CRgn* FromHandle(HRGN handle);
    operator HRGN() const { return reinterpret_cast<HRGN>(m_hObject); }
};
