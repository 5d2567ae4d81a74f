// COleCurrency: an amount of money as a 64-bit count of ten-thousandths of a unit
// (range ±922,337,203,685,477.5807) and a status. Parsing and formatting follow
// the user-default locale (UserLocale.h).
#pragma once

#include <cstdint>

#include "platform/base/CString.h"
#include "platform/base/Types.h"
#include "platform/locale/NumberFormat.h"

struct CURRENCY {
    int64_t int64;
};

class COleCurrency {
public:
    enum CurrencyStatus { valid = 0, invalid = 1, null = 2 };

    COleCurrency() = default;
    explicit COleCurrency(CURRENCY value) : m_cur(value) {}
    // units + fractionalUnits / 10000; invalid when the sum does not fit.
    COleCurrency(long units, long fractionalUnits);

    CurrencyStatus GetStatus() const { return m_status; }
    void SetStatus(CurrencyStatus status) { m_status = status; }
    void SetCurrency(long units, long fractionalUnits);

    // Reads an amount written in the locale: an optional currency symbol before or
    // after it, a sign before or after or parentheses, thousands separators between
    // digits, the decimal separator (the number or the money one), more than four
    // decimals rounded half away from zero. false (value 0, status invalid) when
    // the text is no amount or does not fit.
    bool ParseCurrency(LPCTSTR text, DWORD flags = 0, LCID locale = LANG_USER_DEFAULT);

    // The amount with the locale's decimal separator, no symbol and no grouping,
    // shortest form with up to four decimals; "" when null, "Invalid currency" when
    // invalid.
    CString Format(DWORD flags = 0, LCID locale = LANG_USER_DEFAULT) const;

    // The amount in units, fractions kept.
    double GetValue() const { return static_cast<double>(m_cur.int64) / 10000.0; }

    bool operator==(const COleCurrency& o) const { return m_status == o.m_status && m_cur.int64 == o.m_cur.int64; }
    bool operator!=(const COleCurrency& o) const { return !(*this == o); }

    CURRENCY m_cur{0};
    CurrencyStatus m_status = valid;
};
