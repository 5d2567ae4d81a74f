// The module's exported entry points. Each checks its handle and arguments, then
// hands the work to the catalogue, the painters, the text or the edge code.
#include <string>

#include "platform/theme/ThemeApi.h"
#include "platform/theme/ThemeBackground.h"
#include "platform/theme/ThemeCatalog.h"
#include "platform/theme/ThemeEdge.h"
#include "platform/theme/ThemeHandles.h"
#include "platform/theme/ThemeServices.h"
#include "platform/theme/ThemeText.h"

// C linkage keeps the names unmangled, so that a lookup by name finds them, and default visibility
// keeps them exported even when the build hides symbols.
#define ZORVEL_EXPORT extern "C" __attribute__((visibility("default")))

using namespace zorvel_theme;

namespace {

// The class of a valid handle whose part and state exist; the failure otherwise.
HRESULT CheckPart(HTHEME theme, int partId, int stateId, ThemeClass& themeClass)
{
    // The handle is judged before the part, so a bad handle reports E_HANDLE whatever the other
    // arguments are. themeClass is written only once the handle is found; callers leave it
    // uninitialised and must not read it after a failure.
    if (!ThemeHandles::Find(theme, themeClass))
        return E_HANDLE;
    return ThemeCatalog::IsValid(themeClass, partId, stateId) ? S_OK : E_PROP_ID_UNSUPPORTED;
}

} // namespace

ZORVEL_EXPORT BOOL ZorvelModuleAttach(const platform::ModuleServices* services)
{
    return ThemeServices::Attach(services) ? TRUE : FALSE;
}

ZORVEL_EXPORT BOOL IsThemeActive() { return ThemeServices::VisualStylesEnabled() ? TRUE : FALSE; }

// The program has not opted out of visual styles, so it is themed whenever they are on.
ZORVEL_EXPORT BOOL IsAppThemed() { return IsThemeActive(); }

ZORVEL_EXPORT HTHEME OpenThemeData(HWND window, LPCWSTR classList)
{
    // The null test must come first, because building a std::u16string from a null pointer is
    // undefined. A null result covers three cases alike: no list, visual styles switched off, or
    // no known class in the list.
    ThemeClass themeClass;
    if (!classList || !ThemeServices::VisualStylesEnabled() ||
        !ThemeCatalog::ClassFromList(std::u16string(classList), themeClass))
        return nullptr;
    return ThemeHandles::Open(themeClass);
}

// Closing the same handle a second time gives E_HANDLE, as its entry is already gone.
ZORVEL_EXPORT HRESULT CloseThemeData(HTHEME theme) { return ThemeHandles::Close(theme) ? S_OK : E_HANDLE; }

ZORVEL_EXPORT BOOL IsThemeBackgroundPartiallyTransparent(HTHEME theme, int partId, int stateId)
{
    ThemeClass themeClass;
    if (FAILED(CheckPart(theme, partId, stateId, themeClass)))
        return FALSE;
    // FindPart cannot return null here: CheckPart has just found the same part through IsValid.
    return ThemeCatalog::FindPart(themeClass, partId)->transparent ? TRUE : FALSE;
}

ZORVEL_EXPORT HRESULT DrawThemeBackground(HTHEME theme, HDC dc, int partId, int stateId, const RECT* rect,
                                          const RECT* clip)
{
    ThemeClass themeClass;
    const HRESULT checked = CheckPart(theme, partId, stateId, themeClass);
    if (FAILED(checked))
        return checked;
    // A null rect skips the context lookup, so both a missing rectangle and an unusable device
    // context end in E_INVALIDARG.
    cairo_t* cr = rect ? ThemeServices::CairoFromDC(dc) : nullptr;
    if (!cr)
        return E_INVALIDARG;
    // An empty or inverted rectangle counts as success with nothing drawn. This test comes after
    // the argument checks, so a bad handle or context is still reported.
    if (rect->right <= rect->left || rect->bottom <= rect->top)
        return S_OK;
    CairoStateGuard guard(cr, clip);
    PaintBackground(cr, themeClass, partId, stateId, BoxFromRect(*rect));
    return S_OK;
}

// Part and state are only validated here; the edge's look depends on the edge and flags arguments
// alone.
ZORVEL_EXPORT HRESULT DrawThemeEdge(HTHEME theme, HDC dc, int partId, int stateId, const RECT* destRect, UINT edge,
                                    UINT flags, RECT* contentRect)
{
    ThemeClass themeClass;
    const HRESULT checked = CheckPart(theme, partId, stateId, themeClass);
    if (FAILED(checked))
        return checked;
    if (!destRect)
        return E_INVALIDARG;
    return ThemeEdge::Draw(dc, *destRect, edge, flags, contentRect);
}

ZORVEL_EXPORT HRESULT DrawThemeText(HTHEME theme, HDC dc, int partId, int stateId, LPCWSTR text, int charCount,
                                    DWORD textFlags, DWORD textFlags2, const RECT* rect)
{
    ThemeClass themeClass;
    const HRESULT checked = CheckPart(theme, partId, stateId, themeClass);
    if (FAILED(checked))
        return checked;
    // The UTF-16 input is converted once here, and the text code works on UTF-8 from then on. A
    // failed conversion is reported as E_INVALIDARG before anything is drawn.
    std::string utf8;
    if (!rect || !ThemeText::ToUtf8(text, charCount, utf8))
        return E_INVALIDARG;
    return ThemeText::Draw(dc, themeClass, partId, stateId, utf8, textFlags, *rect);
}

ZORVEL_EXPORT HRESULT GetThemeTextExtent(HTHEME theme, HDC dc, int partId, int stateId, LPCWSTR text, int charCount,
                                         DWORD textFlags, const RECT* boundingRect, RECT* extentRect)
{
    ThemeClass themeClass;
    const HRESULT checked = CheckPart(theme, partId, stateId, themeClass);
    if (FAILED(checked))
        return checked;
    std::string utf8;
    // extentRect is required because it carries the result, while boundingRect is passed on as a
    // pointer and not checked here.
    if (!extentRect || !ThemeText::ToUtf8(text, charCount, utf8))
        return E_INVALIDARG;
    return ThemeText::Extent(dc, utf8, textFlags, boundingRect, *extentRect);
}
