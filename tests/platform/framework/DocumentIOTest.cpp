// Document files: empty archives saved and read back, and the error results for
// missing, unreadable and corrupt files.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include "support/ScratchDir.h"
#include "platform/framework/CArchive.h"
#include "platform/framework/DocumentIO.h"

namespace {

TEST(DocumentIO, EmptyArchiveSavesAsAnEmptyFileAndReadsBack)
{
    ScratchDir dir;
    std::string path = dir.File("doc.zrv");
    // Starting from a file with contents proves that saving nothing replaces them instead of
    // leaving them in place.
    ScratchDir::WriteFile(path, "old contents");
    // Shared by both callbacks: 1 after the save and 2 after the load shows that each ran exactly
    // once, even with no data to transfer.
    int calls = 0;
    DocumentIOStatus saved = SaveDocumentFile(path.c_str(), [&](CArchive& ar) {
        EXPECT_TRUE(ar.IsStoring());
        ++calls;
    });
    EXPECT_EQ(saved.result, DOCIO_OK);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(ScratchDir::ReadFile(path), "");
    // access gives 0 when the file exists, so a nonzero result means the temporary one beside the
    // target is gone.
    EXPECT_NE(access((path + ".saving").c_str(), F_OK), 0) << "no temporary file is left";

    DocumentIOStatus loaded = LoadDocumentFile(path.c_str(), [&](CArchive& ar) {
        EXPECT_TRUE(ar.IsLoading());
        ++calls;
    });
    EXPECT_EQ(loaded.result, DOCIO_OK);
    EXPECT_EQ(calls, 2);
}

TEST(DocumentIO, DataWrittenIsReadBackExactly)
{
    ScratchDir dir;
    std::string path = dir.File("data.zrv");
    int value = 0x12345678;
    // An ASSERT, because the loads below mean nothing without the saved file.
    ASSERT_EQ(SaveDocumentFile(path.c_str(), [&](CArchive& ar) { ar.Write(&value, sizeof value); }).result, DOCIO_OK);
    int back = 0;
    EXPECT_EQ(LoadDocumentFile(path.c_str(), [&](CArchive& ar) { ar.Read(&back, sizeof back); }).result, DOCIO_OK);
    EXPECT_EQ(back, value);
    // Asking for more than the file holds is a corrupt file.
    EXPECT_EQ(LoadDocumentFile(path.c_str(), [&](CArchive& ar) {
                  // The file holds only the bytes of one int, typically 4, while this asks for 8,
                  // so the read runs out of data.
                  long long big = 0;
                  ar.Read(&big, sizeof big);
              }).result,
              DOCIO_BAD_FORMAT);
}

// An empty block (an empty vector's null data) writes nothing and is no failure;
// bytes from no buffer are.
TEST(DocumentIO, EmptyWriteFromNoBufferSavesButBytesFromNoBufferFail)
{
    ScratchDir dir;
    std::string path = dir.File("empty.zrv");
    const char tail = 'x';
    EXPECT_EQ(SaveDocumentFile(path.c_str(), [&](CArchive& ar) {
                  ar.Write(nullptr, 0);
                  // The byte after the empty block shows that the archive still accepts data and
                  // that the block added nothing to the file.
                  ar.Write(&tail, 1);
              }).result,
              DOCIO_OK);
    EXPECT_EQ(ScratchDir::ReadFile(path), "x");
    EXPECT_EQ(SaveDocumentFile(path.c_str(), [&](CArchive& ar) { ar.Write(nullptr, 4); }).result, DOCIO_WRITE_FAILED);
    // Still the "x" of the first save: a callback that fails must not disturb the file already
    // there.
    EXPECT_EQ(ScratchDir::ReadFile(path), "x");
}

TEST(DocumentIO, FailuresGiveAResultAndAMessageNamingTheFile)
{
    ScratchDir dir;
    std::string corrupt = dir.File("corrupt.zrv");
    // The load callback below reads nothing, so it is the bytes left over in the file that make it
    // count as corrupt.
    ScratchDir::WriteFile(corrupt, "\x7f garbage that an empty document never wrote");
    std::string locked = dir.File("locked.zrv");
    ScratchDir::WriteFile(locked, "");
    chmod(locked.c_str(), 0);
    // Root can open a file whatever its mode bits say, so the locked case is added only for other
    // users.
    bool root = geteuid() == 0;

    struct Case {
        std::string path;
        int result;
        const char* words;
    };
    // A directory given as the file counts as access denied, and a missing parent directory gives
    // the same result as a missing file.
    std::vector<Case> cases = {
        {dir.File("missing.zrv"), DOCIO_NOT_FOUND, "not found"},
        {corrupt, DOCIO_BAD_FORMAT, "Unexpected file format"},
        {dir.Path(), DOCIO_ACCESS_DENIED, "denied"},
        {dir.File("missing/dir/x.zrv"), DOCIO_NOT_FOUND, "not found"},
        {"", DOCIO_BAD_PATH, "not valid"},
    };
    if (!root)
        cases.push_back({locked, DOCIO_ACCESS_DENIED, "denied"});
    for (const Case& c : cases) {
        DocumentIOStatus status = LoadDocumentFile(c.path.c_str(), [](CArchive&) {});
        EXPECT_EQ(status.result, c.result) << c.path;
        EXPECT_NE(std::string(status.message).find(c.words), std::string::npos) << status.message.GetString();
        EXPECT_NE(std::string(status.message).find(c.path), std::string::npos) << status.message.GetString();
    }
}

TEST(DocumentIO, FailedSaveKeepsTheOldFile)
{
    ScratchDir dir;
    std::string path = dir.File("keep.zrv");
    ScratchDir::WriteFile(path, "precious");
    // Without write permission on the directory no new file can be created in it, so the save has
    // to fail while the old file stays readable.
    chmod(dir.Path().c_str(), 0500);
    bool root = geteuid() == 0;
    DocumentIOStatus status = SaveDocumentFile(path.c_str(), [](CArchive&) {});
    // Restored before any check, so that the directory's entries can be removed again whatever the
    // outcome.
    chmod(dir.Path().c_str(), 0700);
    if (!root) {
        EXPECT_EQ(status.result, DOCIO_WRITE_FAILED);
    }
    // A missing parent directory is a write failure when saving, though loading from such a path
    // reports not found.
    EXPECT_EQ(SaveDocumentFile(dir.File("no/such/dir.zrv").c_str(), [](CArchive&) {}).result, DOCIO_WRITE_FAILED);
    // For root the mode bits do not stop the save, and the empty callback would then replace
    // "precious" with an empty file.
    if (!root) {
        EXPECT_EQ(ScratchDir::ReadFile(path), "precious");
    }
}

} // namespace
