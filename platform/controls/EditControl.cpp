/*
 * Runs an edit box by passing each window message through a chain of handlers for text, queries,
 * commands and input, and then through a switch for painting, size and font. The buffer holds the
 * text and selection in characters, and the layout holds the lines made from the displayed form of
 * that text, so the layout must be rebuilt whenever text, font, margins or wrap width change.
 * Edits go through Modify, which filters the text and then lets TextChanged update the layout, the
 * scroll position and the parent. The scroll state is a pixel offset across and a line number
 * down.
 */
#include "platform/base/Messages.h"
#include "platform/controls/EditControl.h"

#include <glib.h>

#include <algorithm>
#include <cstring>

#include "platform/controls/ControlState.h"
#include "platform/controls/EditStyles.h"
#include "platform/gdi/CairoAccess.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/window/MessageApi.h"
#include "platform/window/WindowApi.h"

namespace platform::ctl {

LRESULT EditWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return ControlWndProc<EditControl>(hwnd, message, wParam, lParam);
}

EditControl::EditControl(HWND hwnd) : m_hwnd(hwnd) {}

LRESULT EditControl::Handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Stays 0 for handlers that take a message without setting an answer, as EM_SETSEL does.
    LRESULT result = 0;
    if (HandleText(message, wParam, lParam, &result) || HandleQuery(message, wParam, lParam, &result) ||
        HandleCommand(message, wParam, lParam, &result) || HandleInput(message, wParam, lParam, &result))
        return result;
    switch (message) {
    case WM_PAINT:
        Paint();
        return 0;
    case WM_ERASEBKGND:
        return 1;   // the paint fills the background with the parent's brush
    case WM_SIZE:
        // Wrapped lines depend on the client width, so the layout comes first and the caret is
        // brought into view in the new lines.
        Relayout();
        ScrollCaret();
        return 0;
    case WM_ENABLE:
        Invalidate();
        return 0;
    case WM_SETFONT:
        // Only the handle is kept, so the font must outlive its use here. A null handle makes
        // Relayout use the default GUI font, while WM_GETFONT still answers null.
        m_font = reinterpret_cast<HFONT>(wParam);
        Relayout();
        if (lParam)
            Invalidate();
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(m_font);
    default:
        return ::DefWindowProc(m_hwnd, message, wParam, lParam);
    }
}

DWORD EditControl::Style() const { return static_cast<DWORD>(::GetWindowLong(m_hwnd, GWL_STYLE)); }
bool EditControl::Multiline() const { return (Style() & ES_MULTILINE) != 0; }
bool EditControl::ReadOnly() const { return (Style() & ES_READONLY) != 0; }

CRect EditControl::FormatRect() const
{
    CRect client;
    ::GetClientRect(m_hwnd, &client);
    client.left += m_leftMargin;
    // Keeps the width from going negative: a client 10 wide with margins of 8 and 8 gives left 8
    // and right max(8, 2) = 8, an empty area.
    client.right = std::max(client.left, client.right - m_rightMargin);
    return client;
}

// Masked text has one mask character for each character of the buffer, so positions in the layout
// and in the buffer stay the same.
std::string EditControl::DisplayText() const
{
    if (Multiline() || !(Style() & ES_PASSWORD) || m_passwordChar == 0)
        return m_buffer.Text();
    // The zero fill ends the string, since g_unichar_to_utf8 writes up to six bytes and no
    // terminator.
    char mask[8] = {};
    g_unichar_to_utf8(m_passwordChar, mask);
    std::string shown;
    shown.reserve(static_cast<size_t>(m_buffer.Length()) * std::strlen(mask));
    for (int i = 0; i < m_buffer.Length(); ++i)
        shown += mask;
    return shown;
}

// Wraps only a multiline control without ES_AUTOHSCROLL; a width of -1 is passed for unwrapped
// text. The low two style bits are the alignment.
void EditControl::Relayout()
{
    HFONT font = m_font ? m_font : reinterpret_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
    const DWORD style = Style();
    const bool wrap = Multiline() && !(style & ES_AUTOHSCROLL);
    m_layout.Update(DisplayText(), platform::FontDescriptionFromFont(font), wrap ? FormatRect().Width() : -1,
                    !Multiline(), static_cast<int>(style & 3));
}

// Gives the client position of the layout's origin, with both scroll offsets taken off, so adding
// it turns layout coordinates into client ones.
CPoint EditControl::TextOrigin() const
{
    const CRect format = FormatRect();
    CPoint origin(format.left - m_scrollX, format.top - m_layout.LineTop(m_firstLine));
    // Unwrapped text that fits is placed by the alignment style; wrapped text is
    // aligned by its layout.
    const DWORD align = Style() & (ES_CENTER | ES_RIGHT);
    // With an area 100 wide and text 40 wide, room is 60: right-aligned text moves by 60, centred
    // text by 30.
    const int room = format.Width() - static_cast<int>(m_layout.Extent().cx);
    if (align && room > 0 && (!Multiline() || (Style() & ES_AUTOHSCROLL)))
        origin.x += (align & ES_RIGHT) ? room : room / 2;
    return origin;
}

// Scrolls no more than is needed to show the caret, but sideways it goes a quarter of the width
// further, so typing at an edge does not scroll at each key. It reads the layout, so Relayout must
// have run after a change of text.
void EditControl::ScrollCaret()
{
    const CRect format = FormatRect();
    const CRect caret = m_layout.CaretRect(m_buffer.Caret());
    const int width = std::max(1, format.Width());
    // With width 100, scroll 0 and the caret at 130, the new scroll is 130 - 100 + 1 + 25 = 56,
    // which shows the caret at 74.
    if (caret.left - m_scrollX >= width)
        m_scrollX = caret.left - width + 1 + width / 4;
    if (caret.left < m_scrollX)
        m_scrollX = std::max(0, caret.left - width / 4);
    // A single line that fits again, for example after deleting, goes back to its unscrolled
    // place.
    if (!Multiline() && m_layout.Extent().cx < width)
        m_scrollX = 0;
    const int line = m_layout.LineFromChar(m_buffer.Caret());
    const int visible = std::max(1, format.Height() / m_layout.LineHeight());
    if (line < m_firstLine)
        m_firstLine = line;
    if (line >= m_firstLine + visible)
        m_firstLine = line - visible + 1;
    m_firstLine = std::clamp(m_firstLine, 0, std::max(0, m_layout.LineCount() - 1));
}

void EditControl::Notify(UINT code)
{
    NotifyParent(m_hwnd, code);
}

void EditControl::Invalidate() { ::InvalidateRect(m_hwnd, nullptr, TRUE); }

// Calls DefWindowProc directly, because a sent WM_SETTEXT would come back to HandleText and reset
// the selection, undo and modified flag.
void EditControl::SyncWindowText()
{
    // The window layer keeps a copy of every window's text; keep it equal to ours.
    ::DefWindowProc(m_hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(m_buffer.Text().c_str()));
}

// A control without the automatic scroll style for its direction takes only text that fits its
// area. The text is laid out on trial, leaving m_layout untouched.
bool EditControl::Fits(const std::string& text)
{
    const DWORD style = Style();
    const bool scrolls = Multiline() ? (style & ES_AUTOVSCROLL) != 0 : (style & ES_AUTOHSCROLL) != 0;
    if (scrolls)
        return true;
    const CRect format = FormatRect();
    std::string shown = text;
    if (!Multiline() && (style & ES_PASSWORD) && m_passwordChar)
        shown.assign(static_cast<size_t>(EditBuffer::CountChars(text)), '*');
    EditLayout trial;
    HFONT font = m_font ? m_font : reinterpret_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
    trial.Update(shown, platform::FontDescriptionFromFont(font), Multiline() ? format.Width() : -1, !Multiline(), 0);
    const CSize extent = trial.Extent();
    // At least one line's height is allowed, so a multiline box lower than its font can still take
    // a line.
    return Multiline() ? extent.cy <= std::max(format.Height(), trial.LineHeight()) : extent.cx <= format.Width();
}

// Replaces the selection after cleaning the text, cutting it to one line in a single-line control,
// and changing its case. Text that does not fit is refused whole, whereas text over the character
// limit is cut; both send EN_MAXTEXT. Returns true only if the buffer changed.
bool EditControl::Modify(const std::string& text, bool typing, bool byUser)
{
    if (byUser && ReadOnly())
        return false;
    std::string insert = EditBuffer::Sanitize(text.data(), text.size());
    if (!Multiline())
        insert = EditBuffer::FirstLine(insert);
    const DWORD style = Style();
    // Done before the fit and limit checks, because changing case can change the length: "ß"
    // becomes "SS" in upper case.
    if (style & (ES_UPPERCASE | ES_LOWERCASE)) {
        gchar* cased = (style & ES_UPPERCASE) ? g_utf8_strup(insert.data(), static_cast<gssize>(insert.size()))
                                              : g_utf8_strdown(insert.data(), static_cast<gssize>(insert.size()));
        insert = cased;
        g_free(cased);
    }
    // The fit is judged on the complete text as it would stand after the edit, since the replaced
    // selection also frees space.
    const std::string after = m_buffer.Slice(0, m_buffer.SelStart()) + insert +
                              m_buffer.Slice(m_buffer.SelEnd(), m_buffer.Length());
    if (!Fits(after)) {
        Notify(EN_MAXTEXT);
        return false;
    }
    bool truncated = false;
    const bool changed = m_buffer.ReplaceSel(insert, true, typing, &truncated);
    if (truncated)
        Notify(EN_MAXTEXT);
    if (!changed)
        return false;
    TextChanged();
    return true;
}

// The window text, layout and scroll position are brought up to date before the parent hears
// anything, so a handler that queries the control gets the new state. EN_UPDATE goes out before
// the repaint is requested, EN_CHANGE after it.
void EditControl::TextChanged()
{
    m_modified = true;
    m_goalX = -1;
    SyncWindowText();
    Relayout();
    ScrollCaret();
    Notify(EN_UPDATE);
    Invalidate();
    Notify(EN_CHANGE);
}

// Starts afresh with the view at the top left and the modified flag cleared. Null counts as empty
// text. It sends no notifications; WM_SETTEXT does that itself.
void EditControl::SetTextFrom(const char* text)
{
    m_buffer.SetText(text ? text : "");
    m_modified = false;
    m_scrollX = 0;
    m_firstLine = 0;
    m_goalX = -1;
    Relayout();
    Invalidate();
}

bool EditControl::HandleText(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    switch (message) {
    case WM_NCCREATE:
    case WM_CREATE: {
        // Both creation messages arrive here, but the initial text is taken from the first alone,
        // so the second cannot overwrite it.
        if (!m_created) {
            m_created = true;
            const auto* cs = reinterpret_cast<const CREATESTRUCT*>(lParam);
            // A name that is really a resource number is not a pointer to text and must not be
            // read.
            if (cs && cs->lpszName && !IS_INTRESOURCE(cs->lpszName))
                m_buffer.SetText(cs->lpszName);
            Relayout();
        }
        *result = ::DefWindowProc(m_hwnd, message, wParam, lParam);
        return true;
    }
    case WM_SETTEXT:
        SetTextFrom(reinterpret_cast<const char*>(lParam));
        SyncWindowText();
        Notify(EN_UPDATE);
        Notify(EN_CHANGE);
        *result = TRUE;
        return true;
    case WM_GETTEXT: {
        char* buffer = reinterpret_cast<char*>(lParam);
        const int size = static_cast<int>(wParam);
        if (!buffer || size <= 0) {
            *result = 0;
            return true;
        }
        // The caller's size includes the terminator, so one byte is held back for it. The answer
        // counts bytes without the terminator.
        const size_t count = CopyWhole(m_buffer.Text(), buffer, static_cast<size_t>(size - 1));
        buffer[count] = '\0';
        *result = static_cast<LRESULT>(count);
        return true;
    }
    // Counts bytes, to suit the buffer a caller allocates for WM_GETTEXT, while EM_LINELENGTH
    // counts characters.
    case WM_GETTEXTLENGTH:
        *result = static_cast<LRESULT>(m_buffer.Text().size());
        return true;
    default:
        return false;
    }
}

size_t EditControl::CopyWhole(const std::string& text, char* buffer, size_t capacity)
{
    size_t count = std::min(text.size(), capacity);
    // Steps back while the first byte left out continues a character. "é" takes two bytes, so "hé"
    // with a capacity of 2 stops at 1 and copies only "h".
    while (count > 0 && count < text.size() && (static_cast<unsigned char>(text[count]) & 0xC0) == 0x80)
        --count;   // never cut a character in two
    std::memcpy(buffer, text.data(), count);
    return count;
}

// A negative position means the line where the selection starts, which need not be the caret's
// line.
int EditControl::LineOfCaretOr(int pos) const
{
    return m_layout.LineFromChar(pos < 0 ? m_buffer.SelStart() : pos);
}

LRESULT EditControl::GetLine(int line, char* buffer) const
{
    if (!buffer)
        return 0;
    // The caller puts the buffer's capacity in its first two bytes, so it is read before the text
    // overwrites it; memcpy avoids relying on alignment. No terminator is written, so the caller
    // must use the returned byte count.
    WORD capacity = 0;
    std::memcpy(&capacity, buffer, sizeof capacity);
    if (!Multiline())
        line = 0;
    if (line < 0 || line >= m_layout.LineCount())
        return 0;
    const int start = m_layout.LineStart(line);
    return static_cast<LRESULT>(CopyWhole(m_buffer.Slice(start, start + m_layout.LineLength(line)), buffer, capacity));
}

bool EditControl::HandleQuery(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    switch (message) {
    case EM_GETSEL: {
        const DWORD start = static_cast<DWORD>(m_buffer.SelStart()), end = static_cast<DWORD>(m_buffer.SelEnd());
        // The pointers, when given, receive the full positions, while the packed answer holds each
        // at 65535 at most: 70000 is reported there as 65535.
        if (wParam)
            *reinterpret_cast<DWORD*>(wParam) = start;
        if (lParam)
            *reinterpret_cast<DWORD*>(lParam) = end;
        *result = static_cast<LRESULT>(MAKELONG(static_cast<WORD>(std::min<DWORD>(start, 0xFFFF)),
                                                static_cast<WORD>(std::min<DWORD>(end, 0xFFFF))));
        return true;
    }
    case EM_GETLINECOUNT:
        *result = Multiline() ? std::max(1, m_layout.LineCount()) : 1;
        return true;
    case EM_LINEINDEX: {
        const int asked = static_cast<int>(wParam);
        // -1 asks for the caret's line; a line past the last one answers -1.
        const int line = asked < 0 ? m_layout.LineFromChar(m_buffer.Caret()) : asked;
        *result = line < m_layout.LineCount() ? m_layout.LineStart(line) : -1;
        return true;
    }
    case EM_LINELENGTH:
        *result = Multiline() ? m_layout.LineLength(LineOfCaretOr(static_cast<int>(wParam))) : m_buffer.Length();
        return true;
    case EM_LINEFROMCHAR:
        *result = Multiline() ? LineOfCaretOr(static_cast<int>(wParam)) : 0;
        return true;
    case EM_GETLINE:
        *result = GetLine(static_cast<int>(wParam), reinterpret_cast<char*>(lParam));
        return true;
    // For a single-line control the answer is the first visible character, not a line.
    case EM_GETFIRSTVISIBLELINE:
        *result = Multiline() ? m_firstLine : m_layout.HitTest(CPoint(m_scrollX, 0));
        return true;
    case EM_GETMODIFY:
        *result = m_modified;
        return true;
    case EM_CANUNDO:
        *result = m_buffer.CanUndo();
        return true;
    case EM_GETLIMITTEXT:
        *result = m_buffer.Limit();
        return true;
    case EM_GETPASSWORDCHAR:
        *result = (Style() & ES_PASSWORD) ? static_cast<LRESULT>(m_passwordChar) : 0;
        return true;
    case EM_GETMARGINS:
        *result = static_cast<LRESULT>(MAKELONG(static_cast<WORD>(m_leftMargin), static_cast<WORD>(m_rightMargin)));
        return true;
    case EM_GETRECT:
        if (lParam)
            *reinterpret_cast<RECT*>(lParam) = FormatRect();
        return true;
    case EM_POSFROMCHAR: {
        const int pos = static_cast<int>(wParam);
        // The position just after the last character is allowed, as the caret can stand there.
        if (pos < 0 || pos > m_buffer.Length()) {
            *result = -1;
            return true;
        }
        // Text scrolled off to the left or top has negative coordinates, so the two words of the
        // answer must be read as signed.
        const CRect caret = m_layout.CaretRect(pos) + TextOrigin();
        *result = static_cast<LRESULT>(MAKELONG(static_cast<WORD>(caret.left), static_cast<WORD>(caret.top)));
        return true;
    }
    case EM_CHARFROMPOS: {
        const int pos = HitClient(CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)));
        *result = static_cast<LRESULT>(MAKELONG(static_cast<WORD>(pos), static_cast<WORD>(m_layout.LineFromChar(pos))));
        return true;
    }
    default:
        return false;
    }
}

bool EditControl::HandleCommand(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    switch (message) {
    // A negative start drops the selection and leaves the caret, and a negative end means the end
    // of the text, so 0 and -1 select everything. Start becomes the anchor and end the caret, so a
    // start greater than the end selects backwards.
    case EM_SETSEL: {
        const int start = static_cast<int>(static_cast<intptr_t>(wParam));
        const int end = static_cast<int>(lParam);
        if (start < 0)
            m_buffer.SetSel(m_buffer.Caret(), m_buffer.Caret());
        else
            m_buffer.SetSel(start, end < 0 ? m_buffer.Length() : end);
        m_goalX = -1;
        ScrollCaret();
        Invalidate();
        return true;
    }
    case EM_REPLACESEL: {
        // Programs may replace text in a read-only control; only the user may not.
        const char* text = reinterpret_cast<const char*>(lParam);
        Modify(text ? text : "", false, false);
        // Modify records an undo step for each change, so a caller that wants none has it thrown
        // away here, along with any earlier one.
        if (!wParam)
            m_buffer.EmptyUndo();
        return true;
    }
    case EM_SCROLLCARET:
        ScrollCaret();
        Invalidate();
        *result = TRUE;
        return true;
    case EM_LINESCROLL:
        // One horizontal unit is 8 pixels, so 3 scrolls by 24. The casts let negative amounts
        // scroll back.
        m_scrollX = std::max(0, m_scrollX + static_cast<int>(wParam) * 8);
        m_firstLine = std::clamp(m_firstLine + static_cast<int>(lParam), 0, std::max(0, m_layout.LineCount() - 1));
        Invalidate();
        *result = TRUE;
        return true;
    case EM_SETMODIFY:
        m_modified = wParam != 0;
        return true;
    case EM_UNDO:
    case WM_UNDO:
        *result = !ReadOnly() && m_buffer.CanUndo();
        Undo();
        return true;
    case EM_EMPTYUNDOBUFFER:
        m_buffer.EmptyUndo();
        return true;
    case EM_LIMITTEXT:
        // Compared before narrowing to int, so a huge value becomes the largest limit, not a
        // negative number. Zero reaches SetLimit, which also takes it as the largest.
        m_buffer.SetLimit(static_cast<int>(std::min<WPARAM>(wParam, static_cast<WPARAM>(EditBuffer::kMaxLimit))));
        return true;
    case EM_SETREADONLY: {
        const DWORD style = Style();
        ::SetWindowLong(m_hwnd, GWL_STYLE, static_cast<LONG>(wParam ? (style | ES_READONLY) : (style & ~ES_READONLY)));
        Invalidate();
        *result = TRUE;
        return true;
    }
    case EM_SETPASSWORDCHAR: {
        // The character and the ES_PASSWORD bit change together, because DisplayText needs both to
        // mask. Zero shows the plain text again, and the layout is rebuilt because the displayed
        // characters differ.
        m_passwordChar = static_cast<unsigned>(wParam);
        const DWORD style = Style();
        ::SetWindowLong(m_hwnd, GWL_STYLE, static_cast<LONG>(wParam ? (style | ES_PASSWORD) : (style & ~ES_PASSWORD)));
        Relayout();
        Invalidate();
        return true;
    }
    case EM_SETMARGINS:
        // EC_USEFONTINFO contains both margin bits, so it sets both to 2 pixels. Otherwise an
        // lParam of 0x00050003 means left 3 and right 5, and a margin whose bit is missing is
        // kept.
        if (wParam & EC_LEFTMARGIN)
            m_leftMargin = wParam == EC_USEFONTINFO ? 2 : LOWORD(static_cast<uintptr_t>(lParam));
        if (wParam & EC_RIGHTMARGIN)
            m_rightMargin = wParam == EC_USEFONTINFO ? 2 : HIWORD(static_cast<uintptr_t>(lParam));
        Relayout();
        Invalidate();
        return true;
    case WM_CUT:
        Cut();
        return true;
    case WM_COPY:
        Copy();
        return true;
    case WM_PASTE:
        Paste();
        return true;
    case WM_CLEAR:
        // With nothing selected the buffer reports no change, so no EN_CHANGE is sent.
        Modify("", false);
        return true;
    default:
        return false;
    }
}

} // namespace platform::ctl
