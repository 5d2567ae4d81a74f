// Fuzz target: reading and writing dates. Input: a locale byte, a flags byte, then
// a date text and (after a zero byte) a strftime-style pattern. A text that reads
// as a date gives a valid date in range, and the date written in the locale's
// form reads back as the same date to the second; a text that does not read
// leaves an invalid zero date. Any pattern formats any date without fault.
#include <algorithm>
#include <cmath>

#include "fuzz/FuzzInput.h"
#include "platform/locale/COleDateTime.h"

namespace {

using fuzz::Check;

// 1 January 100 and the end of 31 December 9999 as date serials.
constexpr double kFirstDay = -657434.0;
constexpr double kLastDay = 2958466.0;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2 || size > 4096)
        return 0;
    fuzz::PickLocale(data[0]);
    const DWORD flags = data[1] & 3;
    const uint8_t* body = data + 2;
    const uint8_t* end = data + size;
    const uint8_t* zero = std::find(body, end, 0);
    const fuzz::Text text(body, static_cast<size_t>(zero - body));
    const fuzz::Text pattern(zero == end ? end : zero + 1, static_cast<size_t>(end - (zero == end ? end : zero + 1)));

    COleDateTime date;
    const bool read = date.ParseDateTime(text.c_str(), flags == 3 ? 0 : flags);
    if (!read) {
        Check(date.GetStatus() == COleDateTime::invalid && date.m_dt == 0.0);
    } else {
        Check(date.GetStatus() == COleDateTime::valid);
        Check(std::isfinite(date.m_dt) && date.m_dt >= kFirstDay && date.m_dt < kLastDay);
        Check(date.GetYear() >= 100 && date.GetYear() <= 9999);
        const CString written = date.Format();
        COleDateTime again;
        Check(again.ParseDateTime(written));
        Check(std::fabs(again.m_dt - date.m_dt) < 1.0 / 86400.0);
    }
    (void)date.Format(pattern.c_str());

    // The pattern applied to the raw bytes as a serial, valid or not.
    if (size >= 2 + sizeof(double)) {
        double serial = 0;
        std::memcpy(&serial, body, sizeof serial);
        const COleDateTime any(serial);
        (void)any.Format();
        (void)any.Format(pattern.c_str());
        if (any.GetStatus() == COleDateTime::valid)
            Check(any.GetMonth() >= 1 && any.GetMonth() <= 12 && any.GetDay() >= 1 && any.GetDay() <= 31);
    }
    return 0;
}
