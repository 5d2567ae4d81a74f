/*
 * Loads and saves a document through a caller-supplied serialize function and turns each failure
 * into a result code with text ready to display. Both directions open a CFile, attach a CArchive,
 * run the function and then rely on Finish for the verdict, so serialize itself reports nothing
 * back. Only saving goes through a second file name.
 */
#include "platform/framework/DocumentIO.h"

#include <cstdio>
#include <unistd.h>

#include "platform/framework/CArchive.h"
#include "platform/framework/CFile.h"

namespace {

DocumentIOStatus Failure(int result, const char* format, const char* path)
{
    DocumentIOStatus status;
    status.result = result;
    // A null path is printed as an empty name, because %s needs a valid pointer.
    status.message.Format(format, path ? path : "");
    return status;
}

DocumentIOStatus OpenFailure(const CFileException& error, const char* path)
{
    switch (error.m_cause) {
    case CFileException::fileNotFound:
        return Failure(DOCIO_NOT_FOUND, "Cannot open \"%s\".\nThe file was not found.", path);
    case CFileException::accessDenied:
        return Failure(DOCIO_ACCESS_DENIED, "Cannot open \"%s\".\nAccess to the file was denied.", path);
    default:
        return Failure(DOCIO_BAD_PATH, "Cannot open \"%s\".\nThe path is not valid.", path);
    }
}

} // namespace

DocumentIOStatus LoadDocumentFile(const char* path, const SerializeFn& serialize)
{
    CFile file;
    CFileException error;
    if (!file.Open(path, CFile::modeRead | CFile::typeBinary, &error))
        return OpenFailure(error, path);
    CArchive archive(&file, CArchive::load);
    if (serialize)
        serialize(archive);
    if (!archive.Finish())
        return Failure(DOCIO_BAD_FORMAT, "Cannot read \"%s\".\nUnexpected file format.", path);
    return DocumentIOStatus();
}

DocumentIOStatus SaveDocumentFile(const char* path, const SerializeFn& serialize)
{
    if (!path || !*path)
        return Failure(DOCIO_BAD_PATH, "Cannot save \"%s\".\nThe path is not valid.", path);
    // The suffix keeps the temporary file in the target's directory: "/docs/a.txt" is written as
    // "/docs/a.txt.saving". rename cannot move a file between file systems, so a separate
    // temporary directory could make it fail.
    CString temporary(path);
    temporary += ".saving";
    CFile file;
    CFileException error;
    if (!file.Open(temporary, CFile::modeCreate | CFile::modeWrite | CFile::typeBinary, &error))
        return Failure(DOCIO_WRITE_FAILED, "Cannot save \"%s\".\nThe file cannot be written.", path);
    CArchive archive(&file, CArchive::store);
    if (serialize)
        serialize(archive);
    // The order counts: the archive passes on its data, the file is flushed and closed, and only
    // then may the rename replace the old document.
    bool written = archive.Finish() && file.Flush();
    file.Close();
    if (!written || std::rename(temporary, path) != 0) {
        ::unlink(temporary);
        return Failure(DOCIO_WRITE_FAILED, "Cannot save \"%s\".\nThe file cannot be written.", path);
    }
    return DocumentIOStatus();
}
