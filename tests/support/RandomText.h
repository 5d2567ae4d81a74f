// Random text for the parsers' garbage tests. Each test prints its seed so that a
// failure can be replayed.
#pragma once

#include <random>
#include <string>

namespace testlocale {

// Up to maxLength bytes: from alphabet (characters a parser looks for), or any
// byte but NUL when alphabet is null.
inline std::string RandomText(std::mt19937& random, size_t maxLength, const char* alphabet)
{
    const std::string letters = alphabet ? alphabet : "";
    std::string text(random() % (maxLength + 1), ' ');
    for (char& ch : text)
        ch = alphabet ? letters[random() % letters.size()] : static_cast<char>(1 + random() % 255);
    return text;
}

} // namespace testlocale
