// Drawing one whole 640 x 1136-pixel screen like the lock screen's charging
// display (a full-screen background, a gradient, a pulsing circle half-way
// through its pulse, a rounded bar, an outline picture and a label) against
// the bare cost of filling the same surface once.

#include "platform/quartzcore/CAAnimationGroup.h"
#include "platform/quartzcore/CABasicAnimation.h"
#include "platform/quartzcore/CAGradientLayer.h"
#include "platform/quartzcore/CAKeyframeAnimation.h"
#include "platform/quartzcore/CATextLayer.h"
#include "platform/quartzcore/CGImage.h"
#include "platform/render/LayerTreeRenderer.h"

#include <benchmark/benchmark.h>
#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

using namespace platform;

// The size is in points; at scale 2 it gives 640 x 1136 pixels, the size of the surface in the
// fill benchmark.
constexpr CGSize screen { 320, 568 };
constexpr double scale = 2;

// Leaving out the background gives a layer with no fill of its own, as the gauge container and the
// outline below need.
template<typename Layer = CALayer>
Ref<Layer> makeLayer(const CGRect& frame, std::optional<CGColor> background = std::nullopt)
{
    RefPtr<Layer> layer = Layer::layer();
    layer->setFrame(frame);
    layer->setBackgroundColor(background);
    return Ref<Layer>(*layer);
}

// A 256 x 256 battery outline: a white frame with a knob, transparent inside.
Ref<CGImage> makeOutline()
{
    constexpr std::size_t side = 256;
    std::vector<std::uint8_t> pixels(side * side * 4, 0);
    for (std::size_t y = 0; y < side; ++y) {
        for (std::size_t x = 0; x < side; ++x) {
            // The hollow is inset by 8 pixels on all four sides of the body, which leaves a frame
            // 8 pixels thick. The knob touches the body at x = 228 and is centred on the same
            // middle row, 128.
            bool inBody = x >= 16 && x < 228 && y >= 64 && y < 192;
            bool inHollow = x >= 24 && x < 220 && y >= 72 && y < 184;
            bool inKnob = x >= 228 && x < 244 && y >= 104 && y < 152;
            // Setting all four bytes to 255 gives opaque white whatever the channel order, and
            // with or without premultiplied alpha.
            if ((inBody && !inHollow) || inKnob)
                std::fill_n(pixels.begin() + static_cast<std::ptrdiff_t>((y * side + x) * 4), 4, 255);
        }
    }
    return Ref<CGImage>(*CGImage::create(side, side, std::move(pixels)));
}

// Sublayers are drawn in the order they are added, so the order here decides what covers what:
// gradient, halo, gauge, label.
Ref<CALayer> makeLockScreen()
{
    auto root = makeLayer(CGRectMake(0, 0, screen.width, screen.height), CGColorMake(0.08, 0.09, 0.12, 1));

    auto gradient = makeLayer<CAGradientLayer>(CGRectMake(0, 0, screen.width, 200));
    gradient->setColors({ CGColorMake(29 / 255.0, 98 / 255.0, 240 / 255.0, 1), CGColorMake(26 / 255.0, 214 / 255.0, 253 / 255.0, 1) });
    root->addSublayer(gradient);

    // The centre is 70 + 90 = 160 by 194 + 90 = 284, the middle of the screen, and a corner radius
    // of half the side makes the square a circle.
    auto halo = makeLayer(CGRectMake(70, 194, 180, 180), CGColorMake(0, 1, 0, 1));
    halo->setCornerRadius(90);
    // The layer's own opacity hides it; it shows only through the fade animation.
    halo->setOpacity(0);
    auto shrink = CABasicAnimation::animationWithKeyPath("transform.scale.xy");
    shrink->setFromValue(1.0);
    shrink->setToValue(0.0);
    shrink->setDuration(3);
    auto fade = CAKeyframeAnimation::animationWithKeyPath("opacity");
    fade->setDuration(3);
    fade->setValues({ 0, 0.3f, 0.45f });
    // Key times are fractions of the 3 s duration: opacity reaches 0.3 at 0.6 s and 0.45 at 3 s.
    // One second into a cycle, linear interpolation gives about 0.325.
    fade->setKeyTimes({ 0, 0.2f, 1 });
    auto pulse = CAAnimationGroup::animation();
    pulse->setDuration(3);
    pulse->setRepeatCount(HUGE_VALF);
    pulse->setRemovedOnCompletion(false);
    pulse->setAnimations({ shrink, fade });
    halo->addAnimation(pulse, "pulse", 0);
    root->addSublayer(halo);

    // Shares the halo's centre, 160 by 284, and has no background, so the halo stays visible
    // around the bar.
    auto gauge = makeLayer(CGRectMake(96, 220, 128, 128));
    // Follows the proportions of the real gauge at 128 points: a full bar is 104 wide, so 98.8
    // stands for a level of 95 percent, which fits the trickle label.
    auto bar = makeLayer(CGRectMake(11, 35, 98.8, 58), CGColorMake(0, 1, 0, 1));
    bar->setCornerRadius(8);
    gauge->addSublayer(bar);
    // Added after the bar so that the frame lies over it while the transparent inside lets it
    // show. At scale 2 the 128 points cover 256 pixels, so the picture is drawn at its own size.
    auto outline = makeLayer(CGRectMake(0, 0, 128, 128));
    outline->setContents(makeOutline());
    outline->setContentsGravity(CAContentsGravity::ResizeAspect);
    gauge->addSublayer(outline);
    root->addSublayer(gauge);

    // Placed as the add-on places its state line: 100 points left of the middle and 30 below it,
    // so 60 by 314.
    auto label = makeLayer<CATextLayer>(CGRectMake(60, 314, 200, 50));
    label->setString("Trickle charging");
    label->setFontName("TrebuchetMS-Bold");
    label->setFontSize(18);
    label->setAlignmentMode(CATextLayerAlignmentMode::Center);
    root->addSublayer(label);
    return root;
}

void BM_RenderLockScreen(benchmark::State& state)
{
    // Building the tree, including the outline's pixels, stays outside the timed loop.
    auto root = makeLockScreen();
    for (auto _ : state) {
        RenderedImage image = renderLayerTree(root, 1.0, screen, scale);
        benchmark::DoNotOptimize(image.words().data());
    }
}
BENCHMARK(BM_RenderLockScreen)->Unit(benchmark::kMillisecond);

void BM_FillScreenSurface(benchmark::State& state)
{
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 640, 1136);
    cairo_t* context = cairo_create(surface);
    for (auto _ : state) {
        // Uses the root layer's background colour at full alpha, so this is the least work that
        // covers every pixel once.
        cairo_set_source_rgba(context, 0.08, 0.09, 0.12, 1);
        cairo_paint(context);
        // Cairo requires a flush before the pixel memory is accessed directly, so that pending
        // drawing has reached it.
        cairo_surface_flush(surface);
        benchmark::DoNotOptimize(cairo_image_surface_get_data(surface));
    }
    cairo_destroy(context);
    cairo_surface_destroy(surface);
}
BENCHMARK(BM_FillScreenSurface)->Unit(benchmark::kMillisecond);

}

BENCHMARK_MAIN();
