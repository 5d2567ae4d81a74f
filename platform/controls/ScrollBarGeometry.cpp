/*
 * Divides a scroll bar's length into arrows, track and thumb, and converts between scroll
 * positions and pixels. The constructor computes the layout once; PartAt and PosForThumbAt then
 * read it. Offsets run along the bar from its top or left edge, so the same arithmetic serves both
 * directions, and Rect turns them back into client coordinates.
 */
#include "platform/controls/ScrollBarGeometry.h"

#include <algorithm>

#include "platform/base/SysMetrics.h"

namespace platform::ctl {

ScrollBarGeometry::ScrollBarGeometry(const CRect& client, bool vertical, const ScrollState& state, int pos,
                                     bool enabled)
    : m_client(client), m_vertical(vertical), m_state(state)
{
    m_length = std::max(0, vertical ? client.Height() : client.Width());
    const int breadth = vertical ? client.Width() : client.Height();
    const int standard = ::GetSystemMetrics(vertical ? SM_CYVSCROLL : SM_CXHSCROLL);
    // On a short bar the arrows share the length: with a standard size of 16 and a length of 20
    // each gets 10, leaving no track and so no thumb.
    m_arrow = std::min({standard > 0 ? standard : breadth, m_length / 2});
    const int track = m_length - 2 * m_arrow;
    const int minThumb = std::max(6, std::min(::GetSystemMetrics(vertical ? SM_CYVTHUMB : SM_CXHTHUMB), breadth) / 2);
    if (!enabled || !state.CanScroll() || track < minThumb) {
        m_thumbLength = 0;
        return;
    }
    // The range includes both ends, and 64-bit arithmetic keeps extreme limits from overflowing. A
    // track of 168, range 0 to 99 and page 10 give 168 * 10 / 100 = 16 pixels.
    const long long range = static_cast<long long>(state.Max()) - state.Min() + 1;
    long long length = state.Page() > 0 ? track * static_cast<long long>(state.Page()) / range
                                        : ::GetSystemMetrics(vertical ? SM_CYVTHUMB : SM_CXHTHUMB);
    m_thumbLength = static_cast<int>(std::clamp<long long>(length, minThumb, track));
    const long long travel = track - m_thumbLength;
    const long long steps = static_cast<long long>(state.Limit()) - state.Min();
    const long long at = static_cast<long long>(state.ClampPos(pos)) - state.Min();
    // Adding half the divisor rounds to the nearest pixel. With m_arrow 16, travel 152, 90 steps
    // and at = 45 this is 16 + 6885 / 90 = 92.
    m_thumbStart = m_arrow + static_cast<int>(steps > 0 ? (at * travel + steps / 2) / steps : 0);
}

CRect ScrollBarGeometry::Rect(int from, int to) const
{
    if (m_vertical)
        return CRect(m_client.left, m_client.top + from, m_client.right, m_client.top + to);
    return CRect(m_client.left + from, m_client.top, m_client.left + to, m_client.bottom);
}

ScrollPart ScrollBarGeometry::PartAt(CPoint point) const
{
    if (!m_client.PtInRect(point))
        return ScrollPart::None;
    const int at = Along(point);
    if (at < m_arrow)
        return ScrollPart::ArrowUp;
    if (at >= m_length - m_arrow)
        return ScrollPart::ArrowDown;
    // Without a thumb the track is dead, so a click there does no paging.
    if (!HasThumb())
        return ScrollPart::None;
    if (at < m_thumbStart)
        return ScrollPart::PageUp;
    if (at < m_thumbStart + m_thumbLength)
        return ScrollPart::Thumb;
    return ScrollPart::PageDown;
}

// The inverse of the thumb placement, for the offset of the thumb's start. Offset 92 in the same
// example gives along = 76 and 6916 / 152 = 45 again. Offsets beyond the track are clamped to its
// ends, and a thumb with no room to travel yields the minimum.
int ScrollBarGeometry::PosForThumbAt(int offset) const
{
    const long long travel = m_length - 2 * m_arrow - m_thumbLength;
    const long long steps = static_cast<long long>(m_state.Limit()) - m_state.Min();
    if (travel <= 0 || steps <= 0)
        return m_state.Min();
    const long long along = std::clamp<long long>(offset - m_arrow, 0, travel);
    return m_state.Min() + static_cast<int>((along * steps + travel / 2) / travel);
}

} // namespace platform::ctl
