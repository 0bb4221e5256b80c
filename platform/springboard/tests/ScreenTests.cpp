/*
 * Draws the whole screen and judges it by its pixels instead of a stored picture: its size, the
 * wallpaper's colours, and how many bright pixels lie in the rows where text belongs. A second
 * test writes a screenshot and reads its first bytes back.
 */
#include "SpringBoardFixture.h"

#include <gtest/gtest.h>

#include <fstream>

namespace platform::testing {

namespace {

// Pixels brighter than the wallpaper ever is, in a band of rows given in points.
int brightPixelsInRows(const RenderedImage& image, int topPoints, int bottomPoints)
{
    int count = 0;
    // Two pixel rows to a point, the bottom left out: points 50 to 140 are rows 100 to 279.
    for (int y = topPoints * 2; y < bottomPoints * 2; ++y) {
        for (int x = 0; x < image.width(); ++x) {
            RGBAPixel pixel = image.pixelAt(x, y);
            // The wallpaper's highest channel is 92, so its pixels stay well below 160.
            if (pixel.red > 160 && pixel.green > 160 && pixel.blue > 160)
                ++count;
        }
    }
    return count;
}

}

using Screen = SpringBoardFixture;

TEST_F(Screen, ShowsTheWallpaperTheClockAndTheBatteryViewAtScaleTwo)
{
    setBattery(UIDeviceBatteryStateCharging, 0.5f);
    auto& springBoard = startSpringBoard();
    RenderedImage charging = springBoard.renderScreen();
    ASSERT_EQ(charging.width(), 640);
    ASSERT_EQ(charging.height(), 1136);

    // The wallpaper covers the screen, dark and opaque, lighter at the top.
    RGBAPixel top = charging.pixelAt(4, 4);
    RGBAPixel bottom = charging.pixelAt(4, 1130);
    EXPECT_EQ(top.alpha, 255);
    EXPECT_EQ(bottom.alpha, 255);
    EXPECT_LT(top.red + top.green + top.blue, 3 * 100);
    EXPECT_GT(top.blue, bottom.blue);

    EXPECT_GT(brightPixelsInRows(charging, 50, 140), 200) << "the clock";
    EXPECT_GT(brightPixelsInRows(charging, 170, 192), 50) << "\"Charging\"";

    changeBattery(UIDeviceBatteryStateUnplugged, 0.5f);
    runPending();
    // Unplugged, the battery view's text is empty, so its rows show bare wallpaper.
    EXPECT_EQ(brightPixelsInRows(springBoard.renderScreen(), 170, 192), 0);

    // Unlocked, only the wallpaper is left.
    springBoard.unlock();
    EXPECT_EQ(brightPixelsInRows(springBoard.renderScreen(), 0, 568), 0);
}

TEST_F(Screen, ScreenshotIsAPNGFile)
{
    auto& springBoard = startSpringBoard();
    auto png = deviceRoot() / "screen.png";
    ASSERT_TRUE(springBoard.writeScreenshot(png));
    std::ifstream file(png, std::ios::binary);
    char signature[8] {};
    file.read(signature, sizeof signature);
    // A PNG file starts with a non-text byte, and the three after it spell the name.
    EXPECT_EQ(std::string(signature + 1, 3), "PNG");
    EXPECT_FALSE(springBoard.writeScreenshot(deviceRoot() / "no-such-folder/screen.png"));
}

}
