/*
 * Storing collects bytes in memory and touches the file only in Finish; loading reads straight
 * from the file. Failures are latched in flags, so a Serialize override may ignore single results
 * and leave the verdict to Finish.
 */
#include "platform/framework/CArchive.h"

#include "platform/framework/CFile.h"

CArchive::CArchive(CFile* file, UINT mode) : m_file(file), m_mode(mode) {}

UINT CArchive::Read(void* buffer, UINT count)
{
    if (!IsLoading() || !m_file) {
        m_overrun = true;
        return 0;
    }
    UINT got = m_file->Read(buffer, count);
    if (got < count)
        m_overrun = true;
    return got;
}

void CArchive::Write(const void* buffer, UINT count)
{
    if (!IsStoring() || (!buffer && count > 0)) {
        m_writeFailed = true;
        return;
    }
    if (count == 0)
        return;
    const auto* bytes = static_cast<const unsigned char*>(buffer);
    m_pending.insert(m_pending.end(), bytes, bytes + count);
}

BOOL CArchive::Finish()
{
    if (!m_file)
        return FALSE;
    if (IsStoring()) {
        bool ok = !m_writeFailed && m_file->Write(m_pending.data(), static_cast<UINT>(m_pending.size()));
        m_pending.clear();
        return ok ? TRUE : FALSE;
    }
    // One extra byte is asked for: getting it means the file holds more than the document read.
    unsigned char probe = 0;
    bool leftOver = m_file->Read(&probe, 1) != 0;
    return (!m_overrun && !leftOver) ? TRUE : FALSE;
}
