#pragma once

// Each charging test runs in a fresh device folder on a virtual clock. The
// add-on's build opens its outline picture by a path relative to the working
// directory, so the fixture works from the device folder, as SpringBoard
// does, with the build's pictures in place; the app's build finds its
// picture in the app bundle.

#include "platform/foundation/RunLoop.h"
#include "platform/quartzcore/CGColor.h"
#include "platform/testing/DeviceFixture.h"
#include "platform/uikit/UIImage.h"

#include <filesystem>
#include <unistd.h>

namespace charging::testing {

using namespace platform;

class ChargingFixture : public platform::testing::DeviceFixture {
protected:
    void SetUp() override
    {
        DeviceFixture::SetUp();
        m_previousDirectory = std::filesystem::current_path();
        auto outline = deviceRoot() / "Library/Application Support/Quorvel";
        std::filesystem::create_directories(outline);
        std::filesystem::copy_file(std::filesystem::path(QUORVANE_DEVICE_DIR) / "Library/Application Support/Quorvel/battery@2x.png", outline / "battery@2x.png");
        std::filesystem::current_path(deviceRoot());
        UIImage::setMainBundlePath(std::filesystem::path(QUORVANE_DEVICE_DIR) / "Applications/Quorvane_Free.app");
    }
    void TearDown() override
    {
        std::filesystem::current_path(m_previousDirectory);
        DeviceFixture::TearDown();
    }

    // Lets the halo's set-up task and its hand-back run, without moving time.
    static void runMainQueue() { RunLoop::main().runUntil(RunLoop::main().clock().now()); }

private:
    std::filesystem::path m_previousDirectory;
};

inline bool sameColor(const std::optional<CGColor>& color, double r, double g, double b, double a = 1)
{
    auto near = [](double x, double y) { return std::abs(x - y) < 1e-9; };
    return color && near(color->red, r) && near(color->green, g) && near(color->blue, b) && near(color->alpha, a);
}

}
