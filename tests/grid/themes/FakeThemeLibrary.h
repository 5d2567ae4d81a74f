// A scripted visual-style library and common-controls module, linked into the test
// and registered under the platform names, so the binding's every step can be
// steered and observed.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/theme/ThemeApi.h"

struct FakeTheme {
    std::u16string className;
};

struct FakeDraw {
    std::u16string className;
    int partId;
    int stateId;
    RECT rect;
};

struct FakeThemeLibrary {
    // Scripted answers.
    std::set<std::string> missing; // entry points the library does not export
    BOOL appThemed = TRUE;
    BOOL themeActive = TRUE;
    bool hasDllGetVersion = true;
    HRESULT dllGetVersionResult = S_OK;
    DWORD reportedMajor = 6;
    HRESULT drawResult = S_OK;
    HRESULT textResult = S_OK;
    std::function<bool(const std::u16string& className, int partId, int stateId)> transparent;

    // What the binding did.
    std::map<std::string, int> lookups;
    std::vector<std::u16string> opened;
    std::vector<const FakeTheme*> closed;
    std::vector<FakeDraw> draws;
    UINT lastEdge = 0;
    UINT lastEdgeFlags = 0;
    std::u16string lastText;
    bool lastTextNull = false;
    int lastTextCount = 0;
    std::vector<std::unique_ptr<FakeTheme>> themes;

    static FakeThemeLibrary& Get();
    // Registers both fakes under "uxtheme.dll" and "comctl32.dll" with fresh state.
    static void Install();
    // Restores the platform's own modules.
    static void Uninstall();
    int Lookups(const char* name) const;
};

// Whether a platform module name is loaded now (marking a loaded name missing is refused).
bool IsModuleLoaded(const char* name);

// Puts the binding back to program start with the fakes installed, and releases
// and uninstalls again afterwards.
class FakeThemeScope {
public:
    FakeThemeScope();
    ~FakeThemeScope();
    FakeThemeLibrary& fake;
};
