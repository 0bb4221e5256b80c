// The app's build: the charging panel.
#include "ChargingFixture.h"

#include "ZQChargingView.h"

#include "platform/quartzcore/CAGradientLayer.h"
#include "platform/uikit/UIFont.h"

#include <gtest/gtest.h>

namespace charging::testing {

// Tests the view at panel size, 320 × 200, with its centre at (160, 100). Standard error is
// captured around single steps, so the number of logged levels tells how often the battery was
// handled.
class PanelTest : public ChargingFixture {
protected:
    Ref<ZQChargingView> makePanel()
    {
        auto view = ZQChargingView::initWithFrame(CGRectMake(0, 0, 320, 200));
        EXPECT_TRUE(view);
        return *view;
    }
    // Reduces each log line to its last word, dropping whatever prefix the logger writes. A final
    // newline adds no empty entry, because the loop ends once start reaches the size.
    static std::vector<std::string> logLines(const std::string& output)
    {
        std::vector<std::string> lines;
        std::size_t start = 0;
        while (start < output.size()) {
            auto end = output.find('\n', start);
            // Without a newline end is npos; the huge count is then cut to what is left of the
            // text.
            std::string line = output.substr(start, end - start);
            // If the line has no space, rfind gives npos, and adding 1 wraps to 0, which keeps the
            // whole line.
            lines.push_back(line.substr(line.rfind(' ') + 1));
            if (end == std::string::npos)
                break;
            start = end + 1;
        }
        return lines;
    }
};

TEST_F(PanelTest, MadeWhileUnpluggedShowsTheGaugeOverTheGradient)
{
    setBattery(UIDeviceBatteryStateUnplugged, 0.5f);
    ::testing::internal::CaptureStderr();
    auto view = makePanel();
    auto log = logLines(::testing::internal::GetCapturedStderr());

    // Creation logs the level twice, as a fraction and not as a percentage.
    EXPECT_EQ(log, (std::vector<std::string> { "0.500000", "0.500000" }));
    auto* gauge = view->gaugeForTesting();
    ASSERT_TRUE(gauge);
    // Centred: (320 - 128) / 2 = 96 and (200 - 128) / 2 = 36.
    EXPECT_EQ(gauge->frame(), CGRectMake(96, 36, 128, 128));
    EXPECT_EQ(gauge->superview(), view.ptr());
    EXPECT_EQ(gauge->batteryFill().frame().size.width, 52);
    EXPECT_FALSE(view->halo());

    auto& label = *view->statesLabel();
    EXPECT_EQ(label.frame(), CGRectMake(60, 150, 200, 50));
    EXPECT_EQ(label.text(), "");
    EXPECT_EQ(label.textAlignment(), NSTextAlignmentCenter);
    EXPECT_EQ(label.font()->fontName(), UIFont::systemFontOfSize(17)->fontName());

    auto& sublayers = view->layer().sublayers();
    // Back to front: gradient, gauge, state line. Charging adds a halo between the first two and
    // makes it four.
    ASSERT_EQ(sublayers.size(), 3u);
    auto* gradient = dynamic_cast<CAGradientLayer*>(sublayers[0].ptr());
    ASSERT_TRUE(gradient);
    EXPECT_EQ(gradient->frame(), CGRectMake(0, 0, 320, 200));
    ASSERT_EQ(gradient->colors().size(), 2u);
    EXPECT_TRUE(sameColor(gradient->colors()[0], 29 / 255.0, 98 / 255.0, 240 / 255.0));
    EXPECT_TRUE(sameColor(gradient->colors()[1], 26 / 255.0, 214 / 255.0, 253 / 255.0));
    EXPECT_EQ(gradient->startPoint(), CGPointMake(0.5, 0));
    EXPECT_EQ(gradient->endPoint(), CGPointMake(0.5, 1));
    EXPECT_EQ(sublayers[1].ptr(), &gauge->layer());
    EXPECT_EQ(sublayers[2].ptr(), &label.layer());
    EXPECT_TRUE(sameColor(view->layer().backgroundColor(), 199 / 255.0, 199 / 255.0, 204 / 255.0));
    EXPECT_TRUE(view->isUserInteractionEnabled());
}

TEST_F(PanelTest, MadeWhileChargingPutsAHaloBehindTheGauge)
{
    setBattery(UIDeviceBatteryStateCharging, 0.95f);
    auto view = makePanel();
    ASSERT_TRUE(view->halo());
    EXPECT_EQ(view->halo()->radius(), 110);
    EXPECT_EQ(view->halo()->position(), CGPointMake(160, 100));
    auto& sublayers = view->layer().sublayers();
    ASSERT_EQ(sublayers.size(), 4u);
    EXPECT_TRUE(dynamic_cast<CAGradientLayer*>(sublayers[0].ptr()));
    EXPECT_EQ(sublayers[1].ptr(), view->halo().get());
    EXPECT_EQ(sublayers[2].ptr(), &view->gaugeForTesting()->layer());
    EXPECT_EQ(sublayers[3].ptr(), &view->statesLabel()->layer());
    EXPECT_EQ(view->statesLabel()->text(), "Trickle charging");
}

TEST_F(PanelTest, EveryNotificationBringsANewHaloARefillAndOneLogLine)
{
    setBattery(UIDeviceBatteryStateCharging, 0.5f);
    auto view = makePanel();
    runMainQueue();
    RefPtr<VelsornLayer> first = view->halo();
    // Moves past the two-second first growth, so a zero width later shows a new refill.
    loop().runUntil(3);

    ::testing::internal::CaptureStderr();
    changeBattery(UIDeviceBatteryStateCharging, 0.89f);
    auto log = logLines(::testing::internal::GetCapturedStderr());
    EXPECT_EQ(log, (std::vector<std::string> { "0.890000" }));
    ASSERT_TRUE(view->halo());
    // The old halo is still held by `first`, so its address cannot be reused and different
    // pointers do mean different layers.
    EXPECT_NE(view->halo(), first);
    EXPECT_FALSE(first->superlayer());
    // The main queue has not run since the change, so the new halo's set-up has not handed over
    // its pulse yet.
    EXPECT_TRUE(view->halo()->animationKeys().empty()) << "the new halo's pulse starts from the beginning, later";
    EXPECT_EQ(view->statesLabel()->text(), "Fast charging");
    EXPECT_EQ(view->gaugeForTesting()->batteryFill().layer().presentation(now()).bounds.size.width, 0);

    changeBattery(UIDeviceBatteryStateCharging, 0.9f);
    EXPECT_EQ(view->statesLabel()->text(), "Trickle charging");

    ::testing::internal::CaptureStderr();
    changeBattery(UIDeviceBatteryStateUnplugged, 0.9f);
    // The level stays at 0.9 and only the state changes, so one notification is posted.
    EXPECT_EQ(logLines(::testing::internal::GetCapturedStderr()).size(), 1u) << "both notifications go to one handler, one of them posted";
    EXPECT_FALSE(view->halo());
    // Unlike the overlay's gauge, the panel's stays attached when charging stops; only the halo
    // goes.
    EXPECT_EQ(view->gaugeForTesting()->superview(), view.ptr());
    EXPECT_EQ(view->statesLabel()->text(), "");

    changeBattery(UIDeviceBatteryStateFull, 1.0f);
    EXPECT_FALSE(view->halo());
    EXPECT_EQ(view->statesLabel()->text(), "");
    EXPECT_NEAR(view->gaugeForTesting()->batteryFill().frame().size.width, 104, 1e-9);
}

TEST_F(PanelTest, StateAndLevelChangingTogetherRunTheHandlerTwice)
{
    setBattery(UIDeviceBatteryStateUnplugged, 0.5f);
    auto view = makePanel();
    ::testing::internal::CaptureStderr();
    // Both values change, so two notifications are posted and each one replaces the halo. Four
    // layers are gradient, halo, gauge and state line; a fifth would be a halo left behind.
    changeBattery(UIDeviceBatteryStateCharging, 0.95f);
    EXPECT_EQ(logLines(::testing::internal::GetCapturedStderr()), (std::vector<std::string> { "0.950000", "0.950000" }));
    EXPECT_EQ(view->statesLabel()->text(), "Trickle charging");
    EXPECT_EQ(view->layer().sublayers().size(), 4u) << "the first new halo went again";
}

}
