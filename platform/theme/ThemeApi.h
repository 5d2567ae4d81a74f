// The visual-style module's interface as callers see it: the handle type and the
// signatures of the entry points, looked up by name with GetProcAddress after the
// module ("uxtheme.dll") has been loaded. Text is UTF-16.
#pragma once

#include "platform/base/Types.h"

struct HDC__;
typedef HDC__* HDC;
struct HWND__;
typedef HWND__* HWND;
struct HTHEME__;
typedef HTHEME__* HTHEME;

// Results besides S_OK / E_FAIL / E_INVALIDARG.
constexpr HRESULT E_HANDLE = static_cast<HRESULT>(0x80070006u);
constexpr HRESULT E_PROP_ID_UNSUPPORTED = static_cast<HRESULT>(0x80070490u);

typedef HTHEME (*OpenThemeDataProc)(HWND window, LPCWSTR classList);
typedef HRESULT (*CloseThemeDataProc)(HTHEME theme);
typedef HRESULT (*DrawThemeBackgroundProc)(HTHEME theme, HDC dc, int partId, int stateId, const RECT* rect,
                                           const RECT* clip);
typedef HRESULT (*DrawThemeEdgeProc)(HTHEME theme, HDC dc, int partId, int stateId, const RECT* destRect, UINT edge,
                                     UINT flags, RECT* contentRect);
typedef HRESULT (*DrawThemeTextProc)(HTHEME theme, HDC dc, int partId, int stateId, LPCWSTR text, int charCount,
                                     DWORD textFlags, DWORD textFlags2, const RECT* rect);
typedef BOOL (*IsThemeBackgroundPartiallyTransparentProc)(HTHEME theme, int partId, int stateId);
typedef HRESULT (*GetThemeTextExtentProc)(HTHEME theme, HDC dc, int partId, int stateId, LPCWSTR text, int charCount,
                                          DWORD textFlags, const RECT* boundingRect, RECT* extentRect);
typedef BOOL (*IsAppThemedProc)();
typedef BOOL (*IsThemeActiveProc)();
