/*
 * Paints the control in layers: background, text, selection, caret. Paint settles the colours with
 * the parent first, then passes the same device context to each step, so the order decides what
 * covers what. Text and selection draw the same m_layout at TextOrigin, which makes their glyphs
 * coincide, and both are clipped to FormatRect. The caret is a filled rectangle drawn last.
 */
#include <pango/pangocairo.h>

#include <algorithm>

#include "platform/base/SysColors.h"
#include "platform/base/Messages.h"
#include "platform/controls/DCSelect.h"
#include "platform/controls/EditControl.h"
#include "platform/controls/EditStyles.h"
#include "platform/gdi/CDC.h"
#include "platform/gdi/CairoAccess.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/window/MessageApi.h"
#include "platform/window/WindowApi.h"

namespace platform::ctl {

namespace {

// Ties cairo_save to cairo_restore, so a clip or source colour set within a scope ends with it. A
// copy would restore twice for one save, hence no copying.
class CairoSave {
public:
    explicit CairoSave(cairo_t* cr) : m_cr(cr) { cairo_save(m_cr); }
    ~CairoSave() { cairo_restore(m_cr); }
    CairoSave(const CairoSave&) = delete;
    CairoSave& operator=(const CairoSave&) = delete;

private:
    cairo_t* m_cr;
};

// Cairo takes channels from 0 to 1, so 255 becomes 1.0 and 51 becomes 0.2.
void SetSource(cairo_t* cr, COLORREF color)
{
    cairo_set_source_rgb(cr, GetRValue(color) / 255.0, GetGValue(color) / 255.0, GetBValue(color) / 255.0);
}

} // namespace

void EditControl::Paint()
{
    PAINTSTRUCT ps{};
    HDC dc = ::BeginPaint(m_hwnd, &ps);
    if (!dc)
        return;
    CDC* cdc = CDC::FromHandle(dc);
    const bool enabled = ::IsWindowEnabled(m_hwnd) != 0;
    // A read-only box shares the grey background and WM_CTLCOLORSTATIC with a disabled one, but
    // keeps the normal text colour, which depends on enabled alone.
    const bool grey = !enabled || ReadOnly();
    cdc->SetTextColor(::GetSysColor(enabled ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
    cdc->SetBkColor(::GetSysColor(grey ? COLOR_3DFACE : COLOR_WINDOW));
    cdc->SetBkMode(OPAQUE);
    // The parent (or the control itself, by reflection) may choose colours and the
    // background brush; a hollow brush leaves the parent's pixels showing.
    HWND parent = ::GetParent(m_hwnd);
    HBRUSH brush = parent ? reinterpret_cast<HBRUSH>(::SendMessage(parent, grey ? WM_CTLCOLORSTATIC : WM_CTLCOLOREDIT,
                                                                   reinterpret_cast<WPARAM>(dc),
                                                                   reinterpret_cast<LPARAM>(m_hwnd)))
                          : nullptr;
    if (!brush)
        brush = ::GetSysColorBrush(grey ? COLOR_3DFACE : COLOR_WINDOW);
    CRect client;
    ::GetClientRect(m_hwnd, &client);
    ::FillRect(dc, &client, brush);
    // Read back only now, because the parent may have set another text colour while answering the
    // message.
    const COLORREF textColor = cdc->GetTextColor();
    DCSelect font(dc, reinterpret_cast<HGDIOBJ>(m_font));
    PaintText(dc, textColor);
    if (m_focused || (Style() & ES_NOHIDESEL))
        PaintSelection(dc);
    if (m_focused)
        PaintCaret(dc, textColor);
    ::EndPaint(m_hwnd, &ps);
}

void EditControl::PaintText(HDC dc, COLORREF textColor)
{
    cairo_t* cr = platform::CairoFromDC(dc);
    if (!cr)
        return;
    CairoSave save(cr);
    const CRect format = FormatRect();
    cairo_rectangle(cr, format.left, format.top, format.Width(), format.Height());
    cairo_clip(cr);
    const CPoint origin = TextOrigin();
    SetSource(cr, textColor);
    cairo_move_to(cr, origin.x, origin.y);
    pango_cairo_show_layout(cr, m_layout.Get());
}

void EditControl::PaintSelection(HDC dc)
{
    if (!m_buffer.HasSelection())
        return;
    cairo_t* cr = platform::CairoFromDC(dc);
    if (!cr)
        return;
    const CRect format = FormatRect();
    const CPoint origin = TextOrigin();
    // Only the lines in view: a selection of a long text stays cheap to paint.
    const int visible = format.Height() / m_layout.LineHeight() + 2;
    const int first = std::max(m_layout.LineFromChar(m_buffer.SelStart()), m_firstLine);
    const int last = std::min(m_layout.LineFromChar(m_buffer.SelEnd()), m_firstLine + visible);
    for (int line = first; line <= last; ++line) {
        int left = 0, right = 0;
        if (!m_layout.LineSpan(line, m_buffer.SelStart(), m_buffer.SelEnd(), &left, &right))
            continue;
        CRect band(origin.x + left, origin.y + m_layout.LineTop(line), origin.x + right,
                   origin.y + m_layout.LineTop(line) + m_layout.LineHeight());
        band &= format;
        if (band.IsRectEmpty())
            continue;
        // One save per line: a Cairo clip can only shrink, so without the restore the next band
        // would be cut by this one and nothing would show.
        CairoSave save(cr);
        cairo_rectangle(cr, band.left, band.top, band.Width(), band.Height());
        cairo_clip(cr);
        SetSource(cr, ::GetSysColor(COLOR_HIGHLIGHT));
        cairo_paint(cr);
        SetSource(cr, ::GetSysColor(COLOR_HIGHLIGHTTEXT));
        // Draws the whole layout again in the highlight text colour; the clip lets only the
        // selected part through.
        cairo_move_to(cr, origin.x, origin.y);
        pango_cairo_show_layout(cr, m_layout.Get());
    }
}

void EditControl::PaintCaret(HDC dc, COLORREF color)
{
    // The layout's rectangle is relative to the text, so TextOrigin moves it into the client area.
    // At x 30 the caret is then drawn at 29, at x 0 it stays.
    CRect caret = m_layout.CaretRect(m_buffer.Caret()) + TextOrigin();
    // Just before the character it stands at, where it does not touch the ink of
    // the glyph, when there is room for it.
    if (caret.left > 0)
        caret.OffsetRect(-1, 0);
    CRect area = FormatRect();
    area.InflateRect(1, 0);   // a caret at the very end of the text still shows
    caret &= area;
    if (!caret.IsRectEmpty())
        CDC::FromHandle(dc)->FillSolidRect(&caret, color);
}

} // namespace platform::ctl
