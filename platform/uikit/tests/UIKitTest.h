#pragma once

// Each UIKit test runs on a fresh main run loop with a virtual clock at 0,
// so animations are sampled at exact times without sleeping.

#include "platform/foundation/RunLoop.h"

#include <gtest/gtest.h>

namespace platform::testing {

class UIKitTest : public ::testing::Test {
protected:
    void SetUp() override { RunLoop::resetMainForTesting(); }
    void TearDown() override { RunLoop::resetMainForTesting(); }

    static RunLoop& loop() { return RunLoop::main(); }
    static double now() { return RunLoop::main().clock().now(); }
};

}
