/*
 * Checks the battery gauge by itself, with no charging view around it. A test builds a gauge with
 * a known frame, then either hands it a level directly or sets the simulated battery and calls
 * reload. Results are read from the bar's own frame, which holds the final value at once, or from
 * its layer's presentation at a chosen time, which shows the growth on the way there. The closing
 * test covers the frame helpers and needs neither device folder nor clock.
 */
#include "ChargingFixture.h"

#include "Kestrow.h"
#include "UIDeviceBattery.h"
#include "UIViewDorvish.h"

#include "platform/foundation/NSException.h"
#include "platform/uikit/UIImageView.h"

#include <cmath>
#include <gtest/gtest.h>

namespace charging::testing {

using KestrowTest = ChargingFixture;

namespace {

// Relies on the gauge adding its bar first and its outline second; the cast is unchecked, so a
// change of that order breaks the callers.
UIImageView& outlineOf(Kestrow& gauge)
{
    return static_cast<UIImageView&>(gauge.subviews().at(1).get());
}

// The layer works out its state for the given time without the clock moving, so one test can look
// at several moments of a growth.
double presentedFillWidth(Kestrow& gauge, double time)
{
    return gauge.batteryFill().layer().presentation(time).bounds.size.width;
}

}

TEST_F(KestrowTest, LaysOutOutlineAndFillForItsSize)
{
    // A full bar is 104 wide in a 128 gauge and scales with side and level: 35 percent gives 104 ×
    // 0.35 = 36.4, and a full 64 gauge gives 52. Origin, height and corner radius halve with the
    // side too, but the starting width of 20 does not.
    struct Case {
        CGRect frame;
        CGRect fill;
        double cornerRadius;
        double level;
        double barWidth;
    } cases[] = {
        { { { 20, 40 }, { 128, 128 } }, { { 11, 35 }, { 20, 58 } }, 8, 50, 52 },
        { { { 20, 40 }, { 128, 128 } }, { { 11, 35 }, { 20, 58 } }, 8, 100, 104 },
        { { { 20, 40 }, { 128, 128 } }, { { 11, 35 }, { 20, 58 } }, 8, 35, 36.4 },
        { { { 0, 0 }, { 64, 64 } }, { { 5.5, 17.5 }, { 20, 29 } }, 4, 100, 52 },
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.barWidth);
        auto gauge = Kestrow::initWithFrame(c.frame);
        ASSERT_TRUE(gauge);
        ASSERT_EQ(gauge->subviews().size(), 2u);
        EXPECT_EQ(gauge->subviews()[0].ptr(), &gauge->batteryFill()) << "the bar is behind the outline";
        EXPECT_EQ(outlineOf(*gauge).frame(), CGRectMake(0, 0, c.frame.size.width, c.frame.size.height));
        EXPECT_EQ(gauge->batteryFill().frame(), c.fill);
        EXPECT_EQ(gauge->batteryFill().layer().cornerRadius(), c.cornerRadius);
        EXPECT_TRUE(sameColor(gauge->batteryFill().layer().backgroundColor(), 0, 1, 0));

        // The last argument marks the level as a percentage; with false it is a fraction of one.
        gauge->setBatteryLevelWithAnimation(false, c.level, true);
        EXPECT_NEAR(Dorvish::width(gauge->batteryFill()), c.barWidth, 1e-9);
        EXPECT_EQ(Dorvish::x(gauge->batteryFill()), c.fill.origin.x) << "the bar grows from its left end";
    }
}

TEST_F(KestrowTest, ClampsOversizedFramesTo128AndRejectsNonSquareOnes)
{
    // Each side is cut to 128 before the two are compared, so both of these end up square. In the
    // 100 × 50 case below nothing is cut and the sides still differ.
    for (CGRect frame : { CGRectMake(0, 0, 200, 150), CGRectMake(0, 0, 128, 129) }) {
        auto gauge = Kestrow::initWithFrame(frame);
        ASSERT_TRUE(gauge);
        EXPECT_EQ(gauge->frame(), CGRectMake(0, 0, 128, 128));
    }
    try {
        (void)Kestrow::initWithFrame(CGRectMake(0, 0, 100, 50));
        FAIL() << "a 100 × 50 gauge must raise";
    } catch (const NSException& error) {
        EXPECT_EQ(error.name(), "Kestrow frame error");
        EXPECT_EQ(error.reason(), "The width and the height values have to be the same");
    }
}

TEST_F(KestrowTest, ColourBandsByLevel)
{
    auto gauge = Kestrow::initWithFrame(CGRectMake(20, 40, 128, 128));
    // A bound belongs to the band below it: 20 is still red and 30 still orange. Levels outside 0
    // to 100 fall into the outer bands.
    struct Case {
        double level;
        const char* band;
    } cases[] = { { 20, "red" }, { 20.5, "orange" }, { 30, "orange" }, { 30.01, "green" }, { -100, "red" }, { 150, "green" } };
    for (auto& c : cases) {
        SCOPED_TRACE(c.level);
        auto color = gauge->setColorBasedOnBatteryLevel(c.level);
        ASSERT_TRUE(color);
        auto value = color->CGColor();
        std::string band = value == CGColor { 1, 0, 0, 1 } ? "red" : value == CGColor { 1, 0.5, 0, 1 } ? "orange" : value == CGColor { 0, 1, 0, 1 } ? "green" : "other";
        EXPECT_EQ(band, c.band);
    }
    // NaN compares false with any bound, so no band is chosen and no colour comes back.
    EXPECT_FALSE(gauge->setColorBasedOnBatteryLevel(std::nan("")));
}

TEST_F(KestrowTest, PlatformLevelsAreMultipliedInSinglePrecision)
{
    auto& device = UIDevice::currentDevice();
    // The float product rounds to exactly 20, which is red. In double precision 0.2f × 100 is
    // about 20.0000003, which would already be orange.
    setBattery(UIDeviceBatteryStateUnplugged, 0.2f);
    EXPECT_EQ(Battery::batteryLevelInPercentage(device), 20.0);
    EXPECT_TRUE(device.isBatteryMonitoringEnabled());
    auto gauge = Kestrow::initWithFrame(CGRectMake(20, 40, 128, 128));
    EXPECT_EQ(gauge->setColorBasedOnBatteryLevel(Battery::batteryLevelInPercentage(device))->CGColor(), (CGColor { 1, 0, 0, 1 }));

    // Here the float product rounds up to about 30.000002, just past the orange bound, so the bar
    // is green.
    changeBattery(UIDeviceBatteryStateUnplugged, 0.3f);
    EXPECT_EQ(Battery::batteryLevelInPercentage(device), static_cast<double>(0.3f * 100.0f));
    EXPECT_GT(Battery::batteryLevelInPercentage(device), 30.0);
    EXPECT_EQ(gauge->setColorBasedOnBatteryLevel(Battery::batteryLevelInPercentage(device))->CGColor(), (CGColor { 0, 1, 0, 1 }));

    changeBattery(UIDeviceBatteryStateCharging, -1.0f);
    EXPECT_EQ(Battery::batteryLevelInPercentage(device), -100.0);
}

TEST_F(KestrowTest, LevelOutsideTheRangeGivesABarBeyondTheOutline)
{
    auto gauge = Kestrow::initWithFrame(CGRectMake(20, 40, 128, 128));
    // The width is not clamped: 104 × -100 / 100 = -104, and 150 percent gives 156.
    gauge->setBatteryLevelWithAnimation(true, -100, true);
    EXPECT_EQ(Dorvish::width(gauge->batteryFill()), -104);
    EXPECT_TRUE(sameColor(gauge->batteryFill().layer().backgroundColor(), 1, 0, 0));
    gauge->setBatteryLevelWithAnimation(true, 0.5, false);
    EXPECT_EQ(Dorvish::width(gauge->batteryFill()), 52);
    gauge->setBatteryLevelWithAnimation(true, 150, true);
    EXPECT_EQ(Dorvish::width(gauge->batteryFill()), 156);
}

TEST_F(KestrowTest, ReloadEmptiesAtOnceAndGrowsOverTwoSeconds)
{
    setBattery(UIDeviceBatteryStateCharging, 0.5f);
    auto gauge = Kestrow::initWithFrame(CGRectMake(20, 40, 128, 128));
    gauge->reload();
    double start = now();
    EXPECT_EQ(presentedFillWidth(*gauge, start), 0);
    EXPECT_NEAR(presentedFillWidth(*gauge, start + 1.0), 26, 1e-6) << "ease in, ease out: half way at half time";
    EXPECT_NEAR(presentedFillWidth(*gauge, start + 2.0), 52, 1e-9);
    EXPECT_EQ(Dorvish::x(gauge->batteryFill()), 11);

    // A reload in the middle of a growth starts again from empty.
    loop().runUntil(start + 1.0);
    // The first growth stands at 26 now, which is also the final width for 25 percent, so the zero
    // right after the reload is what proves a fresh start.
    changeBattery(UIDeviceBatteryStateCharging, 0.25f);
    gauge->reload();
    EXPECT_EQ(presentedFillWidth(*gauge, now()), 0);
    EXPECT_NEAR(presentedFillWidth(*gauge, now() + 2.0), 26, 1e-9);
    auto colour = gauge->batteryFill().layer().presentation(now() + 2.0).backgroundColor;
    EXPECT_TRUE(sameColor(colour, 1, 0.5, 0)) << "the colour fades to the new level's band";
}

TEST_F(KestrowTest, MissingOutlinePictureLeavesTheOutlineEmpty)
{
    // Takes away both places a build may look, the relative Library path and the app bundle, so
    // the test holds for either build.
    std::filesystem::remove_all(deviceRoot() / "Library");
    UIImage::setMainBundlePath(deviceRoot());
    auto gauge = Kestrow::initWithFrame(CGRectMake(20, 40, 128, 128));
    ASSERT_TRUE(gauge);
    EXPECT_FALSE(outlineOf(*gauge).image());
    EXPECT_EQ(gauge->batteryFill().frame(), CGRectMake(11, 35, 20, 58));
}

TEST_F(KestrowTest, OutlinePictureIsFoundWhereThisBuildLooks)
{
    auto gauge = Kestrow::initWithFrame(CGRectMake(20, 40, 128, 128));
    auto image = outlineOf(*gauge).image();
    ASSERT_TRUE(image);
    EXPECT_EQ(image->size(), CGSizeMake(128, 128));
}

TEST(UIViewDorvish, EachSetterReplacesOnePartOfTheFrame)
{
    // The starting frame has four different numbers, so a setter that touches the wrong part
    // cannot pass by chance.
    struct Case {
        const char* name;
        void (*change)(UIView&);
        CGRect expected;
    } cases[] = {
        { "setX", [](UIView& v) { Dorvish::setX(v, 9); }, { { 9, 6 }, { 7, 8 } } },
        { "setY", [](UIView& v) { Dorvish::setY(v, 9); }, { { 5, 9 }, { 7, 8 } } },
        { "setWidth", [](UIView& v) { Dorvish::setWidth(v, 9); }, { { 5, 6 }, { 9, 8 } } },
        { "setHeight", [](UIView& v) { Dorvish::setHeight(v, 9); }, { { 5, 6 }, { 7, 9 } } },
        { "setSize", [](UIView& v) { Dorvish::setSize(v, CGSizeMake(1, 2)); }, { { 5, 6 }, { 1, 2 } } },
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto view = UIView::create(CGRectMake(5, 6, 7, 8));
        c.change(view);
        EXPECT_EQ(view->frame(), c.expected);
        EXPECT_EQ(Dorvish::size(view), c.expected.size);
        EXPECT_EQ(Dorvish::x(view), c.expected.origin.x);
        EXPECT_EQ(Dorvish::height(view), c.expected.size.height);
    }
}

}
