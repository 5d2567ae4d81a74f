// CDC: a device context on a Cairo surface. Window contexts get their pixels from
// the window layer through AttachSurface; memory contexts (CreateCompatibleDC) draw
// into the bitmap selected into them. Logical coordinates are pixels.
//
// Pixel rules: lines are one pixel wide, aliased, and stop before their end point;
// fills exclude the right and bottom edges; DrawFocusRect and InvertRect invert, so
// doing them twice restores the pixels. Text is UTF-8, drawn through Pango.
//
// Every call on a context without a surface, with null objects or with bad
// arguments fails with the platform's failure value and draws nothing.
#pragma once

#include <memory>

#include "platform/base/CString.h"
#include "platform/base/Geometry.h"
#include "platform/base/SysColors.h"
#include "platform/gdi/CBitmap.h"
#include "platform/gdi/CBrush.h"
#include "platform/gdi/CFont.h"
#include "platform/gdi/CPalette.h"
#include "platform/gdi/CPen.h"
#include "platform/gdi/CRgn.h"
#include "platform/gdi/GdiTypes.h"

struct _cairo_surface;
typedef struct _cairo_surface cairo_surface_t;
struct _cairo_region;
typedef struct _cairo_region cairo_region_t;

class CDC : public CObject {
public:
    CDC();
    ~CDC() override;
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    HDC m_hDC = nullptr;

    HDC GetSafeHdc() const { return m_hDC; }
    operator HDC() const { return m_hDC; }
    // The wrapper of a live context handle (the one it was made with, or one kept by
    // the context); null for a handle that names no context.
    static CDC* FromHandle(HDC hdc);
    BOOL Attach(HDC hdc);
    HDC Detach();

    // Lifecycle.
    // A memory context with a 1 x 1 monochrome bitmap selected, compatible with dc
    // (or the screen when dc is null).
    BOOL CreateCompatibleDC(CDC* dc);
    BOOL DeleteDC();
    // Window contexts: (0,0) lies at origin in surface; clip (surface coordinates,
    // null = whole surface) bounds every drawing, whatever clip region is selected.
    BOOL AttachSurface(cairo_surface_t* surface, POINT origin, const cairo_region_t* clip);
    void DetachSurface();
    BOOL IsPrinting() const { return FALSE; }
    int GetDeviceCaps(int index) const;

    // Selection: each returns the previous object, or null on failure.
    CPen* SelectObject(CPen* pen);
    CBrush* SelectObject(CBrush* brush);
    CFont* SelectObject(CFont* font);
    CBitmap* SelectObject(CBitmap* bitmap);
    int SelectObject(CRgn* region);
    HGDIOBJ SelectObject(HGDIOBJ object);
    CGdiObject* SelectObject(CGdiObject* object);
    CGdiObject* SelectStockObject(int index);
    CPalette* SelectPalette(CPalette* palette, BOOL forceBackground);
    UINT RealizePalette();
    CPen* GetCurrentPen() const;
    CBrush* GetCurrentBrush() const;
    CFont* GetCurrentFont() const;
    CBitmap* GetCurrentBitmap() const;

    // State.
    int SaveDC();
    // Restores the state saved by the SaveDC that returned savedDC, or, for a
    // negative value, the state that many saves back.
    BOOL RestoreDC(int savedDC);
    COLORREF SetTextColor(COLORREF color);
    COLORREF GetTextColor() const;
    COLORREF SetBkColor(COLORREF color);
    COLORREF GetBkColor() const;
    int SetBkMode(int mode);
    int GetBkMode() const;
    int SetROP2(int mode);
    int GetROP2() const;
    int SetPolyFillMode(int mode);
    int GetPolyFillMode() const;
    int SetStretchBltMode(int mode);
    int GetStretchBltMode() const;
    UINT SetTextAlign(UINT flags);
    UINT GetTextAlign() const;
    CPoint GetCurrentPosition() const;

    // Clipping (region coordinates are logical).
    int SelectClipRgn(CRgn* region);
    int SelectClipRgn(CRgn* region, int mode);
    int IntersectClipRect(int left, int top, int right, int bottom);
    int IntersectClipRect(LPCRECT rect);
    int ExcludeClipRect(int left, int top, int right, int bottom);
    int ExcludeClipRect(LPCRECT rect);
    int OffsetClipRgn(int dx, int dy);
    int GetClipBox(LPRECT rect) const;
    BOOL PtVisible(int x, int y) const;
    BOOL RectVisible(LPCRECT rect) const;

    // Lines and shapes.
    CPoint MoveTo(int x, int y);
    CPoint MoveTo(POINT p) { return MoveTo(p.x, p.y); }
    BOOL LineTo(int x, int y);
    BOOL LineTo(POINT p) { return LineTo(p.x, p.y); }
    BOOL Polyline(const POINT* points, int count);
    BOOL PolyPolyline(const POINT* points, const DWORD* counts, int polylines);
    BOOL Polygon(const POINT* points, int count);
    BOOL Rectangle(int left, int top, int right, int bottom);
    BOOL Rectangle(LPCRECT rect);
    BOOL Ellipse(int left, int top, int right, int bottom);
    BOOL Ellipse(LPCRECT rect);
    // Counter-clockwise from the radial through (x3,y3) to the one through (x4,y4);
    // equal radials give the whole ellipse.
    BOOL Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    BOOL Arc(LPCRECT rect, POINT start, POINT end);
    BOOL Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    BOOL Pie(LPCRECT rect, POINT start, POINT end);

    // Paths: between BeginPath and EndPath, MoveTo, LineTo, Polyline and Polygon
    // add figures instead of drawing.
    BOOL BeginPath();
    BOOL EndPath();
    BOOL AbortPath();
    BOOL CloseFigure();
    BOOL FillPath();

    // Fills.
    void FillRect(LPCRECT rect, CBrush* brush);
    void FillSolidRect(LPCRECT rect, COLORREF color);
    void FillSolidRect(int x, int y, int cx, int cy, COLORREF color);
    void FrameRect(LPCRECT rect, CBrush* brush);
    void InvertRect(LPCRECT rect);
    void DrawFocusRect(LPCRECT rect);
    void Draw3dRect(LPCRECT rect, COLORREF topLeft, COLORREF bottomRight);
    void Draw3dRect(int x, int y, int cx, int cy, COLORREF topLeft, COLORREF bottomRight);
    BOOL DrawEdge(LPRECT rect, UINT edge, UINT flags);
    BOOL FillRgn(CRgn* region, CBrush* brush);
    BOOL InvertRgn(CRgn* region);
    BOOL PaintRgn(CRgn* region);
    BOOL PatBlt(int x, int y, int width, int height, DWORD rop);

    // Pixels.
    COLORREF GetPixel(int x, int y) const;
    COLORREF GetPixel(POINT p) const { return GetPixel(p.x, p.y); }
    COLORREF SetPixel(int x, int y, COLORREF color);
    COLORREF SetPixel(POINT p, COLORREF color) { return SetPixel(p.x, p.y, color); }

    // Text. count -1 means up to the terminating zero.
    BOOL TextOut(int x, int y, LPCTSTR text, int count);
    BOOL TextOut(int x, int y, const CString& text) { return TextOut(x, y, text, text.GetLength()); }
    BOOL ExtTextOut(int x, int y, UINT options, LPCRECT rect, LPCTSTR text, UINT count, const INT* dx = nullptr);
    BOOL ExtTextOut(int x, int y, UINT options, LPCRECT rect, const CString& text, const INT* dx = nullptr)
    {
        return ExtTextOut(x, y, options, rect, text, static_cast<UINT>(text.GetLength()), dx);
    }
    // Returns the height of the text (with DT_VCENTER or DT_BOTTOM the distance from
    // rect.top to the bottom of the text); 0 on failure.
    int DrawText(LPCTSTR text, int count, LPRECT rect, UINT format);
    int DrawText(const CString& text, LPRECT rect, UINT format)
    {
        return DrawText(text, text.GetLength(), rect, format);
    }
    BOOL GetTextExtentPoint32(LPCTSTR text, int count, LPSIZE size) const;
    BOOL GetTextExtentPoint(LPCTSTR text, int count, LPSIZE size) const
    {
        return GetTextExtentPoint32(text, count, size);
    }
    CSize GetTextExtent(LPCTSTR text, int count) const;
    CSize GetTextExtent(const CString& text) const { return GetTextExtent(text, text.GetLength()); }
    BOOL GetTextMetrics(LPTEXTMETRIC metrics) const;
    int GetTextFace(int count, LPTSTR faceName) const;

    // Bitmap copies.
    BOOL BitBlt(int x, int y, int width, int height, CDC* source, int xSrc, int ySrc, DWORD rop);
    BOOL StretchBlt(int x, int y, int width, int height, CDC* source, int xSrc, int ySrc, int srcWidth,
                    int srcHeight, DWORD rop);

    struct State;

private:
    State* Ready() const;
    State* Any() const;
    bool m_ownsState = false;
};

// The platform's free functions on context handles.
HDC CreateCompatibleDC(HDC hdc);
BOOL DeleteDC(HDC hdc);
HGDIOBJ SelectObject(HDC hdc, HGDIOBJ object);
HPALETTE SelectPalette(HDC hdc, HPALETTE palette, BOOL forceBackground);
UINT RealizePalette(HDC hdc);
int FillRect(HDC hdc, const RECT* rect, HBRUSH brush);
int GetDeviceCaps(HDC hdc, int index);
// Copies lines rows of bitmap, from row start counted from the bottom, as a
// device-independent bitmap in info's format. With bits null only info's header is
// filled in (size, 32 bits per pixel, image size). Returns the rows copied, 0 on
// failure.
int GetDIBits(HDC hdc, HBITMAP bitmap, UINT start, UINT lines, LPVOID bits, BITMAPINFO* info, UINT usage);
// Draws a device-independent bitmap (1, 4, 8, 24 or 32 bits, uncompressed, bottom-up
// or top-down) stretched to the destination. Returns the rows drawn, 0 on failure.
int StretchDIBits(HDC hdc, int x, int y, int width, int height, int xSrc, int ySrc, int srcWidth,
                  int srcHeight, const void* bits, const BITMAPINFO* info, UINT usage, DWORD rop);

namespace platform {

// Writes the pixels of dc's surface (the selected bitmap of a memory context) as a
// PNG file.
BOOL SavePNG(CDC& dc, const char* path);

// Drawing shortcuts are on by default: plain fills and one-line texts are held
// back and drawn together in as few Cairo calls as the pixels allow, and such
// text goes to Cairo as glyphs. Off, every call draws at once and all text goes
// through Pango: the reference the shortcuts are checked against. Returns the
// previous setting.
BOOL SetDrawingShortcuts(BOOL on);

} // namespace platform
