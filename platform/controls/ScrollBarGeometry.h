// ScrollBarGeometry: where the two arrows, the track and the thumb of a scroll bar
// lie for a given size and state, which part a point falls on, and which position
// a dragged thumb stands for. Works along one axis; the caller swaps x and y for
// horizontal bars.
#pragma once

#include "platform/base/Geometry.h"
#include "platform/controls/ScrollState.h"

namespace platform::ctl {

enum class ScrollPart { None, ArrowUp, PageUp, Thumb, PageDown, ArrowDown };

class ScrollBarGeometry {
public:
    ScrollBarGeometry(const CRect& client, bool vertical, const ScrollState& state, int pos, bool enabled);

    CRect ArrowUp() const { return Rect(0, m_arrow); }
    CRect ArrowDown() const { return Rect(m_length - m_arrow, m_length); }
    CRect Track() const { return Rect(m_arrow, m_length - m_arrow); }
    bool HasThumb() const { return m_thumbLength > 0; }
    CRect Thumb() const { return Rect(m_thumbStart, m_thumbStart + m_thumbLength); }
    ScrollPart PartAt(CPoint point) const;
    // The position of a thumb whose leading edge is at offset along the track.
    int PosForThumbAt(int offset) const;
    int ThumbStart() const { return m_thumbStart; }
    // The coordinate of point along the bar's axis.
    int Along(CPoint point) const { return m_vertical ? point.y - m_client.top : point.x - m_client.left; }

private:
    CRect Rect(int from, int to) const;

    CRect m_client;
    bool m_vertical;
    const ScrollState& m_state;
    int m_length = 0;
    int m_arrow = 0;
    int m_thumbStart = 0;
    int m_thumbLength = 0;
};

} // namespace platform::ctl
