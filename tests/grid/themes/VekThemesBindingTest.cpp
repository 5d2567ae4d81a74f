/*
 * Drives CVekThemes through the scripted modules and checks four things: when themes count as
 * active, how the library wrappers fail, what the part table holds and how theme handles are
 * cached. The class keeps its state in statics, so the tests create a FakeThemeScope first, which
 * resets that state and installs the fakes. Results are read from return values, from the fake's
 * lookup counts and open and close records, and from whether a module is still loaded. A module
 * has to be released before it can be marked missing, which explains several of the orderings.
 */
#include <gtest/gtest.h>

#include "FakeThemeLibrary.h"
#include "grid/themes/VekThemes.h"
#include "platform/base/Module.h"
#include "platform/base/Version.h"

namespace {

// Runs the whole check once per row. A row that expects false breaks one step and leaves the
// others passing, so the false answer can be traced to that step.
TEST(VekThemesActive, EveryStepMustPass)
{
    struct Case {
        const char* what;
        std::function<void(FakeThemeLibrary&)> arrange;
        bool active;
    };
    // Success of DllGetVersion means S_OK exactly: S_FALSE is also a success code for SUCCEEDED,
    // yet turns themes off. The number it reports plays no part, as the last row shows with major
    // version 4.
    const Case cases[] = {
        {"all steps pass", [](FakeThemeLibrary&) {}, true},
        {"themes not wanted", [](FakeThemeLibrary&) { CVekThemes::SetUseThemes(false); }, false},
        {"version 5.2", [](FakeThemeLibrary&) { platform::SetReportedVersion(5, 2, 3790); }, false},
        {"version 6.0", [](FakeThemeLibrary&) { platform::SetReportedVersion(6, 0, 6000); }, false},
        {"version 4.1", [](FakeThemeLibrary&) { platform::SetReportedVersion(4, 1, 0); }, false},
        {"no library", [](FakeThemeLibrary&) { ASSERT_TRUE(platform::SetModuleMissing("uxtheme.dll", true)); }, false},
        {"no IsAppThemed", [](FakeThemeLibrary& f) { f.missing.insert("IsAppThemed"); }, false},
        {"no IsThemeActive", [](FakeThemeLibrary& f) { f.missing.insert("IsThemeActive"); }, false},
        {"application not themed", [](FakeThemeLibrary& f) { f.appThemed = FALSE; }, false},
        {"user chose the classic look", [](FakeThemeLibrary& f) { f.themeActive = FALSE; }, false},
        {"no comctl32", [](FakeThemeLibrary&) { ASSERT_TRUE(platform::SetModuleMissing("comctl32.dll", true)); }, false},
        {"no DllGetVersion", [](FakeThemeLibrary& f) { f.hasDllGetVersion = false; }, false},
        {"DllGetVersion fails", [](FakeThemeLibrary& f) { f.dllGetVersionResult = E_FAIL; }, false},
        {"DllGetVersion answers S_FALSE", [](FakeThemeLibrary& f) { f.dllGetVersionResult = S_FALSE; }, false},
        {"old version numbers do not matter", [](FakeThemeLibrary& f) { f.reportedMajor = 4; }, true},
    };
    for (const Case& c : cases) {
        // Made anew for each row, so one row's script does not reach the next. It must come before
        // arrange, because its constructor resets the switches that arrange changes.
        FakeThemeScope scope;
        c.arrange(scope.fake);
        EXPECT_EQ(CVekThemes::ThemesActive(), c.active) << c.what;
        EXPECT_FALSE(IsModuleLoaded("comctl32.dll")) << c.what << ": comctl32 is freed whatever the outcome";
        // The missing marks belong to the platform and not to the fake's state, so they are
        // cleared by hand. The result is not checked, since the call is refused when a passing row
        // has left the library loaded.
        platform::SetModuleMissing("uxtheme.dll", false);
        platform::SetModuleMissing("comctl32.dll", false);
    }
}

// Moves the failure one step further along each time, within a single scope, and tells from the
// loaded modules and the lookup counts how far the check got.
TEST(VekThemesActive, StopsAtTheFirstFailingStepAndKeepsNoResult)
{
    FakeThemeScope scope;
    CVekThemes::SetUseThemes(false);
    EXPECT_FALSE(CVekThemes::ThemesActive());
    EXPECT_FALSE(IsModuleLoaded("uxtheme.dll")) << "with themes unwanted the library is not loaded";

    CVekThemes::SetUseThemes(true);
    platform::SetReportedVersion(6, 0, 6000);
    EXPECT_FALSE(CVekThemes::ThemesActive());
    EXPECT_FALSE(IsModuleLoaded("uxtheme.dll")) << "a wrong version stops before the library";
    // Without this the wrong version would go on stopping the check, and the steps after it could
    // not be reached.
    platform::ResetReportedVersion();

    scope.fake.appThemed = FALSE;
    EXPECT_FALSE(CVekThemes::ThemesActive());
    EXPECT_EQ(scope.fake.Lookups("IsThemeActive"), 1) << "both are looked up before either is called";

    // From here the answers change with no release in between, so a stored result, true or false,
    // would show up as a wrong answer.
    scope.fake.appThemed = TRUE;
    EXPECT_TRUE(CVekThemes::ThemesActive());
    scope.fake.themeActive = FALSE;
    EXPECT_FALSE(CVekThemes::ThemesActive()) << "a change of the user's setting is seen at the next call";
    scope.fake.themeActive = TRUE;
    EXPECT_TRUE(CVekThemes::ThemesActive());
}

// Goes through three states in order: a complete library, one that is loaded but lacks its entry
// points, and none at all. The last two differ in what the transparency question answers.
TEST(VekThemesLibrary, WrappersLookUpEveryCallAndFailLikeTheTable)
{
    FakeThemeScope scope;
    const RECT rect{0, 0, 10, 10};
    // An arbitrary value that is passed through; the fake functions ignore the device context.
    HDC dc = reinterpret_cast<HDC>(0x10);
    HTHEME theme = CVekThemes::OpenThemeData(nullptr, u"BUTTON");
    ASSERT_NE(theme, nullptr);
    EXPECT_EQ(CVekThemes::DrawThemeBackground(theme, dc, 1, 1, &rect, nullptr), S_OK);
    EXPECT_EQ(CVekThemes::DrawThemeBackground(theme, dc, 1, 1, &rect, nullptr), S_OK);
    EXPECT_EQ(scope.fake.Lookups("DrawThemeBackground"), 2) << "no entry point is kept";
    EXPECT_EQ(CVekThemes::CloseThemeData(theme), S_OK);

    // Entry points missing from a loaded library.
    for (const char* name : {"OpenThemeData", "CloseThemeData", "DrawThemeBackground", "DrawThemeEdge",
                             "DrawThemeText", "IsThemeBackgroundPartiallyTransparent", "GetThemeTextExtent"})
        scope.fake.missing.insert(name);
    // The fake would now answer TRUE, so the FALSE expected below can come only from the missing
    // entry point.
    scope.fake.transparent = [](const std::u16string&, int, int) { return true; };
    RECT content{};
    EXPECT_EQ(CVekThemes::OpenThemeData(nullptr, u"BUTTON"), nullptr);
    // The fake would answer S_OK for this handle, so E_FAIL shows that the call did not get
    // through to it.
    EXPECT_EQ(CVekThemes::CloseThemeData(theme), E_FAIL);
    EXPECT_EQ(CVekThemes::DrawThemeBackground(theme, dc, 1, 1, &rect, nullptr), E_FAIL);
    EXPECT_EQ(CVekThemes::DrawThemeEdge(theme, dc, 1, 1, &rect, 9, 15, &content), E_FAIL);
    EXPECT_EQ(CVekThemes::DrawThemeText(theme, dc, 1, 1, u"a", 1, 0, 0, &rect), E_FAIL);
    EXPECT_EQ(CVekThemes::IsThemeBackgroundPartiallyTransparent(theme, 1, 1), FALSE);
    EXPECT_EQ(CVekThemes::GetThemeTextExtent(theme, dc, 1, 1, u"a", 1, 0, &rect, &content), E_FAIL);
    // Frees the library first, because a loaded module cannot be marked missing.
    CVekThemes::ReleaseThemes();

    // No library at all.
    ASSERT_TRUE(platform::SetModuleMissing("uxtheme.dll", true));
    EXPECT_FALSE(CVekThemes::LoadThemeLibrary());
    EXPECT_EQ(CVekThemes::OpenThemeData(nullptr, u"BUTTON"), nullptr);
    EXPECT_EQ(CVekThemes::CloseThemeData(theme), E_FAIL);
    EXPECT_EQ(CVekThemes::DrawThemeBackground(theme, dc, 1, 1, &rect, nullptr), E_FAIL);
    EXPECT_EQ(CVekThemes::DrawThemeEdge(theme, dc, 1, 1, &rect, 9, 15, &content), E_FAIL);
    EXPECT_EQ(CVekThemes::DrawThemeText(theme, dc, 1, 1, u"a", 1, 0, 0, &rect), E_FAIL);
    // Here the error code itself comes back as a BOOL. E_FAIL is not zero and so reads as true,
    // unlike the plain FALSE given when the library is there but the entry is not.
    EXPECT_NE(CVekThemes::IsThemeBackgroundPartiallyTransparent(theme, 1, 1), FALSE)
        << "E_FAIL, which callers take to mean transparent";
    EXPECT_EQ(CVekThemes::GetThemeTextExtent(theme, dc, 1, 1, u"a", 1, 0, &rect, &content), E_FAIL);
    ASSERT_TRUE(platform::SetModuleMissing("uxtheme.dll", false));
    EXPECT_TRUE(CVekThemes::LoadThemeLibrary()) << "a failed load is retried";
}

// Asks for an extent before and after an explicit load. The first call fails although the fake
// exports the function, and the lookup count of 0 shows that it was not even searched for.
TEST(VekThemesLibrary, TextExtentDoesNotLoadTheLibrary)
{
    FakeThemeScope scope;
    RECT extent{};
    EXPECT_EQ(CVekThemes::GetThemeTextExtent(nullptr, nullptr, 1, 1, u"a", 1, 0, nullptr, &extent), E_FAIL);
    EXPECT_EQ(scope.fake.Lookups("GetThemeTextExtent"), 0);
    ASSERT_TRUE(CVekThemes::LoadThemeLibrary());
    EXPECT_EQ(CVekThemes::GetThemeTextExtent(nullptr, nullptr, 1, 1, u"abc", 3, 0, nullptr, &extent), S_OK);
    // The fake allows 10 pixels per character, so three characters give 30.
    EXPECT_EQ(extent.right, 30);
}

TEST(VekThemesPartTable, BothStylesRowsAndNothingMerged)
{
    FakeThemeScope scope;
    struct Row {
        int part, state;
        const char16_t* style1Class;
        int style1Part, style1State;
        const char16_t* style2Class;
        int style2Part, style2State;
    };
    // A sample of keys with the class, part and state expected in each style. The BUTTON rows are
    // the same in both; ThemeDropButton with state 6 differs in all three values: COMBOBOX 1, 0
    // against EXPLORERBAR 4, 3.
    const Row rows[] = {
        {ThemeCell, 1, u"TAB", 1, 1, u"LISTVIEW", 1, 1},
        {ThemeCell, 4, u"TAB", 1, 2, u"LISTVIEW", 1, 2},
        {ThemeCell, 6, u"TAB", 1, 5, u"LISTVIEW", 1, 5},
        {ThemeTopHeading, 2, u"TASKBAR", 7, 0, u"EXPLORERBAR", 9, 0},
        {ThemeSideHeading, 1, u"TASKBAR", 4, 0, u"EXPLORERBAR", 1, 0},
        {ThemeCorner, 1, u"WINDOW", 11, 0, u"EXPLORERBAR", 5, 0},
        {ThemeDropButton, 6, u"COMBOBOX", 1, 0, u"EXPLORERBAR", 4, 3},
        {ThemeCheckMixed, 8, u"BUTTON", 3, 12, u"BUTTON", 3, 12},
        {ThemeRadioMixed, 4, u"BUTTON", 2, 7, u"BUTTON", 2, 7},
        {ThemePushButton, 16, u"BUTTON", 1, 3, u"BUTTON", 1, 3},
        {ThemeSpinDown, 16, u"SPIN", 2, 3, u"SCROLLBAR", 1, 7},
        {ThemeProgressChunk, 6, u"PROGRESS", 3, 0, u"EXPLORERBAR", 12, 0},
        {ThemeProgressBar, 2, u"PROGRESS", 1, 1, u"EXPLORERBAR", 1, 0},
    };
    // Style 1 goes first because the scope starts in style 0, so both passes make a real change.
    for (int style : {1, 0}) {
        CVekThemes::SetThemeStyle(style);
        // Read before any lookup in this pass, so the style change itself must have filled the
        // table.
        EXPECT_EQ(CVekThemes::GetPartTableSize(), 55u) << "style " << style << " fills all its keys";
        for (const Row& row : rows) {
            const CVekThemePart* part = CVekThemes::LookupThemePart(row.part, row.state);
            ASSERT_NE(part, nullptr) << std::hex << (row.part | row.state);
            EXPECT_EQ(part->className, style ? row.style2Class : row.style1Class) << std::hex << (row.part | row.state);
            EXPECT_EQ(part->partId, style ? row.style2Part : row.style1Part);
            EXPECT_EQ(part->stateId, style ? row.style2State : row.style1State);
        }
    }
    // Compares addresses and not contents: a pointer obtained earlier must stay valid when the
    // table is filled a second time.
    const CVekThemePart* first = CVekThemes::LookupThemePart(ThemeCell, 2);
    CVekThemes::FillThemePartTable();
    EXPECT_EQ(CVekThemes::LookupThemePart(ThemeCell, 2), first) << "filling again keeps the entries";
    CVekThemes::SetThemeStyle(7);
    EXPECT_EQ(CVekThemes::LookupThemePart(ThemeCell, 1)->className, u"TAB") << "any style but 1 is style 0";
}

// Follows the table's size through lookups that fail. A remembered miss takes up an entry of its
// own, so the size tells whether a key was stored, and a repeated miss must not raise it.
TEST(VekThemesPartTable, MissingKeysAreRememberedUntilTheStyleChanges)
{
    FakeThemeScope scope;
    EXPECT_EQ(CVekThemes::GetPartTableSize(), 0u) << "filled lazily";
    EXPECT_EQ(CVekThemes::LookupThemePart(ThemeCheckUnchecked, 6), nullptr) << "0x206 has no row";
    EXPECT_EQ(CVekThemes::GetPartTableSize(), 56u) << "the table was filled and the miss remembered";
    EXPECT_EQ(CVekThemes::LookupThemePart(ThemeCheckUnchecked, 6), nullptr);
    EXPECT_EQ(CVekThemes::LookupThemePart(ThemeTopHeading, ThemeStateSelected), nullptr) << "0x24 has no row";
    EXPECT_EQ(CVekThemes::LookupThemePart(ThemePushButton, ThemeStateDisabled), nullptr);
    // The 55 rows plus three different missing keys; asking for 0x206 twice added one entry.
    EXPECT_EQ(CVekThemes::GetPartTableSize(), 58u);

    CVekThemes::SetThemeStyle(1);
    EXPECT_EQ(CVekThemes::GetPartTableSize(), 55u) << "the misses are forgotten with the old table";
    EXPECT_EQ(CVekThemes::LookupThemePart(ThemeCheckUnchecked, 6), nullptr);
    // The same key misses again in the new style and is stored afresh: 55 + 1.
    EXPECT_EQ(CVekThemes::GetPartTableSize(), 56u);
    CVekThemes::ReleaseThemes();
    EXPECT_EQ(CVekThemes::GetPartTableSize(), 0u);
    EXPECT_NE(CVekThemes::LookupThemePart(ThemeCell, 1), nullptr) << "a released table refills on the next lookup";
}

// Counts opens and closes to tell cached handles from fresh ones. The fake returns a new handle
// for each open, so equal handles mean that the cache answered.
TEST(VekThemesHandles, CacheIsKeyedByTheNameAddress)
{
    FakeThemeScope scope;
    // A named array has one known address, whereas two equal literals may or may not share theirs.
    // The string below holds the same text in a buffer of its own.
    static const char16_t kButton[] = u"BUTTON";
    const std::u16string copy = kButton;

    HTHEME cached = CVekThemes::OpenTheme(nullptr, kButton, true);
    ASSERT_NE(cached, nullptr);
    EXPECT_EQ(CVekThemes::OpenTheme(reinterpret_cast<HWND>(0x99), kButton, true), cached) << "for any window";
    // The flag decides whether a new handle is stored, not whether the cache is searched.
    EXPECT_EQ(CVekThemes::OpenTheme(nullptr, kButton, false), cached) << "a cached handle is returned uncached";
    HTHEME other = CVekThemes::OpenTheme(nullptr, copy.c_str(), true);
    EXPECT_NE(other, cached) << "the same text at another address has its own handle";
    // Four calls led to two opens, one for each address.
    EXPECT_EQ(scope.fake.opened.size(), 2u);

    static const char16_t kSpin[] = u"SPIN";
    HTHEME fresh1 = CVekThemes::OpenTheme(nullptr, kSpin, false);
    HTHEME fresh2 = CVekThemes::OpenTheme(nullptr, kSpin, false);
    EXPECT_NE(fresh1, fresh2) << "uncached opens are fresh every time";
    HTHEME kept = CVekThemes::OpenTheme(nullptr, kSpin, true);
    EXPECT_NE(kept, fresh1) << "and were never stored";
    // The two before, two uncached opens and the one that was kept.
    EXPECT_EQ(scope.fake.opened.size(), 5u);
    // Uncached handles are not known to the cache, so whoever opened them has to close them.
    CVekThemes::CloseThemeData(fresh1);
    CVekThemes::CloseThemeData(fresh2);
    // Forgets those two closes, so the count below covers just the release: cached, other and kept
    // make 3.
    scope.fake.closed.clear();

    CVekThemes::ReleaseThemes();
    EXPECT_EQ(scope.fake.closed.size(), 3u) << "every cached handle is closed";
    EXPECT_FALSE(IsModuleLoaded("uxtheme.dll")) << "and the library freed";
    // The wrappers look up their entry at every call, so an unchanged count means that no further
    // close was attempted.
    const int lookupsBefore = scope.fake.Lookups("CloseThemeData");
    CVekThemes::ReleaseThemes();
    EXPECT_EQ(scope.fake.Lookups("CloseThemeData"), lookupsBefore) << "a second release finds nothing to do";
    EXPECT_FALSE(IsModuleLoaded("uxtheme.dll")) << "and loads nothing";
}

TEST(VekThemesHandles, NoHandleWithoutTheLibrary)
{
    FakeThemeScope scope;
    // Accepted because the scope has just released the library, so it is not loaded at this point.
    ASSERT_TRUE(platform::SetModuleMissing("uxtheme.dll", true));
    EXPECT_EQ(CVekThemes::OpenTheme(nullptr, u"BUTTON", true), nullptr);
    CVekThemes::ReleaseThemes(); // closes the null entry through the wrapper, harmlessly
    // Succeeds only if the release has not loaded the library, and takes the mark away before the
    // scope uninstalls the fakes.
    ASSERT_TRUE(platform::SetModuleMissing("uxtheme.dll", false));
}

} // namespace
