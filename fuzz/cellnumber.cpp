// Fuzz target: a cell's number parsing, number display and data-type conversions.
// Input: a locale byte, a byte choosing the kinds and display flags, then a text.
// Any text must convert between all kinds without fault; a number shown without a
// fixed count of decimals must read back as the same number, and a number turned
// into an amount keeps its value to the cent.
#include <cmath>

#include "fuzz/FuzzInput.h"
#include "grid/model/VekCell.h"
#include "platform/locale/CNumberText.h"

namespace {

using fuzz::Check;

constexpr short kKinds[] = {CELLDATA_STRING, CELLDATA_NUMBER, CELLDATA_NUMERICTEXT, CELLDATA_DATETIME,
                            CELLDATA_CURRENCY};

// Numbers whose display keeps all their digits: not below the last shown decimal
// and not so long that the locale step gives up.
bool ShowsExactly(double v)
{
    const double a = std::fabs(v);
    return std::isfinite(v) && (a == 0.0 || (a >= 1e-3 && a < 1e200));
}

void CheckNumberReadsBack(double v, bool localeFormat, bool parenthesesForNegatives)
{
    CVekCell cell;
    cell.SetDataType(CELLDATA_NUMBER);
    cell.UseLocaleFormat(localeFormat ? TRUE : FALSE);
    cell.SetNumber(v);
    const char* shown = cell.GetText();
    Check(shown != nullptr);
    if (!ShowsExactly(v) || (localeFormat && parenthesesForNegatives && v < 0))
        return;
    const double back = localeFormat ? CVekCell::ParseNumber(CString(shown)) : platform::ParseDoubleC(shown);
    Check(back == v);

    // The same number kept as text and made a number again.
    CVekCell text;
    text.SetDataType(CELLDATA_STRING);
    text.SetText(shown);
    if (localeFormat) {
        text.SetDataType(CELLDATA_NUMBER);
        Check(text.GetNumber() == v);
    }
}

void CheckAmountKeepsCents(double v)
{
    if (!std::isfinite(v) || std::fabs(v) > 1e11)
        return;
    CVekCell cell;
    cell.SetDataType(CELLDATA_NUMBER);
    cell.SetNumber(v);
    cell.SetDataType(CELLDATA_CURRENCY);
    Check(std::fabs(cell.GetNumber() - v) <= 0.0051 + std::fabs(v) * 1e-15);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2 || size > 4096)
        return 0;
    const int locale = fuzz::PickLocale(data[0]);
    const uint8_t choice = data[1];
    const fuzz::Text text(data + 2, size - 2);

    // Text through two kinds, with or without a fixed count of decimals.
    CVekCell cell;
    cell.SetDataType(kKinds[choice % 5]);
    if (choice & 0x80)
        cell.SetNumberDecimals((choice >> 3) & 0x0F);
    if (choice & 0x40)
        cell.UseLocaleFormat(FALSE);
    cell.SetText(text.c_str());
    const double first = cell.GetNumber();
    cell.SetDataType(kKinds[(choice / 5) % 5]);
    const char* shown = cell.GetText();
    if (shown)
        Check(cell.GetTextLength() == static_cast<int>(std::strlen(shown)));
    const double second = cell.GetNumber();
    (void)first;
    (void)second;

    // The text's number, and the raw input bytes as a double.
    const double parsed = CVekCell::ParseNumber(CString(text.c_str()));
    const bool parentheses = locale == 3;
    CheckNumberReadsBack(parsed, (choice & 0x40) == 0, parentheses);
    CheckAmountKeepsCents(parsed);
    if (size >= 2 + sizeof(double)) {
        double raw = 0;
        std::memcpy(&raw, data + 2, sizeof raw);
        CheckNumberReadsBack(raw, (choice & 0x40) == 0, parentheses);
        CheckAmountKeepsCents(raw);
    }
    return 0;
}
