// Fuzz target: the number-format call. Input: a locale byte, bytes for the format
// (decimals, leading zero, grouping, negative order, separators), then the value
// text. A value of the documented form is always formatted (given room), anything
// else refused; the size asked for is the size written, one byte less is refused,
// and the result is a terminated text that shows a sign only for a value below zero.
#include <algorithm>
#include <string>
#include <vector>

#include "fuzz/FuzzInput.h"
#include "platform/locale/NumberFormat.h"

namespace {

using fuzz::Check;

bool IsValue(const std::string& v)
{
    size_t i = v.size() > 0 && v[0] == '-' ? 1 : 0;
    size_t digits = 0;
    while (i < v.size() && v[i] >= '0' && v[i] <= '9')
        ++i, ++digits;
    if (i < v.size() && v[i] == '.')
        for (++i; i < v.size() && v[i] >= '0' && v[i] <= '9'; ++i)
            ++digits;
    return i == v.size() && digits > 0;
}

bool HasNonZeroDigit(const std::string& v) { return v.find_first_of("123456789") != std::string::npos; }

std::string Separator(uint8_t byte)
{
    static const char* const kSeparators[] = {"", ".", ",", " ", "'", "\xC2\xA0", "..", "-"};
    return kSeparators[byte & 7];
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 6 || size > 4096)
        return 0;
    fuzz::PickLocale(data[0]);
    std::string decimal = Separator(data[4]);
    std::string thousand = Separator(data[4] >> 3);
    NUMBERFMT fmt{static_cast<UINT>(data[1] % 40), static_cast<UINT>(data[2] & 1),
                  static_cast<UINT>(data[3] < 200 ? data[3] : data[3] * 1000003u),
                  decimal.data(), thousand.data(), static_cast<UINT>(data[5] % 6)};
    const std::string value(reinterpret_cast<const char*>(data + 6), size - 6);
    if (value.find('\0') != std::string::npos)
        return 0;
    const bool useFormat = (data[2] & 2) == 0;
    const NUMBERFMT* format = useFormat ? &fmt : nullptr;

    const int needed = GetNumberFormat(LOCALE_USER_DEFAULT, 0, value.c_str(), format, nullptr, 0);
    const bool formattable = IsValue(value) && (!useFormat || fmt.NegativeOrder <= 4);
    Check((needed > 0) == formattable);
    if (needed <= 0)
        return 0;
    std::vector<char> out(static_cast<size_t>(needed) + 1, '\x7F');
    Check(GetNumberFormat(LOCALE_USER_DEFAULT, 0, value.c_str(), format, out.data(), needed - 1) == 0);
    Check(GetNumberFormat(LOCALE_USER_DEFAULT, 0, value.c_str(), format, out.data(), needed) == needed);
    Check(std::strlen(out.data()) == static_cast<size_t>(needed - 1) && out[static_cast<size_t>(needed)] == '\x7F');

    // Signs come from the value only (the separators here hold no '-' or '(' but one).
    const std::string text(out.data());
    if (useFormat && thousand != "-" && decimal != "-") {
        const bool sign = text.find_first_of("-()") != std::string::npos;
        if (value[0] != '-' || !HasNonZeroDigit(value))
            Check(!sign);
        if (sign && fmt.NegativeOrder == 0)
            Check(text.front() == '(' && text.back() == ')');
        if (fmt.NumDigits > 0 && !decimal.empty())
            Check(text.find(decimal) != std::string::npos);
    }
    return 0;
}
