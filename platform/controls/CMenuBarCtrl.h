// CMenuBarCtrl: a frame's menu bar — the top-level items of a menu shown in a row.
// A click on an item, F10, or Alt with an item's mnemonic opens its pop-up; the
// pointer and the arrow keys move between the bar's menus while one is open. The
// chosen command is posted to the bar's owner (the frame).
#pragma once

#include <vector>

#include "platform/controls/MenuTracker.h"
#include "platform/window/CWnd.h"

class CMenuBarCtrl : public CWnd, public MenuBarLink {
public:
    using CWnd::Create;
    BOOL Create(CWnd* frame, UINT id);
    // The menu shown (not owned); redraws.
    void SetMenu(HMENU menu);
    HMENU GetMenu() const { return m_menu; }
    // The height the bar needs at its current width.
    int BarHeight() const;
    // Opens the item whose mnemonic is ch; FALSE when there is none.
    BOOL OpenByMnemonic(UINT ch);
    void OpenItem(int index, bool fromKeyboard);
    CRect ItemClientRect(int index) const;

    // MenuBarLink
    int BarCount() const override;
    int BarHitTest(POINT screen) const override;
    CRect BarItemRect(int index) const override;
    HMENU BarSubMenu(int index) const override;
    bool BarItemEnabled(int index) const override;
    void SetBarHot(int index) override;
    int BarMnemonic(UINT key) const override;
    // The bar selected from the keyboard (Alt pressed and released alone).
    void SelectFromKeyboard();

    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonDblClk(UINT flags, CPoint point) override;
    void OnSize(UINT type, int cx, int cy) override;
    int OnMouseActivate(CWnd* topLevel, UINT hitTest, UINT message) override;

private:
    void Layout();
    HWND Owner() const;

    HMENU m_menu = nullptr;
    std::vector<CRect> m_items;
    int m_hot = -1;
};
