// EditControl: the behaviour of the platform's edit class ("EDIT"): text with
// selection and undo, caret movement and selection by keyboard and mouse, the
// clipboard, the EM_ queries and commands, EN_ notifications to the parent and
// painting with the parent's colour answer. EditWndProc is the class's window
// procedure; every message a window of the class leaves to default processing
// arrives there.
//
// EditControl.cpp        state, text, notifications, EM_ messages
// EditControlInput.cpp   keys, characters, mouse, focus, clipboard
// EditControlPaint.cpp   painting
#pragma once

#include "platform/base/Geometry.h"
#include "platform/controls/EditBuffer.h"
#include "platform/controls/EditLayout.h"
#include "platform/window/WindowTypes.h"

struct HFONT__;
typedef HFONT__* HFONT;

namespace platform::ctl {

LRESULT EditWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

class EditControl {
public:
    explicit EditControl(HWND hwnd);

    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);

private:
    // State and text (EditControl.cpp).
    DWORD Style() const;
    bool Multiline() const;
    bool ReadOnly() const;
    CRect FormatRect() const;
    void Relayout();
    std::string DisplayText() const;
    CPoint TextOrigin() const;
    void ScrollCaret();
    void Notify(UINT code);
    void Invalidate();
    void SyncWindowText();
    // A user change of the selection (typed, pasted, deleted); refused when
    // read-only, over the limit or when the text would not fit an unscrolled box.
    bool Modify(const std::string& text, bool typing, bool byUser = true);
    bool Fits(const std::string& text);
    // After the text changed: window text, layout, scrolling, EN_UPDATE, EN_CHANGE.
    void TextChanged();
    // Copies at most capacity bytes of text, never half a character; the count.
    static size_t CopyWhole(const std::string& text, char* buffer, size_t capacity);
    void SetTextFrom(const char* text);
    bool HandleText(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
    bool HandleQuery(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
    bool HandleCommand(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
    int LineOfCaretOr(int pos) const;
    LRESULT GetLine(int line, char* buffer) const;

    // Input (EditControlInput.cpp).
    bool HandleInput(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
    void OnKeyDown(UINT key);
    void MoveCaret(int pos, bool extend);
    int VerticalTarget(int lines) const;
    int LineEnd(int line) const;
    void OnChar(UINT ch);
    bool OnControlChar(UINT ch);
    void DeleteBack(bool word);
    void DeleteForward(bool word);
    void OnButtonDown(CPoint point, bool doubleClick);
    void OnMouseMove(CPoint point);
    int HitClient(CPoint point) const;
    void Copy();
    void Cut();
    void Paste();
    void Undo();

    // Painting (EditControlPaint.cpp).
    void Paint();
    void PaintText(HDC dc, COLORREF textColor);
    void PaintSelection(HDC dc);
    void PaintCaret(HDC dc, COLORREF color);

    HWND m_hwnd;
    EditBuffer m_buffer;
    EditLayout m_layout;
    HFONT m_font = nullptr;
    bool m_focused = false;
    bool m_tracking = false;
    bool m_modified = false;
    bool m_created = false;
    int m_scrollX = 0;
    int m_firstLine = 0;
    int m_leftMargin = 2;
    int m_rightMargin = 2;
    int m_goalX = -1;
    unsigned m_passwordChar = '*';
};

} // namespace platform::ctl
