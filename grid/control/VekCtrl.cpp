// CVekCtrl: construction and destruction, sheets, the data source registry and the
// plain settings.
#include "grid/control/VekCtrl.h"

#include <new>

#include "grid/control/VekVirtualTarget.h"
#include "platform/base/SysColors.h"

namespace {
constexpr int kMaxSheets = 1024;
constexpr int kMaxDataSourceId = 63;
constexpr size_t kDataSourceGrowBy = 16;
}  // namespace

CVekCtrl::CVekCtrl()
{
    // While this constructor runs the object is a CVekCtrl, so this is the
    // control's own comparison, whatever a derived class does.
    m_ownSortEvaluate = VekVirtualTarget(this, &CVekCtrl::OnSortEvaluate);
    if (!AllocateParts()) {
        m_constructFailed = 1;
        return;
    }
    CreateThreeDPens();

    m_currentSheet = 0;
    m_numberSheets = 0;
    SetNumberSheets(1);
    AttachSheet(m_sheets[0]);
    m_hint->m_ctrl = this;
    m_editCtrl.m_ctrl = this;
    m_maskedEditCtrl.m_ctrl = this;

    m_editInProgress = 0;
    AddCellType(&m_normalType);
    AddCellType(&m_dropListType);
    AddCellType(&m_checkBoxType);
    AddCellType(&m_arrowType);
    m_paintMode = 1;
    m_tabSizing = 0;
}

// The owned parts; false when one of them could not be allocated.
bool CVekCtrl::AllocateParts()
{
    m_cellTypeList = new (std::nothrow) CVekPtrList;
    m_grid = new (std::nothrow) CVekGrid;
    m_topHdg = new (std::nothrow) CVekTopHdg;
    m_sideHdg = new (std::nothrow) CVekSideHdg;
    m_vScroll = new (std::nothrow) CVekVScroll;
    m_hScroll = new (std::nothrow) CVekHScroll;
    m_cnrBtn = new (std::nothrow) CVekCnrBtn;
    m_tab = new (std::nothrow) CVekTab;
    m_hint = new (std::nothrow) CVekHint;
    m_print = new (std::nothrow) CVekPrintInfo;
    return m_cellTypeList && m_grid && m_topHdg && m_sideHdg && m_vScroll && m_hScroll && m_cnrBtn && m_tab &&
           m_hint && m_print;
}

void CVekCtrl::CreateThreeDPens()
{
    m_threeDLightPen.DeleteObject();
    m_threeDDarkPen.DeleteObject();
    m_threeDLightPen.CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNHIGHLIGHT));
    m_threeDDarkPen.CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW));
}

CVekCtrl::~CVekCtrl()
{
    // An open editor closes silently: the application's part of this object and
    // its data sources may be gone already. The window goes next, while every
    // object its messages reach still exists.
    StopEditing();
    // Nothing paints while the window goes: losing the focus would repaint the
    // current cell through its type, and the types a derived control keeps as
    // members are gone already.
    for (CVekGridInfo* sheet : m_sheets)
        sheet->m_paintEnabled = FALSE;
    if (GetSafeHwnd())
        DestroyWindow();
    // The registry only points at data sources; they belong to whoever added them.
    m_dataSources.clear();
    delete m_cellTypeList;
    m_cellTypeList = nullptr;
    delete m_grid;
    delete m_topHdg;
    delete m_sideHdg;
    delete m_vScroll;
    delete m_hScroll;
    delete m_cnrBtn;
    delete m_hint;
    delete m_print;
    delete m_tab;
    m_grid = nullptr;
    m_topHdg = nullptr;
    m_sideHdg = nullptr;
    m_vScroll = nullptr;
    m_hScroll = nullptr;
    m_cnrBtn = nullptr;
    m_hint = nullptr;
    m_print = nullptr;
    m_tab = nullptr;
    for (CVekGridInfo* sheet : m_sheets)
        delete sheet;
    m_sheets.clear();
    m_GI = nullptr;
    m_threeDLightPen.DeleteObject();
    m_threeDDarkPen.DeleteObject();
}

// Makes sheet the current one of the control and of every child window.
void CVekCtrl::AttachSheet(CVekGridInfo* sheet)
{
    m_GI = sheet;
    m_grid->m_ctrl = m_topHdg->m_ctrl = m_sideHdg->m_ctrl = m_cnrBtn->m_ctrl = this;
    m_vScroll->m_ctrl = m_hScroll->m_ctrl = m_tab->m_ctrl = m_print->m_ctrl = this;
    m_grid->m_GI = m_topHdg->m_GI = m_sideHdg->m_GI = m_cnrBtn->m_GI = sheet;
    m_vScroll->m_GI = m_hScroll->m_GI = m_tab->m_GI = m_print->m_GI = sheet;
}

// ---------------------------------------------------------------------------
// Sheets

// Appends a new sheet and runs its set-up while it is the current sheet of the
// control and of every child window.
void CVekCtrl::CreateSheet(int index)
{
    auto* sheet = new CVekGridInfo;
    sheet->m_multiSelect->SetOwner(this, sheet);
    sheet->m_memDataSource->m_ctrl = this;
    sheet->m_editClass = &m_editCtrl;
    sheet->m_maskEditClass = &m_maskedEditCtrl;
    m_sheets.push_back(sheet);
    m_numberSheets = static_cast<int>(m_sheets.size());
    AttachSheet(sheet);
    OnSheetSetup(index);
    sheet->m_paintEnabled = TRUE;
}

int CVekCtrl::SetNumberSheets(int count)
{
    if (count <= 0 || count > kMaxSheets || m_constructFailed)
        return 1;
    // Leave the sheets that are about to go before deleting them.
    if (m_currentSheet >= count)
        SetSheetNumber(count - 1, TRUE);
    while (static_cast<int>(m_sheets.size()) > count) {
        delete m_sheets.back();
        m_sheets.pop_back();
    }
    CVekGridInfo* current = m_GI;
    m_sheets.reserve(static_cast<size_t>(count));
    for (int i = static_cast<int>(m_sheets.size()); i < count; ++i)
        CreateSheet(i);
    m_numberSheets = count;
    if (current)
        AttachSheet(current);
    return 0;
}

int CVekCtrl::SetSheetNumber(int index, BOOL update)
{
    if (index < 0 || index >= m_numberSheets)
        return 1;
    const int paintMode = m_paintMode;
    if (!update)
        m_paintMode = 0;
    if (m_grid->GetSafeHwnd())
        m_grid->SetFocus();
    CVekGridInfo* sheet = m_sheets[static_cast<size_t>(index)];
    if (m_GI)
        sheet->m_tabWidth = m_GI->m_tabWidth;  // the tab strip is shared
    AttachSheet(sheet);
    m_currentSheet = index;
    sheet->m_lastTopRow = -1;
    sheet->m_lastLeftCol = -1;
    AdjustComponentSizes();
    m_paintMode = paintMode;
    return 0;
}

int CVekCtrl::GetSheetNumber()
{
    return m_currentSheet;
}

// ---------------------------------------------------------------------------
// Data sources

int CVekCtrl::AddDataSource(CVekDataSource* ds)
{
    if (!ds || m_maxDataSourceId >= kMaxDataSourceId)
        return -1;
    if (m_dataSources.empty() || m_maxDataSourceId >= static_cast<int>(m_dataSources.size()) - 1)
        m_dataSources.resize(m_dataSources.size() + kDataSourceGrowBy, nullptr);
    size_t id = 1;
    while (id < m_dataSources.size() && m_dataSources[id])
        ++id;
    m_dataSources[id] = ds;
    ds->m_ctrl = this;
    ds->m_ID = static_cast<int>(id);
    if (static_cast<int>(id) > m_maxDataSourceId)
        m_maxDataSourceId = static_cast<int>(id);
    return static_cast<int>(id);
}

// ---------------------------------------------------------------------------
// Settings

int CVekCtrl::SetPaintMode(int mode)
{
    m_paintMode = mode;
    return 0;
}

int CVekCtrl::GetVScrollWidth() { return m_GI->m_vScrollWidth; }
int CVekCtrl::GetHScrollHeight() { return m_GI->m_hScrollHeight; }
int CVekCtrl::GetNumberCols() { return m_GI->m_numberCols; }
long CVekCtrl::GetNumberRows() { return m_GI->m_numberRows; }

int CVekCtrl::SetVScrollMode(int mode)
{
    m_GI->m_vScrollMode = mode;
    m_vScroll->Update();
    return 0;
}

int CVekCtrl::EnableMenu(BOOL enable)
{
    m_GI->m_enablePopupMenu = enable != 0;
    return 0;
}

int CVekCtrl::SetUserSizingMode(int mode)
{
    m_GI->m_userSizingMode = mode;
    return 0;
}

int CVekCtrl::SetDefFont(CFont* font)
{
    if (!font)
        return 1;
    m_GI->m_defFont = font;
    return 0;
}

int CVekCtrl::SetDoubleBufferMode(int mode)
{
    m_grid->SetDoubleBufferMode(mode);
    return 0;
}

CWnd* CVekCtrl::GetEditClass()
{
    return m_GI->m_editClass;
}
