/*
 * Renders text layers and judges them by where their pixels fall and how dark or coloured they
 * are, not against a stored picture, so exact glyph shapes don't matter. Most tests pass a layer
 * from makeText() through renderText() and measure the picture with inkOf(). Frames are given in
 * points but checks are made in pixels, so the two sets of constants must agree through the scale.
 */
#include "RenderTesting.h"

#include "platform/quartzcore/CATextLayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace platform {
namespace {

using namespace platform::testing;

// Where the drawn pixels of a picture lie, in pixels.
struct Ink {
    int count { 0 };
    // The edges start inside out so that the first drawn pixel replaces them all. They are
    // inclusive, and mean nothing while count is 0.
    int left { 1 << 30 }, right { -1 }, top { 1 << 30 }, bottom { -1 };
    int darkCount { 0 };
};

Ink inkOf(const RenderedImage& image)
{
    Ink ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            RGBAPixel pixel = image.pixelAt(x, y);
            // Neither the root nor the text layer is given a background, so a pixel with any alpha
            // comes from the text.
            if (pixel.alpha == 0)
                continue;
            ++ink.count;
            ink.left = std::min(ink.left, x), ink.right = std::max(ink.right, x);
            ink.top = std::min(ink.top, y), ink.bottom = std::max(ink.bottom, y);
            // Faint edge pixels count as ink but not as dark, which makes darkCount a measure of
            // stroke weight.
            if (pixel.alpha > 128 && pixel.red < 64 && pixel.green < 64 && pixel.blue < 64)
                ++ink.darkCount;
        }
    }
    return ink;
}

Ref<CATextLayer> makeText(const CGRect& frame, std::string string, std::string fontName, CATextLayerAlignmentMode alignment)
{
    auto text = makeLayer<CATextLayer>(frame);
    text->setString(std::move(string));
    text->setFontName(std::move(fontName));
    text->setFontSize(18);
    text->setForegroundColor(black);
    text->setAlignmentMode(alignment);
    return text;
}

// The state line's place on a 320-point-wide screen, drawn at scale 2.
const CGRect stateLine = CGRectMake(60, 150, 200, 50);
// Ties stateLine to the pixel edges below: x from 60 to 260 points becomes 120 to 520, and y from
// 150 to 200 becomes 300 to 400. Change them together.
constexpr double scale = 2;

RenderedImage renderText(const Ref<CATextLayer>& text)
{
    auto root = makeRoot(CGSizeMake(320, 250));
    root->addSublayer(text);
    return renderLayerTree(root, 0, CGSizeMake(320, 250), scale);
}

// The layer's own pixels.
constexpr int layerLeft = 120, layerRight = 520, layerTop = 300, layerBottom = 400;

TEST(TextDrawing, PutsDarkTextInsideTheLayerCentredAsALabelDrawsOneLine)
{
    Ink ink = inkOf(renderText(makeText(stateLine, "Trickle charging", "TrebuchetMS-Bold", CATextLayerAlignmentMode::Center)));
    EXPECT_GT(ink.darkCount, 200);
    EXPECT_GE(ink.left, layerLeft);
    EXPECT_LT(ink.right, layerRight);
    EXPECT_GE(ink.top, layerTop);
    EXPECT_LT(ink.bottom, layerBottom);
    // "Trickle charging" reaches from above the capitals to below the baseline, about the line's middle.
    EXPECT_NEAR((ink.left + ink.right) / 2.0, (layerLeft + layerRight) / 2.0, 4);
    // The middle to hit is row 350; the tolerance is wider than the one across because ascenders
    // and descenders needn't balance.
    EXPECT_NEAR((ink.top + ink.bottom) / 2.0, (layerTop + layerBottom) / 2.0, 8);
}

TEST(TextDrawing, PlacesTheLineAcrossTheBoundsByTheAlignmentMode)
{
    struct Case {
        const char* name;
        CATextLayerAlignmentMode alignment;
        int expectedLeft; // -1: not checked
        // An inclusive column, hence layerRight - 1 where the right edge is checked.
        int expectedRight;
    };
    const Case cases[] {
        { "left", CATextLayerAlignmentMode::Left, layerLeft, -1 },
        { "natural is left for the system's texts", CATextLayerAlignmentMode::Natural, layerLeft, -1 },
        { "one justified line starts on the left", CATextLayerAlignmentMode::Justified, layerLeft, -1 },
        { "right", CATextLayerAlignmentMode::Right, -1, layerRight - 1 },
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        Ink ink = inkOf(renderText(makeText(stateLine, "Fast", "HelveticaNeue", testCase.alignment)));
        // Stops here on an empty picture, whose edges would only add misleading failures.
        ASSERT_GT(ink.count, 0);
        // Glyphs keep a little side bearing from the line's ends.
        if (testCase.expectedLeft >= 0) {
            EXPECT_GE(ink.left, testCase.expectedLeft);
            EXPECT_LE(ink.left, testCase.expectedLeft + 6);
            // Keeps the whole word left of column 320, so a line stretched or spread across the
            // layer fails even though it starts in the right place.
            EXPECT_LT(ink.right, (layerLeft + layerRight) / 2);
        }
        if (testCase.expectedRight >= 0) {
            EXPECT_LE(ink.right, testCase.expectedRight);
            EXPECT_GE(ink.right, testCase.expectedRight - 6);
            EXPECT_GT(ink.left, (layerLeft + layerRight) / 2);
        }
    }
}

TEST(TextDrawing, ClipsALineLongerThanTheBounds)
{
    Ink ink = inkOf(renderText(makeText(CGRectMake(60, 150, 60, 50), "Trickle charging", "HelveticaNeue", CATextLayerAlignmentMode::Left)));
    EXPECT_GT(ink.count, 0);
    // The layer ends at (60 + 60) * 2 = 240, so 239 is the last column allowed. An empty picture
    // would pass with -1, hence the count check first.
    EXPECT_LT(ink.right, 240);
}

TEST(TextDrawing, AsksForABoldFaceWhenTheNameSaysBold)
{
    int regular = inkOf(renderText(makeText(stateLine, "Trickle charging", "TrebuchetMS", CATextLayerAlignmentMode::Center))).darkCount;
    int bold = inkOf(renderText(makeText(stateLine, "Trickle charging", "TrebuchetMS-Bold", CATextLayerAlignmentMode::Center))).darkCount;
    EXPECT_GT(regular, 100);
    // Bold must be over a quarter darker: 400 regular pixels call for more than 500. The floor on
    // regular keeps this from passing on next to nothing.
    EXPECT_GT(bold, regular * 5 / 4);
}

TEST(TextDrawing, DrawsInTheForegroundColour)
{
    auto text = makeText(stateLine, "Fast charging", "HelveticaNeue", CATextLayerAlignmentMode::Center);
    text->setForegroundColor(red);
    RenderedImage image = renderText(text);
    // From here the local red hides the colour of that name, which is why the comparison below
    // spells out testing::red.
    int solid = 0, red = 0;
    for (int y = layerTop; y < layerBottom; ++y) {
        for (int x = layerLeft; x < layerRight; ++x) {
            RGBAPixel pixel = image.pixelAt(x, y);
            // Partly covered edge pixels are left out, as their channels needn't equal the solid
            // colour.
            if (pixel.alpha == 255) {
                ++solid;
                red += pixel == opaque(testing::red);
            }
        }
    }
    // Without this, a picture with no solid pixels would pass as 0 == 0.
    EXPECT_GT(solid, 50);
    EXPECT_EQ(red, solid);
}

TEST(TextDrawing, DrawsMalformedTextAndEverythingAfterIt)
{
    auto root = makeRoot(CGSizeMake(320, 250));
    // The bytes ff and fe never occur in UTF-8, and e2 82 is a three-byte sequence cut short at
    // the end of the string.
    root->addSublayer(makeText(stateLine, "Fast \xff\xfe charging \xe2\x82", "HelveticaNeue", CATextLayerAlignmentMode::Center));
    root->addSublayer(makeLayer(CGRectMake(0, 0, 20, 20), green));
    RenderedImage image = renderLayerTree(root, 0, CGSizeMake(320, 250), scale);
    // The square is added after the text and covers pixels 0 to 39 each way, so green here shows
    // that drawing went on past the bad string.
    EXPECT_EQ(image.pixelAt(10, 10), opaque(green));
    int ink = 0;
    for (int y = layerTop; y < layerBottom; ++y) {
        for (int x = layerLeft; x < layerRight; ++x)
            ink += image.pixelAt(x, y).alpha > 0;
    }
    EXPECT_GT(ink, 100);
}

}
}
