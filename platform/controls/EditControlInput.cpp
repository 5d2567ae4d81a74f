/*
 * Turns key, character, mouse and focus messages into caret moves, selections and edits. Deleting,
 * typing, cutting and pasting share one path: the range to replace becomes the selection in
 * m_buffer, and Modify then swaps it for the new text. Undo goes round Modify and reports the
 * change itself. m_goalX lasts over a run of vertical moves, m_tracking over a mouse drag.
 */
#include <glib.h>

#include <algorithm>

#include "platform/base/VirtualKeys.h"
#include "platform/base/Messages.h"
#include "platform/controls/EditControl.h"
#include "platform/controls/EditStyles.h"
#include "platform/window/MessageApi.h"
#include "platform/window/WindowApi.h"

namespace platform::ctl {

namespace {

// A held key sets the high bit, which makes the result negative; the toggle bit does not affect
// the sign.
bool KeyDown(int key) { return ::GetKeyState(key) < 0; }

} // namespace

// Writes *result only for WM_SETCURSOR and WM_GETDLGCODE; with the other messages it stays as the
// caller set it.
bool EditControl::HandleInput(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    const CPoint point(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
    switch (message) {
    case WM_KEYDOWN:
        OnKeyDown(static_cast<UINT>(wParam));
        return true;
    case WM_CHAR:
        OnChar(static_cast<UINT>(wParam));
        return true;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        OnButtonDown(point, message == WM_LBUTTONDBLCLK);
        return true;
    case WM_MOUSEMOVE:
        OnMouseMove(point);
        return true;
    case WM_LBUTTONUP:
        if (m_tracking && ::GetCapture() == m_hwnd)
            ::ReleaseCapture();
        m_tracking = false;
        return true;
    case WM_CAPTURECHANGED:
        m_tracking = false;
        return true;
    case WM_SETFOCUS:
        m_focused = true;
        Invalidate();
        Notify(EN_SETFOCUS);
        return true;
    case WM_KILLFOCUS:
        m_focused = false;
        m_tracking = false;
        Invalidate();
        Notify(EN_KILLFOCUS);
        return true;
    case WM_SETCURSOR:
        if (LOWORD(static_cast<uintptr_t>(lParam)) != 1)   // only over the client area
            return false;
        ::SetCursor(::LoadCursor(nullptr, IDC_IBEAM));
        *result = TRUE;
        return true;
    // A multiline box asks for all keys so that a dialog leaves Enter and Tab to it, for
    // OnControlChar to insert.
    case WM_GETDLGCODE:
        *result = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS | (Multiline() ? DLGC_WANTALLKEYS : 0);
        return true;
    default:
        return false;
    }
}

void EditControl::MoveCaret(int pos, bool extend)
{
    m_buffer.SetSel(extend ? m_buffer.Anchor() : pos, pos);
    ScrollCaret();
    Invalidate();
}

int EditControl::LineEnd(int line) const { return m_layout.LineStart(line) + m_layout.LineLength(line); }

int EditControl::VerticalTarget(int lines) const
{
    const int line = m_layout.LineFromChar(m_buffer.Caret());
    const int target = std::clamp(line + lines, 0, std::max(0, m_layout.LineCount() - 1));
    if (target == line)
        return lines < 0 ? m_layout.LineStart(line) : LineEnd(line);
    const int x = m_goalX >= 0 ? m_goalX : m_layout.CaretRect(m_buffer.Caret()).left;
    const int pos = m_layout.HitTest(CPoint(x, m_layout.LineTop(target) + 1));
    return std::min(pos, LineEnd(target));
}

void EditControl::OnKeyDown(UINT key)
{
    const bool shift = KeyDown(VK_SHIFT), ctrl = KeyDown(VK_CONTROL);
    const int caret = m_buffer.Caret();
    const int line = m_layout.LineFromChar(caret);
    // Without Shift, an arrow first collapses a selection to its edge: with 3 to 7 selected, Left
    // goes to 3 and Right to 7, whether or not Ctrl is held.
    const bool collapse = !shift && m_buffer.HasSelection();
    if (key != VK_UP && key != VK_DOWN && key != VK_PRIOR && key != VK_NEXT)
        m_goalX = -1;
    switch (key) {
    case VK_LEFT:
        MoveCaret(collapse ? m_buffer.SelStart() : ctrl ? m_buffer.PrevWordStart(caret) : m_buffer.PrevCursor(caret),
                  shift);
        break;
    case VK_RIGHT:
        MoveCaret(collapse ? m_buffer.SelEnd() : ctrl ? m_buffer.NextWordStart(caret) : m_buffer.NextCursor(caret),
                  shift);
        break;
    case VK_UP:
    case VK_DOWN:
    case VK_PRIOR:
    case VK_NEXT: {
        // A single line has nowhere to go vertically, so Up and Down step by one cursor position;
        // the page keys keep the caret but drop the selection unless Shift is held.
        if (!Multiline()) {
            MoveCaret(key == VK_UP ? m_buffer.PrevCursor(caret) : key == VK_DOWN ? m_buffer.NextCursor(caret) : caret,
                      shift);
            break;
        }
        // The first vertical move fixes the x for the whole run: starting at 120 and passing a
        // line that ends at 40, the next Down aims at 120 again.
        if (m_goalX < 0)
            m_goalX = m_layout.CaretRect(caret).left;
        const int page = std::max(1, FormatRect().Height() / m_layout.LineHeight());
        const int step = key == VK_UP ? -1 : key == VK_DOWN ? 1 : key == VK_PRIOR ? -page : page;
        const int goal = m_goalX;
        MoveCaret(VerticalTarget(step), shift);
        m_goalX = goal;
        break;
    }
    case VK_HOME:
        MoveCaret(ctrl || !Multiline() ? 0 : m_layout.LineStart(line), shift);
        break;
    case VK_END:
        MoveCaret(ctrl || !Multiline() ? m_buffer.Length() : LineEnd(line), shift);
        break;
    case VK_DELETE:
        if (shift)
            Cut();
        else
            DeleteForward(ctrl);
        break;
    case VK_INSERT:
        if (ctrl)
            Copy();
        else if (shift)
            Paste();
        break;
    default:
        break;
    }
}

// Without a selection, selects back to the previous cursor position or word start, so that Modify
// has a range to replace with nothing.
void EditControl::DeleteBack(bool word)
{
    if (!m_buffer.HasSelection()) {
        const int caret = m_buffer.Caret();
        m_buffer.SetSel(word ? m_buffer.PrevWordStart(caret) : m_buffer.PrevCursor(caret), caret);
    }
    Modify("", false);
}

void EditControl::DeleteForward(bool word)
{
    if (!m_buffer.HasSelection()) {
        const int caret = m_buffer.Caret();
        m_buffer.SetSel(caret, word ? m_buffer.NextWordStart(caret) : m_buffer.NextCursor(caret));
    }
    Modify("", false);
}

// Ctrl with a letter arrives as the letter's code minus 0x40, so V (0x56) comes as 0x16. True
// means the character is used up; other codes below 0x20, such as Escape, are swallowed rather
// than inserted.
bool EditControl::OnControlChar(UINT ch)
{
    switch (ch) {
    case 0x01:
        m_buffer.SetSel(0, m_buffer.Length());
        Invalidate();
        return true;
    case 0x03:
        Copy();
        return true;
    case 0x16:
        Paste();
        return true;
    case 0x18:
        Cut();
        return true;
    case 0x1A:
        Undo();
        return true;
    case 0x08:
        DeleteBack(false);
        return true;
    case 0x7F:
        DeleteBack(true);
        return true;
    case '\r':
    case '\n':
        // Enter, and Ctrl+Enter's line feed, start a new line.
        if (Multiline())
            Modify("\r\n", false);
        return true;
    case '\t':
        if (Multiline())
            Modify("\t", true);
        return true;
    default:
        return ch < 0x20;
    }
}

void EditControl::OnChar(UINT ch)
{
    if (OnControlChar(ch))
        return;
    // Surrogates and values above 0x10FFFF fail validation; the two noncharacters are tested
    // separately. The value is taken as a whole code point, not as a UTF-16 unit.
    if (!g_unichar_validate(ch) || ch == 0xFFFE || ch == 0xFFFF)
        return;
    if ((Style() & ES_NUMBER) && !g_unichar_isdigit(ch)) {
        ::MessageBeep(0);
        return;
    }
    // g_unichar_to_utf8 writes at most six bytes and no terminator, so the zeroed buffer supplies
    // it: 0x20AC fills three bytes and the fourth ends the string.
    char utf8[8] = {};
    g_unichar_to_utf8(ch, utf8);
    if (!Modify(utf8, true) && ReadOnly())
        ::MessageBeep(0);
}

int EditControl::HitClient(CPoint point) const
{
    const CPoint origin = TextOrigin();
    return m_layout.HitTest(CPoint(point.x - origin.x, point.y - origin.y));
}

void EditControl::OnButtonDown(CPoint point, bool doubleClick)
{
    if (::GetFocus() != m_hwnd)
        ::SetFocus(m_hwnd);
    if (!::IsWindow(m_hwnd))
        return;
    const int pos = HitClient(point);
    m_goalX = -1;
    if (doubleClick) {
        int start = 0, end = 0;
        m_buffer.WordAt(pos, &start, &end);
        m_buffer.SetSel(start, end);
    } else {
        // Shift keeps the old anchor: with the anchor at 4, a click at 9 selects 4 to 9. The
        // capture keeps moves coming when the drag leaves the window.
        m_buffer.SetSel(KeyDown(VK_SHIFT) ? m_buffer.Anchor() : pos, pos);
        ::SetCapture(m_hwnd);
        m_tracking = true;
    }
    ScrollCaret();
    Invalidate();
}

void EditControl::OnMouseMove(CPoint point)
{
    if (!m_tracking || ::GetCapture() != m_hwnd)
        return;
    const int pos = HitClient(point);
    if (pos == m_buffer.Caret())
        return;
    m_buffer.SetSel(m_buffer.Anchor(), pos);
    ScrollCaret();
    Invalidate();
}

void EditControl::Copy()
{
    if (m_buffer.HasSelection() && !((Style() & ES_PASSWORD) && !Multiline()))
        platform::SetClipboardText(CString(m_buffer.SelectedText()));
}

void EditControl::Cut()
{
    // Repeats the password test of Copy, since otherwise the text would be deleted without having
    // reached the clipboard.
    if (ReadOnly() || ((Style() & ES_PASSWORD) && !Multiline()) || !m_buffer.HasSelection())
        return;
    Copy();
    Modify("", false);
}

void EditControl::Paste()
{
    CString text;
    if (!platform::GetClipboardText(text))
        return;
    Modify(text.str(), false);
}

void EditControl::Undo()
{
    // The buffer restores its text directly, so TextChanged must run here to bring the window text
    // and layout into line and notify the parent.
    if (!ReadOnly() && m_buffer.Undo())
        TextChanged();
}

} // namespace platform::ctl
