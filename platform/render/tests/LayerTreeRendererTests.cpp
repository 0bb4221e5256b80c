/*
 * Renders small layer trees and checks single pixels, so the tree walk, the painters and the
 * picture class are tested together. A drawing test builds a root, adds layers, calls
 * renderLayerTree for a media time and reads colours back through pixelAt, which undoes the
 * premultiplication. Flat areas are sampled on pixels wholly inside or outside a shape and
 * compared exactly; blended colours are compared within a tolerance. The time is an argument, so
 * animations are tested without waiting.
 */
#include "RenderTesting.h"

#include "platform/quartzcore/CABasicAnimation.h"
#include "platform/quartzcore/CAGradientLayer.h"
#include "platform/quartzcore/CAKeyframeAnimation.h"
#include "platform/quartzcore/CGImage.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <unistd.h>

namespace platform {
namespace {

using namespace platform::testing;

// Samples the first and last pixel inside the square and their neighbours just outside, so an
// error of one pixel in scaling or placing shows up.
TEST(LayerTreeRenderer, SizesThePictureByPointsTimesScaleAndLeavesUncoveredPixelsTransparent)
{
    auto root = makeRoot(CGSizeMake(320, 568));
    root->addSublayer(makeLayer(CGRectMake(10, 10, 10, 10), red));
    RenderedImage image = renderLayerTree(root, 0, CGSizeMake(320, 568), 2);
    ASSERT_EQ(image.width(), 640);
    ASSERT_EQ(image.height(), 1136);
    // The 10-point square covers pixels 20 to 39.
    EXPECT_EQ(image.pixelAt(20, 20), opaque(red));
    EXPECT_EQ(image.pixelAt(39, 39), opaque(red));
    EXPECT_EQ(image.pixelAt(19, 30), transparent);
    EXPECT_EQ(image.pixelAt(40, 30), transparent);
    EXPECT_EQ(image.pixelAt(639, 1135), transparent);

    // Scale 0 is refused before anything is drawn. A width of -1 point at scale 2 comes to -2
    // pixels, which pixelsFor turns into 0.
    EXPECT_EQ(renderLayerTree(root, 0, CGSizeMake(320, 568), 0).width(), 0);
    EXPECT_EQ(renderLayerTree(root, 0, CGSizeMake(-1, 568), 2).width(), 0);
}

// Reads the file back by hand: a PNG starts with 8 signature bytes, then a 4-byte length, the
// chunk name at byte 12, the width at 16 and the height at 20.
TEST(LayerTreeRenderer, WritesAPNGWhoseHeaderGivesThePixelSize)
{
    auto root = makeRoot(CGSizeMake(320, 568));
    root->setBackgroundColor(black);
    RenderedImage image = renderLayerTree(root, 0, CGSizeMake(320, 568), 2);
    // The process id keeps test runs going on at the same time from sharing one file.
    auto path = std::filesystem::temp_directory_path() / ("render-test-" + std::to_string(::getpid()) + ".png");
    ASSERT_TRUE(image.writePNG(path));

    std::ifstream file(path, std::ios::binary);
    std::array<unsigned char, 24> header {};
    file.read(reinterpret_cast<char*>(header.data()), header.size());
    // Removed before the checks, so that a failing assertion leaves no file behind.
    std::filesystem::remove(path);
    // The stream turns false if fewer than 24 bytes could be read.
    ASSERT_TRUE(file);
    const std::array<unsigned char, 8> signature { 0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n' };
    EXPECT_TRUE(std::equal(signature.begin(), signature.end(), header.begin()));
    EXPECT_EQ(std::string(header.begin() + 12, header.begin() + 16), "IHDR");
    // PNG numbers have their highest byte first: 640 is stored as 0, 0, 2, 128, which is 2 x 256 +
    // 128.
    auto bigEndian = [&](std::size_t at) {
        return header[at] << 24 | header[at + 1] << 16 | header[at + 2] << 8 | header[at + 3];
    };
    EXPECT_EQ(bigEndian(16), 640);
    EXPECT_EQ(bigEndian(20), 1136);

    // Two separate ways to fail: cairo cannot open the first path, while the empty image is
    // refused before cairo is called.
    EXPECT_FALSE(image.writePNG("/nonexistent-folder/screen.png"));
    EXPECT_FALSE(RenderedImage(0, 0).writePNG(path));
}

// Start and end points are fractions of the bounds, so (0.5, 1) is the middle of the bottom edge
// of this 100 x 100 layer.
TEST(LayerTreeRenderer, RunsAGradientThroughItsColoursFromStartToEnd)
{
    struct Case {
        const char* name;
        std::vector<CGColor> colors;
        // Without locations the two colours are expected at the start and end points themselves.
        std::optional<std::vector<double>> locations;
        CGPoint start, end;
        CGPoint samplePoint;
        CGColor expected;
    };
    const CGPoint top { 0.5, 0 }, bottom { 0.5, 1 };
    const std::vector<Case> cases {
        { "default direction: top row", { red, blue }, std::nullopt, top, bottom, { 50, 0 }, red },
        { "default direction: bottom row", { red, blue }, std::nullopt, top, bottom, { 50, 99 }, blue },
        { "default direction: middle", { red, blue }, std::nullopt, top, bottom, { 50, 49.5 }, { 0.5, 0, 0.5, 1 } },
        { "stops placed by locations", { red, green, blue }, std::vector<double> { 0, 0.25, 1 }, top, bottom, { 50, 25 }, green },
        { "left to right: left column", { red, blue }, std::nullopt, { 0, 0.5 }, { 1, 0.5 }, { 0, 50 }, red },
        { "left to right: right column", { red, blue }, std::nullopt, { 0, 0.5 }, { 1, 0.5 }, { 99, 50 }, blue },
        { "end colour padded beyond the end point", { red, blue }, std::nullopt, top, { 0.5, 0.5 }, { 50, 80 }, blue },
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        auto root = makeRoot(CGSizeMake(100, 100));
        auto gradient = makeLayer<CAGradientLayer>(CGRectMake(0, 0, 100, 100));
        gradient->setColors(testCase.colors);
        gradient->setLocations(testCase.locations);
        gradient->setStartPoint(testCase.start);
        gradient->setEndPoint(testCase.end);
        root->addSublayer(gradient);
        RenderedImage image = renderLayerTree(root, 0, CGSizeMake(100, 100), 1);
        auto x = static_cast<int>(testCase.samplePoint.x), y = static_cast<int>(testCase.samplePoint.y);
        // A pixel is sampled at its centre, so even the top row is 0.005 of the way down and about
        // 1 in 255 off pure red. The tolerance of 4 allows for that.
        EXPECT_TRUE(pixelNear(image.pixelAt(x, y), opaque(testCase.expected), 4));
    }
}

TEST(LayerTreeRenderer, DrawsAGradientOverItsBackgroundInsideItsRoundedCorners)
{
    auto root = makeRoot(CGSizeMake(100, 100));
    auto gradient = makeLayer<CAGradientLayer>(CGRectMake(0, 0, 100, 100), red);
    // Both stops have the same colour, so the gradient is flat and its mix with the background
    // does not depend on the sampled row.
    gradient->setColors({ CGColorMake(0, 0, 1, 0.5), CGColorMake(0, 0, 1, 0.5) });
    gradient->setCornerRadius(20);
    root->addSublayer(gradient);
    RenderedImage image = renderLayerTree(root, 0, CGSizeMake(100, 100), 1);
    // Half-transparent blue over opaque red leaves about half of either colour and stays opaque. A
    // gradient that replaced its background would give alpha 128 here.
    EXPECT_TRUE(pixelNear(image.pixelAt(50, 50), { 128, 0, 127, 255 }));
    // The corner's circle is centred on (20, 20) with radius 20, and this pixel lies about 26
    // away, so neither background nor gradient may reach it.
    EXPECT_EQ(image.pixelAt(1, 1), transparent);
}

TEST(LayerTreeRenderer, DrawsALayerWhoseCornerRadiusIsHalfItsSideAsACircle)
{
    // A larger radius is kept to half the side and gives the same circle.
    for (double radius : { 50.0, 80.0 }) {
        SCOPED_TRACE(radius);
        auto root = makeRoot(CGSizeMake(100, 100));
        auto circle = makeLayer(CGRectMake(0, 0, 100, 100), green);
        circle->setCornerRadius(radius);
        root->addSublayer(circle);
        RenderedImage image = renderLayerTree(root, 0, CGSizeMake(100, 100), 1);
        // The pixels at 1 are still wholly inside: the far corner of (50, 1) is about 49 from the
        // centre. On the diagonal, the nearest corner of (88, 88) is about 54 away, so it is
        // wholly outside.
        EXPECT_EQ(image.pixelAt(50, 50), opaque(green));
        EXPECT_EQ(image.pixelAt(50, 1), opaque(green));
        EXPECT_EQ(image.pixelAt(1, 50), opaque(green));
        for (auto [x, y] : { std::pair { 0, 0 }, { 99, 0 }, { 0, 99 }, { 99, 99 }, { 10, 10 }, { 88, 88 } })
            EXPECT_EQ(image.pixelAt(x, y), transparent) << x << ", " << y;
    }
}

// Fading the squares separately would give the overlap an alpha of 0.75 with some red in it.
// Drawing them opaque into the parent's group and fading that group once avoids this.
TEST(LayerTreeRenderer, MultipliesOpacityDownTheTreeAndPaintsEachSubtreeAsOneGroup)
{
    auto root = makeRoot(CGSizeMake(100, 100));
    auto parent = makeLayer(CGRectMake(0, 0, 100, 100));
    parent->setOpacity(0.5);
    auto child = makeLayer(CGRectMake(0, 0, 40, 40), white);
    child->setOpacity(0.5);
    parent->addSublayer(child);
    // Two opaque squares overlapping inside a half-transparent parent: the
    // overlap is as transparent as the rest, not darker.
    auto left = makeLayer(CGRectMake(50, 50, 30, 30), red);
    auto right = makeLayer(CGRectMake(60, 60, 30, 30), blue);
    parent->addSublayer(left);
    parent->addSublayer(right);
    root->addSublayer(parent);

    RenderedImage image = renderLayerTree(root, 0, CGSizeMake(100, 100), 1);
    // The two opacities multiply to 0.25, which is 64 of 255. The colour is still full white
    // because pixelAt divides the alpha out.
    EXPECT_TRUE(pixelNear(image.pixelAt(20, 20), { 255, 255, 255, 64 }, 2));
    EXPECT_TRUE(pixelNear(image.pixelAt(55, 55), { 255, 0, 0, 128 }, 2));
    // This pixel lies in both squares; the later one hides the earlier one, and the alpha is the
    // same 128 as where they do not overlap.
    EXPECT_TRUE(pixelNear(image.pixelAt(70, 70), { 0, 0, 255, 128 }, 2));
    EXPECT_TRUE(pixelNear(image.pixelAt(85, 85), { 0, 0, 255, 128 }, 2));
    EXPECT_EQ(image.pixelAt(45, 45), transparent);
}

// The pictures are taken in order of time, and the one after the run comes last, because rendering
// drops finished animations from the layer.
TEST(LayerTreeRenderer, SamplesAKeyframedOpacityAtTheTimeAsked)
{
    auto root = makeRoot(CGSizeMake(100, 100));
    auto halo = makeLayer(CGRectMake(0, 0, 100, 100), green);
    halo->setOpacity(0);
    auto pulse = CAKeyframeAnimation::animationWithKeyPath("opacity");
    pulse->setDuration(3);
    pulse->setValues({ 0, 0.3f, 0.45f });
    pulse->setKeyTimes({ 0, 0.2f, 1 });
    // The last argument puts the start of the run at media time 10, so the times asked for below
    // are 10 plus the seconds elapsed.
    halo->addAnimation(pulse, "pulse", 10);
    root->addSublayer(halo);

    // 0.3 s in: a tenth of the way, halfway to 0.3. 2.1 s in: 0.3 + 0.15 x 5/8.
    RenderedImage early = renderLayerTree(root, 10.3, CGSizeMake(100, 100), 1);
    RenderedImage late = renderLayerTree(root, 12.1, CGSizeMake(100, 100), 1);
    // 0.15 x 255 is 38.25, and alpha is stored as a whole number, hence the tolerance of 1.5.
    EXPECT_NEAR(early.pixelAt(50, 50).alpha, 0.15 * 255, 1.5);
    EXPECT_NEAR(late.pixelAt(50, 50).alpha, 0.39375 * 255, 1.5);
    // Only the alpha fades: the stored green shrinks along with it, and dividing by the alpha
    // brings back 255.
    EXPECT_EQ(late.pixelAt(50, 50).green, 255);
    // After the run only the model's opacity, 0, is left.
    EXPECT_EQ(renderLayerTree(root, 13.5, CGSizeMake(100, 100), 1).pixelAt(50, 50), transparent);
}

TEST(LayerTreeRenderer, ScalesALayerAboutItsAnchorPoint)
{
    // At half scale the layer covers 25 to 75 when scaled about its centre and 0 to 50 when scaled
    // about its corner, so the samples lie a pixel or two either side of those edges.
    struct Case {
        const char* name;
        CGPoint anchorPoint;
        CGPoint position;
        CGPoint inside, outside;
    };
    // Each layer is 100 x 100 at frame origin (0, 0) before its scale of 0.5.
    const std::vector<Case> cases {
        { "about the centre", { 0.5, 0.5 }, { 50, 50 }, { 26, 26 }, { 23, 23 } },
        { "about the centre, far edge", { 0.5, 0.5 }, { 50, 50 }, { 73, 73 }, { 76, 76 } },
        { "about the top-left corner", { 0, 0 }, { 0, 0 }, { 2, 48 }, { 52, 52 } },
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        auto root = makeRoot(CGSizeMake(100, 100));
        auto layer = makeLayer(CGRectMake(0, 0, 100, 100), red);
        layer->setAnchorPoint(testCase.anchorPoint);
        // The position is where the anchor point sits in the parent: (50, 50) for the centre and
        // (0, 0) for the corner both put the unscaled layer at the origin.
        layer->setPosition(testCase.position);
        layer->setTransform(CATransform3DMakeScale(0.5, 0.5, 1));
        root->addSublayer(layer);
        RenderedImage image = renderLayerTree(root, 0, CGSizeMake(100, 100), 1);
        EXPECT_EQ(image.pixelAt(int(testCase.inside.x), int(testCase.inside.y)), opaque(red));
        EXPECT_EQ(image.pixelAt(int(testCase.outside.x), int(testCase.outside.y)), transparent);
    }
}

// Halfway through the 2 seconds the scale is 0.5, so the layer covers 25 to 75 across.
TEST(LayerTreeRenderer, ShrinksAPulsingLayerAboutItsCentreAsItsScaleAnimationRuns)
{
    auto root = makeRoot(CGSizeMake(100, 100));
    auto halo = makeLayer(CGRectMake(0, 0, 100, 100), red);
    auto shrink = CABasicAnimation::animationWithKeyPath("transform.scale.xy");
    shrink->setFromValue(1.0);
    shrink->setToValue(0.0);
    shrink->setDuration(2);
    halo->addAnimation(shrink, "pulse", 0);
    root->addSublayer(halo);

    RenderedImage half = renderLayerTree(root, 1, CGSizeMake(100, 100), 1);
    EXPECT_EQ(half.pixelAt(26, 50), opaque(red));
    EXPECT_EQ(half.pixelAt(23, 50), transparent);
    // At its end the scale is 0: nothing, and nothing spoilt for the drawing.
    RenderedImage end = renderLayerTree(root, 2, CGSizeMake(100, 100), 1);
    // Time 2 must still show the animation's last value: a layer back at its own full scale would
    // paint this pixel red.
    EXPECT_EQ(end.pixelAt(50, 50), transparent);
}

TEST(LayerTreeRenderer, DrawsNothingOfAHiddenOrUnplaceableLayerNorOfItsSublayers)
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double infinity = std::numeric_limits<double>::infinity();
    struct Case {
        const char* name;
        // Changes one property of an otherwise visible layer, so that property alone accounts for
        // the missing pixels.
        std::function<void(CALayer&)> spoil;
    };
    const std::vector<Case> cases {
        { "hidden", [](CALayer& layer) { layer.setHidden(true); } },
        { "opacity 0", [](CALayer& layer) { layer.setOpacity(0); } },
        { "negative width", [](CALayer& layer) { layer.setBounds(CGRectMake(0, 0, -40, 40)); } },
        { "negative height", [](CALayer& layer) { layer.setBounds(CGRectMake(0, 0, 40, -40)); } },
        { "width not a number", [](CALayer& layer) { layer.setBounds(CGRectMake(0, 0, nan, 40)); } },
        { "infinite height", [](CALayer& layer) { layer.setBounds(CGRectMake(0, 0, 40, infinity)); } },
        { "position not a number", [](CALayer& layer) { layer.setPosition(CGPointMake(nan, 20)); } },
        { "scaled to nothing", [](CALayer& layer) { layer.setTransform(CATransform3DMakeScale(0, 0, 1)); } },
        { "scaled to nothing across", [](CALayer& layer) { layer.setTransform(CATransform3DMakeScale(0, 1, 1)); } },
        { "infinite scale", [](CALayer& layer) { layer.setTransform(CATransform3DMakeScale(infinity, 1, 1)); } },
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        auto root = makeRoot(CGSizeMake(100, 100));
        auto spoilt = makeLayer(CGRectMake(0, 0, 40, 40), red);
        // A second colour inside the spoilt layer: the test fails too if the layer itself is
        // skipped but its sublayer is still drawn.
        spoilt->addSublayer(makeLayer(CGRectMake(0, 0, 20, 20), blue));
        testCase.spoil(spoilt);
        root->addSublayer(spoilt);
        // Drawn after it, so a broken drawing state would lose it.
        root->addSublayer(makeLayer(CGRectMake(60, 60, 40, 40), green));

        RenderedImage image = renderLayerTree(root, 0, CGSizeMake(100, 100), 1);
        // Scans the whole area up to where the green layer starts, since a badly placed layer
        // could turn up away from its own frame. The assertion ends the test at the first wrong
        // pixel.
        for (int y = 0; y < 60; ++y) {
            for (int x = 0; x < 60; ++x)
                ASSERT_EQ(image.pixelAt(x, y), transparent) << x << ", " << y;
        }
        // Non-finite numbers or a zero scale reaching cairo's matrix would put the context in a
        // lasting error state, and this later layer would then be missing.
        EXPECT_EQ(image.pixelAt(80, 80), opaque(green));
    }
}

// Zero is an allowed size, unlike a negative one. The container fills no pixels of its own, but it
// does not mask, so its sublayer shows outside its empty bounds, from 10 to 30.
TEST(LayerTreeRenderer, StillDrawsTheSublayersOfAZeroSizedLayer)
{
    auto root = makeRoot(CGSizeMake(100, 100));
    auto container = makeLayer(CGRectMake(10, 10, 0, 0), red);
    container->addSublayer(makeLayer(CGRectMake(0, 0, 20, 20), blue));
    root->addSublayer(container);
    RenderedImage image = renderLayerTree(root, 0, CGSizeMake(100, 100), 1);
    EXPECT_EQ(image.pixelAt(15, 15), opaque(blue));
    EXPECT_EQ(image.pixelAt(5, 5), transparent);
}

TEST(LayerTreeRenderer, PlacesSublayersInTheBoundsSpaceOfTheirParentBackToFront)
{
    auto root = makeRoot(CGSizeMake(100, 100));
    auto parent = makeLayer(CGRectMake(20, 20, 60, 60));
    // The parent shows its own space from (10, 20) at its top-left corner.
    parent->setBounds(CGRectMake(10, 20, 60, 60));
    // Subtracting the bounds' origin and adding the parent's corner puts red at 20 to 40 and blue
    // at 30 to 50 on the screen.
    parent->addSublayer(makeLayer(CGRectMake(10, 20, 20, 20), red));
    parent->addSublayer(makeLayer(CGRectMake(20, 30, 20, 20), blue));
    root->addSublayer(parent);
    RenderedImage image = renderLayerTree(root, 0, CGSizeMake(100, 100), 1);
    EXPECT_EQ(image.pixelAt(21, 21), opaque(red));
    // Both squares cover this pixel, and the one added later must win.
    EXPECT_EQ(image.pixelAt(35, 35), opaque(blue));
    EXPECT_EQ(image.pixelAt(45, 45), opaque(blue));
    EXPECT_EQ(image.pixelAt(19, 19), transparent);
}

// The mask has no background, so red can only come from the sublayer, which is larger than the
// mask on purpose.
TEST(LayerTreeRenderer, ClipsContentsAndSublayersOfAMaskingLayerToItsRoundedBounds)
{
    auto root = makeRoot(CGSizeMake(100, 100));
    auto mask = makeLayer(CGRectMake(0, 0, 50, 50));
    mask->setCornerRadius(25);
    mask->setMasksToBounds(true);
    mask->addSublayer(makeLayer(CGRectMake(0, 0, 100, 100), red));
    root->addSublayer(mask);
    RenderedImage image = renderLayerTree(root, 0, CGSizeMake(100, 100), 1);
    EXPECT_EQ(image.pixelAt(25, 25), opaque(red));
    // Inside the square bounds but about 32 from the centre of a circle of radius 25, so clipping
    // to the plain rectangle would fail here. The next two points lie outside the bounds
    // altogether.
    EXPECT_EQ(image.pixelAt(2, 2), transparent);
    EXPECT_EQ(image.pixelAt(60, 60), transparent);
    EXPECT_EQ(image.pixelAt(25, 55), transparent);
}

// Two pixels side by side: red on the left, blue on the right, opaque.
Ref<CGImage> makeRedBlueImage(std::size_t pixelsPerHalf)
{
    std::vector<std::uint8_t> pixels;
    for (std::size_t y = 0; y < pixelsPerHalf; ++y) {
        // Either half is a square of pixelsPerHalf, so the picture is twice as wide as it is high:
        // 10 gives 20 x 10 pixels.
        for (std::size_t x = 0; x < pixelsPerHalf * 2; ++x) {
            bool isLeft = x < pixelsPerHalf;
            pixels.insert(pixels.end(), { std::uint8_t(isLeft ? 255 : 0), 0, std::uint8_t(isLeft ? 0 : 255), 255 });
        }
    }
    // The result is dereferenced without a check, which relies on the bytes matching the size
    // exactly: width x height x 4, with no padding between rows.
    return Ref<CGImage>(*CGImage::create(pixelsPerHalf * 2, pixelsPerHalf, std::move(pixels)));
}

TEST(LayerTreeRenderer, PlacesContentsImagesByTheirGravity)
{
    struct Case {
        const char* name;
        CAContentsGravity gravity;
        std::size_t pixelsPerHalf;
        // Matters only for the centred cases; the gravities that fit the image to the bounds
        // ignore it.
        double contentsScale;
        std::vector<std::pair<CGPoint, RGBAPixel>> samples;
    };
    // The layer is 100 x 100 points at scale 1.
    const std::vector<Case> cases {
        { "aspect fit: 2:1 picture centred across the middle", CAContentsGravity::ResizeAspect, 1, 1,
            { { { 20, 50 }, opaque(red) }, { { 80, 50 }, opaque(blue) }, { { 50, 20 }, transparent }, { { 50, 80 }, transparent },
                { { 20, 27 }, opaque(red) }, { { 20, 22 }, transparent } } },
        { "stretched over the whole bounds", CAContentsGravity::Resize, 1, 1,
            { { { 10, 5 }, opaque(red) }, { { 90, 95 }, opaque(blue) } } },
        { "centred at its pixel size over the contents scale", CAContentsGravity::Center, 10, 2,
            { { { 46, 50 }, opaque(red) }, { { 54, 50 }, opaque(blue) }, { { 43, 50 }, transparent }, { { 50, 45 }, transparent } } },
        { "centred at its pixel size at contents scale 1", CAContentsGravity::Center, 10, 1,
            { { { 41, 50 }, opaque(red) }, { { 59, 54 }, opaque(blue) }, { { 38, 50 }, transparent } } },
    };
    // The fitted 2:1 picture is 100 x 50 and covers rows 25 to 75. The centred 20 x 10 picture is
    // 10 x 5 points at contents scale 2, covering 45 to 55 across, and 20 x 10 points at scale 1,
    // covering 40 to 60.
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        auto root = makeRoot(CGSizeMake(100, 100));
        auto layer = makeLayer(CGRectMake(0, 0, 100, 100));
        layer->setContents(makeRedBlueImage(testCase.pixelsPerHalf));
        layer->setContentsGravity(testCase.gravity);
        layer->setContentsScale(testCase.contentsScale);
        root->addSublayer(layer);
        RenderedImage image = renderLayerTree(root, 0, CGSizeMake(100, 100), 1);
        // Enlarging may blend red into blue between the two pixel centres, at 25 and 75 across, so
        // the stretched pictures are sampled outside that span.
        for (const auto& [point, expected] : testCase.samples)
            EXPECT_TRUE(pixelNear(image.pixelAt(int(point.x), int(point.y)), expected, 2)) << point.x << ", " << point.y;
    }
}

TEST(LayerTreeRenderer, KeepsAnImagesTransparencyAndDrawsItOverTheBackground)
{
    // One pixel of half-transparent white, premultiplied.
    RefPtr<CGImage> veil = CGImage::create(1, 1, { 128, 128, 128, 128 });
    auto root = makeRoot(CGSizeMake(10, 10));
    auto layer = makeLayer(CGRectMake(0, 0, 10, 10), black);
    layer->setContents(veil);
    root->addSublayer(layer);
    RenderedImage image = renderLayerTree(root, 0, CGSizeMake(10, 10), 1);
    // The veil adds its 128 as it stands to a black background, giving an opaque mid grey.
    // Multiplying by alpha a second time would give about 64.
    EXPECT_TRUE(pixelNear(image.pixelAt(5, 5), { 128, 128, 128, 255 }, 2));
}

}
}
