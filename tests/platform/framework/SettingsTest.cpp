// Settings in the INI file and the recent-file list kept in them.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "support/ScratchDir.h"
#include "platform/framework/CRecentFileList.h"
#include "platform/framework/SettingsStore.h"

namespace {

// First part of each group name in the INI file. The store joins it to the application name and
// the section with backslashes, so "Settings" is filed under this text followed by
// \Zorvel\Settings.
constexpr const char* kKey = "Local AppWizard-Generated Applications";

// Gives each test its own scratch directory and an open store in it. The store is declared after
// the directory and is therefore destroyed before it.
struct SettingsFixture : ::testing::Test {
    ScratchDir dir;
    SettingsStore store;
    void SetUp() override
    {
        // The config home must be redirected before Open, so that the store's path lies in the
        // scratch directory and not in the user's own configuration.
        dir.UseAsConfigHome();
        store.Open(kKey, "Zorvel");
    }
};

TEST_F(SettingsFixture, ValuesSurviveANewStoreAndLandInTheConfigFile)
{
    EXPECT_EQ(store.Path(), dir.Path() + "/zorvel/Zorvel.ini");
    // The value holds the characters that structure an INI file (equals sign, semicolon, brackets)
    // and a line break, so it survives only if the store escapes them on writing and undoes that
    // on reading.
    EXPECT_TRUE(store.WriteString("Settings", "Name", "a=b; [c]\nd"));
    EXPECT_TRUE(store.WriteInt("Settings", "Count", -42));
    // A second store has no memory of the writes, so what it returns must come from the file. The
    // first store is still open, which shows that a write does not wait for it to close.
    SettingsStore again;
    again.Open(kKey, "Zorvel");
    EXPECT_STREQ(again.GetString("Settings", "Name", "x"), "a=b; [c]\nd");
    EXPECT_EQ(again.GetInt("Settings", "Count", 7), -42);
    EXPECT_EQ(again.GetInt("Settings", "Name", 7), 7) << "text that is no number gives the fallback";
    EXPECT_STREQ(again.GetString("Other", "Name", "fallback"), "fallback");
    EXPECT_NE(ScratchDir::ReadFile(store.Path()).find("Local AppWizard-Generated Applications\\Zorvel\\Settings"),
              std::string::npos);
    EXPECT_TRUE(again.RemoveEntry("Settings", "Count"));
    // The entry was removed through the other store. This one must notice the change and give the
    // fallback 7 instead of the -42 it wrote itself.
    EXPECT_EQ(store.GetInt("Settings", "Count", 7), 7);
}

TEST_F(SettingsFixture, MalformedFileReadsAsDefaultsAndIsNotOverwritten)
{
    // Nothing has been written through the store yet, so the test makes the directory itself. The
    // file appears only after Open, and the store still has to judge it by its content at the time
    // of use.
    mkdir((dir.Path() + "/zorvel").c_str(), 0700);
    const std::string garbage = "this is [not\x01 an ini file\n=\n";
    ScratchDir::WriteFile(store.Path(), garbage);
    EXPECT_STREQ(store.GetString("Recent File List", "File1", "none"), "none");
    EXPECT_FALSE(store.WriteString("Recent File List", "File1", "/tmp/a.zrv"));
    EXPECT_EQ(ScratchDir::ReadFile(store.Path()), garbage);
}

TEST(SettingsClosed, NoKeyMeansDefaultsAndRefusedWrites)
{
    SettingsStore store;
    store.Open("", "Zorvel");
    EXPECT_FALSE(store.IsOpen());
    EXPECT_EQ(store.GetInt("S", "E", 3), 3);
    EXPECT_FALSE(store.WriteInt("S", "E", 4));
}

TEST_F(SettingsFixture, RecentFilesKeepFourNewestFirstAcrossARestart)
{
    CRecentFileList list(0xE110, "Recent File List", "File%d", 4);
    // After four files the list is d, c, b, a. Adding e drops a and gives e, d, c, b; adding c
    // again moves it and gives c, e, d, b, with the count still 4.
    for (const char* f : {"/d/a.zrv", "/d/b.zrv", "/d/c.zrv", "/d/d.zrv", "/d/e.zrv", "/d/c.zrv"})
        list.Add(f);
    ASSERT_EQ(list.GetCount(), 4);
    EXPECT_STREQ(list[0], "/d/c.zrv") << "a file opened again moves to the front";
    EXPECT_STREQ(list[1], "/d/e.zrv");
    EXPECT_STREQ(list[3], "/d/b.zrv") << "the oldest fell off";
    EXPECT_STREQ(list[4], "");
    list.WriteList(store);

    CRecentFileList restarted(0xE110, "Recent File List", "File%d", 4);
    restarted.ReadList(store);
    ASSERT_EQ(restarted.GetCount(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_STREQ(restarted[i], list[i]) << i;

    // Removing shortens the stored list too.
    restarted.Remove(0);
    // An index past the end changes nothing: the list is e, d, b after both calls. WriteList must
    // also drop the stored File4, or the third list would read a fourth entry.
    restarted.Remove(9);
    restarted.WriteList(store);
    CRecentFileList third(0xE110, "Recent File List", "File%d", 4);
    third.ReadList(store);
    EXPECT_EQ(third.GetCount(), 3);
    EXPECT_STREQ(third[0], "/d/e.zrv");
}

TEST(RecentFileMenuText, NumberedEscapedAndShortened)
{
    // The last argument limits the shown name to 12 characters, dots included: "a-very-lo" is nine
    // and "..." three. The directory, the number and the doubling of an ampersand do not count
    // towards it.
    CRecentFileList list(0xE110, "Recent File List", "File%d", 4, 12);
    list.Add("/home/u/a&b.zrv");
    list.Add("/home/u/a-very-long-document-name.zrv");
    EXPECT_STREQ(list.GetMenuText(0), "&1 a-very-lo...");
    EXPECT_STREQ(list.GetMenuText(1), "&2 a&&b.zrv");
}

TEST(RecentFileMenuText, ShortensAtCharacterBoundaries)
{
    CRecentFileList list(0xE110, "Recent File List", "File%d", 4, 12);
    // Two-byte letters: a byte count would cut the ninth character in half.
    list.Add("/d/\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9.zrv");
    // Three letters of three bytes each and ".zrv" make 13 bytes, so a limit of 12 counted in
    // bytes would shorten this name.
    list.Add("/d/\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e.zrv");
    EXPECT_STREQ(list.GetMenuText(1),
                 "&2 \xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9...");
    EXPECT_STREQ(list.GetMenuText(0), "&1 \xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e.zrv")
        << "seven characters fit although they take thirteen bytes";
}

TEST_F(SettingsFixture, RepeatedKeysReadTheFirstAndAreWrittenOnce)
{
    mkdir((dir.Path() + "/zorvel").c_str(), 0700);
    const std::string group = std::string("[") + kKey + "\\Zorvel\\Recent File List]\n";
    // File1 occurs three times, once with no value. Reading must neither stop at the empty one nor
    // let a later one replace the first.
    ScratchDir::WriteFile(store.Path(), group + "File1=/d/first.zrv\nFile2=/d/b.zrv\nFile1=\nFile1=/d/third.zrv\n");
    CRecentFileList list(0xE110, "Recent File List", "File%d", 4);
    list.ReadList(store);
    ASSERT_EQ(list.GetCount(), 2);
    EXPECT_STREQ(list[0], "/d/first.zrv") << "the first of the repeated keys wins";

    list.Remove(0);
    // The list now holds only b, which becomes File1. Every old File1 line has to go, and File2
    // too; a leftover would bring back a removed file or list b twice.
    list.WriteList(store);
    const std::string written = ScratchDir::ReadFile(store.Path());
    EXPECT_EQ(written.find("File1=/d/first.zrv"), std::string::npos);
    EXPECT_EQ(written.find("third"), std::string::npos) << written;
    CRecentFileList restarted(0xE110, "Recent File List", "File%d", 4);
    restarted.ReadList(store);
    ASSERT_EQ(restarted.GetCount(), 1) << "the removed entry does not come back";
    EXPECT_STREQ(restarted[0], "/d/b.zrv");
}

} // namespace
