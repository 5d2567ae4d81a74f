// CVekCell: number display, number parsing and data-type conversion. Numbers are
// turned into text in the C locale first; only the last step applies the user's
// separators.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "grid/model/VekCell.h"
#include "platform/locale/CNumberText.h"
#include "platform/locale/COleCurrency.h"
#include "platform/locale/COleDateTime.h"
#include "platform/locale/NumberFormat.h"
#include "platform/locale/UserLocale.h"

namespace {

constexpr int kMaxFixedDecimals = 20;
constexpr int kMaxDecimals = 340;
constexpr int kLocaleBufferSize = 256;

// The shortest fixed-point text that reads back as the same double: at most 17
// significant digits, zeros after them, at most 20 decimals, always with a '.'.
std::string ShortestFixed(double value)
{
    if (!std::isfinite(value))
        return platform::FormatC("%f", value);
    if (value == 0.0)
        return "0.";
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    const std::string sci(buffer, result.ptr);  // "-1.2345e+05"
    const size_t e = sci.find('e');
    const char* expText = sci.c_str() + e + 1;
    int exponent = 0;
    std::from_chars(expText + (*expText == '+' ? 1 : 0), sci.c_str() + sci.size(), exponent);
    const bool negative = sci[0] == '-';
    std::string digits = sci.substr(negative ? 1 : 0, e - (negative ? 1 : 0));
    digits.erase(std::remove(digits.begin(), digits.end(), '.'), digits.end());
    std::string text;
    if (exponent >= 0) {
        const size_t whole = static_cast<size_t>(exponent) + 1;
        if (digits.size() < whole)
            digits.append(whole - digits.size(), '0');
        text = digits.substr(0, whole) + "." + digits.substr(whole);
    } else {
        if (-exponent - 1 + digits.size() > kMaxFixedDecimals)
            return platform::FormatC("%#.20f", value);
        text = "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
    }
    return negative ? "-" + text : text;
}

// The number as plain text before the locale step.
std::string PlainNumberText(double value, bool hasDecimals, int decimals)
{
    std::string text;
    if (hasDecimals) {
        text = platform::FormatC("%1.*f", decimals < 0 ? 0 : (decimals > kMaxDecimals ? kMaxDecimals : decimals),
                                 value);
    } else {
        text = ShortestFixed(value);
        const size_t last = text.find_last_not_of('0');
        text.erase(last == std::string::npos ? 0 : last + 1);
        const size_t first = text.find_first_not_of('0');
        text.erase(0, first == std::string::npos ? text.size() : first);
    }
    const size_t end = text.find_last_not_of('.');
    text.erase(end == std::string::npos ? 0 : end + 1);
    return text.empty() ? std::string("0") : text;
}

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to)
{
    if (from.empty() || from == to)
        return text;
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// The user's separators applied to plain number text; '.' becomes the decimal
// separator when the locale formatting fails (too long, not a number).
std::string LocaleNumberText(const std::string& plain, bool hasDecimals, int decimals)
{
    const platform::LocaleSettings& s = platform::UserLocale();
    UINT digits = 0;
    if (hasDecimals) {
        digits = static_cast<UINT>(decimals < 0 ? 0 : decimals);
    } else {
        const size_t point = plain.rfind('.');
        digits = point == std::string::npos ? 0 : static_cast<UINT>(plain.size() - point - 1);
    }
    NUMBERFMT fmt{digits,
                  s.leadingZero,
                  3,
                  const_cast<LPSTR>(s.decimalSeparator.c_str()),
                  const_cast<LPSTR>(s.thousandSeparator.c_str()),
                  s.negativeOrder};
    char buffer[kLocaleBufferSize];
    if (GetNumberFormat(LOCALE_USER_DEFAULT, 0, plain.c_str(), &fmt, buffer, kLocaleBufferSize) > 0)
        return buffer;
    return ReplaceAll(plain, ".", s.decimalSeparator);
}

} // namespace

void CVekCell::FormatNumberText()
{
    const bool hasDecimals = HasFlag(CELLPROP_DECIMALS);
    std::string text = PlainNumberText(m_number, hasDecimals, m_decimals);
    if (!HasFlag(CELLPROP_NOLOCALEFORMAT))
        text = LocaleNumberText(text, hasDecimals, m_decimals);
    m_text = CString(std::move(text));
}

double CVekCell::ParseNumber(const CString& text)
{
    const platform::LocaleSettings& s = platform::UserLocale();
    std::string plain = ReplaceAll(text.str(), s.thousandSeparator, "");
    plain = ReplaceAll(std::move(plain), s.currencySymbol, "");
    plain = ReplaceAll(std::move(plain), s.decimalSeparator, ".");
    return platform::ParseDoubleC(plain);
}

int CVekCell::SetDataType(short type)
{
    if (type == m_dataType && HasFlag(CELLPROP_DATATYPE))
        return 0;
    if (HasFlag(CELLPROP_TEXT))
        ConvertToType(type);
    SetFlag(CELLPROP_DATATYPE);
    m_dataType = type;
    return 0;
}

// The value moves to the new kind without loss where it can: a number keeps its
// value (and leaves its display text behind) whatever kind it becomes, and dates
// and amounts keep theirs when they become plain numbers.
void CVekCell::ConvertToType(short type)
{
    const short from = GetDataType();
    if (from == CELLDATA_NUMBER)
        FormatNumberText();
    switch (type) {
    case CELLDATA_NUMBER:
        if (from != CELLDATA_DATETIME && from != CELLDATA_CURRENCY)
            m_number = ParseNumber(m_text);
        m_text.Empty();
        break;
    case CELLDATA_DATETIME:
        if (from != CELLDATA_NUMBER) {
            COleDateTime date;
            date.ParseDateTime(m_text);
            m_number = date.m_dt;
        }
        break;
    case CELLDATA_CURRENCY:
        if (from == CELLDATA_NUMBER) {
            // Written with the user's decimal separator so that it reads back as the same amount.
            const std::string amount = platform::FormatC("%.2f", m_number);
            m_text = CString(ReplaceAll(amount, ".", platform::UserLocale().decimalSeparator));
        } else {
            COleCurrency amount;
            amount.ParseCurrency(m_text);
            m_number = amount.GetValue();
        }
        break;
    default: break;
    }
}
