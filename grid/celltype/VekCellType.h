// CVekCellType: the object that gives a kind of cell its behaviour. A cell names its
// type by an index into the control's registry; one object serves every cell of its
// type. This base class is the standard type: it answers every input event with
// FALSE (not handled) and passes its notifications on to the control.
#pragma once

#include "platform/base/Guid.h"
#include "platform/base/Types.h"
#include "platform/gdi/GdiTypes.h"

class CBitmap;
class CDC;
class CVekCell;
class CVekCtrl;

// ---- Alignment bits of a cell -------------------------------------------------------
// No horizontal bit means left, neither vertical bit top.
//
constexpr short ALIGN_LEFT = 1;
constexpr short ALIGN_RIGHT = 2;
constexpr short ALIGN_CENTER = 4;
constexpr short ALIGN_BOTTOM = 16;
constexpr short ALIGN_VCENTER = 32;

// ---- Border bits of a cell ----------------------------------------------------------
// Thin 1 px, medium 2 px, thick 3 px sides, and 3D frames.
//
constexpr short BORDER_THIN_LEFT = 1;
constexpr short BORDER_THIN_TOP = 2;
constexpr short BORDER_THIN_RIGHT = 4;
constexpr short BORDER_THIN_BOTTOM = 8;
constexpr short BORDER_MEDIUM_LEFT = 16;
constexpr short BORDER_MEDIUM_TOP = 32;
constexpr short BORDER_MEDIUM_RIGHT = 64;
constexpr short BORDER_MEDIUM_BOTTOM = 128;
constexpr short BORDER_THICK_LEFT = 256;
constexpr short BORDER_THICK_TOP = 512;
constexpr short BORDER_THICK_RIGHT = 1024;
constexpr short BORDER_THICK_BOTTOM = 2048;
constexpr short BORDER_RECESSED = 4096;
constexpr short BORDER_RAISED = 8192;

// ---- Extended-style bits of the standard type ---------------------------------------
constexpr long EXSTYLE_SINGLELINE = 1;
constexpr long EXSTYLE_MULTILINE = 2;
constexpr long EXSTYLE_ELLIPSIS = 4;
constexpr long EXSTYLE_LABELTEXT = 8;
constexpr long EXSTYLE_DISABLED = 0x4000;

class CVekCellType : public CObject {
public:
    CVekCellType();
    ~CVekCellType() override;

    // ---- Virtual operations, in the interface's slot order -------------------------
    // Draws bitmap at the left of rect (shrunk to fit a short cell); returns the
    // horizontal space used.
    virtual int DrawBitmap(CDC* dc, CBitmap* bitmap, RECT* rect, COLORREF backColor);
    // Draws the cell's border (or the grid lines); rectOut, which may be rect itself,
    // receives the area inside it.
    virtual void DrawBorder(CDC* dc, RECT* rect, RECT* rectOut, CVekCell* cell);
    // Background, bitmap and text of a cell inside its border. offset < 0 draws the
    // text of a cell further left that overflows into this one.
    virtual void DrawText(CDC* dc, RECT* rect, int offset, int col, long row, CVekCell* cell, int selected,
                          int current);
    // cell may be null (a plain fill).
    virtual void DrawBackground(CDC* dc, RECT* rect, COLORREF backColor, long row, int col, CVekCell* cell,
                                int current, int selected);
    // The nearest cell left of the empty cell (col, row) whose text reaches into it:
    // fills srcCol and srcCell and returns minus the distance between the two
    // cells' left edges, or 0 when there is none.
    virtual int FindOverlapSource(CDC* dc, int col, long row, int* srcCol, CVekCell* srcCell);
    virtual const char* GetName();
    virtual const UUID* GetUUID();
    // Shrinks rect to the part an in-place editor may cover.
    virtual int GetEditArea(RECT* rect);
    virtual int ReservedOpA(long a, long b);
    virtual int ReservedOpB(long a, long b);

    // Input on a cell; TRUE when the type handled it. updn: 1 down, 0 up.
    virtual BOOL OnLClicked(int col, long row, int updn, RECT* rect, POINT* point);
    virtual BOOL OnRClicked(int col, long row, int updn, RECT* rect, POINT* point);
    virtual BOOL OnDClicked(int col, long row, RECT* rect, POINT* point);
    virtual BOOL OnKeyDown(int col, long row, UINT* vcKey);
    virtual BOOL OnKeyUp(int col, long row, UINT* vcKey);
    virtual BOOL OnCharDown(int col, long row, UINT* vcKey);
    virtual BOOL OnMouseMove(int col, long row, POINT* point, UINT nFlags);

    // Draws one cell; selected is 0 or the selection block + 1, current 1 for the
    // current cell (or its whole row in row-highlight mode).
    virtual void OnDraw(CDC* dc, RECT* rect, int col, long row, CVekCell* cell, int selected, int current);
    // Non-zero when the type drew the current cell's focus rectangle itself.
    virtual BOOL OnDrawFocusRect(CDC* dc, RECT* rect, int col, long row);
    // A cell on a printed page, its text spread over the page's empty columns.
    virtual void OnPrintDraw(CDC* dc, RECT* rect, int col, long row, CVekCell* cell, int selected, int current);
    // A cell drawn into a rectangle of another height, its font scaled to match.
    virtual void DrawScaled(CDC* dc, RECT* rect, int col, long row, CVekCell* cell);

    virtual void OnSetFocus(int col, long row, CVekCell* cell);
    virtual void OnKillFocus(int col, long row, CVekCell* cell);
    virtual void OnColSized(int col, long row, int* width);
    virtual void OnColSizing(int col, long row, int* width);
    virtual void OnRowSized(int col, long row, int* height);
    virtual void OnRowSizing(int col, long row, int* height);
    // size arrives holding the column width and row height and leaves holding the
    // size the cell wants: its text and bitmap plus a small margin.
    virtual void GetBestSize(CDC* dc, SIZE* size, CVekCell* cell);
    virtual void OnScrolled(int col, long row, CVekCell* cell);
    // The system colours or settings changed.
    virtual void OnSystemChange();
    // The control's type message (WM_USER+100) addressed to this type.
    virtual LRESULT OnCtrlMessage(LPARAM param);
    // Reports an event to the control; returns the control's answer.
    virtual int OnCellTypeNotify(long ID, int col, long row, long msg, long param);

    // ---- Standard drawing helpers ----------------------------------------------------
    // Text through the visual style; false when styles are off for this type or
    // inactive (the caller then draws the text itself).
    bool DrawThemedText(HDC dc, int x, int y, RECT* rect, const char* text, int len, UINT format, long themePart,
                        int state);
    // Packs a device bitmap into a movable global block holding a device-independent
    // bitmap; null on failure. The caller frees the block.
    HGLOBAL BitmapToDIB(HBITMAP bitmap, HPALETTE palette);

    // Text of cells of this type may overflow into empty right neighbours.
    BOOL CanOverlap(CVekCell* cell);
    int SetCanTextEdit(BOOL allow);

    bool m_themeOverride = false;
    bool m_useThemes = true;
    BOOL m_canTextEdit = TRUE;
    BOOL m_drawLabelText = FALSE;
    BOOL m_canOverlap = TRUE;
    double m_scaleFactor = 1.0;
    CVekCtrl* m_ctrl = nullptr;  // set when the type is registered
    long m_ID = 0;               // index in the control's registry
};
