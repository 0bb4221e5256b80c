// Runs `quorvane-sim render charging` and reads back pixels at points that
// the charging display's geometry fixes. Pictures are at scale 2, so a point
// (x, y) is the pixel (2x, 2y).
#include "RunProgram.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdlib>

namespace sim::testing {

// The channels are ints so that operator<< prints them as numbers; a std::uint8_t would be written
// as a character.
struct Pixel {
    int red, green, blue, alpha;
};

// Holds a decoded picture in memory, four bytes per pixel, rows from the top with no gaps. If the
// file cannot be read, width and height stay 0, which a test's size check then reports.
class Picture {
public:
    explicit Picture(const std::filesystem::path& path)
    {
        png_image image {};
        image.version = PNG_IMAGE_VERSION;
        if (!png_image_begin_read_from_file(&image, path.c_str()))
            return;
        // The format must be set between the two libpng calls and before PNG_IMAGE_SIZE, which
        // depends on it. It makes libpng deliver four bytes per pixel whatever the file stores,
        // and at() counts on that.
        image.format = PNG_FORMAT_RGBA;
        m_pixels.resize(PNG_IMAGE_SIZE(image));
        if (png_image_finish_read(&image, nullptr, m_pixels.data(), 0, nullptr)) {
            m_width = static_cast<int>(image.width);
            m_height = static_cast<int>(image.height);
        }
    }
    [[nodiscard]] int width() const { return m_width; }
    [[nodiscard]] int height() const { return m_height; }
    // At a point of the view, in points.
    [[nodiscard]] Pixel at(double x, double y) const
    {
        // Scaling comes before the cut to whole numbers, so half points reach the odd pixels. In a
        // picture 640 pixels wide, at(2, 199.5) is row 399, column 4, and so byte (399 * 640 + 4)
        // * 4 = 1021456. Nothing checks the range: the point must lie within the view.
        auto i = (static_cast<std::size_t>(y * 2) * static_cast<std::size_t>(m_width) + static_cast<std::size_t>(x * 2)) * 4;
        return { m_pixels[i], m_pixels[i + 1], m_pixels[i + 2], m_pixels[i + 3] };
    }
    // Looks at every fourth byte from the third on, which is alpha. A picture without pixels also
    // counts as transparent, so check the size first.
    [[nodiscard]] bool fullyTransparent() const
    {
        for (std::size_t i = 3; i < m_pixels.size(); i += 4) {
            if (m_pixels[i])
                return false;
        }
        return true;
    }

private:
    std::vector<std::uint8_t> m_pixels;
    int m_width { 0 };
    int m_height { 0 };
};

// The tolerance holds for each colour channel on its own, while alpha must be exactly 255.
bool near(const Pixel& pixel, int red, int green, int blue, int tolerance = 4)
{
    return std::abs(pixel.red - red) <= tolerance && std::abs(pixel.green - green) <= tolerance && std::abs(pixel.blue - blue) <= tolerance
        && pixel.alpha == 255;
}

std::ostream& operator<<(std::ostream& stream, const Pixel& p)
{
    return stream << "rgba(" << p.red << ", " << p.green << ", " << p.blue << ", " << p.alpha << ")";
}

class RenderChargingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "render-charging-XXXXXX").string();
        // mkdtemp writes the final name into the pattern itself, which is why the pattern is a
        // modifiable string.
        m_folder = ::mkdtemp(pattern.data());
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }

    Picture render(const std::string& build, const std::string& battery, const std::string& at, std::vector<std::string> more = {})
    {
        // The counter gives each picture of a test its own file, such as app-1.png and app-2.png,
        // even when the build is the same.
        auto out = m_folder / (build + "-" + std::to_string(++m_count) + ".png");
        std::vector<std::string> arguments { "render", "charging", "--build", build, "--battery", battery, "--at", at, "--out", out.string() };
        arguments.insert(arguments.end(), more.begin(), more.end());
        auto result = runSimulatorProgram(arguments);
        EXPECT_EQ(result.exitStatus, 0) << result.err;
        EXPECT_EQ(result.out, "");
        return Picture(out);
    }

    std::filesystem::path m_folder;
    int m_count { 0 };
};

TEST_F(RenderChargingTest, PanelGradientRunsFromTopToBottomEdge)
{
    auto panel = render("app", "unplugged:0.5", "2.5");
    ASSERT_EQ(panel.width(), 640);
    ASSERT_EQ(panel.height(), 400);
    EXPECT_TRUE(near(panel.at(2, 0), 29, 98, 240)) << panel.at(2, 0);
    // 199.5 is pixel row 399, the last of 400.
    EXPECT_TRUE(near(panel.at(2, 199.5), 26, 214, 253)) << panel.at(2, 199.5);
}

TEST_F(RenderChargingTest, FillBarTakesTheColourOfItsLevelOnceGrown)
{
    // The bar starts at x = 96 + 11 in the panel and is 104 points at 100 %.
    struct Case {
        const char* level;
        int red, green, blue;
    } cases[] = { { "0.2", 255, 0, 0 }, { "0.25", 255, 128, 0 }, { "0.3", 0, 255, 0 }, { "0.5", 0, 255, 0 } };
    for (auto& c : cases) {
        SCOPED_TRACE(c.level);
        auto panel = render("app", std::string("unplugged:") + c.level, "2.5");
        // x = 110 is 3 points into the bar. Even the shortest one, 0.2 * 104 = 20.8 points,
        // reaches to 127.8.
        EXPECT_TRUE(near(panel.at(110, 100), c.red, c.green, c.blue)) << panel.at(110, 100);
        // Beyond the bar's end the gradient shows through the outline.
        auto beyond = panel.at(107 + std::atof(c.level) * 104 + 4, 100);
        // At level 0.5 the sampled point is 107 + 52 + 4 = 163, four points past the bar's end.
        EXPECT_LT(beyond.red, 60) << beyond;
        EXPECT_GT(beyond.blue, 200) << beyond;
    }
}

TEST_F(RenderChargingTest, HaloShowsInsideItsCircleOnlyWhileCharging)
{
    // Early in the first pulse the circle is still large: at 0.9 s it is
    // about half its 110-point radius, centred on (160, 100).
    auto charging = render("app", "charging:0.5", "0.9");
    auto unplugged = render("app", "unplugged:0.5", "0.9");
    // (160, 55) is 45 points from the centre and (160, 20) is 80, so a radius of about 55 falls
    // between them. The unplugged picture of the same moment supplies the colours to compare with.
    auto inside = charging.at(160, 55);
    auto plain = unplugged.at(160, 55);
    EXPECT_GT(inside.green, plain.green + 10) << inside << " against " << plain;
    auto outside = unplugged.at(160, 20);
    EXPECT_TRUE(near(charging.at(160, 20), outside.red, outside.green, outside.blue)) << "outside the circle";
}

TEST_F(RenderChargingTest, OverlayIsTransparentUnlessCharging)
{
    auto unplugged = render("addon", "unplugged:0.5", "1");
    ASSERT_EQ(unplugged.width(), 640);
    ASSERT_EQ(unplugged.height(), 1136);
    EXPECT_TRUE(unplugged.fullyTransparent());

    // Starts unplugged and plugs in at 1 s, so the picture shows the overlay 2.5 s after the
    // change.
    auto charging = render("addon", "unplugged:0.5", "3.5", { "--battery-at", "1=charging:0.95" });
    bool stateLineDrawn = false;
    // Half a point is one pixel, so the search covers every pixel of the band. Both loops test the
    // flag, so the first opaque enough pixel ends them both.
    for (double x = 60; x < 260 && !stateLineDrawn; x += 0.5) {
        for (double y = 314; y < 364 && !stateLineDrawn; y += 0.5)
            stateLineDrawn = charging.at(x, y).alpha > 200;
    }
    EXPECT_TRUE(stateLineDrawn);
    EXPECT_TRUE(near(charging.at(110, 284), 0, 255, 0)) << "the gauge's bar, centred on the screen";
    EXPECT_EQ(charging.at(5, 5).alpha, 0);
}

TEST_F(RenderChargingTest, SizeIsTheViewsAtScaleTwo)
{
    auto small = render("app", "full:1", "0", { "--size", "100x50" });
    EXPECT_EQ(small.width(), 200);
    EXPECT_EQ(small.height(), 100);
}

}
