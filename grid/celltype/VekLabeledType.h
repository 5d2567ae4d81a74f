// CVekLabeledType: a cell that shows its label as a small caption in its top-left
// corner and its text below it, as forms do ("Last" over "Smith"). The in-place
// editor covers only the part below the caption.
#pragma once

#include "grid/celltype/VekCellType.h"
#include "platform/gdi/CFont.h"

class CVekLabeledType : public CVekCellType {
public:
    // The caption is a 12-unit light Arial in black.
    CVekLabeledType();
    ~CVekLabeledType() override;

    const char* GetName() override;
    const UUID* GetUUID() override;
    // The editor's rectangle loses the caption strip at its top (it never gets a
    // negative height). While the control is starting an edit, the edited cell is
    // repainted so that its caption shows above the editor.
    int GetEditArea(RECT* rect) override;
    // Background, the caption clipped to its strip, then the standard text
    // drawing below the strip.
    void OnDraw(CDC* dc, RECT* rect, int col, long row, CVekCell* cell, int selected, int current) override;
    // The standard best size, widened to the caption when that is wider.
    void GetBestSize(CDC* dc, SIZE* size, CVekCell* cell) override;

    // A new caption font (height by the platform's rule, also the strip's height),
    // and its colour. 0 done; 1 when the font could not be made, and the caption
    // keeps its font, height and colour.
    int SetLabelFont(int height, int weight, const char* face, COLORREF color);

    int m_labelHeight = 0;
    CFont m_labelFont;
    COLORREF m_labelColor = 0;

private:
    // The caption strip's height: a font given by its character height (negative)
    // reserves nothing.
    int StripHeight() const { return m_labelHeight > 0 ? m_labelHeight : 0; }
};
