// CVekCellType: bitmaps in cells — drawn at the left of the text area, shrunk to
// the cell's height when too tall — and packing a device bitmap as a DIB block
// for printer contexts.
#include <algorithm>
#include <cstring>

#include "grid/celltype/VekCellType.h"
#include "grid/celltype/VekSelectedObject.h"
#include "grid/themes/VekThemes.h"
#include "platform/gdi/CDC.h"
#include "platform/gdi/GlobalMemory.h"
#include "platform/window/WindowApi.h"

namespace {
constexpr int kMargin = 2;

// The size the bitmap is drawn at: its own when it fits, else shrunk to the
// cell's height minus 4, keeping its proportions.
struct BitmapPlacement {
    int margin, width, height;
    bool stretched;
};

// Starts from the shrunk size and replaces it when the bitmap fits. In a cell 20 high, a 32 x 32
// bitmap gets percent = 16 * 100 / 32 = 50 and is drawn 16 x 16, while one 16 high just fits and
// keeps its size.
BitmapPlacement PlaceBitmap(const BITMAP& info, const RECT& r, double scale, bool printing)
{
    const int rectHeight = r.bottom - r.top;
    BitmapPlacement p{kMargin, 0, rectHeight - 4, true};
    // Whole percents round down, so the width can come out slightly small: 48 x 48 in a cell 20
    // high gives 33 percent and a width of 15 against a height of 16.
    const int percent = info.bmHeight > 0 ? (rectHeight - 4) * 100 / info.bmHeight : 0;
    p.width = percent * info.bmWidth / 100;
    int w = info.bmWidth, h = info.bmHeight;
    // On a printer the natural size and the margin grow by scale before the fit test: at 4.0, 16
    // pixels become 64 and the margin 8.
    if (printing) {
        p.margin = static_cast<int>(kMargin * scale);
        w = static_cast<int>(info.bmWidth * scale);
        h = static_cast<int>(info.bmHeight * scale);
    }
    if (h <= rectHeight - 2 * p.margin) {
        p.width = w;
        p.height = h;
        p.stretched = false;
    }
    // The width is capped to the cell less both margins, with the height left alone. A cell
    // narrower than its margins yields 0, which DrawBitmap takes as nothing to paint.
    p.width = std::max(0, std::min(p.width, static_cast<int>(r.right - r.left) - 2 * p.margin));
    p.height = std::max(0, p.height);
    return p;
}

// Bits per pixel of a DIB that holds the bitmap's colours.
int DibBitCount(const BITMAP& info)
{
    // Planes count too: 4 planes of 1 bit need 4 bits. Depths above 8, such as 16 or 32, become
    // 24, which needs no colour table.
    const int bits = std::max(1, info.bmPlanes * info.bmBitsPixel);
    if (bits <= 1)
        return 1;
    if (bits <= 4)
        return 4;
    return bits <= 8 ? 8 : 24;
}

size_t ColorTableEntries(const BITMAPINFOHEADER& h)
{
    // A biClrUsed of 0 stands for the full table of the depth: 256 entries at 8 bits, none at 24.
    if (h.biClrUsed != 0)
        return h.biClrUsed;
    return h.biBitCount <= 8 ? size_t{1} << h.biBitCount : 0;
}

// Selects and realizes a palette into a screen context and puts the old one back.
class ScreenWithPalette {
public:
    explicit ScreenWithPalette(HPALETTE palette) : m_dc(::GetDC(nullptr))
    {
        if (!palette)
            palette = reinterpret_cast<HPALETTE>(GetStockObject(DEFAULT_PALETTE));
        if (m_dc && palette) {
            m_old = ::SelectPalette(m_dc, palette, FALSE);
            ::RealizePalette(m_dc);
        }
    }
    ~ScreenWithPalette()
    {
        // The old palette goes back before the context is released. m_old stays null if nothing
        // was selected, and then there is nothing to restore.
        if (m_dc && m_old)
            ::SelectPalette(m_dc, m_old, FALSE);
        if (m_dc)
            ::ReleaseDC(nullptr, m_dc);
    }
    // A copy would release the same context a second time.
    ScreenWithPalette(const ScreenWithPalette&) = delete;
    ScreenWithPalette& operator=(const ScreenWithPalette&) = delete;
    HDC dc() const { return m_dc; }

private:
    HDC m_dc;
    HPALETTE m_old = nullptr;
};

// Lets each error path of BitmapToDIB free its block and return null in one step. The block must
// not be locked at that point.
HGLOBAL Fail(HGLOBAL block)
{
    if (block)
        GlobalFree(block);
    return nullptr;
}
}  // namespace

int CVekCellType::DrawBitmap(CDC* dc, CBitmap* bitmap, RECT* rect, COLORREF backColor)
{
    BITMAP info{};
    if (!dc || !bitmap || !rect || !bitmap->GetBitmap(&info) || info.bmWidth <= 0 || info.bmHeight <= 0)
        return 0;
    const bool printing = dc->IsPrinting() != FALSE;
    const BitmapPlacement p = PlaceBitmap(info, *rect, m_scaleFactor, printing);
    const int rectHeight = rect->bottom - rect->top;
    // With styles active the background already behind the bitmap is kept; otherwise the strip
    // under the bitmap and its margins is filled first.
    if (!CVekThemes::ThemesActive()) {
        RECT area = *rect;
        area.right = rect->left + 2 * p.margin + p.width;
        dc->SetBkColor(backColor);
        // The null cell makes DrawBackground skip the themed part and do a plain fill.
        DrawBackground(dc, &area, backColor, 0, 0, nullptr, 0, 0);
    }
    if (p.width > 0 && p.height > 0) {
        if (printing) {
            HGLOBAL dib = BitmapToDIB(*bitmap, nullptr);
            // If the conversion failed there is no header to lock and nothing is painted, yet the
            // width is still returned, so the layout stays the same.
            if (auto* header = static_cast<BITMAPINFO*>(GlobalLock(dib))) {
                // The pixels follow the header and the colour table, the same layout that
                // BitmapToDIB builds.
                const auto* bits = reinterpret_cast<const BYTE*>(header) + header->bmiHeader.biSize +
                                   ColorTableEntries(header->bmiHeader) * sizeof(RGBQUAD);
                StretchDIBits(dc->GetSafeHdc(), rect->left + p.margin, rect->top + (rectHeight - p.height) / 2, p.width,
                              p.height, 0, 0, info.bmWidth, info.bmHeight, bits, header, DIB_RGB_COLORS, SRCCOPY);
                GlobalUnlock(dib);
            }
            if (dib)
                GlobalFree(dib);
        } else {
            CDC source;
            if (source.CreateCompatibleDC(dc)) {
                // Declared after source, so it is destroyed before the memory context the bitmap
                // was selected into.
                const CVekSelectedObject<CBitmap> selected(&source, bitmap);
                if (p.stretched)
                    dc->StretchBlt(rect->left + p.margin, rect->top + p.margin, p.width, p.height, &source, 0, 0,
                                   info.bmWidth, info.bmHeight, SRCCOPY);
                else
                    dc->BitBlt(rect->left + p.margin, rect->top + (rectHeight - p.height) / 2, p.width, p.height,
                               &source, 0, 0, SRCCOPY);
            }
        }
    }
    // A bitmap drawn 16 wide on screen takes 2 + 16 + 2 = 20.
    return 2 * p.margin + p.width;
}

// Calls GetDIBits twice: first without a buffer to learn the image size, then with the enlarged
// block to fetch the pixels. The bitmap must not be selected into a device context meanwhile, as
// GetDIBits requires.
HGLOBAL CVekCellType::BitmapToDIB(HBITMAP bitmap, HPALETTE palette)
{
    CBitmap* object = CBitmap::FromHandle(bitmap);
    BITMAP info{};
    if (!object || !object->GetBitmap(&info))
        return nullptr;
    BITMAPINFOHEADER header{};
    header.biSize = sizeof(BITMAPINFOHEADER);
    header.biWidth = info.bmWidth;
    header.biHeight = info.bmHeight;
    header.biPlanes = 1;
    header.biBitCount = static_cast<WORD>(DibBitCount(info));
    header.biCompression = BI_RGB;

    const ScreenWithPalette screen(palette);
    if (!screen.dc())
        return nullptr;
    const size_t tableBytes = ColorTableEntries(header) * sizeof(RGBQUAD);
    // Room for the colour table is reserved already, since GetDIBits may write colours behind the
    // header.
    HGLOBAL block = GlobalAlloc(GHND, header.biSize + tableBytes);
    auto* head = static_cast<BITMAPINFO*>(GlobalLock(block));
    if (!head)
        return Fail(block);
    std::memcpy(&head->bmiHeader, &header, sizeof header);
    const int described = GetDIBits(screen.dc(), bitmap, 0, static_cast<UINT>(info.bmHeight), nullptr, head,
                                     DIB_RGB_COLORS);
    // Copied out before the unlock, after which head may no longer be used.
    header = head->bmiHeader;
    GlobalUnlock(block);
    if (described == 0)
        return Fail(block);
    if (header.biSizeImage == 0) {
        // Rows are padded to 32 bits: 10 pixels of 24 bits are 240 bits, so 8 words or 32 bytes.
        const size_t stride = ((static_cast<size_t>(header.biWidth) * header.biBitCount + 31) / 32) * 4;
        header.biSizeImage = static_cast<DWORD>(stride * static_cast<size_t>(std::abs(header.biHeight)));
    }
    // Computed again because GetDIBits may have changed the header's colour count.
    const size_t table = ColorTableEntries(header) * sizeof(RGBQUAD);
    // A failed reallocation leaves the old block valid, so it still has to be freed. A successful
    // one may return another handle, hence the assignment to block.
    HGLOBAL grown = GlobalReAlloc(block, header.biSize + table + header.biSizeImage, GMEM_MOVEABLE);
    if (!grown)
        return Fail(block);
    block = grown;
    head = static_cast<BITMAPINFO*>(GlobalLock(block));
    if (!head)
        return Fail(block);
    // Written back because biSizeImage may have been worked out above rather than by GetDIBits.
    head->bmiHeader = header;
    BYTE* bits = reinterpret_cast<BYTE*>(head) + header.biSize + table;
    const int rows = GetDIBits(screen.dc(), bitmap, 0, static_cast<UINT>(info.bmHeight), bits, head, DIB_RGB_COLORS);
    GlobalUnlock(block);
    return rows == 0 ? Fail(block) : block;
}
