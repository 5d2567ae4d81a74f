/*
 * Keeps the items, selection and scroll position of a list box and answers the messages that read
 * or change them. Handle offers a message to HandleItems, HandleView and HandleInput in that order
 * and falls back to DefWindowProc. The three share m_items, m_selected, m_top and m_itemHeight, so
 * a message that changes the item count or the row height calls UpdateBar, which refreshes the
 * scroll bar and pulls m_top back into range. Scroll requests go through SetTop, and selecting an
 * item goes through SetCaret.
 */
#include "platform/controls/ListBoxControl.h"

#include <glib.h>

#include <algorithm>
#include <cstring>

#include "platform/base/Messages.h"
#include "platform/base/SysMetrics.h"
#include "platform/controls/ControlState.h"
#include "platform/controls/ListBoxStyles.h"
#include "platform/gdi/CDC.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/window/MessageApi.h"
#include "platform/window/WindowApi.h"

namespace platform::ctl {

namespace {

// Case-folded copy for comparing texts without regard to case. GLib allocates the folded string,
// so it is copied and then released with g_free.
std::string Folded(const std::string& text)
{
    gchar* folded = g_utf8_casefold(text.data(), static_cast<gssize>(text.size()));
    std::string out(folded);
    g_free(folded);
    return out;
}

} // namespace

LRESULT ListBoxWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return ControlWndProc<ListBoxControl>(hwnd, message, wParam, lParam);
}

// The font is measured here so that m_itemHeight fits it before the first message needs a row
// height.
ListBoxControl::ListBoxControl(HWND hwnd) : m_hwnd(hwnd), m_hasBar((Style() & WS_VSCROLL) != 0) { MeasureFont(); }

DWORD ListBoxControl::Style() const { return static_cast<DWORD>(::GetWindowLong(m_hwnd, GWL_STYLE)); }

// The first handler that returns true ends the search. result starts at 0, so a handler that
// leaves it alone answers 0.
LRESULT ListBoxControl::Handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    if (HandleItems(message, wParam, lParam, &result) || HandleView(message, wParam, lParam, &result) ||
        HandleInput(message, wParam, lParam, &result))
        return result;
    return ::DefWindowProc(m_hwnd, message, wParam, lParam);
}

// Takes the row height from the list's font, or from the default GUI font while none is set.
// Without a device context the previous height stays. The height is at least 1 because
// VisibleCount and ItemFromPoint divide by it.
void ListBoxControl::MeasureFont()
{
    HDC dc = ::GetDC(m_hwnd);
    if (!dc)
        return;
    CDC* cdc = CDC::FromHandle(dc);
    HGDIOBJ font = m_font ? reinterpret_cast<HGDIOBJ>(m_font) : ::GetStockObject(DEFAULT_GUI_FONT);
    HGDIOBJ old = ::SelectObject(dc, font);
    TEXTMETRIC tm{};
    if (cdc->GetTextMetrics(&tm))
        m_itemHeight = std::max<int>(1, tm.tmHeight);
    ::SelectObject(dc, old);
    ::ReleaseDC(m_hwnd, dc);
}

CRect ListBoxControl::ItemArea() const
{
    CRect client;   // the window's scroll bar lies outside it
    ::GetClientRect(m_hwnd, &client);
    return client;
}

// Counts whole rows: a height of 100 with rows of 16 gives 6. The minimum of 1 keeps paging and
// clamping meaningful in a very low window.
int ListBoxControl::VisibleCount() const { return std::max(1, ItemArea().Height() / m_itemHeight); }

// Returns the index of the first item that sorts after text, so an equal text goes behind the ones
// already there. With "apple" and "Cherry" in the list, "Banana" gets 1, and so does "APPLE". The
// scan relies on the items being in folded order already.
int ListBoxControl::SortedIndex(const std::string& text) const
{
    const std::string key = Folded(text);
    int index = 0;
    while (index < Count() && Folded(m_items[static_cast<size_t>(index)].text) <= key)
        ++index;
    return index;
}

// Adds an item and returns the index it got. An index outside 0..Count() appends, which is how -1
// comes to mean the end, and a null text is stored as an empty one.
int ListBoxControl::Insert(int index, const char* text)
{
    std::string value = text ? text : "";
    // Stored texts are kept valid UTF-8, which g_utf8_casefold needs when Folded reads them later.
    if (!g_utf8_validate(value.data(), static_cast<gssize>(value.size()), nullptr)) {
        gchar* valid = g_utf8_make_valid(value.data(), static_cast<gssize>(value.size()));
        value = valid;
        g_free(valid);
    }
    if (index < 0 || index > Count())
        index = Count();
    m_items.insert(m_items.begin() + index, Item{std::move(value), 0});
    // An item put at or before the selected one pushes it down a place, so the index moves along
    // to keep the same item selected.
    if (m_selected >= index)
        ++m_selected;
    UpdateBar();
    ::InvalidateRect(m_hwnd, nullptr, TRUE);
    return index;
}

// Searches in a circle, ignoring case, beginning behind the item at after and trying that item
// last. With 5 items and after 3 the order is 4, 0, 1, 2, 3; an after out of range starts at 0.
// Unless exact is set, an item matches when it begins with text.
int ListBoxControl::Find(int after, const char* text, bool exact) const
{
    if (!text || Count() == 0)
        return LB_ERR;
    const std::string key = Folded(text);
    const int start = (after < 0 || after >= Count()) ? 0 : after + 1;
    for (int n = 0; n < Count(); ++n) {
        const int i = (start + n) % Count();
        const std::string item = Folded(m_items[static_cast<size_t>(i)].text);
        if (exact ? item == key : item.compare(0, key.size(), key) == 0)
            return i;
    }
    return LB_ERR;
}

// Scrolls so that top is the first row shown, limited so that the last page stays full: 20 items
// with 6 visible allow 0 to 14. Callers may therefore pass values out of range.
void ListBoxControl::SetTop(int top)
{
    top = std::clamp(top, 0, std::max(0, Count() - VisibleCount()));
    if (top == m_top)
        return;
    m_top = top;
    if (m_hasBar)
        ::SetScrollPos(m_hwnd, SB_VERT, m_top, TRUE);
    ::InvalidateRect(m_hwnd, nullptr, TRUE);
}

// Scrolls no further than needed. With m_top 0 and 6 visible rows, index 9 gives a top of 4, which
// makes it the last whole row.
void ListBoxControl::EnsureVisible(int index)
{
    if (index < 0)
        return;
    if (index < m_top)
        SetTop(index);
    else if (index >= m_top + VisibleCount())
        SetTop(index - VisibleCount() + 1);
}

// Selects the nearest existing item and brings it into view. The scrolling comes before the test
// for an unchanged selection, so selecting the current item again still shows it. LBN_SELCHANGE
// goes out only for a real change, and only if notify is set.
void ListBoxControl::SetCaret(int index, bool notify)
{
    if (Count() == 0)
        return;
    index = std::clamp(index, 0, Count() - 1);
    EnsureVisible(index);
    if (index == m_selected)
        return;
    m_selected = index;
    ::InvalidateRect(m_hwnd, nullptr, TRUE);
    if (notify)
        Notify(LBN_SELCHANGE);
}

void ListBoxControl::Notify(UINT code)
{
    if (Style() & LBS_NOTIFY)
        NotifyParent(m_hwnd, code);
}

void ListBoxControl::UpdateBar()
{
    if (!m_hasBar)
        return;
    // The bar shows only while the items do not fit (or always, disabled, with
    // LBS_DISABLENOSCROLL); showing it narrows the client area, so measure the
    // height, which it leaves alone.
    const int visible = VisibleCount();
    const bool needed = Count() > visible;
    // The maximum is the last index, not the count: the platform's highest scroll position is
    // maximum - page + 1, so 20 items with 6 visible give 19 - 6 + 1 = 14, the same limit that
    // SetTop applies.
    SCROLLINFO info{sizeof(SCROLLINFO), SIF_RANGE | SIF_PAGE | SIF_POS, 0, std::max(0, Count() - 1),
                    static_cast<UINT>(visible), m_top, 0};
    if (Style() & LBS_DISABLENOSCROLL)
        info.fMask |= SIF_DISABLENOSCROLL;
    ::SetScrollInfo(m_hwnd, SB_VERT, &info, TRUE);
    ::ShowScrollBar(m_hwnd, SB_VERT, needed || (Style() & LBS_DISABLENOSCROLL));
    // Fewer items or a taller window can leave m_top past its limit; SetTop clamps it again.
    SetTop(m_top);
}

// Packs the item index into the low word and 1 into the high word when the point is not on an
// item. An empty list answers index 0 with the outside mark.
LRESULT ListBoxControl::ItemFromPoint(CPoint point) const
{
    const CRect area = ItemArea();
    if (Count() == 0)
        return MAKELONG(0, 1);
    // Points above or below the items answer the nearest visible item.
    const int row = std::clamp((static_cast<int>(point.y) - static_cast<int>(area.top)) / m_itemHeight, 0,
                               VisibleCount() - 1);
    int index = point.y >= area.top ? m_top + row : m_top;
    // Decided before index is clamped, since afterwards the blank space below the last item would
    // look like the last item.
    bool outside = !area.PtInRect(point) || index >= Count();
    index = std::clamp(index, 0, Count() - 1);
    return static_cast<LRESULT>(MAKELONG(static_cast<WORD>(index), static_cast<WORD>(outside ? 1 : 0)));
}

bool ListBoxControl::HandleItems(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    const char* text = reinterpret_cast<const char*>(lParam);
    switch (message) {
    // LBS_SORT matters here alone; LB_INSERTSTRING takes the caller's index as given.
    case LB_ADDSTRING:
        *result = Insert((Style() & LBS_SORT) ? SortedIndex(text ? text : "") : Count(), text);
        return true;
    case LB_INSERTSTRING:
        *result = Insert(static_cast<int>(static_cast<intptr_t>(wParam)), text);
        return true;
    case LB_DELETESTRING:
        if (!Valid(wParam)) {
            *result = LB_ERR;
            return true;
        }
        // Deleting the selected item leaves no selection, and deleting one above it moves the
        // index up to stay on the same item. Neither sends a notification.
        m_items.erase(m_items.begin() + static_cast<long>(wParam));
        if (m_selected == static_cast<int>(wParam))
            m_selected = -1;
        else if (m_selected > static_cast<int>(wParam))
            --m_selected;
        UpdateBar();
        ::InvalidateRect(m_hwnd, nullptr, TRUE);
        *result = Count();
        return true;
    case LB_RESETCONTENT:
        m_items.clear();
        m_selected = -1;
        m_top = 0;
        UpdateBar();
        ::InvalidateRect(m_hwnd, nullptr, TRUE);
        return true;
    case LB_GETCOUNT:
        *result = Count();
        return true;
    case LB_GETTEXT:
        if (!Valid(wParam) || !lParam) {
            *result = LB_ERR;
            return true;
        }
        // The caller's buffer must hold the text and its terminator, which is one byte more than
        // LB_GETTEXTLEN reports.
        std::memcpy(reinterpret_cast<char*>(lParam), m_items[wParam].text.c_str(), m_items[wParam].text.size() + 1);
        *result = static_cast<LRESULT>(m_items[wParam].text.size());
        return true;
    case LB_GETTEXTLEN:
        *result = Valid(wParam) ? static_cast<LRESULT>(m_items[wParam].text.size()) : LB_ERR;
        return true;
    case LB_GETITEMDATA:
        *result = Valid(wParam) ? m_items[wParam].data : LB_ERR;
        return true;
    case LB_SETITEMDATA:
        if (Valid(wParam))
            m_items[wParam].data = lParam;
        *result = Valid(wParam) ? LB_OKAY : LB_ERR;
        return true;
    // The search starts behind the index in wParam, so -1 starts at the first item.
    case LB_FINDSTRING:
    case LB_FINDSTRINGEXACT:
        *result = Find(static_cast<int>(static_cast<intptr_t>(wParam)), text, message == LB_FINDSTRINGEXACT);
        return true;
    case LB_SELECTSTRING: {
        const int found = Find(static_cast<int>(static_cast<intptr_t>(wParam)), text, false);
        // Selection by message passes notify as false, so the parent hears only of changes the
        // user makes.
        if (found != LB_ERR)
            SetCaret(found, false);
        *result = found;
        return true;
    }
    default:
        return false;
    }
}

bool ListBoxControl::HandleView(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    switch (message) {
    case LB_SETCURSEL: {
        const int index = static_cast<int>(static_cast<intptr_t>(wParam));
        // An index out of range, -1 included, clears the selection and answers LB_ERR.
        if (index < 0 || index >= Count()) {
            m_selected = -1;
            ::InvalidateRect(m_hwnd, nullptr, TRUE);
            *result = LB_ERR;
        } else {
            SetCaret(index, false);
            *result = index;
        }
        return true;
    }
    case LB_GETCURSEL:
        *result = m_selected;
        return true;
    case LB_GETTOPINDEX:
        *result = m_top;
        return true;
    case LB_SETTOPINDEX:
        // Index 0 is accepted even when the list is empty, where no index is valid.
        if (!Valid(wParam) && wParam != 0) {
            *result = LB_ERR;
            return true;
        }
        SetTop(static_cast<int>(wParam));
        return true;
    case LB_GETITEMHEIGHT:
        *result = m_itemHeight;
        return true;
    case LB_SETITEMHEIGHT: {
        const int height = LOWORD(static_cast<uintptr_t>(lParam));
        if (height <= 0 || height > 255) {
            *result = LB_ERR;
            return true;
        }
        m_itemHeight = height;
        UpdateBar();
        ::InvalidateRect(m_hwnd, nullptr, TRUE);
        return true;
    }
    case LB_GETITEMRECT: {
        if (!Valid(wParam) || !lParam) {
            *result = LB_ERR;
            return true;
        }
        const CRect area = ItemArea();
        // Counted from the first visible row: with m_top 3 and rows of 16, item 5 starts 32 below
        // the top edge. Items scrolled off above get a negative offset.
        const int top = area.top + (static_cast<int>(wParam) - m_top) * m_itemHeight;
        *reinterpret_cast<RECT*>(lParam) = CRect(area.left, top, area.right, top + m_itemHeight);
        return true;
    }
    case LB_ITEMFROMPOINT:
        *result = ItemFromPoint(CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)));
        return true;
    case WM_SETFONT:
        m_font = reinterpret_cast<HFONT>(wParam);
        // The measuring must come first, because UpdateBar works out the visible rows from the new
        // height.
        MeasureFont();
        UpdateBar();
        if (lParam)
            ::InvalidateRect(m_hwnd, nullptr, TRUE);
        return true;
    case WM_GETFONT:
        *result = reinterpret_cast<LRESULT>(m_font);
        return true;
    case WM_CREATE:
    case WM_SIZE:
        UpdateBar();
        *result = ::DefWindowProc(m_hwnd, message, wParam, lParam);
        return true;
    case WM_VSCROLL:
        OnScroll(LOWORD(wParam), HIWORD(wParam));
        return true;
    case WM_MOUSEWHEEL:
        // Three rows for a full wheel step: a delta of 120 lowers m_top by 3. Multiplying before
        // dividing lets a partial delta of 40 still move one row.
        SetTop(m_top - 3 * GET_WHEEL_DELTA_WPARAM(wParam) / WHEEL_DELTA);
        *result = 0;
        return true;
    default:
        return false;
    }
}

// Turns scroll bar codes into a new top row. No case checks its bounds, since SetTop clamps;
// SB_BOTTOM passes Count() and lands on the last full page.
void ListBoxControl::OnScroll(UINT code, int pos)
{
    const int page = VisibleCount();
    switch (code) {
    case SB_LINEUP:
        SetTop(m_top - 1);
        break;
    case SB_LINEDOWN:
        SetTop(m_top + 1);
        break;
    case SB_PAGEUP:
        SetTop(m_top - page);
        break;
    case SB_PAGEDOWN:
        SetTop(m_top + page);
        break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
        SetTop(pos);
        break;
    case SB_TOP:
        SetTop(0);
        break;
    case SB_BOTTOM:
        SetTop(Count());
        break;
    default:
        break;
    }
}

} // namespace platform::ctl
