/*
 * Tests loading pictures from PNG files: the decoded pixels, the scale taken from the file name,
 * and the null result for files that cannot be decoded. Later tests look pictures up by name in a
 * temporary folder set as the main bundle, where a double-scale file competes with a plain one.
 * The files are written afresh by each test, so nothing depends on pictures stored elsewhere.
 */
#include "PNGFiles.h"

#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIScreen.h"

#include <gtest/gtest.h>

namespace platform::testing {

TEST(UIImage, DecodesAPNGIntoPremultipliedRGBA)
{
    TemporaryFolder folder;
    // Three pixels a row, two rows. Premultiplying scales each colour by alpha / 255: 200, 100, 50
    // at alpha 51 become 40, 20, 10, and 255 at alpha 128 becomes 128. At alpha 0 the colour is
    // lost, so 10, 20, 30 turns into zeros.
    std::vector<std::uint8_t> straight {
        255, 0, 0, 255, /**/ 0, 255, 0, 128, /**/ 10, 20, 30, 0,
        0, 0, 255, 255, /**/ 200, 100, 50, 51, /**/ 255, 255, 255, 255,
    };
    ASSERT_TRUE(writePNG(folder / "pixels.png", 3, 2, straight));

    auto image = UIImage::imageWithContentsOfFile(folder / "pixels.png");
    ASSERT_TRUE(image);
    EXPECT_EQ(image->scale(), 1);
    EXPECT_EQ(image->size(), CGSizeMake(3, 2));
    auto& decoded = image->CGImage();
    ASSERT_EQ(decoded.width(), 3u);
    ASSERT_EQ(decoded.height(), 2u);
    std::vector<std::uint8_t> pixels(decoded.pixels().begin(), decoded.pixels().end());
    EXPECT_EQ(pixels, (std::vector<std::uint8_t> {
                          255, 0, 0, 255, /**/ 0, 128, 0, 128, /**/ 0, 0, 0, 0,
                          0, 0, 255, 255, /**/ 40, 20, 10, 51, /**/ 255, 255, 255, 255,
                      }));
}

TEST(UIImage, ADoubleScaleFileMeasuresHalfItsPixelsInPoints)
{
    TemporaryFolder folder;
    ASSERT_TRUE(writeSolidPNG(folder / "battery@2x.png", 256, 128));
    auto image = UIImage::imageWithContentsOfFile(folder / "battery@2x.png");
    ASSERT_TRUE(image);
    EXPECT_EQ(image->scale(), 2);
    // 256 by 128 pixels at scale 2 make 128 by 64 points, while the decoded picture below keeps
    // its pixel width.
    EXPECT_EQ(image->size(), CGSizeMake(128, 64));
    EXPECT_EQ(image->CGImage().width(), 256u);
}

TEST(UIImage, MissingOrBrokenFilesGiveNull)
{
    TemporaryFolder folder;
    ASSERT_TRUE(writeSolidPNG(folder / "good.png", 16, 16));
    std::string good = readBytes(folder / "good.png");
    writeBytes(folder / "truncated.png", good.substr(0, good.size() / 2));
    writeBytes(folder / "garbage.png", "not a picture at all, only some text");
    writeBytes(folder / "empty.png", "");
    std::string badChecksum = good;
    // Exclusive-or with a non-zero value is certain to alter the byte, so the file keeps its
    // length but its PNG checksums no longer agree.
    badChecksum[good.size() / 2] ^= 0x5a;
    writeBytes(folder / "damaged.png", badChecksum);
    // A path that exists but is a folder, despite its picture-like name.
    std::filesystem::create_directory(folder / "folder.png");

    for (const char* name : { "missing.png", "truncated.png", "garbage.png", "empty.png", "damaged.png", "folder.png" }) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(UIImage::imageWithContentsOfFile(folder / name));
    }
    // The intact source of the damaged copies loads, so the nulls above come from the damage and
    // not from the setup.
    EXPECT_TRUE(UIImage::imageWithContentsOfFile(folder / "good.png"));
}

class UIImageNamed : public ::testing::Test {
protected:
    void SetUp() override { UIImage::setMainBundlePath(m_bundle.path()); }
    // The bundle path is global to `UIImage`, so it is reset for later tests. This runs before
    // `m_bundle` is destroyed, while the folder still exists.
    void TearDown() override { UIImage::setMainBundlePath({}); }
    const TemporaryFolder& bundle() const { return m_bundle; }

private:
    TemporaryFolder m_bundle;
};

TEST_F(UIImageNamed, PrefersTheDoubleScalePictureOnTheTwoPixelScreen)
{
    // The expectations below hold only on a screen of scale 2, so the test stops here on another
    // one.
    ASSERT_EQ(UIScreen::mainScreen().scale(), 2);
    ASSERT_TRUE(writeSolidPNG(bundle() / "battery.png", 64, 64));
    ASSERT_TRUE(writeSolidPNG(bundle() / "battery@2x.png", 128, 128));
    ASSERT_TRUE(writeSolidPNG(bundle() / "Colse_Button.png", 30, 30));

    // Both battery files would give 64 by 64 points, 64 / 1 and 128 / 2, so the scale is what
    // tells which one was loaded. The button has no double-scale file and comes back at scale 1.
    struct Case {
        const char* name;
        CGFloat scale;
        CGSize size;
    } cases[] = {
        { "battery.png", 2, { 64, 64 } },
        { "battery", 2, { 64, 64 } },
        { "battery@2x.png", 2, { 64, 64 } },
        { "Colse_Button.png", 1, { 30, 30 } },
        { "Colse_Button", 1, { 30, 30 } },
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto image = UIImage::imageNamed(c.name);
        ASSERT_TRUE(image);
        EXPECT_EQ(image->scale(), c.scale);
        EXPECT_EQ(image->size(), c.size);
    }
    EXPECT_FALSE(UIImage::imageNamed("snow1.png"));
    EXPECT_FALSE(UIImage::imageNamed(""));
}

TEST_F(UIImageNamed, FallsBackToTheNameAsGivenWhenTheDoubleScalePictureIsBroken)
{
    ASSERT_TRUE(writeSolidPNG(bundle() / "battery.png", 64, 64));
    // The preferred file exists but is no PNG, so finding it is not enough: the lookup has to go
    // on after a failed decode.
    writeBytes(bundle() / "battery@2x.png", "broken");
    auto image = UIImage::imageNamed("battery.png");
    ASSERT_TRUE(image);
    EXPECT_EQ(image->scale(), 1);
}

}
