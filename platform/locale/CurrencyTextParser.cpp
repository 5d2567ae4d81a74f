/*
 * Reads an amount in one pass from left to right, without going through floating point.
 * AmountReader moves a single cursor over leading affixes, whole digits, an optional fraction and
 * trailing affixes, then requires that the cursor reached the end. The steps share the sign,
 * parenthesis and digit-count members, so their order matters and a reader serves for one text
 * only. The caller's value is written only on success.
 */
#include "platform/locale/CurrencyTextParser.h"

#include <cstring>
#include <string>

namespace platform {

namespace {

constexpr __int128 kMaxMagnitude = static_cast<__int128>(INT64_MAX) + 1;  // the negative end

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

class AmountReader {
public:
    AmountReader(const char* text, size_t length, const LocaleSettings& s) : m_p(text), m_end(text + length), m_s(s) {}

    bool Read(int64_t* value)
    {
        ReadAffixes(true);
        // The digit count covers both parts, so ".5" passes and a lone currency symbol does not.
        if (!ReadWhole() || !ReadFraction() || m_digits == 0)
            return false;
        ReadAffixes(false);
        // Text left over or an opening parenthesis without its partner rejects the amount.
        if (m_p != m_end || m_open != m_closed)
            return false;
        // Rounding works on the magnitude, before the sign, which makes it go away from zero:
        // "-1.00005" gives 10000 + 0 + 1, then -10001.
        __int128 total = m_whole * 10000 + m_fraction + (m_roundUp ? 1 : 0);
        // The negative side reaches one further than the positive, as int64_t does.
        if (total > (m_negative ? kMaxMagnitude : kMaxMagnitude - 1))
            return false;
        *value = static_cast<int64_t>(m_negative ? -total : total);
        return true;
    }

private:
    bool Match(const std::string& s)
    {
        if (s.empty() || static_cast<size_t>(m_end - m_p) < s.size() || std::memcmp(m_p, s.data(), s.size()) != 0)
            return false;
        m_p += s.size();
        return true;
    }

    // Blanks, the currency symbol, a sign and parentheses, each at most once.
    void ReadAffixes(bool before)
    {
        bool symbol = false, sign = false;
        for (;;) {
            if (m_p < m_end && (*m_p == ' ' || *m_p == '\t')) {
                ++m_p;
            } else if (!symbol && Match(m_s.currencySymbol)) {
                symbol = true;
            } else if (!sign && !m_negative && m_p < m_end && (*m_p == '-' || *m_p == '+')) {
                m_negative = *m_p++ == '-';
                sign = true;
            } else if (before && !m_open && m_p < m_end && *m_p == '(') {
                m_open = m_negative = true;
                ++m_p;
            } else if (!before && m_open && !m_closed && m_p < m_end && *m_p == ')') {
                m_closed = true;
                ++m_p;
            } else {
                return;
            }
        }
    }

    bool AddDigit(char c)
    {
        m_whole = m_whole * 10 + (c - '0');
        ++m_digits;
        // Checked after each digit, so m_whole passes the limit at most once, by about a factor of
        // ten, and the 128-bit arithmetic can't overflow.
        return m_whole <= kMaxMagnitude / 10000;
    }

    // Digits with thousands separators only between digits.
    bool ReadWhole()
    {
        while (m_p < m_end) {
            if (IsDigit(*m_p)) {
                if (!AddDigit(*m_p++))
                    return false;
                continue;
            }
            // A separator counts only with a digit right after it. Otherwise the cursor goes back,
            // so that with a blank as separator "12 kr" leaves " kr" for the trailing affixes.
            // Group sizes are not checked.
            const char* before = m_p;
            if (m_digits > 0 && (Match(m_s.thousandSeparator) || Match(m_s.monetaryThousandSeparator))) {
                if (m_p < m_end && IsDigit(*m_p))
                    continue;
                m_p = before;
            }
            return true;
        }
        return true;
    }

    bool ReadFraction()
    {
        // A missing fraction is no error; m_fraction stays 0.
        if (!Match(m_s.decimalSeparator) && !Match(m_s.monetaryDecimalSeparator))
            return true;
        int place = 0;
        while (m_p < m_end && IsDigit(*m_p)) {
            const int digit = *m_p++ - '0';
            ++m_digits;
            // Four digits are kept and the fifth decides the rounding; later ones are read but
            // ignored. "1.23456" keeps 2345 and rounds up to 12346 in total.
            if (place < 4)
                m_fraction = m_fraction * 10 + digit;
            else if (place == 4)
                m_roundUp = digit >= 5;
            ++place;
        }
        // Pads to four places, so "1.5" gives a fraction of 5000 and not 5.
        for (; place < 4; ++place)
            m_fraction *= 10;
        return true;
    }

    const char* m_p;
    const char* m_end;
    const LocaleSettings& m_s;
    bool m_negative = false;
    bool m_open = false;
    bool m_closed = false;
    bool m_roundUp = false;
    int m_digits = 0;
    __int128 m_whole = 0;
    __int128 m_fraction = 0;
};

} // namespace

bool ParseCurrencyText(const char* text, const LocaleSettings& settings, int64_t* value)
{
    if (!text || !value)
        return false;
    // Looks at one byte more than the limit, enough to tell a text of full length from one that is
    // too long.
    const size_t length = strnlen(text, kMaxCurrencyTextLength + 1);
    if (length > kMaxCurrencyTextLength)
        return false;
    return AmountReader(text, length, settings).Read(value);
}

} // namespace platform
