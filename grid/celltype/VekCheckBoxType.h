// CVekCheckBoxType: a cell's number shown as a check box — 0 unchecked, 1 checked
// and, with the three-state style, 2 for the third state — with the cell's label as
// a caption to the right of the box. A left click or double click on the box, or
// the space bar on the current cell, advances the value, stores it and reports it
// with CTN_CHECKBOX_SET. Every control registers one object of this type at index 2.
//
// VekCheckBoxType.cpp      construction, input, best size, the box geometry
// VekCheckBoxTypeDraw.cpp  drawing: themed part or classic frame, fill and mark
#pragma once

#include "grid/celltype/VekCellType.h"
#include "grid/model/VekCell.h"
#include "platform/base/Geometry.h"
#include "platform/gdi/CBrush.h"
#include "platform/gdi/CPen.h"

// Extended-style bits of a check box cell; other bits go to the caption's text
// drawing (EXSTYLE_MULTILINE wraps it, EXSTYLE_DISABLED refuses input).
constexpr long CHECKBOX_3DRECESSED = 0x100;  // sunken 3D frame
constexpr long CHECKBOX_3DRAISED = 0x200;    // raised 3D frame (ignored with 0x100)
constexpr long CHECKBOX_ROUND = 0x400;       // circular box with a dot
constexpr long CHECKBOX_USEALIGN = 0x800;    // box placed by the alignment, no caption
constexpr long CHECKBOX_CHECKMARK = 0x1000;  // a tick instead of the cross
constexpr long CHECKBOX_TRISTATE = 0x2000;   // the value cycles 0, 1, 2

// Sent with the new value after a click or key changed it.
constexpr long CTN_CHECKBOX_SET = 53;

class CVekCheckBoxType : public CVekCellType {
public:
    CVekCheckBoxType();
    ~CVekCheckBoxType() override;

    const char* GetName() override;
    const UUID* GetUUID() override;
    // A press on the box advances the value; anything else is left alone.
    BOOL OnLClicked(int col, long row, int updn, RECT* rect, POINT* point) override;
    // A double click on the box advances the value once more.
    BOOL OnDClicked(int col, long row, RECT* rect, POINT* point) override;
    // The space character advances the value of the current cell.
    BOOL OnCharDown(int col, long row, UINT* vcKey) override;
    void OnDraw(CDC* dc, RECT* rect, int col, long row, CVekCell* cell, int selected, int current) override;
    // While the caption is drawn the cell's styled background is already in place
    // under it; drawing the part again over the caption alone would frame the
    // caption apart from the box.
    void DrawBackground(CDC* dc, RECT* rect, COLORREF backColor, long row, int col, CVekCell* cell, int current,
                        int selected) override;
    // The caption's size plus room for the box; the box alone with CHECKBOX_USEALIGN.
    void GetBestSize(CDC* dc, SIZE* size, CVekCell* cell) override;

    // The box's side for a cell rectangle of the given height: height - 6, at
    // most 12 (both scaled on a printer). Below 6 no box is drawn.
    static int BoxSide(int height, double scale = 1.0);
    // The box inside rect for a side h and a vertical offset off.
    static CRect CalcBoxRect(const RECT& rect, short alignment, long style, int off, int h);
    // The value after an advance: 0, 1 (and 2 for three states) in turn. Values
    // that show as unchecked (zero or below) become checked.
    static int NextValue(double value, long style);

    CPen m_shadowPen;
    CPen m_lightPen;
    CPen m_facePen;
    CBrush m_ditherBrush;  // grey checkerboard of the third state and read-only boxes
    CVekCell m_cell;       // scratch record of the event handlers

private:
    // The box for a cell: its rectangle and side, from the cell's style and alignment.
    struct BoxPlace {
        CRect box;
        int side;
    };
    BoxPlace PlaceBox(CDC* dc, const RECT& rect, CVekCell* cell) const;
    CRect InsideBorder(const RECT& rect, CVekCell* cell);
    // Shared by the click and the key: refuses disabled and read-only cells,
    // otherwise advances, stores, repaints and notifies.
    BOOL Advance(int col, long row, bool notifyFirst);
    bool CanChange(CVekCell* cell) const;

    // Drawing steps (VekCheckBoxTypeDraw.cpp).
    void DrawFrame(CDC* dc, CRect& box, long style, bool highlighted);
    void FillDither(CDC* dc, const CRect& box, bool round);
    void DrawMark(CDC* dc, CRect box, long style, int h, double value, bool highlighted);
    void DrawCaption(CDC* dc, RECT* rect, int h, int col, long row, CVekCell* cell, int selected, int current);

    bool m_drawingCaption = false;
};
