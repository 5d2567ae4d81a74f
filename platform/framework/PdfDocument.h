// PdfDocument: a PDF file being written, one page at a time, each page a picture
// drawn with a device context at a whole number of pixels per point.
#pragma once

#include <memory>

#include "platform/base/CString.h"
#include "platform/base/Geometry.h"

class CDC;

class PdfDocument {
public:
    PdfDocument(const char* path, CSize pagePoints);
    ~PdfDocument();
    PdfDocument(const PdfDocument&) = delete;
    PdfDocument& operator=(const PdfDocument&) = delete;

    bool IsOk() const;
    // Adds a page holding what dc (a memory context at scale pixels per point)
    // shows.
    bool AddPage(CDC& dc, int scale);
    // Completes the file; false when anything failed.
    bool Finish();

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};
