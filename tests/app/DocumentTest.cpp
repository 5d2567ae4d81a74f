// Zorvel's documents: saving writes an empty archive that opens again in a new
// window with its grid, the recent-file list outlives a restart, and files that
// cannot be read give the framework's error box and leave no window behind.
#include <gtest/gtest.h>

#include "ZorvelFixture.h"
#include "platform/framework/CDocument.h"
#include "platform/framework/CMDIChildWnd.h"
#include "platform/framework/CRecentFileList.h"

namespace {

using ZorvelDocuments = ZorvelTest;

TEST_F(ZorvelDocuments, SavedDocumentIsAnEmptyArchiveThatOpensAgainAfterARestart)
{
    StartApp();
    const std::string path = dir.File("sheet.zrv");
    CDocument* doc = Main()->GetActiveDocument();
    ASSERT_NE(doc, nullptr);
    ASSERT_TRUE(doc->DoSave(path.c_str()));
    EXPECT_EQ(ScratchDir::ReadFile(path), "");
    EXPECT_EQ(WindowText(Main()), "Zorvel - sheet.zrv");
    StopApp();

    StartApp();
    ASSERT_EQ(app->RecentFiles()->GetCount(), 1);
    EXPECT_STREQ((*app->RecentFiles())[0], path.c_str());
    Command(ID_FILE_MRU_FILE1);
    ASSERT_EQ(Children().size(), 2u);
    EXPECT_STREQ(Main()->GetActiveDocument()->GetPathName(), path.c_str());
    CZorvelView* view = ViewOf(Children()[0]);
    ASSERT_NE(view, nullptr);
    EXPECT_STREQ(view->m_grid.QuickGetText(-1, 1), "Standard") << "the opened document shows the sheet";
}

TEST_F(ZorvelDocuments, UnreadableFilesGiveTheErrorBoxAndNoWindow)
{
    StartApp();
    const std::string corrupt = dir.File("corrupt.zrv");
    ScratchDir::WriteFile(corrupt, "not an empty archive");
    struct Case {
        std::string path;
        const char* words;
    } cases[] = {{dir.File("missing.zrv"), "not found"}, {corrupt, "Unexpected file format"}, {dir.Path(), "denied"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        std::string texts;
        AnswerBox(&texts);
        EXPECT_EQ(app->OpenDocumentFile(c.path.c_str()), nullptr);
        Pump();
        EXPECT_EQ(texts.rfind("Zorvel\n", 0), 0u) << "the application's box: " << texts;
        EXPECT_NE(texts.find(c.words), std::string::npos) << texts;
        EXPECT_EQ(Children().size(), 1u);
        EXPECT_TRUE(Main()->IsWindowEnabled());
    }
}

} // namespace
