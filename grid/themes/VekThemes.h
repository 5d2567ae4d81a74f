// CVekThemes: the grid's binding of the visual-style library ("uxtheme.dll"), loaded
// at run time, and its themed drawing of cell parts in two styles. No instances:
// the state is process-wide and every operation is static. Every entry point is
// looked up by name when it is used, and every drawing operation answers false when
// it did not draw, so the caller draws the same thing classically.
//
// VekThemes.cpp         state, ThemesActive, the entry-point wrappers, the handle
//                       cache and the part table
// VekThemesDrawing.cpp  the drawing operations over the part table
// VekThemeTables.cpp    the two styles' part tables
#pragma once

#include <cstddef>

#include "grid/themes/VekThemeCodes.h"
#include "grid/themes/VekThemePart.h"
#include "platform/theme/ThemeApi.h"

class CVekThemes {
public:
    CVekThemes() = delete;

    // Loads the library if it is not loaded; true when loaded. A failed load is
    // retried at the next call.
    static bool LoadThemeLibrary();
    // Whether themed drawing is possible now; evaluated afresh at every call.
    static bool ThemesActive();

    static void SetUseThemes(bool use);
    static bool GetUseThemes();
    // Chooses style 0 ("Style1") or 1 ("Style2"): releases everything, then refills
    // the part table from the new style's table.
    static void SetThemeStyle(int style);
    static int GetThemeStyle();

    // The cached theme handle for a class-name text, keyed by the text's address.
    // With cache false, a key without a handle gets a fresh handle the caller closes.
    static HTHEME OpenTheme(HWND window, LPCWSTR classList, bool cache);
    // The entry for partCode | stateCode, filling the table on a miss; null when
    // the current style has no such row.
    static const CVekThemePart* LookupThemePart(int partCode, int stateCode);
    static void FillThemePartTable();
    // Frees the part table, closes every cached handle and unloads the library.
    static void ReleaseThemes();
    // Entries in the part table, the null entries of missed keys included.
    static size_t GetPartTableSize();

    // The library's entry points, looked up at every call. When the library cannot
    // be loaded or the entry point is missing they return E_FAIL (null handle for
    // OpenThemeData); IsThemeBackgroundPartiallyTransparent then returns E_FAIL and 0.
    static HTHEME OpenThemeData(HWND window, LPCWSTR classList);
    static HRESULT CloseThemeData(HTHEME theme);
    static HRESULT DrawThemeBackground(HTHEME theme, HDC dc, int partId, int stateId, const RECT* rect,
                                       const RECT* clip);
    static HRESULT DrawThemeEdge(HTHEME theme, HDC dc, int partId, int stateId, const RECT* destRect, UINT edge,
                                 UINT flags, RECT* contentRect);
    static HRESULT DrawThemeText(HTHEME theme, HDC dc, int partId, int stateId, LPCWSTR text, int charCount,
                                 DWORD textFlags, DWORD textFlags2, const RECT* rect);
    static BOOL IsThemeBackgroundPartiallyTransparent(HTHEME theme, int partId, int stateId);
    // Does not load the library: without it the lookup fails and E_FAIL is returned.
    static HRESULT GetThemeTextExtent(HTHEME theme, HDC dc, int partId, int stateId, LPCWSTR text, int charCount,
                                      DWORD textFlags, const RECT* boundingRect, RECT* extentRect);

    // Themed drawing (the window is only used to open a theme handle).
    // 6 when selected and current, 4 selected, 2 current, 1 neither.
    static int GetThemeState(bool selected, bool current);
    // A partly transparent part gets the cell background for its state underneath
    // (the normal one for pressed and disabled); a partly transparent cell
    // background is not drawn at all.
    static bool DrawThemePart(HWND window, HDC dc, int partCode, int stateCode, const RECT* rect, const RECT* clip);
    // A part named by the library's own class, part and state; keepOpen false closes
    // the handle again.
    static bool DrawThemeClassPart(HWND window, HDC dc, LPCWSTR className, int partId, int stateId, const RECT* rect,
                                   const RECT* clip, bool keepOpen);
    // Text is UTF-8 of `count` bytes; true once the library was asked, whatever it
    // answered, so refused text is not drawn twice.
    static bool DrawThemePartText(HWND window, HDC dc, int partCode, int stateCode, const char* text, int count,
                                  UINT format, const RECT* rect);
    // Edge 6 (etched) for a raised border style (bit 0x2000), else 9 (bump); on
    // success content, when given, equals rect.
    static bool DrawThemePartEdge(HWND window, HDC dc, int partCode, int stateCode, const RECT* rect,
                                  UINT borderStyle, UINT flags, RECT* content);
    static bool GetThemePartTextExtent(HWND window, HDC dc, int partCode, int stateCode, const char* text, int count,
                                       UINT format, const RECT* bound, RECT* extent);
};
