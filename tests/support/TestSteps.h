// The length of a random test: the number in the environment variable `variable`
// when it is set (for a long run, e.g. ZORVEL_MEM_STEPS=1000000), otherwise the
// bounded default the suites run with.
#pragma once

namespace testsupport {

long TestSteps(const char* variable, long fallback);

} // namespace testsupport
