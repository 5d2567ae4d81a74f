/*
 * Reads a typed date or time in three stages. The Tokenizer turns the text into numbers, month
 * names, AM/PM marks and colons, dropping separators and weekday names. ExtractTime then removes
 * the time group from the tokens, and ExtractDate must account for everything that is left, with
 * the locale's order deciding what bare numbers mean. The stages fill one Parsed value, which is
 * checked as a whole before it becomes a serial.
 */
#include "platform/locale/DateTextParser.h"

#include <glib.h>

#include <cstring>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "platform/locale/COleDateTime.h"
#include "platform/locale/DateSerial.h"

namespace platform {

namespace {

constexpr size_t kMaxTokens = 16;
// Nine digits keep the value within a 32-bit int.
constexpr int kMaxNumberDigits = 9;

enum class Kind { Number, Month, AmPm, Colon };

struct Token {
    Kind kind;
    int value;   // number, month 1..12, or 0 = AM / 1 = PM
    // Kept because the value alone loses leading zeros, and the number of digits decides whether a
    // number is a year and whether it is a short one.
    int digits;  // digits of a number
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// Bytes from 0x80 up count as letters, so names in UTF-8 stay in one piece without being decoded.
bool IsLetter(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c >= 0x80; }
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameAscii(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (Lower(a[i]) != Lower(b[i]))
            return false;
    }
    return true;
}

// Case-insensitive for every script when both words are valid UTF-8. A name the
// locale writes with a final '.' ("janv.") matches without it: the tokenizer
// reads the '.' as a separator.
bool SameWord(const std::string& a, std::string b)
{
    if (!b.empty() && b.back() == '.')
        b.pop_back();
    // A locale may leave a name empty, such as its AM string; that must not match anything.
    if (a.empty() || b.empty())
        return false;
    if (SameAscii(a, b))
        return true;
    // g_utf8_casefold needs valid UTF-8, so other bytes only get the ASCII comparison above.
    if (!g_utf8_validate(a.data(), static_cast<gssize>(a.size()), nullptr) ||
        !g_utf8_validate(b.data(), static_cast<gssize>(b.size()), nullptr))
        return false;
    using Folded = std::unique_ptr<gchar, decltype(&g_free)>;
    const Folded fa(g_utf8_casefold(a.data(), static_cast<gssize>(a.size())), &g_free);
    const Folded fb(g_utf8_casefold(b.data(), static_cast<gssize>(b.size())), &g_free);
    return fa && fb && std::strcmp(fa.get(), fb.get()) == 0;
}

// The literal pieces of the short date pattern ("." in "%d.%m.%Y") separate fields
// too, so locales with other separators read their own form back.
std::vector<std::string> PatternSeparators(const LocaleSettings& s)
{
    std::vector<std::string> out;
    std::string piece;
    const std::string& f = s.shortDateFormat;
    for (size_t i = 0; i <= f.size(); ++i) {
        // Ends a literal piece at a '%' or at the end of the pattern. The increment here and the
        // one in the loop together skip the '%' and the letter after it, so "%d.%m.%Y" yields "."
        // twice.
        if (i == f.size() || f[i] == '%') {
            // A piece that starts with a digit would swallow digits of the numbers themselves.
            if (!piece.empty() && !IsDigit(piece[0]))
                out.push_back(piece);
            piece.clear();
            ++i;
            continue;
        }
        piece += f[i];
    }
    if (!s.dateSeparator.empty())
        out.push_back(s.dateSeparator);
    return out;
}

class Tokenizer {
public:
    Tokenizer(const char* text, size_t length, const LocaleSettings& s)
        : m_text(text), m_length(length), m_settings(s), m_separators(PatternSeparators(s))
    {
    }

    bool Run(std::vector<Token>& tokens)
    {
        while (m_pos < m_length) {
            if (tokens.size() > kMaxTokens)
                return false;
            const char c = m_text[m_pos];
            // Has to come before the letter test: a separator such as "年" consists of bytes that
            // IsLetter accepts and would otherwise be read as an unknown word.
            if (SkipSeparator())
                continue;
            if (IsDigit(c)) {
                if (!ReadNumber(tokens))
                    return false;
            } else if (c == ':') {
                tokens.push_back({Kind::Colon, 0, 0});
                ++m_pos;
            } else if (IsLetter(static_cast<unsigned char>(c))) {
                if (!ReadWord(tokens))
                    return false;
            } else {
                return false;
            }
        }
        return true;
    }

private:
    bool SkipSeparator()
    {
        const char c = m_text[m_pos];
        // These separate fields in every locale. As '-' is one of them, a number never has a sign.
        if (c == ' ' || c == '\t' || c == '/' || c == '-' || c == '.' || c == ',') {
            ++m_pos;
            return true;
        }
        // PatternSeparators returns no empty strings, so a match always moves forward; an empty
        // one would keep Run looping on the same spot.
        for (const std::string& sep : m_separators) {
            if (m_length - m_pos >= sep.size() && std::memcmp(m_text + m_pos, sep.data(), sep.size()) == 0) {
                m_pos += sep.size();
                return true;
            }
        }
        return false;
    }

    bool ReadNumber(std::vector<Token>& tokens)
    {
        int value = 0;
        int digits = 0;
        while (m_pos < m_length && IsDigit(m_text[m_pos])) {
            if (++digits > kMaxNumberDigits)
                return false;
            value = value * 10 + (m_text[m_pos++] - '0');
        }
        tokens.push_back({Kind::Number, value, digits});
        return true;
    }

    bool ReadWord(std::vector<Token>& tokens)
    {
        const size_t start = m_pos;
        while (m_pos < m_length && IsLetter(static_cast<unsigned char>(m_text[m_pos])))
            ++m_pos;
        const std::string word(m_text + start, m_pos - start);
        // The locale's month names are tried first, then AM/PM, then weekdays. A word that is none
        // of these fails the whole text.
        for (int i = 0; i < 12; ++i) {
            if (SameWord(word, m_settings.monthNames[i]) || SameWord(word, m_settings.abbrevMonthNames[i])) {
                tokens.push_back({Kind::Month, i + 1, 0});
                return true;
            }
        }
        // The English forms work in every locale, next to the locale's own.
        if (SameWord(word, m_settings.amString) || SameWord(word, "AM")) {
            tokens.push_back({Kind::AmPm, 0, 0});
            return true;
        }
        if (SameWord(word, m_settings.pmString) || SameWord(word, "PM")) {
            tokens.push_back({Kind::AmPm, 1, 0});
            return true;
        }
        for (int i = 0; i < 7; ++i) {
            if (SameWord(word, m_settings.dayNames[i]) || SameWord(word, m_settings.abbrevDayNames[i]))
                return true;  // a weekday adds nothing to the date
        }
        return false;
    }

    const char* m_text;
    size_t m_length;
    size_t m_pos = 0;
    const LocaleSettings& m_settings;
    std::vector<std::string> m_separators;
};

// The defaults are the epoch day at midnight, so a text with only a time passes FieldsValid and
// gives a serial that is just the fraction.
struct Parsed {
    bool hasDate = false;
    bool hasTime = false;
    int year = 1899, month = 12, day = 30;
    int hour = 0, minute = 0, second = 0;
};

bool ApplyAmPm(int& hour, int amPm)
{
    // Only hours of a 12-hour clock may carry a mark, so "13 PM" fails. 12 AM becomes 0, 12 PM
    // stays 12 and 3 PM becomes 15.
    if (hour < 1 || hour > 12)
        return false;
    hour = amPm == 1 ? (hour % 12) + 12 : hour % 12;
    return true;
}

// Takes the time group (h:mm[:ss] [AM|PM] or h AM|PM) out of tokens.
bool ExtractTime(std::vector<Token>& tokens, Parsed& p)
{
    for (size_t i = 0; i < tokens.size(); ++i) {
        // A colon with nothing after it doesn't count as a time. It stays among the tokens, and
        // ExtractDate then rejects it.
        const bool colon = i + 2 < tokens.size() && tokens[i + 1].kind == Kind::Colon;
        const bool ampm = i + 1 < tokens.size() && tokens[i + 1].kind == Kind::AmPm;
        if (tokens[i].kind != Kind::Number || (!colon && !ampm))
            continue;
        size_t end = i + 1;
        p.hour = tokens[i].value;
        if (colon) {
            if (tokens[i + 2].kind != Kind::Number)
                return false;
            p.minute = tokens[i + 2].value;
            end = i + 3;
            if (end + 1 < tokens.size() && tokens[end].kind == Kind::Colon) {
                if (tokens[end + 1].kind != Kind::Number)
                    return false;
                p.second = tokens[end + 1].value;
                end += 2;
            }
        }
        if (end < tokens.size() && tokens[end].kind == Kind::AmPm) {
            if (!ApplyAmPm(p.hour, tokens[end].value))
                return false;
            ++end;
        }
        p.hasTime = true;
        // Cuts out just the time group, so the date may stand on both sides of it: "5 March 10:30
        // 2024" leaves 5, March, 2024. Only the first group is taken; the colon or mark of a
        // second one makes ExtractDate fail.
        tokens.erase(tokens.begin() + static_cast<long>(i), tokens.begin() + static_cast<long>(end));
        return true;
    }
    // Having no time is not an error; hasTime stays false.
    return true;
}

int FullYear(const Token& t)
{
    // Two-digit years below 30 fall in the 2000s, the others in the 1900s: 29 gives 2029 and 30
    // gives 1930. Longer numbers stand as typed, so "005" is year 5, which FieldsValid refuses.
    if (t.digits <= 2)
        return t.value < 30 ? 2000 + t.value : 1900 + t.value;
    return t.value;
}

int CurrentYear()
{
    const time_t now = time(nullptr);
    tm local{};
    localtime_r(&now, &local);
    return local.tm_year + 1900;
}

// No day or month has three digits or exceeds 31, so such a number can only be a year.
bool LooksLikeYear(const Token& t) { return t.digits >= 3 || t.value > 31; }

// A month name with one or two numbers: "March 4, 2024", "4 March 2024", "March 2024".
bool DateWithMonthName(const std::vector<Token>& numbers, int month, Parsed& p)
{
    p.month = month;
    if (numbers.size() == 2) {
        // "2024 March 4" puts the year first; otherwise the first number is the day, so "4 March
        // 24" is 4 March 2024.
        const bool yearFirst = LooksLikeYear(numbers[0]);
        p.year = FullYear(numbers[yearFirst ? 0 : 1]);
        p.day = numbers[yearFirst ? 1 : 0].value;
    } else if (numbers.size() == 1 && LooksLikeYear(numbers[0])) {
        p.year = FullYear(numbers[0]);
        p.day = 1;
    } else if (numbers.size() == 1) {
        p.year = CurrentYear();
        p.day = numbers[0].value;
    } else {
        return false;
    }
    return true;
}

bool NumericDate(const std::vector<Token>& n, DateOrder order, Parsed& p)
{
    if (n.size() == 3) {
        // A first number that looks like a year overrides the locale. Otherwise "03/04/05" is 5
        // April 2003 in year order, 3 April 2005 in day order and 4 March 2005 in month order.
        if (LooksLikeYear(n[0]) || order == DateOrder::YearMonthDay) {
            p.year = FullYear(n[0]), p.month = n[1].value, p.day = n[2].value;
        } else if (order == DateOrder::DayMonthYear) {
            p.day = n[0].value, p.month = n[1].value, p.year = FullYear(n[2]);
        } else {
            p.month = n[0].value, p.day = n[1].value, p.year = FullYear(n[2]);
        }
        return true;
    }
    if (n.size() == 2) {
        // "3/2024" is the first of March. Without a year, "5/3" is 5 March where the day comes
        // first and May 3 in the other two orders, in the current year.
        if (LooksLikeYear(n[1])) {
            p.month = n[0].value, p.day = 1, p.year = FullYear(n[1]);
        } else {
            const bool dayFirst = order == DateOrder::DayMonthYear;
            p.day = n[dayFirst ? 0 : 1].value, p.month = n[dayFirst ? 1 : 0].value, p.year = CurrentYear();
        }
        return true;
    }
    // A single bare number is no date.
    return false;
}

bool ExtractDate(const std::vector<Token>& tokens, DateOrder order, Parsed& p)
{
    std::vector<Token> numbers;
    int month = 0;
    for (const Token& t : tokens) {
        if (t.kind == Kind::Number)
            numbers.push_back(t);
        else if (t.kind == Kind::Month && month == 0)
            month = t.value;
        else
            return false;  // a second month, a stray colon or AM/PM
    }
    // Nothing left means the text had at most a time. hasDate stays false, and the caller checks
    // that one of the two was found.
    if (numbers.empty() && month == 0)
        return true;
    p.hasDate = true;
    return month ? DateWithMonthName(numbers, month, p) : NumericDate(numbers, order, p);
}

} // namespace

bool ParseDateText(const char* text, const LocaleSettings& settings, DWORD flags, double* serial)
{
    if (!text || !serial)
        return false;
    const size_t length = strnlen(text, kMaxDateTextLength + 1);
    if (length > kMaxDateTextLength)
        return false;
    std::vector<Token> tokens;
    Parsed p;
    // The time must come out first, because ExtractDate refuses colons and AM/PM marks. The last
    // test rejects blank text or a weekday on its own.
    if (!Tokenizer(text, length, settings).Run(tokens) || !ExtractTime(tokens, p) ||
        !ExtractDate(tokens, settings.dateOrder, p) || (!p.hasDate && !p.hasTime))
        return false;
    // Checked before the flags are applied, so a bad time fails the text even when only the date
    // is wanted.
    if (!FieldsValid(p.year, p.month, p.day, p.hour, p.minute, p.second))
        return false;
    // The unwanted part is reset to its epoch value. With both flags set nothing is left but
    // serial 0.
    if (flags & VAR_DATEVALUEONLY)
        p.hour = p.minute = p.second = 0;
    if (flags & VAR_TIMEVALUEONLY)
        p.year = 1899, p.month = 12, p.day = 30;
    *serial = SerialFromFields(p.year, p.month, p.day, p.hour, p.minute, p.second);
    return true;
}

} // namespace platform
