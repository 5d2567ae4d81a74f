/*
 * Keeps the screen size, clipboard, cursor and capture state in plain members and lets a waiting
 * message loop drive the test: a wait takes one scripted step off the queue and runs it. Reading
 * the screen draws the top-level windows' surfaces into a new image, takes what is needed and
 * destroys the image, so no picture is kept between calls.
 */
#include "platform/host/HeadlessHost.h"

#include <algorithm>

#include <cairo.h>

#include "platform/base/SysColors.h"
#include "platform/base/Time.h"
#include "platform/window/WindowInternals.h"

namespace platform {

HeadlessHost::HeadlessHost(int width, int height)
    : m_screen(0, 0, std::max(1, width), std::max(1, height)), m_work(m_screen)
{
    platform::SetScreenSize(m_screen.Width(), m_screen.Height());
}

bool HeadlessHost::WaitEvents(DWORD timeout)
{
    if (!m_steps.empty()) {
        // The step leaves the queue before it runs, because it may open a modal loop that waits
        // again and must then get the next step, not this one.
        std::function<void()> step = std::move(m_steps.front());
        m_steps.pop_front();
        step();
        return true;
    }
    // Sleeping would not move a manual clock, and a wait without limit could never end here, so
    // both report that nothing will arrive.
    if (platform::IsManualClock() || timeout == 0xFFFFFFFF)
        return false;
    Sleep(timeout);
    return true;
}

bool HeadlessHost::SetClipboardText(const std::string& text)
{
    m_clipboard = text;
    // Tells a clipboard that was set to an empty text from one that was never set.
    m_hasClipboard = true;
    return true;
}

bool HeadlessHost::GetClipboardText(std::string& text)
{
    if (!m_hasClipboard)
        return false;
    text = m_clipboard;
    return true;
}

// The caller owns the returned surface and must destroy it.
cairo_surface_t* HeadlessHost::ComposeScreen() const
{
    cairo_surface_t* screen = cairo_image_surface_create(CAIRO_FORMAT_RGB24, m_screen.Width(), m_screen.Height());
    cairo_t* cr = cairo_create(screen);
    const COLORREF desk = GetSysColor(COLOR_DESKTOP);
    cairo_set_source_rgb(cr, GetRValue(desk) / 255.0, GetGValue(desk) / 255.0, GetBValue(desk) / 255.0);
    cairo_paint(cr);
    // Bottom-up order lets higher windows paint over lower ones.
    platform::win::ForEachTopLevelBottomUp([&](const CRect& rect, cairo_surface_t* surface) {
        cairo_surface_flush(surface);
        cairo_set_source_surface(cr, surface, rect.left, rect.top);
        cairo_rectangle(cr, rect.left, rect.top, rect.Width(), rect.Height());
        cairo_fill(cr);
    });
    cairo_destroy(cr);
    cairo_surface_flush(screen);
    return screen;
}

COLORREF HeadlessHost::ScreenPixel(int x, int y) const
{
    // The right and bottom edges count as outside, so the offsets below stay inside the image.
    if (!m_screen.PtInRect(CPoint(x, y)))
        return CLR_INVALID;
    cairo_surface_t* screen = ComposeScreen();
    const unsigned char* row = cairo_image_surface_get_data(screen) + y * cairo_image_surface_get_stride(screen);
    // An RGB24 pixel is a 32-bit word with red in bits 16 to 23: 0x00336699 becomes RGB(0x33,
    // 0x66, 0x99).
    uint32_t px;
    std::copy_n(row + x * 4, 4, reinterpret_cast<unsigned char*>(&px));
    cairo_surface_destroy(screen);
    return RGB((px >> 16) & 0xFF, (px >> 8) & 0xFF, px & 0xFF);
}

std::vector<COLORREF> HeadlessHost::ScreenPixels(const CRect& area) const
{
    CRect cut;
    std::vector<COLORREF> pixels;
    // An area wholly off the screen gives an empty vector.
    if (!cut.IntersectRect(area, m_screen))
        return pixels;
    cairo_surface_t* screen = ComposeScreen();
    const unsigned char* data = cairo_image_surface_get_data(screen);
    const int stride = cairo_image_surface_get_stride(screen);
    pixels.reserve(static_cast<size_t>(cut.Width()) * static_cast<size_t>(cut.Height()));
    for (int y = cut.top; y < cut.bottom; ++y) {
        for (int x = cut.left; x < cut.right; ++x) {
            uint32_t px;
            std::copy_n(data + y * stride + x * 4, 4, reinterpret_cast<unsigned char*>(&px));
            pixels.push_back(RGB((px >> 16) & 0xFF, (px >> 8) & 0xFF, px & 0xFF));
        }
    }
    cairo_surface_destroy(screen);
    return pixels;
}

bool HeadlessHost::SaveScreenshot(const char* path) const
{
    if (!path)
        return false;
    cairo_surface_t* screen = ComposeScreen();
    const bool ok = cairo_surface_write_to_png(screen, path) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(screen);
    return ok;
}

} // namespace platform
