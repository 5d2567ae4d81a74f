/*
 * Stretches the chosen window area into a memory bitmap, saves that as a PNG and returns its path.
 */
#include "support/ZoomPicture.h"

#include <filesystem>

#include "platform/gdi/CBitmap.h"
#include "platform/gdi/CDC.h"
#include "platform/window/CClientDC.h"

std::string SaveZoomedPicture(CWnd* wnd, const CRect& area, int factor, const std::string& name)
{
    if (!wnd || area.IsRectEmpty() || factor < 1)
        return "";
    CClientDC source(wnd);
    CDC zoom;
    CBitmap bitmap;
    if (!zoom.CreateCompatibleDC(&source) ||
        !bitmap.CreateCompatibleBitmap(&source, area.Width() * factor, area.Height() * factor))
        return "";
    CBitmap* old = zoom.SelectObject(&bitmap);
    // This mode repeats pixels without blending, so with factor 4 each source pixel becomes a
    // plain 4 by 4 block.
    zoom.SetStretchBltMode(COLORONCOLOR);
    zoom.StretchBlt(0, 0, area.Width() * factor, area.Height() * factor, &source, area.left, area.top, area.Width(),
                    area.Height(), SRCCOPY);
    const std::filesystem::path dir = std::filesystem::path(ZORVEL_BINARY_DIR) / "test-output";
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    const std::string path = (dir / (name + ".png")).string();
    const bool saved = platform::SavePNG(zoom, path.c_str()) != FALSE;
    // The bitmap is destroyed before zoom, being declared later, so it must be deselected first.
    zoom.SelectObject(old);
    return saved ? path : "";
}
