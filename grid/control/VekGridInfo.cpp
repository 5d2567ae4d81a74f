/*
 * Sets up a new sheet with its default records, data source, selection set, cursors and pen, and
 * frees the owned ones when the sheet goes. The default data source starts as the sheet's own
 * memory source, so two members point to one object.
 */
#include "grid/control/VekGridInfo.h"

#include "grid/celltype/VekCellType.h"
#include "grid/control/VekPtrList.h"
#include "grid/model/VekCell.h"
#include "grid/model/VekMem.h"
#include "grid/model/VekMultiSelect.h"
#include "grid/themes/VekThemeCodes.h"
#include "platform/base/SysColors.h"
#include "platform/base/SysMetrics.h"
#include "platform/gdi/CPen.h"
#include "platform/window/WindowApi.h"

CVekGridInfo::CVekGridInfo()
    : m_vScrollWidth(GetSystemMetrics(SM_CXVSCROLL)), m_hScrollHeight(GetSystemMetrics(SM_CYHSCROLL))
{
    m_gridDefaults = new CVekCell;
    m_hdgDefaults = new CVekCell;
    m_hdgDefaults->SetBackColor(GetSysColor(COLOR_BTNFACE));
    m_hdgDefaults->SetBorder(BORDER_RAISED);
    m_hdgDefaults->SetAlignment(ALIGN_CENTER | ALIGN_VCENTER);
    m_hdgDefaults->SetThemePart(ThemeCorner);
    m_memDataSource = new CVekMem;
    m_defDataSource = m_memDataSource;
    m_multiSelect = new CVekMultiSelect;
    m_arrowCursor = LoadCursor(nullptr, IDC_ARROW);
    m_WEResizeCursor = LoadCursor(nullptr, IDC_SIZEWE);
    m_NSResizeCursor = LoadCursor(nullptr, IDC_SIZENS);
    m_ptrList = new CVekPtrList;
    m_defBorderPen = new CPen(PS_SOLID, 1, RGB(220, 220, 220));
}

CVekGridInfo::~CVekGridInfo()
{
    // The vector holds raw pointers, so clearing it alone would leak the column records. A
    // column's data source is not owned and is left alone.
    for (ColInfo& info : m_colInfo)
        delete info.colDefault;
    m_colInfo.clear();
    delete m_gridDefaults;
    delete m_hdgDefaults;
    delete m_multiSelect;
    delete m_ptrList;
    // Deleted through the owning member only; m_defDataSource may point to the same object or to
    // one the sheet doesn't own.
    delete m_memDataSource;
    delete m_defBorderPen;
}
