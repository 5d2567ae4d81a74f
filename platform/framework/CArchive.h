// CArchive: the byte stream a document serializes itself through, over an open
// file. A loading archive remembers whether a read ran past the end; Finish tells
// whether the document's data matched the file exactly.
#pragma once

#include <vector>

#include "platform/base/Types.h"

class CFile;
class CDocument;

class CArchive {
public:
    enum Mode { store = 0, load = 1 };
    CArchive(CFile* file, UINT mode);
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    BOOL IsLoading() const { return m_mode == load; }
    BOOL IsStoring() const { return m_mode == store; }
    CFile* GetFile() const { return m_file; }

    CDocument* m_pDocument = nullptr;

    // Bytes read; fewer than asked marks the archive as overrun.
    UINT Read(void* buffer, UINT count);
    void Write(const void* buffer, UINT count);

    // Storing: writes what is buffered; loading: checks that nothing is left over.
    // FALSE when writing failed, a read ran past the end or bytes remain unread.
    BOOL Finish();
    BOOL Overrun() const { return m_overrun; }

private:
    CFile* m_file;
    UINT m_mode;
    bool m_overrun = false;
    bool m_writeFailed = false;
    std::vector<unsigned char> m_pending;
};
