#include "grid/model/VekSortKeys.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <string>

#include "grid/model/VekCell.h"
#include "grid/model/VekMemStore.h"

namespace {

constexpr size_t kWordBytes = sizeof(uint64_t);

// Numbers as unsigned words in value order: -0 equals 0, every NaN equals every
// other and follows all numbers.
uint64_t NumberWord(double number)
{
    if (std::isnan(number))
        return UINT64_MAX;
    if (number == 0.0)
        number = 0.0;
    uint64_t bits = 0;
    std::memcpy(&bits, &number, sizeof bits);
    return (bits >> 63) ? ~bits : bits | (uint64_t{1} << 63);
}

// The first eight bytes, big-endian, zero-padded: words compare as the texts do.
uint64_t TextWord(const char* text, size_t length)
{
    unsigned char bytes[kWordBytes] = {};
    std::memcpy(bytes, text, std::min(length, kWordBytes));
    uint64_t word = 0;
    for (unsigned char byte : bytes)
        word = word << 8 | byte;
    return word;
}

int Sign(int value) { return value < 0 ? -1 : (value > 0 ? 1 : 0); }

} // namespace

CVekSortKeys::CVekSortKeys(const CVekMemStore& store, long from, size_t count, const int* cols, int keyCount)
{
    m_first.resize(count);
    m_firstTexts.resize(count);
    m_more.resize(keyCount > 1 ? static_cast<size_t>(keyCount - 1) : 0);
    for (Column& column : m_more) {
        column.keys.resize(count);
        column.texts.resize(count);
    }
    for (size_t pos = 0; pos < count; ++pos) {
        const long row = from + static_cast<long>(pos);
        m_first[pos] = MakeKey(store, cols[0], row, &m_firstTexts[pos]);
        m_first[pos].pos = static_cast<uint32_t>(pos);
        for (size_t k = 0; k < m_more.size(); ++k)
            m_more[k].keys[pos] = MakeKey(store, cols[k + 1], row, &m_more[k].texts[pos]);
    }
}

// The key as the standard comparison sees the record: numbers of data types 2, 3
// (parsed from the text) and 5, texts byte by byte, and no text.
CVekSortKeys::Key CVekSortKeys::MakeKey(const CVekMemStore& store, int col, long row, Text* text)
{
    Key key;
    const VekSlot* slot = store.Find(col, row);
    if (!slot)
        return key;
    const CVekMemColumn& column = *store.Column(col);
    const VekCellProfile& profile = store.Profiles().Get(column.ProfileOf(*slot));
    if (!(profile.flags & CELLPROP_TEXT))
        return key;
    const VekValue value = column.ValueOf(*slot);
    const short type = profile.DataType();
    if (type == CELLDATA_NUMBER || type == CELLDATA_NUMERICTEXT || type == CELLDATA_CURRENCY) {
        key.cls = kNumber;
        key.word = NumberWord(type == CELLDATA_NUMERICTEXT
                                  ? CVekCell::ParseNumber(CString(std::string(value.text, value.length)))
                                  : value.number);
        return key;
    }
    const size_t length = value.length;
    key.cls = kText;
    key.word = TextWord(value.text, length);
    key.deep = length > kWordBytes;
    text->bytes = value.text;
    text->length = static_cast<uint32_t>(length);
    return key;
}

// Equal words of two texts: the longer one follows unless both go on.
int CVekSortKeys::CompareKeys(const Key& a, const Key& b, const Text* texts)
{
    if (a.cls != b.cls)
        return a.cls < b.cls ? -1 : 1;
    if (a.word != b.word)
        return a.word < b.word ? -1 : 1;
    if (!a.deep && !b.deep)
        return 0;
    if (a.deep != b.deep)
        return a.deep ? 1 : -1;
    const Text& x = texts[a.pos];
    const Text& y = texts[b.pos];
    const size_t common = std::min(x.length, y.length) - kWordBytes;
    if (const int r = std::memcmp(x.bytes + kWordBytes, y.bytes + kWordBytes, common))
        return Sign(r);
    return x.length == y.length ? 0 : (x.length < y.length ? -1 : 1);
}

int CVekSortKeys::Compare(const Key& a, const Key& b) const
{
    if (const int r = CompareKeys(a, b, m_firstTexts.data()))
        return r;
    for (const Column& column : m_more) {
        Key x = column.keys[a.pos];
        Key y = column.keys[b.pos];
        x.pos = a.pos;
        y.pos = b.pos;
        if (const int r = CompareKeys(x, y, column.texts.data()))
            return r;
    }
    return 0;
}

// Least significant byte first, each pass stable: the keys end up ordered by
// class, then word, and keys equal in both keep their order. Descending order
// sorts the complements. Passes in which every key has the same byte are skipped.
void CVekSortKeys::RadixSort(std::vector<Key>& keys, bool descending)
{
    constexpr int kPasses = 9;  // eight word bytes, then the class
    auto digit = [descending](const Key& key, int pass) -> unsigned {
        if (pass == kPasses - 1)
            return descending ? kNoText - key.cls : key.cls;
        const uint64_t word = descending ? ~key.word : key.word;
        return static_cast<unsigned>(word >> (8 * pass)) & 0xFF;
    };
    std::vector<std::array<size_t, 256>> counts(kPasses);
    for (auto& count : counts)
        count.fill(0);
    for (const Key& key : keys) {
        for (int pass = 0; pass < kPasses; ++pass)
            ++counts[static_cast<size_t>(pass)][digit(key, pass)];
    }
    std::vector<Key> buffer(keys.size());
    for (int pass = 0; pass < kPasses; ++pass) {
        std::array<size_t, 256>& count = counts[static_cast<size_t>(pass)];
        if (std::find(count.begin(), count.end(), keys.size()) != count.end())
            continue;
        size_t at = 0;
        for (size_t& slot : count) {
            const size_t n = slot;
            slot = at;
            at += n;
        }
        for (const Key& key : keys)
            buffer[count[digit(key, pass)]++] = key;
        keys.swap(buffer);
    }
}

std::vector<uint32_t> CVekSortKeys::Sort(bool descending)
{
    std::vector<Key>& keys = m_first;
    auto before = [this, descending](const Key& a, const Key& b) {
        return (descending ? Compare(b, a) : Compare(a, b)) < 0;
    };
    if (keys.size() < kRadixFrom) {
        std::stable_sort(keys.begin(), keys.end(), before);
    } else {
        RadixSort(keys, descending);
        // Keys equal in class and word may still differ in the rest of a long text
        // or in the further sort columns.
        const bool ties = !m_more.empty() || std::any_of(keys.begin(), keys.end(), [](const Key& k) { return k.deep; });
        for (size_t i = 0; ties && i < keys.size();) {
            size_t j = i + 1;
            while (j < keys.size() && keys[j].cls == keys[i].cls && keys[j].word == keys[i].word)
                ++j;
            if (j - i > 1)
                std::stable_sort(keys.begin() + static_cast<std::ptrdiff_t>(i),
                                 keys.begin() + static_cast<std::ptrdiff_t>(j), before);
            i = j;
        }
    }
    std::vector<uint32_t> order(keys.size());
    for (size_t i = 0; i < keys.size(); ++i)
        order[i] = keys[i].pos;
    return order;
}
