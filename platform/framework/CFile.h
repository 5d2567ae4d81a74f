// CFile: a file opened for reading or writing with the class library's mode flags.
// Failures are reported through the return values (and the exception record's
// cause when one is passed), never thrown.
#pragma once

#include "platform/base/CString.h"

class CFileException {
public:
    enum Cause { none = 0, genericException = 1, fileNotFound = 2, badPath = 3, accessDenied = 5,
                 endOfFile = 14, diskFull = 13, badSeek = 11 };
    int m_cause = none;
    CString m_strFileName;
    int m_osError = 0;
};

class CFile {
public:
    enum OpenFlags : UINT {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        shareDenyWrite = 0x0020,
        modeCreate = 0x1000,
        typeBinary = 0x8000,
    };

    CFile() = default;
    ~CFile();
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

    BOOL Open(LPCTSTR path, UINT flags, CFileException* error = nullptr);
    void Close();
    bool IsOpen() const { return m_fd >= 0; }
    // Bytes read (0 at the end or on failure).
    UINT Read(void* buffer, UINT count);
    // FALSE when not every byte could be written.
    BOOL Write(const void* buffer, UINT count);
    // Writes buffered data to the disk; FALSE on failure.
    BOOL Flush();
    unsigned long long GetLength() const;
    const CString& GetFilePath() const { return m_path; }

private:
    int m_fd = -1;
    CString m_path;
};
