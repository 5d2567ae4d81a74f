// The seed of a random test: ZORVEL_SEED when it is set (to replay a failed run),
// otherwise a fresh one. It is printed with the test's name, so any failure can be
// replayed with ZORVEL_SEED=<seed> and --gtest_filter.
#pragma once

namespace testsupport {

unsigned TestSeed(const char* what);

} // namespace testsupport
