/*
 * Wraps a POSIX file descriptor, -1 when closed, behind the class library's flags and error
 * causes. Open translates both ways; Read and Write repeat the system call until the count is met
 * or no progress is made.
 */
#include "platform/framework/CFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

int CauseOf(int error)
{
    switch (error) {
    case ENOENT: return CFileException::fileNotFound;
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS: return CFileException::accessDenied;
    case ENAMETOOLONG:
    case ENOTDIR: return CFileException::badPath;
    case ENOSPC: return CFileException::diskFull;
    default: return CFileException::genericException;
    }
}

int OpenMode(UINT flags)
{
    // modeRead is zero and cannot be tested, so it is what remains when neither write bit is set.
    // For example modeCreate | modeWrite, 0x1001, gives O_WRONLY with O_CREAT and O_TRUNC.
    int mode = (flags & CFile::modeReadWrite) ? O_RDWR : (flags & CFile::modeWrite) ? O_WRONLY : O_RDONLY;
    if (flags & CFile::modeCreate)
        mode |= O_CREAT | O_TRUNC;
    return mode | O_CLOEXEC;
}

} // namespace

CFile::~CFile() { Close(); }

BOOL CFile::Open(LPCTSTR path, UINT flags, CFileException* error)
{
    Close();
    if (error)
        *error = CFileException();
    if (!path || !*path) {
        if (error)
            error->m_cause = CFileException::badPath;
        return FALSE;
    }
    int fd = ::open(path, OpenMode(flags), 0644);
    struct stat info {};
    // POSIX lets a directory be opened for reading, so the type is checked on the open descriptor.
    if (fd >= 0 && (fstat(fd, &info) != 0 || S_ISDIR(info.st_mode))) {
        ::close(fd);
        fd = -1;
        // Set after close, which may change errno itself; CauseOf maps it to accessDenied.
        errno = EISDIR;
    }
    if (fd < 0) {
        if (error) {
            error->m_osError = errno;
            error->m_cause = CauseOf(errno);
            error->m_strFileName = path;
        }
        return FALSE;
    }
    m_fd = fd;
    m_path = path;
    return TRUE;
}

void CFile::Close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

UINT CFile::Read(void* buffer, UINT count)
{
    if (m_fd < 0 || !buffer)
        return 0;
    UINT done = 0;
    while (done < count) {
        ssize_t n = ::read(m_fd, static_cast<char*>(buffer) + done, count - done);
        // A signal interrupted the call before any byte arrived, so it is repeated. End of file or
        // another error returns what was read so far.
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += static_cast<UINT>(n);
    }
    return done;
}

BOOL CFile::Write(const void* buffer, UINT count)
{
    if (m_fd < 0 || (!buffer && count))
        return FALSE;
    UINT done = 0;
    while (done < count) {
        ssize_t n = ::write(m_fd, static_cast<const char*>(buffer) + done, count - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return FALSE;
        done += static_cast<UINT>(n);
    }
    return TRUE;
}

BOOL CFile::Flush() { return m_fd >= 0 && ::fsync(m_fd) == 0; }

unsigned long long CFile::GetLength() const
{
    struct stat info {};
    // Zero is also the answer for a closed file or a failed query, not just an empty file.
    if (m_fd < 0 || fstat(m_fd, &info) != 0)
        return 0;
    return static_cast<unsigned long long>(info.st_size);
}
