/*
 * Checks the layers that bring their own content, gradients and text, and the image that a plain
 * layer can show. The gradient tests separate the stops a caller sets from the effective ones
 * worked out from the number of colours. The image tests cover the size check at creation, then
 * pass an image through a layer into its presentation state.
 */
#include "Printers.h"

#include "platform/quartzcore/CAGradientLayer.h"
#include "platform/quartzcore/CATextLayer.h"
#include "platform/quartzcore/CGImage.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(CAGradientLayer, RunsTopToBottomThroughEvenlySpreadColoursByDefault)
{
    RefPtr<CAGradientLayer> gradient = CAGradientLayer::layer();
    ASSERT_TRUE(gradient);
    EXPECT_STREQ(object_getClassName(gradient.get()), "CAGradientLayer");
    EXPECT_EQ(gradient->startPoint(), CGPointMake(0.5, 0));
    EXPECT_EQ(gradient->endPoint(), CGPointMake(0.5, 1));
    EXPECT_FALSE(gradient->locations());
    // There are no colours yet, so there is nothing to place; the effective stops appear once
    // colours are set.
    EXPECT_TRUE(gradient->effectiveLocations().empty());

    CGColor top = CGColorMake(29 / 255.0, 98 / 255.0, 240 / 255.0, 1);
    CGColor bottom = CGColorMake(26 / 255.0, 214 / 255.0, 253 / 255.0, 1);
    gradient->setColors({ top, bottom });
    EXPECT_EQ(gradient->colors(), (std::vector<CGColor> { top, bottom }));
    EXPECT_EQ(gradient->effectiveLocations(), (std::vector<double> { 0, 1 }));

    gradient->setColors({ top, bottom, top });
    // Even stops lie at index / (count - 1), so three colours give 0/2, 1/2 and 2/2.
    EXPECT_EQ(gradient->effectiveLocations(), (std::vector<double> { 0, 0.5, 1 }));
    gradient->setLocations(std::vector<double> { 0, 0.1, 1 });
    EXPECT_EQ(gradient->effectiveLocations(), (std::vector<double> { 0, 0.1, 1 }));
    // Stops that do not match the colours one to one are not used.
    gradient->setLocations(std::vector<double> { 0.3 });
    // One stop for three colours is ignored as a whole, and the even spread 0, 0.5, 1 comes back
    // instead of the earlier 0, 0.1, 1.
    EXPECT_EQ(gradient->effectiveLocations(), (std::vector<double> { 0, 0.5, 1 }));
}

TEST(CAGradientLayer, SitsInATreeLikeAnyLayer)
{
    RefPtr<CALayer> view = CALayer::layer();
    RefPtr<CALayer> gauge = CALayer::layer();
    view->addSublayer(*gauge);
    RefPtr<CAGradientLayer> gradient = CAGradientLayer::layer();
    gradient->setFrame(CGRectMake(0, 0, 320, 200));
    // Index 0 is the back, so the gradient lies behind the gauge although it was added later.
    view->insertSublayer(*gradient, 0);
    EXPECT_EQ(view->sublayers().front().ptr(), gradient.get());
    // No animation has been added, so the presentation shows the frame just as it was set.
    EXPECT_EQ(gradient->presentation(0).frame(), CGRectMake(0, 0, 320, 200));
}

TEST(CATextLayer, HoldsWhatToDraw)
{
    RefPtr<CATextLayer> text = CATextLayer::layer();
    ASSERT_TRUE(text);
    EXPECT_TRUE(text->string().empty());
    EXPECT_EQ(text->alignmentMode(), CATextLayerAlignmentMode::Natural);
    // Text stays on a single line unless wrapping is asked for.
    EXPECT_FALSE(text->isWrapped());
    text->setString("Trickle charging");
    text->setFontName("TrebuchetMS-Bold");
    text->setFontSize(18);
    text->setForegroundColor(CGColorMake(0, 0, 0, 1));
    text->setAlignmentMode(CATextLayerAlignmentMode::Center);
    EXPECT_EQ(text->string(), "Trickle charging");
    EXPECT_EQ(text->fontName(), "TrebuchetMS-Bold");
    EXPECT_EQ(text->fontSize(), 18);
    EXPECT_EQ(text->foregroundColor(), CGColorMake(0, 0, 0, 1));
    EXPECT_EQ(text->alignmentMode(), CATextLayerAlignmentMode::Center);
}

TEST(CGImage, IsMadeOnlyFromABufferOfTheRightSize)
{
    // A pixel takes four bytes and rows have no padding: 2 * 4 = 8 bytes a row, and three rows
    // make 24.
    RefPtr<CGImage> image = CGImage::create(2, 3, std::vector<std::uint8_t>(2 * 3 * 4, 0x80));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width(), 2u);
    EXPECT_EQ(image->height(), 3u);
    EXPECT_EQ(image->bytesPerRow(), 8u);
    EXPECT_EQ(image->pixels().size(), 24u);
    EXPECT_EQ(image->pixels()[23], 0x80);

    // One byte short of 24 is refused, so code reading height times bytesPerRow bytes stays within
    // the buffer.
    EXPECT_FALSE(CGImage::create(2, 3, std::vector<std::uint8_t>(23)));
    EXPECT_FALSE(CGImage::create(2, 3, {}));
    // Width times height times four is more than size_t can hold here. Creation must give null and
    // not accept a buffer on the strength of a wrapped product.
    EXPECT_FALSE(CGImage::create(SIZE_MAX / 2, 3, {}));
}

TEST(CGImage, IsALayersContents)
{
    RefPtr<CGImage> image = CGImage::create(1, 1, { 255, 0, 0, 255 });
    RefPtr<CALayer> layer = CALayer::layer();
    layer->setContents(image);
    layer->setContentsGravity(CAContentsGravity::ResizeAspect);
    layer->setContentsScale(2);
    // What is drawn comes from the presentation state, so the picture, its gravity and its scale
    // all have to be carried over from the model.
    CALayerState presented = layer->presentation(0);
    EXPECT_EQ(presented.contents, image);
    EXPECT_EQ(presented.contentsGravity, CAContentsGravity::ResizeAspect);
    EXPECT_EQ(presented.contentsScale, 2);
}

}
}
