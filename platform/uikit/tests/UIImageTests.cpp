#include "platform/uikit/UIImage.h"

#include "platform/testing/DeviceFixture.h"
#include "platform/uikit/UIImageView.h"

#include <fstream>
#include <gtest/gtest.h>
#include <png.h>

namespace platform::testing {

class UIImageTest : public DeviceFixture {
protected:
    std::filesystem::path writePNG(const std::string& name, unsigned width, unsigned height)
    {
        std::vector<std::uint8_t> pixels(width * height * 4);
        for (std::size_t i = 0; i < pixels.size(); i += 4) {
            pixels[i] = 255;
            pixels[i + 3] = 128; // half-transparent red
        }
        png_image image {};
        image.version = PNG_IMAGE_VERSION;
        image.width = width;
        image.height = height;
        image.format = PNG_FORMAT_RGBA;
        auto path = deviceRoot() / name;
        EXPECT_TRUE(png_image_write_to_file(&image, path.c_str(), 0, pixels.data(), 0, nullptr));
        return path;
    }
};

TEST_F(UIImageTest, DecodesPNGFilesWithTheirScale)
{
    auto single = UIImage::imageWithContentsOfFile(writePNG("battery.png", 128, 64));
    ASSERT_TRUE(single);
    EXPECT_EQ(single->size(), CGSizeMake(128, 64));
    EXPECT_EQ(single->scale(), 1);
    EXPECT_EQ(single->CGImage().width(), 128u);
    auto pixel = single->CGImage().pixels().subspan(0, 4);
    EXPECT_EQ(pixel[0], 128) << "premultiplied";
    EXPECT_EQ(pixel[3], 128);

    auto doubled = UIImage::imageWithContentsOfFile(writePNG("battery@2x.png", 256, 128));
    ASSERT_TRUE(doubled);
    EXPECT_EQ(doubled->size(), CGSizeMake(128, 64));
    EXPECT_EQ(doubled->scale(), 2);
}

TEST_F(UIImageTest, MissingOrCorruptFilesGiveNull)
{
    EXPECT_FALSE(UIImage::imageWithContentsOfFile(deviceRoot() / "nothing.png"));
    std::ofstream(deviceRoot() / "corrupt.png") << "\x89PNG\r\n\x1a\n this is not the rest of a picture";
    EXPECT_FALSE(UIImage::imageWithContentsOfFile(deviceRoot() / "corrupt.png"));
    EXPECT_FALSE(UIImage::imageWithContentsOfFile(deviceRoot()));
}

TEST_F(UIImageTest, NamedPicturesComeFromTheBundlePreferringDoubleScale)
{
    UIImage::setMainBundlePathForTesting(deviceRoot());
    writePNG("outline.png", 10, 10);
    EXPECT_EQ(UIImage::imageNamed("outline.png")->scale(), 1);
    writePNG("outline@2x.png", 20, 20);
    EXPECT_EQ(UIImage::imageNamed("outline.png")->scale(), 2);
    EXPECT_EQ(UIImage::imageNamed("outline")->size(), CGSizeMake(10, 10));
    EXPECT_FALSE(UIImage::imageNamed("absent.png"));
}

TEST_F(UIImageTest, ImageViewShowsThePictureAsLayerContents)
{
    auto image = UIImage::imageWithContentsOfFile(writePNG("picture@2x.png", 64, 64));
    auto view = UIImageView::createWithImage(image);
    EXPECT_EQ(view->frame(), CGRectMake(0, 0, 32, 32));
    EXPECT_EQ(view->layer().contents().get(), &image->CGImage());
    view->setContentMode(UIViewContentModeScaleAspectFit);
    EXPECT_EQ(view->layer().contentsGravity(), CAContentsGravity::ResizeAspect);
    auto empty = UIImageView::createWithImage(nullptr);
    EXPECT_FALSE(empty->layer().contents());
}

}
