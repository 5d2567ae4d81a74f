// CVekDropListType: the button's mouse handling, the keys that open the list, and
// opening it: the choices, the font and item height, where the list goes.
#include "grid/celltype/VekDropListType.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "grid/control/VekCtrl.h"
#include "grid/model/VekCell.h"
#include "platform/base/CStringList.h"
#include "platform/base/SysColors.h"
#include "platform/base/SysMetrics.h"
#include "platform/base/VirtualKeys.h"
#include "platform/gdi/CDC.h"
#include "platform/gdi/CFont.h"
#include "platform/window/MessageApi.h"
#include "platform/window/WindowApi.h"

namespace {
constexpr int kMaxShownItems = 15;
constexpr int kListOffset = 10;     // the list starts this far right of the cell
constexpr int kListFrame = 6;       // the list's height beyond its items
constexpr int kNoFontItemHeight = 12;

bool KeyHeld(int key) { return GetKeyState(key) < 0; }

long ExStyleOf(const CVekCell* cell)
{
    return cell->IsPropertySet(CELLPROP_CELLTYPEEX) ? cell->GetCellTypeEx() : 0;
}

long AsParam(const void* pointer) { return static_cast<long>(reinterpret_cast<intptr_t>(pointer)); }
}  // namespace

CVekDropListType::CVekDropListType() : m_btnWidth(GetSystemMetrics(SM_CXVSCROLL))
{
    m_canOverlap = FALSE;
    m_useThemes = true;
    CreateFaceObjects();
}

CVekDropListType::~CVekDropListType() { m_listBox.Disown(); }

void CVekDropListType::CreateFaceObjects()
{
    m_facePen.DeleteObject();
    m_faceBrush.DeleteObject();
    m_facePen.CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNFACE));
    m_faceBrush.CreateSolidBrush(GetSysColor(COLOR_BTNFACE));
}

void CVekDropListType::OnSystemChange() { CreateFaceObjects(); }

const char* CVekDropListType::GetName() { return "DropList"; }

const UUID* CVekDropListType::GetUUID()
{
    static const UUID id{0x5a0e1c02, 0x7d21, 0x4c3b, {0x9e, 0x10, 0x2f, 0x61, 0x88, 0x03, 0xa4, 0x52}};
    return &id;
}

int CVekDropListType::GetEditArea(RECT* rect)
{
    if (rect)
        rect->right -= m_btnWidth + 1;
    return 0;
}

BOOL CVekDropListType::OnLClicked(int col, long row, int updn, RECT* rect, POINT* point)
{
    if (!m_ctrl || !rect || !point)
        return FALSE;
    if (m_ctrl->m_GI && m_ctrl->m_GI->m_multiSelectFlag && (KeyHeld(VK_SHIFT) || KeyHeld(VK_CONTROL)))
        return TRUE;  // the click only extends the selection
    if (updn != 1) {
        if (!m_btnDown)
            return FALSE;
        m_btnDown = FALSE;
        m_ctrl->RedrawCell(col, row);
        return TRUE;
    }
    if (point->x <= rect->right - m_btnWidth) {
        if (m_listCol == -2) {
            m_listCol = -1;
            m_listRow = -1;
        }
        return FALSE;
    }
    if (col == m_listCol && row == m_listRow) {
        CloseList();  // a second click on the button closes the list
        return FALSE;
    }
    m_btnRect = CRect(rect->right - m_btnWidth, rect->top, rect->right, rect->bottom);
    m_btnDown = TRUE;
    m_listCol = col;
    m_listRow = row;
    m_ctrl->RedrawCell(col, row);
    ShowList();
    return TRUE;
}

BOOL CVekDropListType::OnDClicked(int col, long row, RECT* rect, POINT* point)
{
    if (rect && point && point->x > rect->right - m_btnWidth)
        return OnLClicked(col, row, 1, rect, point);
    return FALSE;
}

// While the left button is held after a press on the button (one that opened no
// list: a read-only cell, or an opening the application refused), the pressed
// look follows the pointer in and out of the button of the pressed cell.
BOOL CVekDropListType::OnMouseMove(int col, long row, POINT* point, UINT nFlags)
{
    if (!(nFlags & MK_LBUTTON))
        return TRUE;
    if (!point || !m_ctrl)
        return FALSE;
    const bool inside = point->x >= m_btnRect.left && point->x <= m_btnRect.right && point->y >= m_btnRect.top &&
                        point->y <= m_btnRect.bottom;
    if (inside != (m_btnDown != FALSE)) {
        m_btnDown = inside ? TRUE : FALSE;
        m_ctrl->RedrawCell(col, row);
    }
    return FALSE;
}

BOOL CVekDropListType::OnKeyDown(int col, long row, UINT* vcKey)
{
    if (!vcKey)
        return FALSE;
    if (*vcKey != VK_RETURN && !(*vcKey == VK_DOWN && KeyHeld(VK_CONTROL)))
        return FALSE;
    m_listCol = col;
    m_listRow = row;
    ShowList();
    *vcKey = 0;
    return TRUE;
}

BOOL CVekDropListType::OnCharDown(int, long, UINT* vcKey)
{
    return vcKey && (*vcKey == 13 || *vcKey == 40) ? TRUE : FALSE;
}

void CVekDropListType::OnKillFocus(int, long, CVekCell*) { CloseList(); }

void CVekDropListType::CloseList()
{
    if (::IsWindow(m_listBox.GetSafeHwnd())) {
        const bool hadFocus = ::GetFocus() == m_listBox.GetSafeHwnd();
        m_listBox.ShowWindow(SW_HIDE);
        m_listBox.DestroyWindow();
        // A focused list leaves the focus with no window: it goes back to the cells.
        if (hadFocus && m_ctrl && m_ctrl->m_grid && ::IsWindow(m_ctrl->m_grid->GetSafeHwnd()))
            m_ctrl->m_grid->SetFocus();
    }
    m_listCol = -1;
    m_listRow = -1;
}

void CVekDropListType::AbandonList()
{
    m_listBox.Disown();
    m_listCol = -1;
    m_listRow = -1;
}

void CVekDropListType::GetBestSize(CDC* dc, SIZE* size, CVekCell* cell)
{
    CVekCellType::GetBestSize(dc, size, cell);
    if (size && cell && !(ExStyleOf(cell) & DROPLIST_CURRENTONLY))
        size->cx += m_btnWidth;
}

void CVekDropListType::ShowList()
{
    if (!m_ctrl || !m_ctrl->m_grid || m_listBox.m_hasFocus)
        return;
    CVekCell cell;
    m_ctrl->GetCellIndirect(m_listCol, m_listRow, &cell);
    if (cell.GetReadOnly() == 1) {
        m_listCol = m_listRow = -1;
        return;
    }
    m_listCol = m_ctrl->GetCurrentCol();
    m_listRow = m_ctrl->GetCurrentRow();
    CStringList choices;
    FillChoices(&cell, &choices);
    if (OnCellTypeNotify(m_ID, m_listCol, m_listRow, CTN_DROPLIST_START, AsParam(&choices)) == 0 || !m_ctrl->m_grid) {
        m_listCol = m_listRow = -1;
        return;
    }
    CFont* font = ListFont(&cell);
    const int itemHeight = ItemHeight(font);
    m_listBox.m_ctrl = m_ctrl;
    m_listBox.m_cellType = this;
    m_listBox.m_cellTypeId = m_ID;
    if (!m_listBox.CreateList(m_ctrl->m_grid, ListRect(choices.GetCount(), itemHeight))) {
        m_listCol = m_listRow = -1;
        return;
    }
    m_listBox.SetFont(font, FALSE);
    // Rows as high as the list was sized for, so that its items fill it exactly.
    m_listBox.SetItemHeight(0, static_cast<UINT>(itemHeight));
    for (POSITION at = choices.GetHeadPosition(); at;)
        m_listBox.AddString(choices.GetNext(at));
    m_listBox.m_col = &m_listCol;
    m_listBox.m_row = &m_listRow;
    m_listBox.ShowWindow(SW_SHOW);
    m_listBox.SetFocus();
    m_btnDown = FALSE;
    m_ctrl->RedrawCell(m_listCol, m_listRow);
}

// Each line of the label up to its line feed; text after the last one is no choice.
void CVekDropListType::FillChoices(CVekCell* cell, CStringList* choices)
{
    const char* label = cell->IsPropertySet(CELLPROP_LABEL) ? cell->GetLabelText() : nullptr;
    if (!label)
        return;
    for (const char* line = label;;) {
        const char* end = std::strchr(line, '\n');
        if (!end)
            break;
        choices->AddTail(CString(line, static_cast<int>(end - line)));
        line = end + 1;
    }
}

CFont* CVekDropListType::ListFont(CVekCell* cell)
{
    if (cell->IsPropertySet(CELLPROP_FONT) && cell->GetFont())
        return cell->GetFont();
    if (m_ctrl->m_GI && m_ctrl->m_GI->m_defFont)
        return m_ctrl->m_GI->m_defFont;
    return CFont::FromHandle(reinterpret_cast<HFONT>(GetStockObject(SYSTEM_FONT)));
}

// A font's height is the row height; a character height (negative) is scaled as
// if it were in points. A font of the default height (0) is measured.
int CVekDropListType::ItemHeight(CFont* font)
{
    LOGFONT lf{};
    if (!font || !font->GetLogFont(&lf))
        return kNoFontItemHeight;
    if (lf.lfHeight > 0)
        return lf.lfHeight;
    CDC screen;
    screen.CreateCompatibleDC(nullptr);
    if (lf.lfHeight < 0)
        return -MulDiv(lf.lfHeight, screen.GetDeviceCaps(LOGPIXELSY), 72);
    CFont* old = screen.SelectObject(font);
    TEXTMETRIC tm{};
    const bool measured = screen.GetTextMetrics(&tm) && tm.tmHeight > 0;
    screen.SelectObject(old);
    return measured ? tm.tmHeight : kNoFontItemHeight;
}

// Under the cell, shifted right; moved up and left to stay inside the cell area.
CRect CVekDropListType::ListRect(int count, int itemHeight)
{
    RECT cellRect{};
    m_ctrl->GetCellRect(m_listCol, m_listRow, &cellRect);
    CRect r(cellRect);
    r.left += kListOffset;
    r.right += kListOffset;
    r.top = r.bottom;
    r.bottom = r.top + std::min(count, kMaxShownItems) * itemHeight + kListFrame;
    CRect client;
    m_ctrl->m_grid->GetClientRect(&client);
    if (r.bottom > client.bottom) {
        r.OffsetRect(0, client.bottom - r.bottom);
        r.top = std::max<LONG>(r.top, 0);
    }
    if (r.right > client.right) {
        r.OffsetRect(client.right - r.right, 0);
        r.left = std::max<LONG>(r.left, 0);
    }
    return r;
}
