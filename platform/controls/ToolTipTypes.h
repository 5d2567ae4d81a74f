// Records, messages and flags of the tooltip control and of the text request it
// sends, with the values the platform documents.
#pragma once

#include "platform/base/Geometry.h"
#include "platform/controls/ControlNotify.h"

struct TOOLINFO {
    UINT cbSize;
    UINT uFlags;
    HWND hwnd;          // the window that owns the tool
    UINT_PTR uId;       // the tool's id, or its window handle with TTF_IDISHWND
    RECT rect;          // the tool's area in hwnd's client coordinates
    HINSTANCE hinst;
    LPTSTR lpszText;    // the text, or LPSTR_TEXTCALLBACK to ask hwnd for it
    LPARAM lParam;
};
typedef TOOLINFO* LPTOOLINFO;

// The text request: the owner fills szText, or points lpszText at its own text.
struct NMTTDISPINFO {
    NMHDR hdr;
    LPTSTR lpszText;
    char szText[80];
    HINSTANCE hinst;
    UINT uFlags;
    LPARAM lParam;
};
typedef NMTTDISPINFO* LPNMTTDISPINFO;

inline LPTSTR TextCallbackMarker() { return reinterpret_cast<LPTSTR>(static_cast<intptr_t>(-1)); }
#define LPSTR_TEXTCALLBACK (TextCallbackMarker())

constexpr UINT TTF_IDISHWND = 0x0001;
constexpr UINT TTF_CENTERTIP = 0x0002;
constexpr UINT TTF_SUBCLASS = 0x0010;
constexpr UINT TTF_TRACK = 0x0020;
constexpr UINT TTF_ABSOLUTE = 0x0080;
constexpr UINT TTF_TRANSPARENT = 0x0100;
constexpr UINT TTF_NOTBUTTON = 0x80000000u;

constexpr DWORD TTS_ALWAYSTIP = 0x01;
constexpr DWORD TTS_NOPREFIX = 0x02;

constexpr int TTDT_AUTOMATIC = 0;
constexpr int TTDT_RESHOW = 1;
constexpr int TTDT_AUTOPOP = 2;
constexpr int TTDT_INITIAL = 3;

constexpr UINT TTN_FIRST = static_cast<UINT>(-520);
constexpr UINT TTN_GETDISPINFO = TTN_FIRST - 0;
constexpr UINT TTN_NEEDTEXT = TTN_GETDISPINFO;
constexpr UINT TTN_SHOW = TTN_FIRST - 1;
constexpr UINT TTN_POP = TTN_FIRST - 2;

constexpr UINT TTM_ACTIVATE = 0x0401;
constexpr UINT TTM_SETDELAYTIME = 0x0403;
constexpr UINT TTM_ADDTOOL = 0x0404;
constexpr UINT TTM_DELTOOL = 0x0405;
constexpr UINT TTM_GETTOOLCOUNT = 0x040D;
constexpr UINT TTM_GETDELAYTIME = 0x0415;
constexpr UINT TTM_SETMAXTIPWIDTH = 0x0418;
constexpr UINT TTM_GETMAXTIPWIDTH = 0x0419;
constexpr UINT TTM_POP = 0x041C;
constexpr UINT TTM_UPDATE = 0x041D;
