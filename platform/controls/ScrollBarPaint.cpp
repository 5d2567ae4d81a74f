/*
 * Draws a scroll bar from back to front: the track, a dark patch over a track part held down, the
 * raised thumb, then the two arrow buttons. One geometry object, built at the start of the paint,
 * supplies the rectangles, and the tracking state picks the one part drawn as pressed. Both arrows
 * go through a single routine that handles either direction and either orientation.
 */
#include <algorithm>

#include "platform/base/Messages.h"
#include "platform/base/SysColors.h"
#include "platform/controls/ScrollBarControl.h"
#include "platform/gdi/CDC.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/window/MessageApi.h"
#include "platform/window/WindowApi.h"

namespace platform::ctl {

void ScrollBarControl::Paint(CDC& dc)
{
    const ScrollBarGeometry geometry = Geometry();
    const bool vertical = Vertical();
    // While m_tracking.inside is false the tracked part is drawn as released, because None matches
    // none of the comparisons below.
    const ScrollPart pressed = m_tracking.inside ? m_tracking.part : ScrollPart::None;

    HWND parent = ::GetParent(m_hwnd);
    // The parent may colour the track by answering with a brush. A null answer, or having no
    // parent, leads to the system colour instead.
    HBRUSH brush = parent ? reinterpret_cast<HBRUSH>(::SendMessage(parent, WM_CTLCOLORSCROLLBAR,
                                                                   reinterpret_cast<WPARAM>(dc.GetSafeHdc()),
                                                                   reinterpret_cast<LPARAM>(m_hwnd)))
                          : nullptr;
    const CRect track = geometry.Track();
    if (brush)
        ::FillRect(dc.GetSafeHdc(), &track, brush);
    else
        dc.FillSolidRect(&track, ::GetSysColor(COLOR_SCROLLBAR));

    if (geometry.HasThumb()) {
        const CRect thumb = geometry.Thumb();
        // Both start as the whole track and are cut back to the thumb's edges, so a pressed page
        // area darkens only its own side.
        CRect before = track, after = track;
        if (vertical) {
            before.bottom = thumb.top;
            after.top = thumb.bottom;
        } else {
            before.right = thumb.left;
            after.left = thumb.right;
        }
        if (pressed == ScrollPart::PageUp)
            dc.FillSolidRect(&before, ::GetSysColor(COLOR_3DDKSHADOW));
        if (pressed == ScrollPart::PageDown)
            dc.FillSolidRect(&after, ::GetSysColor(COLOR_3DDKSHADOW));
        CRect face = thumb;
        dc.DrawEdge(&face, EDGE_RAISED, BF_RECT | BF_MIDDLE);
    }
    const bool upEnabled = ArrowEnabled(ScrollPart::ArrowUp);
    const bool downEnabled = ArrowEnabled(ScrollPart::ArrowDown);
    PaintArrow(dc, geometry.ArrowUp(), true, pressed == ScrollPart::ArrowUp, upEnabled);
    PaintArrow(dc, geometry.ArrowDown(), false, pressed == ScrollPart::ArrowDown, downEnabled);
}

void ScrollBarControl::PaintArrow(CDC& dc, const CRect& rect, bool up, bool pressed, bool enabled) const
{
    // Without this check the minimum extent of 1 would still leave a dot where an arrow has no
    // room.
    if (rect.IsRectEmpty())
        return;
    CRect face = rect;
    if (pressed) {
        dc.FillSolidRect(&face, ::GetSysColor(COLOR_3DFACE));
        dc.Draw3dRect(&face, ::GetSysColor(COLOR_3DSHADOW), ::GetSysColor(COLOR_3DSHADOW));
    } else {
        dc.DrawEdge(&face, EDGE_RAISED, BF_RECT | BF_MIDDLE);
    }
    // A solid triangle pointing away from the track, one pixel lower right when pressed.
    const bool vertical = Vertical();
    const int extent = std::max(1, std::min(rect.Width(), rect.Height()) / 4);
    const int shift = pressed ? 1 : 0;
    const CPoint centre((rect.left + rect.right) / 2 + shift, (rect.top + rect.bottom) / 2 + shift);
    const COLORREF color = ::GetSysColor(enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT);
    for (int i = 0; i < extent; ++i) {
        // For a 16 by 16 button extent is 4: an up arrow gets rows -2, -1, 0, 1 with widths 1, 3,
        // 5, 7, and a down arrow the mirrored rows 2, 1, 0, -1.
        const int row = (up ? -extent / 2 + i : extent / 2 - i);
        if (vertical)
            dc.FillSolidRect(centre.x - i, centre.y + row, 2 * i + 1, 1, color);
        else
            dc.FillSolidRect(centre.x + row, centre.y - i, 1, 2 * i + 1, color);
    }
}

} // namespace platform::ctl
