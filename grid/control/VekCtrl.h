// CVekCtrl: the grid control, and the component's main header.
//
// The control is a child window that owns the cell area, two headings, the corner
// button, two scroll bars, the sheet tab strip, a hint window, two in-place editors,
// the four built-in cell types and one or more sheets (CVekGridInfo). Exactly one
// sheet is current; the control and every child window reach it through m_GI.
//
// An application adapts the grid by deriving from CVekCtrl and overriding the
// virtual notifications below; a notification that returns a value can veto or
// change what the control is about to do.
//
// The implementation is split by topic:
//   VekCtrl.cpp          construction, destruction, sheets, data source registry
//   VekCtrlWindow.cpp    CreateGrid, child windows, layout, window messages
//   VekCtrlCells.cpp     cell access, quick operations, joins, redraw requests
//   VekCtrlRegistry.cpp  cell type registry
//   VekCtrlNotify.cpp    default bodies of the notifications
//   VekCtrlSizes.cpp     column and row counts, widths, heights, heading sizes, locks
//   VekCtrlFit.cpp       FitToWindow and BestFit
//   VekCtrlNavigation.cpp Goto/Set operations, clamping, maximum top row and left column
//   VekCtrlMoves.cpp     key and page moves of the current cell and the view
//   VekCtrlMoved.cpp     Moved: notifications and the child windows' repaint after a move
//   VekCtrlGeometry.cpp  GetCellFromPoint, GetCellRect, GetRangeRect
//   VekCtrlEditing.cpp   StartEdit, EditCtrlFinished, StopEditing, the continue cell
//   VekCtrlPaint.cpp     the control's own paint (the box between the scroll bars)
//   VekCtrlMenu.cpp      the right-button pop-up menu
//   VekCtrlFind.cpp      FindNext and the find/replace dialog's requests
//   VekCtrlReset.cpp     backups of cells and sizes, and the reset that restores them
//   VekCtrlTabs.cpp      the sheet tab strip's width and tabs
#pragma once

#include <memory>
#include <vector>

#include "grid/celltype/VekArrowType.h"
#include "grid/celltype/VekCellType.h"
#include "grid/celltype/VekCheckBoxType.h"
#include "grid/celltype/VekDropListType.h"
#include "grid/control/VekGridInfo.h"
#include "grid/control/VekPrintInfo.h"
#include "grid/control/VekPtrList.h"
#include "grid/editors/VekEdit.h"
#include "grid/editors/VekMaskedEdit.h"
#include "grid/model/VekCell.h"
#include "grid/model/VekDataSource.h"
#include "grid/model/VekMem.h"
#include "grid/model/VekMultiSelect.h"
#include "grid/windows/VekCnrBtn.h"
#include "grid/windows/VekGrid.h"
#include "grid/windows/VekHScroll.h"
#include "grid/windows/VekHint.h"
#include "grid/windows/VekSideHdg.h"
#include "grid/windows/VekTab.h"
#include "grid/windows/VekTopHdg.h"
#include "grid/windows/VekVScroll.h"
#include "platform/controls/CMenu.h"
#include "platform/controls/FindReplace.h"
#include "platform/gdi/CPen.h"
#include "platform/window/CWnd.h"

class CDC;

// Section codes of the control's parts, used by every section-aware notification.
constexpr int VEK_SECTION_GRID = 1;
constexpr int VEK_SECTION_TOPHDG = 2;
constexpr int VEK_SECTION_SIDEHDG = 3;
constexpr int VEK_SECTION_CNRBTN = 4;
constexpr int VEK_SECTION_HSCROLL = 5;
constexpr int VEK_SECTION_VSCROLL = 6;
constexpr int VEK_SECTION_TAB = 7;

// Child window ids.
constexpr UINT VEK_ID_GRID = 1;
constexpr UINT VEK_ID_TOPHDG = 2;
constexpr UINT VEK_ID_SIDEHDG = 3;
constexpr UINT VEK_ID_CNRBTN = 4;
constexpr UINT VEK_ID_TAB = 5;
constexpr UINT VEK_ID_VSCROLL = 6;
constexpr UINT VEK_ID_HSCROLL = 7;
constexpr UINT VEK_ID_EDIT = 123;
constexpr UINT VEK_ID_MASKEDIT = 124;

// The control's private message: wParam names a cell type, lParam goes to its
// OnCtrlMessage.
constexpr UINT VEK_WM_CELLTYPEMSG = WM_USER + 100;

class CVekCtrl : public CWnd {
public:
    CVekCtrl();
    ~CVekCtrl() override;
    CVekCtrl(const CVekCtrl&) = delete;
    CVekCtrl& operator=(const CVekCtrl&) = delete;

    // ---- Structure, sheets and layout -------------------------------------------
    BOOL CreateGrid(DWORD style, RECT* rect, CWnd* parent, UINT id);
    // 1 for a count outside 1 … 1024.
    int SetNumberSheets(int count);
    // 1 for an index outside 0 … count − 1.
    int SetSheetNumber(int index, BOOL update = TRUE);
    int GetSheetNumber();
    void AdjustComponentSizes();
    // The new source's id (1 … 63), or -1.
    int AddDataSource(CVekDataSource* ds);
    int SetPaintMode(int mode);
    int GetVScrollWidth();
    int GetHScrollHeight();
    int SetVScrollMode(int mode);
    int EnableMenu(BOOL enable);
    int SetUserSizingMode(int mode);
    int SetDefFont(CFont* font);
    int SetDoubleBufferMode(int mode);
    CWnd* GetEditClass();
    int GetNumberCols();
    long GetNumberRows();

    // ---- Cell access --------------------------------------------------------------
    // What the data source stored (1: nothing stored or no such column).
    int GetCell(int col, long row, CVekCell* cell);
    // The cell as it is drawn: defaults, stored record, OnGetCell, format, style.
    int GetCellIndirect(int col, long row, CVekCell* cell);
    // 0 stored, 1 outside the sheet.
    int SetCell(int col, long row, CVekCell* cell);
    // How many of the cells could not be stored.
    int SetCellRange(int startCol, long startRow, int endCol, long endRow, CVekCell* cell);
    int GetColTranslation(int col);
    int SetHeadingDefault(CVekCell* cell);
    int GetHeadingDefault(CVekCell* cell);
    CVekDataSource* GetDataSourceOf(int col);

    // Quick operations share one scratch record: not re-entrant, and a text from
    // QuickGetText lives until the next quick operation.
    const char* QuickGetText(int col, long row);
    int QuickSetText(int col, long row, const char* text);
    int QuickSetLabelText(int col, long row, const char* text);
    int QuickSetTextColor(int col, long row, COLORREF color);
    int QuickSetBackColor(int col, long row, COLORREF color);
    int QuickSetBitmap(int col, long row, CBitmap* bitmap);
    int QuickSetFont(int col, long row, CFont* font);
    int QuickSetAlignment(int col, long row, short alignment);
    int QuickSetCellType(int col, long row, long index);
    int QuickSetCellTypeEx(int col, long row, long style);

    int JoinCells(int startCol, long startRow, int endCol, long endRow);
    // 1 joins off, 2 not joined; else col/row moved to the join's origin.
    int GetJoinStartCell(int* col, long* row, CVekCell* cell);
    int GetJoinStartCell(int* col, long* row);
    int GetJoinRange(int* col, long* row, int* endCol, long* endRow);

    int RedrawAll();
    int RedrawCell(int col, long row);
    int RedrawRange(int startCol, long startRow, int endCol, long endRow);
    void SuppressFocusRectOnce();

    // A data source inserted (delta 1) or removed (delta -1) data columns at
    // firstDataCol: the columns of every sheet that show that source keep showing
    // the same data.
    void ShiftColTranslations(CVekDataSource* ds, int firstDataCol, int delta);

    // ---- Cell type registry -----------------------------------------------------
    // The type's index, or -1.
    int AddCellType(CVekCellType* type);
    // The registered type; the standard type for 0, negative or unused indexes.
    CVekCellType* GetCellType(int index);
    CVekCellType* GetCellTypeAt(int col, long row);

    // ---- Columns, rows and sizes; current cell, navigation and scrolling --------
    // Results: 0 done, 1 bad argument or no move possible, 2 vetoed by a notification.
    //
    int SetNumberCols(int cols, BOOL redraw = TRUE);
    int SetNumberRows(long rows, BOOL redraw = TRUE);
    int SetColWidth(int col, int width);
    // Width of an ordinary column; 0 for headings and columns beyond the last.
    int GetColWidth(int col);
    // Also answers side heading columns; 1 for a column that does not exist.
    int GetColWidth(int col, int* width);
    int SetRowHeight(long row, int height);
    int GetRowHeight(long row);
    int SetUniformRowHeight(int flag);
    int SetTH_RowHeight(int row, int height);
    int SetSH_ColWidth(int col, int width);
    int SetTH_Height(int height);
    int SetSH_Width(int width);
    int LockColumns(int count);
    int LockRows(long count);
    void CalcLockColWidth();
    void CalcLockRowHeight();
    // Scales columns startCol … endCol to fill the cell area.
    virtual int FitToWindow(int startCol, int endCol);
    // Sizes columns to their widest cell among the first rowsToCheck rows; flag 1
    // includes the heading rows.
    virtual int BestFit(int startCol, int endCol, int rowsToCheck, int flags);
    // Moves a column's descriptor (width, source, default, data column) before
    // toCol, or after it when insertBefore is false; the data stays where it is.
    int MoveColPosition(int fromCol, int toCol, BOOL insertBefore);

    int GetCurrentCol();
    long GetCurrentRow();
    int GetLeftCol();
    long GetTopRow();
    // One past the last column / row the cell area painted.
    int GetRightCol();
    long GetBottomRow();
    int GotoCell(int col, long row);
    int GotoCol(int col);
    int GotoRow(long row);
    int SetTopRow(long row);
    int SetLeftCol(int col);
    // Actions: 0 previous, 1 next, 2 page back, 3 page forward, 4 first, 5 last.
    int MoveCurrentRow(int action);
    int MoveCurrentCol(int action);
    int MoveTopRow(int action);
    int MoveLeftCol(int action);
    int ClampTopRow(long* row);
    int ClampLeftCol(int* col);
    int ValidateNewRow(long* row);
    int ValidateNewCol(int* col);
    void CalcMaxTopRow();
    void CalcMaxLeftCol();
    // Scroll so that the drag position is visible.
    void AdjustTopRow();
    void AdjustLeftCol();
    // Makes the drag position current, notifies and lets every part repaint.
    void Moved();
    int ClearSelections();
    // Cell area coordinates; 0 hit, 1 miss. Joined cells answer with the origin.
    int GetCellFromPoint(int x, int y, int* col, long* row, RECT* rect);
    int GetCellFromPoint(int x, int y, int* col, long* row);
    int GetCellRect(int* col, long* row, RECT* rect);
    int GetCellRect(int col, long row, RECT* rect);
    int GetRangeRect(int startCol, long startRow, int endCol, long endRow, RECT* rect);

private:
    // Set while the largest top row re-runs the layout, which computes it again.
    bool m_relayoutRunning = false;

    int RowHeightOf(long row) const;
    int ColWidthOf(int col) const;
    void NotifyColSized(int col, int* width);
    int MeasureCell(CDC* dc, int col, long row);
    void NotifyRowSized(long row, int* height);
    void ResizeColumns(int cols);
    void ClampPositionsToCols(int cols);
    void ClampPositionsToRows(long rows);
    static int ScaleHeadingSizes(std::vector<int>& sizes, int total);
    static int SetHeadingSize(std::vector<int>& sizes, int count, int index, int size, int* total);
    int PageRowHeight(long row, bool viewMove) const;
    long PageUpFrom(long row, long space);
    long PageDownFrom(long row, long space, bool viewMove);
    int PageColWidth(int col) const;
    int PageCols(int col, long space, int step, bool stopAtEnd);
    long NearestShownRow(long from, int step);
    long ViewHeight() const;
    long ViewWidth() const;
    void ResetToSelectionAnchor();
    int ViewMoveAllowed(int newLeftCol, long newTopRow);
    int MoveAllowed(int oldCol, long oldRow, int newCol, long newRow, bool askSource);
    void TakeDragPosition();
    void NotifyCellChange(int lastCol, long lastRow);
    void NotifyViewChange();
    void NotifyFocusChange(int lastCol, long lastRow);
    void MoveChildWindows();
    void NotifyScrolled(int rightBefore, long bottomBefore);
    void ScrolledCell(int col, long row);
    bool IsSheetCell(int col, long row) const;
    CVekCellType* GetCellTypeOf(CVekCell* cell);
    void MoveTrackingWindow();
    void ColEdges(int origin, int end, LONG* left, LONG* right, bool stopAtView) const;
    void RowEdges(long origin, long end, LONG* top, LONG* bottom, bool stopAtView) const;

public:
    // ---- Editing (VekCtrlEditing.cpp) --------------------------------------------
    // The control never starts editing on its own: the application calls StartEdit,
    // usually from its click or character notifications. A key above 0 is sent to
    // the editor as the first typed character.
    //
    // 0 editor open; 1 refused (editor open already, read-only cell, type without
    // text editing, veto of OnEditStart); 2 the move to the cell was vetoed.
    int StartEdit(int col, long row, int key);
    int StartEdit();
    int StartEdit(int key);
    // Called by the editor when it closes. 1 finished (stored unless cancelled, and
    // maybe continued in the next cell); 0 refused: the editor must stay open.
    int EditCtrlFinished(const char* text, BOOL cancel, BOOL continueFlag, int continueCol, long continueRow);
    // Closes an open editor without notifications and without storing. Always 0.
    int StopEditing();

private:
    CVekCellType* EditableTypeOf(CVekCell* cell);
    CWnd* EditParentAndRect(int col, long row, RECT* rect);
    CWnd* ChooseEditor(CVekCell* cell);
    int AskEditStart(int col, long row, CWnd** editor);
    void ShowEditor(CWnd* editor, CWnd* parent, const RECT& rect, int key);
    void StoreEditText(const char* text);
    void RedrawIfOverflowing(CWnd* editor, const char* text);
    void ContinueCell(int* col, long* row);

public:
    // ---- Pop-up menu, find and reset ----------------------------------------------
    // Menu: VekCtrlMenu.cpp. The application fills m_menu, usually in OnMenuStart;
    // command ids of 1000 and above come back as OnMenuCommand.
    int EmptyMenu();
    // An empty text or id -1 appends a separator. 0 appended, 1 failed.
    int AddMenuItem(int id, const char* text);
    // Opens the menu at a screen point for a cell of a section: 1 menu switched
    // off, 2 cancelled by OnMenuStart, 3 tracking failed, 0 shown.
    int StartMenu(int col, long row, POINT* screenPoint, int section);
    // What the child windows call on a right button: a point of from's client
    // area, nothing at all while the sheet's menu switch is off.
    int StartMenuAt(CWnd* from, int col, long row, POINT clientPoint, int section);

    // Find: VekCtrlFind.cpp. *col is a grid column on the way in and a data column
    // on the way out (the default source searches data columns); 0 found.
    int FindNext(CString* text, int* col, long* row, int flags);
    // The find/replace dialog's request (the registered FINDMSGSTRING message):
    // 1 when the control has no dialog or the dialog closed, else 0.
    LRESULT OnFindReplace(FINDREPLACE* request);
    // Opens the platform's modeless find dialog (or, with replace, the replace
    // dialog) over the control; its requests come back to OnFindReplace. A dialog
    // already open is brought forward instead (one of the other kind is replaced).
    // 0 open, 1 no window or the dialog could not be made.
    int OpenFindDialog(BOOL replace = FALSE);
    // Searches go through every column, row by row, instead of the current one.
    int SetFindAllColumns(BOOL allColumns);

    // Reset: VekCtrlReset.cpp. Cells go back to their backup records, sizes to the
    // saved ones (or the defaults); View > Reset is Reset.
    int Reset();
    int ResetAll(BOOL allSheets);
    void ResetCells(long startRow, long endRow, int startCol, int endCol);
    int ResetSizes();
    // Run by CreateGrid when m_keepResetState is set; both end on sheet 0.
    int BackupAllCells();
    int BackupSizes();

    CMenu m_menu;
    CWnd* m_findDialog = nullptr;  // the open find/replace dialog, if any
    // Lives as long as the control: code that ran a message loop (a modal box)
    // checks through a weak copy that the control still exists.
    std::shared_ptr<int> m_lifeToken = std::make_shared<int>(0);

private:
    bool EnsureMenu();
    int FindFlagsOf(DWORD dialogFlags) const;
    int GridColOfDataCol(int dataCol);
    bool FindAndGo(CString* text, int flags, int* col, long* row);
    bool CurrentCellMatches(const CString& text, DWORD dialogFlags);
    void ReplaceAt(int col, long row, const char* text);
    void ReplaceAll(CString* text, const char* replacement, int flags, int col, long row);
    void SearchStart(int* col, long* row) const;
    void ReportNotFound();
    void CloseFindDialog();
    void ResetSheet();
    void BackupSheetCells();
    void BackupSheetSizes();

public:
    // ---- Sheet tabs (VekCtrlTabs.cpp) ---------------------------------------------
    // The strip starts hidden and empty. SetTabWidth gives it a width (0 hides it
    // again); tabs are named by an id of the application's choosing, which
    // OnTabSelected reports when the user picks one. At most 64 tabs: 1 refuses
    // a 65th or a taken id, and names a missing tab.
    int SetTabWidth(int width);
    int GetTabWidth();
    int AddTab(const char* label, int id);
    int DeleteTab(int id);
    int RenameTab(int id, const char* label);
    int SetTabColor(int id, COLORREF text, COLORREF back);
    int SetCurTabColor(int id, COLORREF text, COLORREF back);
    // Makes a tab current without OnTabSelected.
    int SetCurrentTab(int id);
    int GetTabCount();

    // ---- Services ---------------------------------------------------------------
    // The cell area received the focus (section 1).
    virtual void OnSetFocus(int section);

    // ---- Notifications ----------------------------------------------------------
    // Once, right after CreateGrid created the window; then OnSetupDone.
    virtual void OnSetup();
    virtual void OnSetupDone();
    // For each new sheet while it is current (and for sheet 0 in CreateGrid).
    virtual void OnSheetSetup(int sheetNumber);
    // Before the current cell moves; 0 refuses.
    virtual int OnCanMove(int oldCol, long oldRow, int newCol, long newRow);
    // Before the view scrolls; 0 refuses.
    virtual int OnCanViewMove(int oldLeftCol, long oldTopRow, int newLeftCol, long newTopRow);
    // A move targets row numRows or beyond.
    virtual void OnHitBottom(long numRows, long rowsPast, long rowsFound);
    virtual void OnReserved10(long a, long b);
    // The mouse is over a column / row edge; 0: no sizing there.
    virtual int OnCanSizeCol(int col);
    virtual void OnColSizing(int col, int* width);
    // A width is about to be stored; may change it.
    virtual void OnColSized(int col, int* width);
    virtual int OnCanSizeRow(long row);
    virtual void OnRowSizing(long row, int* height);
    virtual void OnRowSized(long row, int* height);
    virtual int OnCanSizeTopHdg();
    virtual int OnCanSizeSideHdg();
    // During a heading drag; the new size applies only for exactly 1.
    virtual int OnTopHdgSizing(int* height);
    virtual int OnSideHdgSizing(int* width);
    virtual int OnTopHdgSized(int* height);
    virtual int OnSideHdgSized(int* width);
    virtual void OnColChange(int oldCol, int newCol);
    virtual void OnRowChange(long oldRow, long newRow);
    // After OnColChange and/or OnRowChange.
    virtual void OnCellChange(int oldCol, int newCol, long oldRow, long newRow);
    virtual void OnLeftColChange(int oldCol, int newCol);
    virtual void OnTopRowChange(long oldRow, long newRow);
    // A scroll bar resynchronised: section 5 with left columns, 6 with top rows.
    virtual void OnViewMoved(int section, long oldPos, long newPos);
    // The selection set started or extended a block.
    virtual void OnSelectionChanged(int rightCol, long topRow, int leftCol, long bottomRow, int blockCount);
    // Mouse events in the cell area; processed is the cell type's answer.
    virtual void OnLClicked(int col, long row, int updn, RECT* rect, POINT* point, int processed);
    virtual void OnRClicked(int col, long row, int updn, RECT* rect, POINT* point, int processed);
    virtual void OnDClicked(int col, long row, RECT* rect, POINT* point, int processed);
    virtual void OnMouseMove(int col, long row, POINT* point, UINT nFlags, int processed);
    // The same in the top heading, the side heading and on the corner button.
    virtual void OnTH_LClicked(int col, long row, int updn, RECT* rect, POINT* point, int processed);
    virtual void OnTH_RClicked(int col, long row, int updn, RECT* rect, POINT* point, int processed);
    virtual void OnTH_DClicked(int col, long row, RECT* rect, POINT* point, int processed);
    virtual void OnSH_LClicked(int col, long row, int updn, RECT* rect, POINT* point, int processed);
    virtual void OnSH_RClicked(int col, long row, int updn, RECT* rect, POINT* point, int processed);
    virtual void OnSH_DClicked(int col, long row, RECT* rect, POINT* point, int processed);
    virtual void OnCB_LClicked(int updn, RECT* rect, POINT* point, int processed);
    virtual void OnCB_RClicked(int updn, RECT* rect, POINT* point, int processed);
    virtual void OnCB_DClicked(RECT* rect, POINT* point, int processed);
    // Keys in the cell area after the current cell's type saw them; the control
    // then acts on *vcKey, which may be changed or cleared.
    virtual void OnKeyDown(UINT* vcKey, int processed);
    virtual void OnKeyUp(UINT* vcKey, int processed);
    virtual void OnCharDown(UINT* vcKey, int processed);
    // Last layer of GetCellIndirect; col is the data column for ordinary columns.
    virtual void OnGetCell(int col, long row, CVekCell* cell);
    // First step of SetCell; may change the record before it is stored.
    virtual void OnSetCell(int col, long row, CVekCell* cell);
    virtual void OnReserved48(long a, long b, long c);
    // A cell type reports an event (codes are the type's own).
    virtual int OnCellTypeNotify(long typeId, int col, long row, long msg, long param);
    // Editing: 0 refuses to start / drops the character / keeps the editor open /
    // stops continuing.
    virtual int OnEditStart(int col, long row, CWnd** edit);
    virtual int OnEditVerify(int col, long row, CWnd* edit, UINT* vcKey);
    virtual int OnEditFinish(int col, long row, CWnd* edit, const char* text, int cancelFlag);
    virtual int OnEditContinue(int oldCol, long oldRow, int* newCol, long* newRow);
    virtual int OnReserved54(long a, long b, long c, long d);
    virtual int OnReserved55(long a, long b, long c, long d);
    // A pop-up menu command (id ≥ 1000) chosen where the menu was opened.
    virtual void OnMenuCommand(int col, long row, int section, int item);
    // Before the pop-up menu opens; 0 cancels.
    virtual int OnMenuStart(int col, long row, int section);
    virtual int OnGetContextHelpID(int col, long row, int section);
    // A tooltip is about to show; exactly 1 shows *text.
    virtual int OnHint(int col, long row, int section, CString* text);
    virtual int OnVScrollHint(long row, CString* text);
    virtual int OnHScrollHint(int col, CString* text);
    // Sort order of two records (flag 2 descending): < 0 cell1 first, > 0 cell2 first.
    virtual int OnSortEvaluate(CVekCell* cell1, CVekCell* cell2, int flags);
    // A section is about to paint; bufferDC is the off-screen context or none.
    virtual void OnScreenDCSetup(CDC* dc, CDC* bufferDC, int section);
    // The layout computed these rectangles; changes take effect.
    virtual void OnAdjustComponentSizes(RECT* grid, RECT* topHdg, RECT* sideHdg, RECT* cnrBtn, RECT* vScroll,
                                        RECT* hScroll, RECT* tabs);
    virtual void OnTabSelected(int tabId);
    // Colour of the empty areas a section paints.
    virtual COLORREF OnGetDefBackColor(int section);
    // Draws the current cell's focus rectangle.
    virtual int OnDrawFocusRect(CDC* dc, RECT* rect);
    // The cell area or an in-place editor lost the focus to newWnd.
    virtual void OnKillFocus(int section, CWnd* newWnd);
    virtual void OnKillFocus(int section);
    // Column dragging: non-zero records the drag source / allows the move.
    virtual int OnColDragStart(int col);
    virtual int OnColDragDrop(int fromCol, int toCol);
    virtual void OnColSwapped(int fromCol, int toCol);
    // Before the tracking window moves beside the current cell; may change newRect.
    virtual void OnTrackingWindowMove(RECT* origRect, RECT* newRect);

    using CWnd::OnKeyDown;
    using CWnd::OnKeyUp;
    using CWnd::OnKillFocus;
    using CWnd::OnMouseMove;
    using CWnd::OnSetFocus;

    // ---- State ------------------------------------------------------------------
    int m_constructFailed = 0;
    bool m_keepResetState = false;
    std::vector<CVekDataSource*> m_dataSources;  // index = id; entry 0 unused
    int m_maxDataSourceId = 0;
    CVekPtrList* m_cellTypeList = nullptr;
    CVekCellType m_normalType;
    CVekDropListType m_dropListType;
    CVekCheckBoxType m_checkBoxType;
    CVekArrowType m_arrowType;
    int m_menuCol = -1;
    long m_menuRow = -1;
    int m_menuSection = 0;
    CVekCell m_cell;  // scratch record of the quick operations
    std::vector<CVekGridInfo*> m_sheets;
    int m_currentSheet = 0;
    int m_numberSheets = 0;
    int m_paintMode = 1;
    CVekGridInfo* m_GI = nullptr;
    CVekGrid* m_grid = nullptr;
    CVekTopHdg* m_topHdg = nullptr;
    CVekSideHdg* m_sideHdg = nullptr;
    CVekCnrBtn* m_cnrBtn = nullptr;
    CVekVScroll* m_vScroll = nullptr;
    CVekHScroll* m_hScroll = nullptr;
    CVekHint* m_hint = nullptr;
    CVekTab* m_tab = nullptr;
    int m_tabSizing = 0;
    CWnd* m_trackingWnd = nullptr;
    CVekEdit m_editCtrl;
    CVekMaskedEdit m_maskedEditCtrl;
    int m_editInProgress = 0;
    long m_editRow = -1;
    int m_editCol = -1;
    CWnd* m_editCtrlActive = nullptr;
    CVekCell m_editCell;
    CWnd* m_editParent = nullptr;
    CPen m_threeDLightPen;
    CPen m_threeDDarkPen;
    int m_findDialogOpen = 0;
    int m_findRunning = 0;
    int m_findAllColumns = 0;
    CVekPrintInfo* m_print = nullptr;

protected:
    // Window messages the control handles itself.
    int OnCreate(LPCREATESTRUCT cs) override;
    void OnSize(UINT type, int cx, int cy) override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnSetFocus(CWnd* oldWnd) override;
    void OnDestroy() override;
    void OnHScroll(UINT code, UINT pos, CScrollBar* bar) override;
    void OnVScroll(UINT code, UINT pos, CScrollBar* bar) override;
    // The grid's own scroll bars stand for the control's bars.
    CScrollBar* GetScrollBarCtrl(int bar) const override;
    UINT OnGetDlgCode() override;
    void OnSysColorChange() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT OnUserMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    // Every control window clips its children.
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    // ---- Painting (VekCtrlPaint.cpp) ------------------------------------------------
    // Fills the box between the two scroll bars, then lays the child windows out.
    void OnPaint() override;

private:
    bool AllocateParts();
    void AttachSheet(CVekGridInfo* sheet);
    void CreateSheet(int index);
    void CreateThreeDPens();
    BOOL CreateChildWindows();
    struct Layout;
    void ComputeLayout(Layout& layout);
    void PlaceChildWindows(const Layout& layout);
    int QuickSet(int col, long row, void (*apply)(CVekCell*, const void*), const void* value);
};
