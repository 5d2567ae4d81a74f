// CVekAutoFontType: a cell whose text is drawn in the largest semi-bold font at
// which it still fits the cell's width (less the text margin), capped by the
// cell's height. The face is the cell's font's, or the context's.
//
// Fitting searches heights from an estimate, measuring the text at each: fonts are
// kept in a cache and the height found for a text, face and cell size is
// remembered, so that repainting a cell makes no fonts and measures nothing new.
#pragma once

#include <string>
#include <unordered_map>

#include "grid/celltype/VekCellType.h"
#include "grid/celltype/VekFontCache.h"

class CVekAutoFontType : public CVekCellType {
public:
    CVekAutoFontType();
    ~CVekAutoFontType() override;

    const char* GetName() override;
    const UUID* GetUUID() override;
    // The border, then the standard text drawing in the fitted font.
    void OnDraw(CDC* dc, RECT* rect, int col, long row, CVekCell* cell, int selected, int current) override;

    // A new font (the caller deletes it) in the face of dc's current font at the
    // height FitHeight finds for rect; null when none could be made.
    HFONT FitFont(HDC dc, const RECT* rect, const char* text);
    // The height at which text fits rect's width: the largest at which it stays
    // narrower (one less when the first estimate was too wide), from 1 to 499,
    // then capped by rect's height. An empty text gets rect's height. A width of
    // 0 or 1 gives 1.
    int FitHeight(CDC* dc, const char* face, const RECT* rect, const char* text, int length);

private:
    int SearchHeight(CDC* dc, const std::string& face, int width, const char* text, int length);
    int Measure(CDC* dc, const std::string& face, int height, const char* text, int length);

    CVekFontCache m_fonts;
    std::unordered_map<std::string, int> m_fits;  // face, width, height, text -> fitted height
};
