// CVekCtrl: the sheet tab strip's width and its tabs. The strip is shared by the
// sheets; its width travels with the current sheet (SetSheetNumber carries it).
#include <algorithm>

#include "grid/control/VekCtrl.h"

int CVekCtrl::SetTabWidth(int width)
{
    m_GI->m_tabWidth = std::max(width, 0);
    AdjustComponentSizes();
    return 0;
}

int CVekCtrl::GetTabWidth() { return m_GI->m_tabWidth; }
int CVekCtrl::AddTab(const char* label, int id) { return m_tab->AddTab(label, id); }
int CVekCtrl::DeleteTab(int id) { return m_tab->DeleteTab(id); }
int CVekCtrl::RenameTab(int id, const char* label) { return m_tab->RenameTab(id, label); }
int CVekCtrl::SetTabColor(int id, COLORREF text, COLORREF back) { return m_tab->SetTabColor(id, text, back); }
int CVekCtrl::SetCurTabColor(int id, COLORREF text, COLORREF back) { return m_tab->SetCurTabColor(id, text, back); }
int CVekCtrl::SetCurrentTab(int id) { return m_tab->SetCurrentTab(id); }
int CVekCtrl::GetTabCount() { return m_tab->GetTabCount(); }
