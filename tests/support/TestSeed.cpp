/*
 * Picks the seed for a random test and prints it.
 */
#include "support/TestSeed.h"

#include <cstdio>
#include <cstdlib>
#include <random>

namespace testsupport {

unsigned TestSeed(const char* what)
{
    const char* given = std::getenv("ZORVEL_SEED");
    char* end = nullptr;
    unsigned seed = 0;
    if (given && *given) {
        seed = static_cast<unsigned>(std::strtoul(given, &end, 10));
        // Trailing characters, as in "12x", discard the whole value, so a random seed is drawn.
        if (*end != '\0')
            given = nullptr;
    }
    if (!given || !*given)
        seed = std::random_device{}();
    std::printf("%s seed %u (replay with ZORVEL_SEED=%u)\n", what, seed, seed);
    // Flushed now so a crash cannot lose the line.
    std::fflush(stdout);
    return seed;
}

} // namespace testsupport
