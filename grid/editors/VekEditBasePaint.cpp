// CVekEditBase: the themed look. While themes are in use the edit lets the themed
// cell show through: a transparent colour answer, the parent repainted under the
// edit when it changes, and a paint that draws the themed cell and the text on it.
#include <algorithm>

#include "grid/celltype/VekSavedDC.h"
#include "grid/control/VekCtrl.h"
#include "grid/editors/VekEditBase.h"
#include "grid/themes/VekThemes.h"
#include "platform/gdi/CDC.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/window/CClientDC.h"

namespace {
constexpr int kMaxPaintedChars = 1024;
constexpr int kTextInset = 2;
const COLORREF kSelectionBack = RGB(0, 0, 208);
const COLORREF kSelectionText = RGB(255, 255, 255);

// Byte offset of the character at index chars of a UTF-8 text (clamped to its end).
int ByteOffset(const CString& text, int chars)
{
    const char* s = text;
    const int length = text.GetLength();
    int i = 0;
    for (int seen = 0; i < length && seen < chars; ++seen) {
        ++i;
        // Bytes of the form 10xxxxxx continue the current character. For "aéb", two characters
        // give offset 3, because é takes two bytes.
        while (i < length && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80)
            ++i;
    }
    return i;
}

// A line as painted: at most kMaxPaintedChars characters, masked for passwords.
CString PaintedLine(const CString& line, bool password)
{
    const int bytes = ByteOffset(line, kMaxPaintedChars);
    CString shown = line.Left(bytes);
    if (!password)
        return shown;
    CString masked;
    for (int i = 0; i < bytes; ++i) {
        // One asterisk per lead byte, not per byte, so character positions in the masked text
        // still match those of the selection.
        if ((static_cast<unsigned char>(static_cast<const char*>(shown)[i]) & 0xC0) != 0x80)
            masked += '*';
    }
    return masked;
}
}  // namespace

bool CVekEditBase::ThemesOn() const
{
    return CVekThemes::GetUseThemes() && CVekThemes::ThemesActive();
}

// The parent's cell is the edit's background, so it has to be redrawn along with the edit. The
// edit is invalidated without erasing, as an erase would cover that cell.
void CVekEditBase::RepaintUnder()
{
    if (!ThemesOn() || !GetSafeHwnd())
        return;
    if (CWnd* parent = GetParent()) {
        CRect rect;
        GetWindowRect(&rect);
        parent->ScreenToClient(&rect);
        parent->InvalidateRect(&rect, TRUE);
    }
    Invalidate(FALSE);
}

void CVekEditBase::OnMouseMove(UINT flags, CPoint point)
{
    RepaintUnder();
    CEdit::OnMouseMove(flags, point);
}

void CVekEditBase::OnLButtonDown(UINT flags, CPoint point)
{
    RepaintUnder();
    CEdit::OnLButtonDown(flags, point);
}

BOOL CVekEditBase::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    // The parent's colour request comes back here. Transparent text mode and the hollow brush keep
    // the edit from filling over the themed cell.
    if (message == WM_CTLCOLOREDIT && ThemesOn()) {
        if (CDC* dc = CDC::FromHandle(reinterpret_cast<HDC>(wParam)))
            dc->SetBkMode(TRANSPARENT);
        *result = reinterpret_cast<LRESULT>(m_hollowBrush.GetSafeHandle());
        return TRUE;
    }
    // The notification still goes on to CEdit afterwards.
    if (message == WM_COMMAND && HIWORD(wParam) == EN_KILLFOCUS)
        RepaintUnder();
    return CEdit::OnChildNotify(message, wParam, lParam, result);
}

// The themed cell is drawn first; when that fails the edit paints itself.
void CVekEditBase::OnPaint()
{
    if (CVekThemes::GetUseThemes()) {
        CClientDC dc(this);
        if (PaintThemed(&dc)) {
            // A client DC doesn't clear the update region as BeginPaint does; without this,
            // WM_PAINT would keep coming.
            ValidateRect(nullptr);
            return;
        }
    }
    CEdit::OnPaint();
}

bool CVekEditBase::PaintThemed(CDC* dc)
{
    CRect rect;
    GetClientRect(&rect);
    // Nothing has been drawn with the font or text settings yet when this fails, so OnPaint can
    // still fall back to the standard paint.
    if (!CVekThemes::DrawThemePart(m_hWnd, dc->GetSafeHdc(), ThemeCell, ThemeStateSelected | ThemeStateCurrent,
                                   &rect, nullptr))
        return false;
    CVekSavedDC saved(dc);
    dc->SelectObject(GetFont());
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(GetSysColor(COLOR_WINDOWTEXT));
    CRect area = rect;
    area.left += kTextInset;
    area.top += kTextInset;
    PaintLines(dc, area);
    return true;
}

void CVekEditBase::PaintLines(CDC* dc, const RECT& area)
{
    const bool password = (GetStyle() & ES_PASSWORD) != 0;
    const int count = GetLineCount();
    // Room for four bytes, the longest UTF-8 sequence, for each painted character.
    std::vector<char> buffer(static_cast<size_t>(kMaxPaintedChars) * 4 + 2);
    int top = area.top;
    // Starts at the first visible line so that the painted text follows the edit's scrolling, and
    // stops once a line would start below the area.
    for (int line = std::max(0, GetFirstVisibleLine()); line < count && top < area.bottom; ++line) {
        const int bytes = GetLine(line, buffer.data(), static_cast<int>(buffer.size()));
        // GetLine doesn't terminate the text, so the byte count sets the length.
        const CString shown = PaintedLine(CString(buffer.data(), std::max(0, bytes)), password);
        CRect lineRect(area.left, top, area.right, area.bottom);
        dc->DrawText(shown, &lineRect, DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
        PaintSelectedPart(dc, shown, LineIndex(line), top, area.left);
        // An empty line is measured as a space; its own height could be zero and the next line
        // would land on top of it.
        const CSize extent = dc->GetTextExtent(shown.IsEmpty() ? CString(" ") : shown);
        top += extent.cy;
    }
}

// The selected part of a line, again, on the selection colour.
void CVekEditBase::PaintSelectedPart(CDC* dc, const CString& line, int lineStart, int top, int left)
{
    int start = 0, end = 0;
    GetSel(start, end);
    if (start == end || lineStart < 0)
        return;
    // Cuts the selection down to this line, in characters from its start. A selection of 4 to 15
    // on a line starting at 10 gives 0 to 5.
    const int from = std::max(start, lineStart) - lineStart;
    const int to = std::min(end, lineStart + kMaxPaintedChars) - lineStart;
    const int fromByte = ByteOffset(line, from);
    const int toByte = ByteOffset(line, to);
    // Also catches lines outside the selection: one that ends before the line gives a negative end
    // and so offset 0, and one that starts after it clamps both offsets to the line's end.
    if (toByte <= fromByte)
        return;
    const CString before = line.Left(fromByte);
    const CString selected = line.Mid(fromByte, toByte - fromByte);
    // Measuring the text before the selection puts the second drawing exactly over the first, and
    // the opaque mode then covers the plain text with the selection colour.
    const int x = left + (before.IsEmpty() ? 0 : dc->GetTextExtent(before).cx);
    CVekSavedDC saved(dc);
    dc->SetBkMode(OPAQUE);
    dc->SetBkColor(kSelectionBack);
    dc->SetTextColor(kSelectionText);
    dc->TextOut(x, top, selected);
}
