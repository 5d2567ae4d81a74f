/*
 * Binds the theme library at run time and keeps two process-wide tables: part entries found by the
 * grid's codes, and open theme handles found by the address of a class name. A drawing call looks
 * up a part, takes a handle for its class name and then uses a wrapper that resolves the entry
 * point by name. Changing the style empties both tables and unloads the library before the parts
 * are refilled; the next request for a handle loads it again.
 */
#include "grid/themes/VekThemes.h"

#include <cstdint>
#include <map>
#include <memory>
#include <new>

#include "grid/themes/VekThemeTables.h"
#include "platform/base/CommonControlsModule.h"
#include "platform/base/Module.h"
#include "platform/base/Version.h"

namespace {

bool g_useThemes = false;
int g_themeStyle = 0;
HMODULE g_themeLibrary = nullptr;
// Key partCode | stateCode; a null value marks a key the current style has no row for.
std::map<int, std::unique_ptr<CVekThemePart>> g_parts;
// Key: the address of a class-name text; a null value means no handle.
std::map<uintptr_t, HTHEME> g_handles;

// The entry point of the loaded library, or null (the library is not loaded again).
template <typename Proc>
Proc LibraryProc(const char* name)
{
    return g_themeLibrary ? platform::FromFarProc<Proc>(GetProcAddress(g_themeLibrary, name)) : nullptr;
}

// The entry point after making sure the library is loaded.
template <typename Proc>
Proc LoadedProc(const char* name)
{
    return CVekThemes::LoadThemeLibrary() ? LibraryProc<Proc>(name) : nullptr;
}

bool IsVersionFiveOne()
{
    OSVERSIONINFOA info{};
    info.dwOSVersionInfoSize = sizeof(info);
    // Only 5.1 passes: 5.2 fails on the minor number and 6.1 on the major.
    return GetVersionExA(&info) && info.dwMajorVersion == 5 && info.dwMinorVersion == 1;
}

bool LibraryIsThemed()
{
    // LibraryProc loads nothing, so ThemesActive has to call LoadThemeLibrary before this.
    auto isAppThemed = LibraryProc<IsAppThemedProc>("IsAppThemed");
    auto isThemeActive = LibraryProc<IsThemeActiveProc>("IsThemeActive");
    return isAppThemed && isThemeActive && isAppThemed() && isThemeActive();
}

// The common controls must answer their version query (the numbers do not matter).
bool CommonControlsReady()
{
    HMODULE comctl = LoadLibraryA("comctl32.dll");
    if (!comctl)
        return false;
    auto getVersion = platform::FromFarProc<DLLGETVERSIONPROC>(GetProcAddress(comctl, "DllGetVersion"));
    DLLVERSIONINFO info{};
    info.cbSize = sizeof(info);
    // The query has to finish before FreeLibrary, which may unmap the code getVersion points to.
    const bool ready = getVersion && getVersion(&info) == S_OK;
    FreeLibrary(comctl);
    return ready;
}

} // namespace

bool CVekThemes::LoadThemeLibrary()
{
    // One load reference is held however often this is called; ReleaseThemes gives it back with a
    // single FreeLibrary.
    if (!g_themeLibrary)
        g_themeLibrary = LoadLibraryA("uxtheme.dll");
    return g_themeLibrary != nullptr;
}

bool CVekThemes::ThemesActive()
{
    return g_useThemes && IsVersionFiveOne() && LoadThemeLibrary() && LibraryIsThemed() && CommonControlsReady();
}

void CVekThemes::SetUseThemes(bool use) { g_useThemes = use; }

bool CVekThemes::GetUseThemes() { return g_useThemes; }

void CVekThemes::SetThemeStyle(int style)
{
    // The style is stored first because the refill reads it, and the old entries are released
    // before the refill because it keeps entries that already exist.
    g_themeStyle = style;
    ReleaseThemes();
    FillThemePartTable();
}

int CVekThemes::GetThemeStyle() { return g_themeStyle; }

HTHEME CVekThemes::OpenTheme(HWND window, LPCWSTR classList, bool cache)
{
    const uintptr_t key = reinterpret_cast<uintptr_t>(classList);
    // Indexing adds a null entry for a new address, and a failed open leaves it null, so the next
    // call tries again. Equal texts at different addresses get separate handles.
    HTHEME& cached = g_handles[key];
    if (!cached && LoadThemeLibrary() && LibraryProc<OpenThemeDataProc>("OpenThemeData")) {
        HTHEME opened = OpenThemeData(window, classList);
        if (!cache)
            return opened;
        cached = opened;
    }
    return cached;
}

const CVekThemePart* CVekThemes::LookupThemePart(int partCode, int stateCode)
{
    // The codes are joined by OR, so pairs that give the same bits share one entry.
    const int key = partCode | stateCode;
    if (g_parts.find(key) == g_parts.end())
        FillThemePartTable();
    // Indexing stores a null for a key the refill did not supply, so the next lookup of that key
    // does not refill again.
    return g_parts[key].get();
}

void CVekThemes::FillThemePartTable()
{
    size_t count = 0;
    const VekThemeRow* rows = GetThemeRows(g_themeStyle, count);
    for (size_t i = 0; i < count; ++i) {
        std::unique_ptr<CVekThemePart>& entry = g_parts[rows[i].key];
        // Existing entries stay, so pointers from LookupThemePart remain valid until
        // ReleaseThemes, and of two rows with the same key the first wins. A failed allocation
        // leaves the entry null.
        if (!entry)
            entry.reset(new (std::nothrow) CVekThemePart(rows[i].className, rows[i].partId, rows[i].stateId));
    }
}

void CVekThemes::ReleaseThemes()
{
    // The class names in the part entries lend their addresses as handle keys, so both tables are
    // emptied together: a later entry could reuse an old address for another class.
    g_parts.clear();
    for (const auto& [key, handle] : g_handles)
        CloseThemeData(handle); // a null handle only yields an error
    g_handles.clear();
    // Unloading comes last because CloseThemeData would load the library again.
    if (g_themeLibrary) {
        FreeLibrary(g_themeLibrary);
        g_themeLibrary = nullptr;
    }
}

size_t CVekThemes::GetPartTableSize() { return g_parts.size(); }

HTHEME CVekThemes::OpenThemeData(HWND window, LPCWSTR classList)
{
    auto proc = LoadedProc<OpenThemeDataProc>("OpenThemeData");
    return proc ? proc(window, classList) : nullptr;
}

HRESULT CVekThemes::CloseThemeData(HTHEME theme)
{
    auto proc = LoadedProc<CloseThemeDataProc>("CloseThemeData");
    return proc ? proc(theme) : E_FAIL;
}

HRESULT CVekThemes::DrawThemeBackground(HTHEME theme, HDC dc, int partId, int stateId, const RECT* rect,
                                        const RECT* clip)
{
    auto proc = LoadedProc<DrawThemeBackgroundProc>("DrawThemeBackground");
    return proc ? proc(theme, dc, partId, stateId, rect, clip) : E_FAIL;
}

HRESULT CVekThemes::DrawThemeEdge(HTHEME theme, HDC dc, int partId, int stateId, const RECT* destRect, UINT edge,
                                  UINT flags, RECT* contentRect)
{
    auto proc = LoadedProc<DrawThemeEdgeProc>("DrawThemeEdge");
    return proc ? proc(theme, dc, partId, stateId, destRect, edge, flags, contentRect) : E_FAIL;
}

HRESULT CVekThemes::DrawThemeText(HTHEME theme, HDC dc, int partId, int stateId, LPCWSTR text, int charCount,
                                  DWORD textFlags, DWORD textFlags2, const RECT* rect)
{
    auto proc = LoadedProc<DrawThemeTextProc>("DrawThemeText");
    return proc ? proc(theme, dc, partId, stateId, text, charCount, textFlags, textFlags2, rect) : E_FAIL;
}

BOOL CVekThemes::IsThemeBackgroundPartiallyTransparent(HTHEME theme, int partId, int stateId)
{
    if (!LoadThemeLibrary())
        return static_cast<BOOL>(E_FAIL);
    auto proc = LibraryProc<IsThemeBackgroundPartiallyTransparentProc>("IsThemeBackgroundPartiallyTransparent");
    return proc ? proc(theme, partId, stateId) : FALSE;
}

HRESULT CVekThemes::GetThemeTextExtent(HTHEME theme, HDC dc, int partId, int stateId, LPCWSTR text, int charCount,
                                       DWORD textFlags, const RECT* boundingRect, RECT* extentRect)
{
    // A cached handle implies a loaded library, as ReleaseThemes drops both together.
    auto proc = LibraryProc<GetThemeTextExtentProc>("GetThemeTextExtent");
    return proc ? proc(theme, dc, partId, stateId, text, charCount, textFlags, boundingRect, extentRect) : E_FAIL;
}
