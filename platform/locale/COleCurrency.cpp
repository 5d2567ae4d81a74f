/*
 * Holds money as a scaled 64-bit integer and turns it to and from text. Setting and parsing both
 * end in one of two states: a value with status valid, or zero with status invalid. Parsing is
 * left to ParseCurrencyText, and formatting builds the text here from integer arithmetic, so no
 * amount passes through floating point.
 */
#include "platform/locale/COleCurrency.h"

#include <cinttypes>

#include "platform/locale/CNumberText.h"
#include "platform/locale/CurrencyTextParser.h"
#include "platform/locale/UserLocale.h"

COleCurrency::COleCurrency(long units, long fractionalUnits) { SetCurrency(units, fractionalUnits); }

void COleCurrency::SetCurrency(long units, long fractionalUnits)
{
    // 128 bits keep the product from overflowing before the range test. The parts are added with
    // their signs: (12, 3400) gives 123400, and (-1, 5000) gives -5000, that is -0.5.
    const __int128 total = static_cast<__int128>(units) * 10000 + fractionalUnits;
    if (total > INT64_MAX || total < INT64_MIN) {
        m_cur.int64 = 0;
        m_status = invalid;
        return;
    }
    m_cur.int64 = static_cast<int64_t>(total);
    m_status = valid;
}

bool COleCurrency::ParseCurrency(LPCTSTR text, DWORD flags, LCID locale)
{
    const platform::LocaleSettings* settings = platform::SettingsFor(locale);
    int64_t value = 0;
    if (!settings || !platform::ParseCurrencyText(text, *settings, &value)) {
        m_cur.int64 = 0;
        m_status = invalid;
        return false;
    }
    m_cur.int64 = value;
    m_status = valid;
    return true;
}

CString COleCurrency::Format(DWORD flags, LCID locale) const
{
    if (m_status == null)
        return CString();
    const platform::LocaleSettings* settings = platform::SettingsFor(locale);
    if (m_status != valid || !settings)
        return CString("Invalid currency");
    const uint64_t raw = static_cast<uint64_t>(m_cur.int64);
    // Negated as unsigned because the lowest int64_t has no positive counterpart. The sign is
    // written separately, since -0.5 has a whole part of 0 that would lose it: -5000 becomes "-0"
    // and "5000", then "-0.5".
    const uint64_t magnitude = m_cur.int64 < 0 ? 0 - raw : raw;
    std::string text = platform::FormatC("%s%" PRIu64, m_cur.int64 < 0 ? "-" : "", magnitude / 10000);
    std::string fraction = platform::FormatC("%04" PRIu64, magnitude % 10000);
    while (!fraction.empty() && fraction.back() == '0')
        fraction.pop_back();
    if (!fraction.empty())
        text += settings->decimalSeparator + fraction;
    return CString(std::move(text));
}
