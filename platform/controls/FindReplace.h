// The find/replace dialog's request block and its flags. A find or replace dialog
// sends its owner the registered message named FINDMSGSTRING with lParam pointing
// at this block; Flags says what the user asked for.
#pragma once

#include "platform/base/Types.h"
#include "platform/window/WindowTypes.h"

constexpr LPCTSTR FINDMSGSTRING = "commdlg_FindReplace";

constexpr DWORD FR_DOWN = 0x00000001;
constexpr DWORD FR_WHOLEWORD = 0x00000002;
constexpr DWORD FR_MATCHCASE = 0x00000004;
constexpr DWORD FR_FINDNEXT = 0x00000008;
constexpr DWORD FR_REPLACE = 0x00000010;
constexpr DWORD FR_REPLACEALL = 0x00000020;
constexpr DWORD FR_DIALOGTERM = 0x00000040;

struct FINDREPLACE {
    DWORD lStructSize = sizeof(FINDREPLACE);
    HWND hwndOwner = nullptr;
    HINSTANCE hInstance = nullptr;
    DWORD Flags = 0;
    LPTSTR lpstrFindWhat = nullptr;
    LPTSTR lpstrReplaceWith = nullptr;
    WORD wFindWhatLen = 0;
    WORD wReplaceWithLen = 0;
    LPARAM lCustData = 0;
    void* lpfnHook = nullptr;
    LPCTSTR lpTemplateName = nullptr;
};
typedef FINDREPLACE* LPFINDREPLACE;
