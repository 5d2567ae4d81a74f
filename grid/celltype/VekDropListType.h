// CVekDropListType: a cell with a drop-down button at its right edge. The button,
// Enter or Ctrl+Down on the current cell opens a list of the cell's choices (the
// lines of its label, each ended by a line feed) under the cell; the chosen line
// becomes the cell's text. Every control owns one and registers it at index 1.
//
//   VekDropListType.cpp      input, opening the list
//   VekDropListTypeDraw.cpp  the button and the text beside it
#pragma once

#include "grid/celltype/VekCellType.h"
#include "grid/editors/VekLstBox.h"
#include "platform/base/Geometry.h"
#include "platform/gdi/CBrush.h"
#include "platform/gdi/CPen.h"

class CFont;
class CStringList;

// Extended style: the button shows on the current cell only.
constexpr long DROPLIST_CURRENTONLY = 0x200;

// Notifications (OnCellTypeNotify codes of this type).
// The list is about to open; param points to the CStringList of choices, which
// the application may change. 0 cancels the opening.
constexpr long CTN_DROPLIST_START = 100;
// An item was chosen; param points to its text (a CString), which the
// application may replace. 0 keeps the cell unchanged.
constexpr long CTN_DROPLIST_SELECT = 101;
// An item was chosen; param is its index. Sent before CTN_DROPLIST_SELECT.
constexpr long CTN_DROPLIST_SELECTINDEX = 102;
// The text (param points to it, a CString) was stored into the cell.
constexpr long CTN_DROPLIST_SELECTED = 103;

class CVekDropListType : public CVekCellType {
public:
    CVekDropListType();
    ~CVekDropListType() override;

    const char* GetName() override;
    const UUID* GetUUID() override;
    // Leaves the button visible beside an in-place editor.
    int GetEditArea(RECT* rect) override;
    BOOL OnLClicked(int col, long row, int updn, RECT* rect, POINT* point) override;
    BOOL OnDClicked(int col, long row, RECT* rect, POINT* point) override;
    BOOL OnMouseMove(int col, long row, POINT* point, UINT nFlags) override;
    // Enter, or Ctrl+Down, opens the list and is swallowed.
    BOOL OnKeyDown(int col, long row, UINT* vcKey) override;
    // Enter (and the character 40) never start the in-place editor.
    BOOL OnCharDown(int col, long row, UINT* vcKey) override;
    // The current cell moved away: the list closes.
    void OnKillFocus(int col, long row, CVekCell* cell) override;
    void GetBestSize(CDC* dc, SIZE* size, CVekCell* cell) override;
    void OnDraw(CDC* dc, RECT* rect, int col, long row, CVekCell* cell, int selected, int current) override;
    // Beside a themed button, the text's background is the part of the whole
    // cell's background that the text area shows, so the cell looks like one piece.
    void DrawBackground(CDC* dc, RECT* rect, COLORREF backColor, long row, int col, CVekCell* cell, int current,
                        int selected) override;
    void OnSystemChange() override;

    // Opens the list for the current cell (m_listCol, m_listRow name it).
    void ShowList();
    // Closes an open list without a word to anyone: the control's window is going.
    void AbandonList();

    int m_btnWidth;
    BOOL m_btnDown = FALSE;
    CRect m_btnRect;  // the button under the mouse since the last press on it
    int m_listCol = -1;
    long m_listRow = -1;
    CPen m_facePen;
    CBrush m_faceBrush;
    CVekLstBox m_listBox;

private:
    // ShowList's steps.
    void FillChoices(CVekCell* cell, CStringList* choices);
    CFont* ListFont(CVekCell* cell);
    int ItemHeight(CFont* font);
    CRect ListRect(int count, int itemHeight);
    void CloseList();
    void CreateFaceObjects();
    // OnDraw's steps.
    bool DrawThemedButton(CDC* dc, const RECT& button, int selected, int current);
    void DrawClassicButton(CDC* dc, RECT* rect, CVekCell* cell, int current, int bw, double scale);
    void DrawArrow(CDC* dc, const RECT& button, int bw, bool readOnly);
    void DrawPrintedArrow(CDC* dc, const RECT& button);

    // The cell being drawn beside a themed button; empty otherwise.
    CRect m_themedCell;
};
