// CVekVScroll: the grid's vertical scroll bar, a platform scroll-bar control. It
// maps top rows to thumb positions (compressed to 0 … 1000 for more than 1000
// scrollable rows), turns scroll requests into moves of the view and can show the
// row the thumb is dragged to in the hint window.
#pragma once

#include "platform/controls/CScrollBar.h"

class CVekCtrl;
class CVekGridInfo;

class CVekVScroll : public CScrollBar {
public:
    // Re-syncs the range when the sheet's shape changed, puts the thumb on the top
    // row and reports the move with OnViewMoved (section 6).
    void Moved();
    void Update() { Moved(); }
    // One scroll request (the platform's scroll codes), forwarded by the control.
    int VScroll(UINT code, UINT pos);

    CVekCtrl* m_ctrl = nullptr;
    CVekGridInfo* m_GI = nullptr;
    double m_rangeFactor = 1.0;  // thumb position = top row × this
    double m_rowFactor = 1.0;    // row = thumb position × this
    int m_lastMaxTopRow = -2;
    int m_lastScrollMode = -2;
    int m_lastLockRows = -2;
    long m_trackRow = 0;

    int OnCreate(LPCREATESTRUCT cs) override;
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    bool SyncRange();
    long ThumbOfRow(long row) const;
    long RowOfThumb(long pos) const;
    void ShowTrackHint();
};
