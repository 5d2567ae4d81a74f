/*
 * Stands in for the visual-style and common-controls modules: plain functions answer from one
 * static FakeThemeLibrary object and record what they were asked. A caller that loads a module
 * gets its entry points through ThemeLookup or CommonControlsLookup, so a test can hide a
 * function, make it fail or count its lookups. FakeThemeScope ties this to a test's lifetime. The
 * binding must have released its handles and library before the fakes are registered or removed,
 * which sets the order of steps in the scope's constructor and destructor.
 */
#include "FakeThemeLibrary.h"

#include <gtest/gtest.h>

#include <cstring>

#include "grid/themes/VekThemes.h"
#include "platform/base/CommonControlsModule.h"
#include "platform/base/Module.h"
#include "platform/base/Version.h"

namespace {

FakeThemeLibrary& F() { return FakeThemeLibrary::Get(); }

const FakeTheme* Theme(HTHEME theme) { return reinterpret_cast<const FakeTheme*>(theme); }

// Makes a new handle at every call, even for a name opened before, so tests can tell a cached
// handle from a fresh one. The themes are held by pointer, so handles stay valid while the vector
// grows.
HTHEME Open(HWND, LPCWSTR classList)
{
    F().opened.push_back(classList);
    F().themes.push_back(std::make_unique<FakeTheme>(FakeTheme{classList}));
    return reinterpret_cast<HTHEME>(F().themes.back().get());
}

// Records the close but keeps the object, so the pointers in closed can still be read afterwards.
HRESULT Close(HTHEME theme)
{
    if (!theme)
        return E_HANDLE;
    F().closed.push_back(Theme(theme));
    return S_OK;
}

// Records the draw before answering, so a call scripted to fail shows up in draws too. A null rect
// is stored as all zeros.
HRESULT Background(HTHEME theme, HDC, int partId, int stateId, const RECT* rect, const RECT*)
{
    F().draws.push_back({Theme(theme)->className, partId, stateId, rect ? *rect : RECT{}});
    return F().drawResult;
}

HRESULT Edge(HTHEME, HDC, int, int, const RECT*, UINT edge, UINT flags, RECT* content)
{
    F().lastEdge = edge;
    F().lastEdgeFlags = flags;
    if (content)
        *content = {-1, -1, -1, -1}; // the binding must replace what the library wrote
    return F().drawResult;
}

HRESULT Text(HTHEME, HDC, int, int, LPCWSTR text, int count, DWORD, DWORD, const RECT*)
{
    // Null and empty text both leave lastText empty; this flag tells them apart.
    F().lastTextNull = text == nullptr;
    F().lastText = text ? std::u16string(text, static_cast<size_t>(count)) : u"";
    F().lastTextCount = count;
    return F().textResult;
}

HRESULT Extent(HTHEME, HDC, int, int, LPCWSTR text, int count, DWORD, const RECT*, RECT* extent)
{
    F().lastText = text ? std::u16string(text, static_cast<size_t>(count)) : u"";
    if (extent)
        *extent = {0, 0, 10 * count, 12};
    return F().textResult;
}

BOOL Transparent(HTHEME theme, int partId, int stateId)
{
    // With no script set the part counts as opaque; the first test also keeps an empty
    // std::function from being called, which would throw.
    return F().transparent && F().transparent(Theme(theme)->className, partId, stateId);
}

BOOL AppThemed() { return F().appThemed; }
BOOL ThemeActive() { return F().themeActive; }

FARPROC ThemeLookup(const char* name)
{
    // Counted before the missing check, so failed lookups count too.
    ++F().lookups[name];
    if (F().missing.count(name))
        return nullptr;
    const std::map<std::string, FARPROC> entries = {
        {"OpenThemeData", platform::ToFarProc(&Open)},
        {"CloseThemeData", platform::ToFarProc(&Close)},
        {"DrawThemeBackground", platform::ToFarProc(&Background)},
        {"DrawThemeEdge", platform::ToFarProc(&Edge)},
        {"DrawThemeText", platform::ToFarProc(&Text)},
        {"GetThemeTextExtent", platform::ToFarProc(&Extent)},
        {"IsThemeBackgroundPartiallyTransparent", platform::ToFarProc(&Transparent)},
        {"IsAppThemed", platform::ToFarProc(&AppThemed)},
        {"IsThemeActive", platform::ToFarProc(&ThemeActive)},
    };
    auto found = entries.find(name);
    return found == entries.end() ? nullptr : found->second;
}

HRESULT DllGetVersion(DLLVERSIONINFO* info)
{
    if (!info || info->cbSize != sizeof(DLLVERSIONINFO))
        return E_INVALIDARG;
    // Written even when the scripted result is a failure, so a test can set number and result
    // independently.
    info->dwMajorVersion = F().reportedMajor;
    return F().dllGetVersionResult;
}

FARPROC CommonControlsLookup(const char* name)
{
    if (!F().hasDllGetVersion || std::strcmp(name, "DllGetVersion") != 0)
        return nullptr;
    return platform::ToFarProc(&DllGetVersion);
}

} // namespace

FakeThemeLibrary& FakeThemeLibrary::Get()
{
    static FakeThemeLibrary fake;
    return fake;
}

void FakeThemeLibrary::Install()
{
    // Assigning over the static object clears old scripts and records but keeps its address, so
    // references to it stay good. Handles opened earlier die here.
    Get() = FakeThemeLibrary();
    ASSERT_TRUE(platform::RegisterBuiltinModule("uxtheme.dll", ThemeLookup));
    ASSERT_TRUE(platform::RegisterBuiltinModule("comctl32.dll", CommonControlsLookup));
}

void FakeThemeLibrary::Uninstall()
{
    // A null lookup brings back the platform's module. Registration is refused while the name is
    // loaded, which turns a library left loaded into a test failure.
    EXPECT_TRUE(platform::RegisterBuiltinModule("uxtheme.dll", nullptr)) << "the library was left loaded";
    EXPECT_TRUE(platform::RegisterBuiltinModule("comctl32.dll", nullptr)) << "comctl32 was left loaded";
}

int FakeThemeLibrary::Lookups(const char* name) const
{
    auto found = lookups.find(name);
    return found == lookups.end() ? 0 : found->second;
}

// Clearing the missing mark is refused for a loaded name, and that refusal is the answer. For a
// name that is not loaded, the question itself clears the mark.
bool IsModuleLoaded(const char* name) { return !platform::SetModuleMissing(name, false); }

FakeThemeScope::FakeThemeScope() : fake(FakeThemeLibrary::Get())
{
    CVekThemes::ReleaseThemes();
    FakeThemeLibrary::Install();
    CVekThemes::SetUseThemes(true);
    CVekThemes::SetThemeStyle(0);
    // Released a second time because setting the style can fill the part table, and tests expect
    // to start with it empty.
    CVekThemes::ReleaseThemes();
    platform::ResetReportedVersion();
}

FakeThemeScope::~FakeThemeScope()
{
    // Runs while the fakes are still registered, so the handles they gave out are closed through
    // them.
    CVekThemes::ReleaseThemes();
    CVekThemes::SetUseThemes(false);
    CVekThemes::SetThemeStyle(0);
    CVekThemes::ReleaseThemes();
    platform::ResetReportedVersion();
    FakeThemeLibrary::Uninstall();
}
