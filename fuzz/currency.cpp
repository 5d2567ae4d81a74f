// Fuzz target: reading and writing amounts of money. Input: a locale byte, then a
// text. A text that reads as an amount is valid and reads back from its own
// written form as the same amount; one that does not is invalid and zero. Amounts
// built from units and fractions are valid exactly when they fit.
#include "fuzz/FuzzInput.h"
#include "platform/locale/COleCurrency.h"

namespace {

using fuzz::Check;

void CheckUnits(const uint8_t* data)
{
    long units = 0, fractions = 0;
    std::memcpy(&units, data, sizeof units);
    std::memcpy(&fractions, data + sizeof units, sizeof fractions);
    const __int128 total = static_cast<__int128>(units) * 10000 + fractions;
    const bool fits = total >= INT64_MIN && total <= INT64_MAX;
    const COleCurrency amount(units, fractions);
    Check((amount.GetStatus() == COleCurrency::valid) == fits);
    if (fits)
        Check(amount.m_cur.int64 == static_cast<int64_t>(total));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1 || size > 4096)
        return 0;
    fuzz::PickLocale(data[0]);
    const fuzz::Text text(data + 1, size - 1);

    COleCurrency amount;
    if (!amount.ParseCurrency(text.c_str())) {
        Check(amount.GetStatus() == COleCurrency::invalid && amount.m_cur.int64 == 0);
    } else {
        Check(amount.GetStatus() == COleCurrency::valid);
        const CString written = amount.Format();
        COleCurrency again;
        Check(again.ParseCurrency(written));
        Check(again == amount);
    }
    if (size >= 1 + 2 * sizeof(long))
        CheckUnits(data + 1);
    return 0;
}
