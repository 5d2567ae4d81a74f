// HeadlessTest: a GoogleTest fixture that is a HeadlessScreen, so a test calls the
// screen's operations directly. The screen is 1024 x 768 unless the fixture's
// constructor asks for another size:
//
//   class SmallScreenTest : public zorvel::testkit::HeadlessTest {
//   protected:
//       SmallScreenTest() : HeadlessTest(640, 480) {}
//   };
//
// The fixture needs GoogleTest (link GTest::gtest or the gtest pkg-config module);
// the rest of the kit does not.
#pragma once

#include <gtest/gtest.h>

#include "testkit/HeadlessScreen.h"

namespace zorvel::testkit {

class HeadlessTest : public ::testing::Test, public HeadlessScreen {
protected:
    explicit HeadlessTest(int width = 1024, int height = 768) : HeadlessScreen(width, height) {}
};

} // namespace zorvel::testkit
