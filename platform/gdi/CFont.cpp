/*
 * Turns font descriptions into font objects held by a wrapper, with every way of creating one
 * ending in CreateFontIndirect: CreatePointFont works out a pixel height for CreateFont, which
 * packs its arguments into a LOGFONT.
 */
#include "platform/gdi/CFont.h"

#include <cstdio>
#include <cstring>

#include "platform/gdi/FontResolver.h"

using namespace platform::gdi;

BOOL CFont::CreateFontIndirect(const LOGFONT* logFont)
{
    if (!logFont)
        return FALSE;
    return Adopt(*this, MakeFont(*logFont));
}

BOOL CFont::CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                       BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision,
                       BYTE quality, BYTE pitchAndFamily, LPCTSTR faceName)
{
    LOGFONT lf{};
    lf.lfHeight = height;
    lf.lfWidth = width;
    lf.lfEscapement = escapement;
    lf.lfOrientation = orientation;
    lf.lfWeight = weight;
    lf.lfItalic = italic;
    lf.lfUnderline = underline;
    lf.lfStrikeOut = strikeOut;
    lf.lfCharSet = charSet;
    lf.lfOutPrecision = outPrecision;
    lf.lfClipPrecision = clipPrecision;
    lf.lfQuality = quality;
    lf.lfPitchAndFamily = pitchAndFamily;
    // A face name longer than the field is cut to fit and still terminated; null becomes an empty
    // name.
    snprintf(lf.lfFaceName, sizeof lf.lfFaceName, "%s", faceName ? faceName : "");
    return CreateFontIndirect(&lf);
}

BOOL CFont::CreatePointFont(int pointSize, LPCTSTR faceName, CDC* dc)
{
    // The upper bound also keeps the multiplication by 96 far inside int.
    if (pointSize <= 0 || pointSize > 100000)
        return FALSE;
    // Tenths of a point at 96 pixels per inch, as a character height.
    int pixels = (pointSize * 96 + 360) / 720;
    // A request of 90 gives (8640 + 360) / 720 = 12 pixels, passed as -12 because a negative
    // height means character height. Tiny sizes are raised to 1, as a height of 0 would select the
    // default.
    return CreateFont(-(pixels < 1 ? 1 : pixels), 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                      CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, faceName);
}

int CFont::GetLogFont(LOGFONT* logFont) const { return GetObject(sizeof(LOGFONT), logFont) ? TRUE : FALSE; }

CFont* CFont::FromHandle(HFONT handle) { return Wrap<CFont>(FontOf(reinterpret_cast<HGDIOBJ>(handle))); }
