// ListBoxControl: the behaviour of the platform's list-box class ("LISTBOX"): a
// list of strings with item data, one selected item, a top index and an item
// height; selection by mouse and keyboard (arrows, Page Up/Down, Home/End, first
// letters), the window's own vertical scroll bar when styled, LBN_
// notifications (with LBS_NOTIFY) and painting. ListBoxWndProc is the class's
// window procedure.
//
// ListBoxControl.cpp        state, items, LB_ messages, scroll bar
// ListBoxControlInput.cpp   mouse, keys, focus, painting
#pragma once

#include <string>
#include <vector>

#include "platform/base/Geometry.h"
#include "platform/window/WindowTypes.h"

struct HFONT__;
typedef HFONT__* HFONT;

namespace platform::ctl {

LRESULT ListBoxWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

class ListBoxControl {
public:
    explicit ListBoxControl(HWND hwnd);

    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);

private:
    struct Item {
        std::string text;
        LPARAM data = 0;
    };

    // ListBoxControl.cpp
    DWORD Style() const;
    bool Valid(WPARAM index) const { return index < m_items.size(); }
    int Count() const { return static_cast<int>(m_items.size()); }
    CRect ItemArea() const;
    int VisibleCount() const;
    int Insert(int index, const char* text);
    int SortedIndex(const std::string& text) const;
    int Find(int after, const char* text, bool exact) const;
    void SetTop(int top);
    void SetCaret(int index, bool notify);
    void EnsureVisible(int index);
    void UpdateBar();
    void Notify(UINT code);
    LRESULT ItemFromPoint(CPoint point) const;
    void MeasureFont();
    bool HandleItems(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
    bool HandleView(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
    void OnScroll(UINT code, int pos);

    // ListBoxControlInput.cpp
    bool HandleInput(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
    void OnKeyDown(UINT key);
    void OnChar(UINT ch);
    bool PressOnBar(CPoint point);
    void OnButtonDown(CPoint point);
    void OnMouseMove(CPoint point);
    int IndexAt(CPoint point) const;
    void Paint();

    HWND m_hwnd;
    std::vector<Item> m_items;
    HFONT m_font = nullptr;
    int m_selected = -1;
    int m_top = 0;
    int m_itemHeight = 16;
    bool m_focused = false;
    bool m_tracking = false;
    bool m_selectionMoved = false;
    bool m_hasBar = false;   // styled with a vertical bar (hiding it drops the style)
};

} // namespace platform::ctl
