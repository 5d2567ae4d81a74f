// CVekMultiFontType: a cell whose text carries inline markup that switches the font
// and the text colour in mid-text (CVekMarkupParser gives the rules), for example
// "<:F,Arial,15,800>Temp<:C,220,0,0> <:F,Arial,15,400>276K". The text starts in
// the font the context already holds; each font tag selects a font of its face,
// size and weight, each colour tag sets the text colour. Characters are drawn one
// at a time, each at the advance of the one before.
#pragma once

#include "grid/celltype/VekCellType.h"
#include "grid/celltype/VekFontCache.h"

class CString;

class CVekMultiFontType : public CVekCellType {
public:
    CVekMultiFontType();
    ~CVekMultiFontType() override;

    const char* GetName() override;
    const UUID* GetUUID() override;
    // Border, a plain background, the bitmap, then the text run by run. Alignment:
    // left, centre or right by the text's own width; top, vertical centre, or
    // bottom with every run on one baseline 6 pixels above the bottom edge.
    void OnDraw(CDC* dc, RECT* rect, int col, long row, CVekCell* cell, int selected, int current) override;
    // The text's width with its tags applied (each character measured alone) plus
    // the bitmap and a margin of 6; the height wanted is 2.
    void GetBestSize(CDC* dc, SIZE* size, CVekCell* cell) override;

    // Applies one tag body (the text between "<:" and ">"): a font tag selects
    // its font into dc, a colour tag sets dc's text colour. 0, or 1 for a tag of
    // another kind, which changes nothing.
    int ApplyTag(CDC* dc, CString* body);

    CFont* m_tagFont = nullptr;  // the font the last font tag selected (kept in m_fonts)
    // 1.0 on screen; the print scale on a printer context (only m_scaleY is used,
    // on font heights).
    float m_scaleX = 1.0f;
    float m_scaleY = 1.0f;

private:
    void ReadScale(CDC* dc);
    int ApplyTagBody(CDC* dc, const char* body, int length);
    // Sum of the advances of the text's characters, tags applied; dc's state is
    // left as it was.
    int MarkupWidth(CDC* dc, const char* text, int length);
    // Draws the characters from x on, clipped to area; stops where nothing more
    // can show.
    void DrawMarkup(CDC* dc, const RECT& area, int x, int y, const char* text, int length);

    CVekFontCache m_fonts;
};
