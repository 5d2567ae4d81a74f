// Fuzz target: opening a document file. Input: how the document reads (up to three
// read sizes), then the file's bytes. Opening succeeds exactly when the document
// read the whole file and no more; reads give the file's bytes in order and never
// more than it holds; a document saved and opened again has the same bytes.
#include <string>
#include <unistd.h>
#include <vector>

#include "fuzz/FuzzInput.h"
#include "platform/framework/CArchive.h"
#include "platform/framework/DocumentIO.h"

namespace {

using fuzz::Check;

const std::string& Folder()
{
    static const std::string folder = [] {
        char pattern[] = "/tmp/zorvel-fuzz-document-XXXXXX";
        const char* made = mkdtemp(pattern);
        Check(made != nullptr);
        return std::string(made);
    }();
    return folder;
}

bool WriteFile(const std::string& path, const uint8_t* data, size_t size)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    const bool ok = std::fwrite(data, 1, size, file) == size;
    return std::fclose(file) == 0 && ok;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1 || size > 65536)
        return 0;
    const size_t reads = data[0] % 4;
    if (size < 1 + reads)
        return 0;
    std::vector<UINT> sizes;
    for (size_t i = 0; i < reads; ++i)
        sizes.push_back(data[1 + i] * 16u + (data[1 + i] & 15));
    const uint8_t* contents = data + 1 + reads;
    const size_t length = size - 1 - reads;
    const std::string path = Folder() + "/document.zrv";
    Check(WriteFile(path, contents, length));

    std::vector<unsigned char> read;
    const DocumentIOStatus loaded = LoadDocumentFile(path.c_str(), [&](CArchive& ar) {
        Check(ar.IsLoading());
        for (UINT count : sizes) {
            std::vector<unsigned char> buffer(count + 1, 0xEE);
            const UINT got = ar.Read(buffer.data(), count);
            Check(got <= count && buffer[count] == 0xEE);
            read.insert(read.end(), buffer.begin(), buffer.begin() + got);
        }
    });
    size_t asked = 0;
    for (UINT count : sizes)
        asked += count;
    Check(read.size() == std::min(asked, length));
    Check(std::equal(read.begin(), read.end(), contents));
    Check((loaded.result == DOCIO_OK) == (asked == length));
    if (loaded.result != DOCIO_OK)
        Check(loaded.result == DOCIO_BAD_FORMAT && !loaded.message.IsEmpty());

    // What was read, saved and opened again, is the same.
    const std::string copy = Folder() + "/copy.zrv";
    Check(SaveDocumentFile(copy.c_str(), [&](CArchive& ar) {
              Check(ar.IsStoring());
              ar.Write(read.data(), static_cast<UINT>(read.size()));
          }).result == DOCIO_OK);
    std::vector<unsigned char> back(read.size() + 1);
    Check(LoadDocumentFile(copy.c_str(), [&](CArchive& ar) {
              Check(ar.Read(back.data(), static_cast<UINT>(read.size())) == read.size());
          }).result == DOCIO_OK);
    Check(std::equal(read.begin(), read.end(), back.begin()));
    return 0;
}
