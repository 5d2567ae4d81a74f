// The project's tests use the installed headless test kit (testkit/) under the
// names they have always used; screenshots go to <build>/test-output. The two
// names are classes of their own, so headers may declare them ahead.
#pragma once

#include "testkit/HeadlessTest.h"

class HeadlessScreen : public zorvel::testkit::HeadlessScreen {
public:
    HeadlessScreen(int width = 1024, int height = 768) : zorvel::testkit::HeadlessScreen(width, height) {}
};

class HeadlessTest : public ::testing::Test, public HeadlessScreen {
protected:
    HeadlessTest() : HeadlessScreen(1024, 768) {}
    HeadlessTest(int width, int height) : HeadlessScreen(width, height) {}
};

using zorvel::testkit::WhiteWindowClass;

namespace testsupport {
inline const bool kScreenshotsInBuildTree =
    (zorvel::testkit::HeadlessScreen::SetOutputDirectory(ZORVEL_BINARY_DIR "/test-output"), true);
} // namespace testsupport
