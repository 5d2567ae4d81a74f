// The project's tests use the installed headless test kit (testkit/); this header
// keeps its names at global scope and sends screenshots to <build>/test-output.
#pragma once

#include "testkit/HeadlessTest.h"

using zorvel::testkit::HeadlessScreen;
using zorvel::testkit::HeadlessTest;
using zorvel::testkit::WhiteWindowClass;

namespace testsupport {
inline const bool kScreenshotsInBuildTree =
    (HeadlessScreen::SetOutputDirectory(ZORVEL_BINARY_DIR "/test-output"), true);
} // namespace testsupport
