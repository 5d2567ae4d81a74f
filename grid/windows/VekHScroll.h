// CVekHScroll: the grid's horizontal scroll bar, a platform scroll-bar control.
// Thumb positions count from the first scrolled column (position p shows left
// column p + the number of locked columns).
#pragma once

#include "platform/controls/CScrollBar.h"

class CVekCtrl;
class CVekGridInfo;

class CVekHScroll : public CScrollBar {
public:
    // Re-syncs the range when the sheet's shape changed and puts the thumb on the
    // left column, reporting a move with OnViewMoved (section 5).
    void Moved();
    void Update() { Moved(); }
    // One scroll request (the platform's scroll codes), forwarded by the control.
    void HScroll(UINT code, UINT pos);

    CVekCtrl* m_ctrl = nullptr;
    CVekGridInfo* m_GI = nullptr;
    int m_lastMaxLeftCol = -1;
    int m_lastLockCols = -1;
    int m_trackCol = 0;

    int OnCreate(LPCREATESTRUCT cs) override;
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    void SyncRange();
    void ShowTrackHint();
};
