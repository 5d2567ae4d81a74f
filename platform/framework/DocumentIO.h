// Reading and writing a document's file through an archive. Loading checks that
// the document read exactly what the file holds; saving writes a temporary file
// beside the target and renames it, so a failed save leaves the old file intact.
// The message is the text of the error box the framework shows.
#pragma once

#include <functional>

#include "platform/base/CString.h"

class CArchive;

enum DocumentIOResult {
    DOCIO_OK = 0,
    DOCIO_NOT_FOUND = 1,
    DOCIO_ACCESS_DENIED = 2,
    DOCIO_BAD_PATH = 3,
    DOCIO_BAD_FORMAT = 4,
    DOCIO_WRITE_FAILED = 5,
};

struct DocumentIOStatus {
    int result = DOCIO_OK;
    CString message;
};

using SerializeFn = std::function<void(CArchive&)>;

DocumentIOStatus LoadDocumentFile(const char* path, const SerializeFn& serialize);
DocumentIOStatus SaveDocumentFile(const char* path, const SerializeFn& serialize);
