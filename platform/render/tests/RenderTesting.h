/*
 * Builds layers with makeLayer() to hang under a makeRoot() layer, and helps a test judge the
 * rendered result. Once the tree is rendered, a pixel read back can be compared with opaque() of
 * the expected colour, either exactly or within a tolerance through pixelNear().
 */
#pragma once

// Small layer trees for the renderer's tests, and ways to read them back.

#include "platform/quartzcore/CALayer.h"
#include "platform/render/LayerTreeRenderer.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace platform::testing {

inline constexpr CGColor black { 0, 0, 0, 1 };
inline constexpr CGColor white { 1, 1, 1, 1 };
inline constexpr CGColor red { 1, 0, 0, 1 };
inline constexpr CGColor green { 0, 1, 0, 1 };
inline constexpr CGColor blue { 0, 0, 1, 1 };

template<typename Layer = CALayer>
Ref<Layer> makeLayer(const CGRect& frame, std::optional<CGColor> background = std::nullopt)
{
    RefPtr<Layer> layer = Layer::layer();
    layer->setFrame(frame);
    layer->setBackgroundColor(background);
    // The Ref takes its own count, so the layer stays alive when the RefPtr above drops its count
    // on return.
    return Ref<Layer>(*layer);
}

// A transparent root layer covering the whole picture.
inline Ref<CALayer> makeRoot(CGSize size) { return makeLayer(CGRectMake(0, 0, size.width, size.height)); }

// Whether two pixels differ by at most `tolerance` in every channel.
inline ::testing::AssertionResult pixelNear(const RGBAPixel& actual, const RGBAPixel& expected, int tolerance = 3)
{
    auto near = [tolerance](int a, int b) { return std::abs(a - b) <= tolerance; };
    if (near(actual.red, expected.red) && near(actual.green, expected.green) && near(actual.blue, expected.blue)
        && near(actual.alpha, expected.alpha))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel (" << int(actual.red) << ", " << int(actual.green) << ", " << int(actual.blue)
                                         << ", " << int(actual.alpha) << ") is not near (" << int(expected.red) << ", "
                                         << int(expected.green) << ", " << int(expected.blue) << ", " << int(expected.alpha) << ")";
}

// The colour's own alpha is ignored and the result has 255, so this describes a solid fill only.
inline RGBAPixel opaque(const CGColor& color)
{
    // Adding a half before the cast rounds to nearest: 0.5 gives 128, not 127. Components must lie
    // within 0 to 1 to fit the byte.
    auto byte = [](double component) { return static_cast<std::uint8_t>(component * 255 + 0.5); };
    return { byte(color.red), byte(color.green), byte(color.blue), 255 };
}

inline constexpr RGBAPixel transparent {};

}
