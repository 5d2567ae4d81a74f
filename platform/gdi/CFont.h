// CFont: a font from a LOGFONT-style description. Height: negative = character
// height in pixels, positive = cell height (ascent + descent), 0 = the default.
// Face names resolve through fontconfig; characters the face lacks come from
// fallback faces.
#pragma once

#include "platform/gdi/CGdiObject.h"

class CDC;

class CFont : public CGdiObject {
public:
    BOOL CreateFontIndirect(const LOGFONT* logFont);
    BOOL CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                    BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision,
                    BYTE quality, BYTE pitchAndFamily, LPCTSTR faceName);
    // pointSize in tenths of a point at the screen's 96 pixels per inch.
    BOOL CreatePointFont(int pointSize, LPCTSTR faceName, CDC* dc = nullptr);
    int GetLogFont(LOGFONT* logFont) const;
    // The wrapper of a live handle (its owner, or one the object keeps); null otherwise.
    static CFont* FromHandle(HFONT handle);
    operator HFONT() const { return reinterpret_cast<HFONT>(m_hObject); }
};
