/*
 * Reads a step count from the environment, with a fallback.
 */
#include "support/TestSteps.h"

#include <cstdio>
#include <cstdlib>

namespace testsupport {

long TestSteps(const char* variable, long fallback)
{
    const char* given = std::getenv(variable);
    if (!given || !*given)
        return fallback;
    char* end = nullptr;
    const long steps = std::strtol(given, &end, 10);
    // "12x", "0" and "-5" all give the fallback; "500" gives 500.
    if (*end != '\0' || steps <= 0)
        return fallback;
    std::printf("%s=%ld steps\n", variable, steps);
    return steps;
}

} // namespace testsupport
