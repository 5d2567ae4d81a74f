// CVekGridInfo: everything that describes one sheet of a grid — sizes, current cell,
// scroll position, defaults, switches, its data source and its selection set. The
// control and every child window reach the current sheet through their m_GI.
//
// A sheet owns its column default records, its two default records, its memory data
// source, its selection set, its pointer list and its default pen.
#pragma once

#include <vector>

#include "platform/base/Geometry.h"
#include "platform/base/Types.h"
#include "platform/window/WindowTypes.h"

class CFont;
class CPen;
class CWnd;
class CVekCell;
class CVekDataSource;
class CVekMem;
class CVekMultiSelect;
class CVekPtrList;


class CVekGridInfo : public CObject {
public:
    // One column: its width, where its data comes from and its default record.
    struct ColInfo {
        int width = 0;
        CVekDataSource* dataSource = nullptr;  // none: the sheet's default source
        CVekCell* colDefault = nullptr;        // owned
        int dataCol = 0;                       // the data source column shown here
    };

    CVekGridInfo();
    ~CVekGridInfo() override;
    CVekGridInfo(const CVekGridInfo&) = delete;
    CVekGridInfo& operator=(const CVekGridInfo&) = delete;

    // Columns.
    int m_numberCols = 0;
    int m_currentCol = -1;
    int m_lastCol = -1;
    int m_leftCol = 0;
    int m_lastLeftCol = 0;
    int m_maxLeftCol = 0;
    int m_defColWidth = 75;
    int m_rightCol = 0;
    int m_dragCol = -1;
    std::vector<int> m_savedColWidths;
    int m_savedColCount = 0;
    std::vector<ColInfo> m_colInfo;

    // Rows.
    long m_numberRows = 0;
    long m_currentRow = -1;
    long m_lastRow = -1;
    long m_topRow = 0;
    long m_lastTopRow = 0;
    long m_maxTopRow = 0;
    std::vector<int> m_rowHeights;  // empty while the height is uniform
    int m_defRowHeight = 20;
    BOOL m_uniformRowHeight = FALSE;
    long m_bottomRow = 0;
    long m_dragRow = -1;
    std::vector<int> m_savedRowHeights;
    long m_savedRowCount = 0;

    // Headings: index i holds heading row / column -(i + 1).
    int m_numberTopHdgRows = 1;
    std::vector<int> m_topHdgHeights{20};
    int m_numberSideHdgCols = 1;
    std::vector<int> m_sideHdgWidths{25};

    CVekCell* m_gridDefaults = nullptr;  // owned; copied into each new column
    CVekCell* m_hdgDefaults = nullptr;   // owned

    // Layout.
    int m_topHdgHeight = 20;
    int m_sideHdgWidth = 40;
    int m_vScrollWidth = 0;
    int m_hScrollHeight = 0;
    int m_tabWidth = 0;
    int m_gridWidth = 0;
    int m_gridHeight = 0;
    RECT m_gridRect{}, m_topHdgRect{}, m_sideHdgRect{}, m_cnrBtnRect{}, m_tabRect{}, m_vScrollRect{},
        m_hScrollRect{};

    // Switches.
    BOOL m_highlightRowFlag = FALSE;
    BOOL m_multiSelectFlag = FALSE;
    int m_currentCellMode = 1;
    int m_threeDWidth = 1;
    BOOL m_paintEnabled = FALSE;
    BOOL m_enablePopupMenu = FALSE;
    BOOL m_enableHints = FALSE;
    BOOL m_enableVScrollHints = FALSE;
    BOOL m_enableHScrollHints = FALSE;
    int m_userSizingMode = 1;
    BOOL m_bestFitDblClk = TRUE;
    BOOL m_enableJoins = TRUE;
    BOOL m_enableColSwapping = FALSE;
    BOOL m_enableCellOverlap = TRUE;
    BOOL m_showGridLines = TRUE;
    int m_vScrollMode = 0;
    int m_hScrollMode = 0;
    BOOL m_dragIntoPartial = TRUE;
    int m_dragScrollExp = 0;
    int m_dragScrollDelay = 200;
    int m_ballisticMode = 0;
    int m_ballisticDelay = 0;

    // Locked columns and rows never scroll.
    int m_numLockCols = 0;
    long m_numLockRows = 0;
    int m_lockColWidth = 0;
    int m_lockRowHeight = 0;

    CFont* m_defFont = nullptr;
    CVekDataSource* m_defDataSource = nullptr;
    CVekMem* m_memDataSource = nullptr;  // owned

    // What caused the pending move: 0 keyboard, 1 left click, 2 right click,
    // 3 mouse move, 4 scroll bar or wheel; with the mouse key flags.
    int m_moveType = 0;
    UINT m_moveFlags = 0;

    CVekMultiSelect* m_multiSelect = nullptr;  // owned

    HCURSOR m_arrowCursor = nullptr;
    HCURSOR m_WEResizeCursor = nullptr;
    HCURSOR m_NSResizeCursor = nullptr;

    CWnd* m_editClass = nullptr;
    CWnd* m_maskEditClass = nullptr;
    int m_textMargin = 4;
    CVekPtrList* m_ptrList = nullptr;  // owned
    CPen* m_defBorderPen = nullptr;    // owned
    int m_trackingWndMode = 0;
    BOOL m_cancelEditOnKillFocus = FALSE;
    BOOL m_extendFocusRow = TRUE;
};
