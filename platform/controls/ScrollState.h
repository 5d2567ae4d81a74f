// ScrollState: the range, page, position and tracking position of one scroll bar,
// kept within the platform's rules: the page is at most the range's size, and the
// position runs from the minimum to maximum - page + 1.
#pragma once

#include "platform/window/WindowTypes.h"

namespace platform::ctl {

class ScrollState {
public:
    // Applies the fields that info's mask names; returns the position afterwards.
    int Set(const SCROLLINFO& info);
    // Fills the fields info's mask names; FALSE when the mask names none.
    BOOL Get(SCROLLINFO& info) const;

    int Min() const { return m_min; }
    int Max() const { return m_max; }
    UINT Page() const { return m_page; }
    int Pos() const { return m_pos; }
    int TrackPos() const { return m_trackPos; }
    // The largest position the thumb can reach.
    int Limit() const;
    // Whether the thumb can move at all.
    bool CanScroll() const { return Limit() > m_min; }
    int ClampPos(int pos) const;
    void SetTrackPos(int pos) { m_trackPos = ClampPos(pos); }

private:
    int m_min = 0;
    int m_max = 100;
    UINT m_page = 0;
    int m_pos = 0;
    int m_trackPos = 0;
};

} // namespace platform::ctl
