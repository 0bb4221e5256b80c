/*
 * Tests the springboard command in two layers. The SpringBoardOptions tests call the parser
 * directly and look at the options or at the one error text. The SpringBoardRun tests start the
 * built program with scripted moments, such as a battery change at 1 s, and judge it by its
 * output, exit status and screenshots. They share a temporary folder that is made afresh for each
 * test and removed after it, and run() supplies the command's name.
 */
#include "RunProgram.h"
#include "SpringBoardCommand.h"

#include "BuildSettings.h"

#include <gtest/gtest.h>
#include <png.h>

#include <string>
#include <vector>

namespace sim {
namespace {

using platform::power::BatteryState;
using testing::runSimulatorProgram;

Parsed<SpringBoardSimOptions> parse(std::vector<std::string> words)
{
    return parseSpringBoardOptions(words);
}

TEST(SpringBoardOptions, DefaultsToALockedUnpluggedDeviceForOneSecond)
{
    auto options = parse({});
    ASSERT_TRUE(options.ok()) << options.error();
    const auto& value = options.value();
    EXPECT_FALSE(value.root);
    EXPECT_EQ(value.battery.state, BatteryState::Unplugged);
    EXPECT_EQ(value.battery.level, 0.5f);
    EXPECT_FALSE(value.passcodeLocked || value.batteryViewHidden);
    EXPECT_TRUE(value.launchApplications);
    EXPECT_FALSE(value.unlockAt || value.lockAt);
    // Nothing is scripted here, so this is the plain default; the next test shows how scripted
    // moments lengthen the run.
    EXPECT_EQ(value.untilSeconds, 1);
}

TEST(SpringBoardOptions, TakesEveryOptionAndRunsPastTheLastScriptedMoment)
{
    // Screenshots are given as 4 then 2 and battery changes as 3 then 1.5, so the checks below
    // prove that both lists are put in time order.
    auto options = parse({ "--screenshot-at", "4=b.png", "--no-launch", "--battery-at=3=charging:0.9", "--root", "dev",
        "--lock-at", "6", "--battery", "full:1", "--passcode-locked", "--screenshot-at", "2=a.png", "--unlock-at=5",
        "--battery-view-hidden", "--battery-at", "1.5=unplugged:0.2" });
    ASSERT_TRUE(options.ok()) << options.error();
    const auto& value = options.value();
    EXPECT_EQ(value.root, "dev");
    EXPECT_EQ(value.battery.state, BatteryState::Full);
    ASSERT_EQ(value.batteryChanges.size(), 2u);
    EXPECT_EQ(value.batteryChanges[0].atSeconds, 1.5);
    EXPECT_EQ(value.batteryChanges[0].battery.state, BatteryState::Unplugged);
    EXPECT_EQ(value.batteryChanges[1].atSeconds, 3);
    EXPECT_EQ(value.screenshots, (std::vector<ScriptedScreenshot> { { 2, "a.png" }, { 4, "b.png" } }));
    EXPECT_EQ(value.unlockAt, 5);
    EXPECT_EQ(value.lockAt, 6);
    EXPECT_TRUE(value.passcodeLocked && value.batteryViewHidden && !value.launchApplications);
    // The last scripted moment is the lock at 6 s, and without --until the run goes on for one
    // second more: 6 + 1 = 7.
    EXPECT_EQ(value.untilSeconds, 7);
    // An --until given outright replaces that rule. It may equal the last moment, here 2, but may
    // not come before it: the table below has 2 against 2.5 refused.
    EXPECT_EQ(parse({ "--battery-at", "2=full:1", "--until", "2" }).value().untilSeconds, 2);
}

TEST(SpringBoardOptions, RefusesWrongCommandLinesInOneLine)
{
    // The whole error text is compared, so a change of wording in the parser has to be made here
    // too. Note the pairs that look alike: `--root` with an empty word has a value that is no
    // folder name, while `--root` at the end has no value at all. Options that act as switches,
    // such as --passcode-locked, refuse a value and, like the others, may be given only once.
    struct Case {
        std::vector<std::string> words;
        const char* error;
    } cases[] = {
        { { "--battery-at", "2" }, "springboard: --battery-at: expected SECONDS=STATE:LEVEL, such as 2.5=charging:0.95, not '2'" },
        { { "--battery-at", "soon=charging:1" }, "springboard: --battery-at: expected seconds, 0 or more, not 'soon'" },
        { { "--battery-at", "1=charge:1" }, "springboard: --battery-at: unknown battery state 'charge' (unknown, unplugged, charging or full)" },
        { { "--battery", "full:2" }, "springboard: --battery: battery level '2' is out of range (0 to 1, or -1 when unknown)" },
        { { "--screenshot-at", "lock.png" }, "springboard: --screenshot-at: expected SECONDS=FILE.png, such as 2=lock.png, not 'lock.png'" },
        { { "--screenshot-at", "1=" }, "springboard: --screenshot-at: needs a file name after '='" },
        { { "--unlock-at", "-1" }, "springboard: --unlock-at: expected seconds, 0 or more, not '-1'" },
        { { "--until", "2", "--lock-at", "2.5" }, "springboard: --until: ends the run before the last scripted moment, 2.5 s" },
        { { "--root", "" }, "springboard: --root: needs a folder" },
        { { "--root" }, "springboard: --root needs a value" },
        { { "--unlock-at", "1", "--unlock-at", "2" }, "springboard: --unlock-at is given more than once" },
        { { "--no-launch", "--no-launch" }, "springboard: --no-launch is given more than once" },
        { { "--passcode-locked=yes" }, "springboard: --passcode-locked: takes no value" },
        { { "--launch" }, "springboard: unknown option --launch" },
        { { "now" }, "springboard: unexpected argument 'now'" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        auto options = parse(c.words);
        // Ends the test at the first row that is accepted, because error() is read next.
        ASSERT_FALSE(options.ok());
        EXPECT_EQ(options.error(), c.error);
    }
}

// Whether any pixel in a band of rows (in points) is brighter than the wallpaper.
bool hasBrightPixels(const std::filesystem::path& png, int topPoints, int bottomPoints)
{
    png_image image {};
    image.version = PNG_IMAGE_VERSION;
    // A file that cannot be read gives false, the same answer as a picture with no bright pixel.
    if (!png_image_begin_read_from_file(&image, png.c_str()))
        return false;
    // Three bytes per pixel, which the factor 3 in the index below relies on.
    image.format = PNG_FORMAT_RGB;
    std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr))
        return false;
    EXPECT_EQ(image.width, 640u);
    EXPECT_EQ(image.height, 1136u);
    // Points become pixel rows by doubling, and the bottom is left out: 50 to 140 covers rows 100
    // to 279. With a height of 1136 rows, bottomPoints may be 568 at most.
    for (std::size_t y = static_cast<std::size_t>(topPoints) * 2; y < static_cast<std::size_t>(bottomPoints) * 2; ++y) {
        for (std::size_t x = 0; x < image.width; ++x) {
            const std::uint8_t* pixel = &pixels[(y * image.width + x) * 3];
            // All three channels must pass 160, so a strong single colour such as pure green does
            // not count as bright.
            if (pixel[0] > 160 && pixel[1] > 160 && pixel[2] > 160)
                return true;
        }
    }
    return false;
}

class SpringBoardRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "sim-springboard-XXXXXX").string();
        m_folder = ::mkdtemp(pattern.data());
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }

    // The list is a copy, so putting the command's name in front leaves the caller's options as
    // they were.
    static testing::ProgramResult run(std::vector<std::string> options)
    {
        options.insert(options.begin(), "springboard");
        return runSimulatorProgram(options);
    }

    std::filesystem::path m_folder;
};

TEST_F(SpringBoardRun, ChargingOnTheLockScreenActivatesTheFreeEdition)
{
    const std::string activation = std::string("activate ") + settings::FreeEditionBundleIdentifier + "\n";
    // The rows show that a change to charging counts, not the state of charging: a battery that
    // charges from the start gives no output, while two charging updates give two lines. The
    // device must also be locked at the moment of the change. With an unlock at 0.5 s, the change
    // at 1 s does nothing, but a lock at 0.8 s in between brings the activation back. A passcode
    // lock, a hidden battery view or a full battery each prevent it.
    struct Case {
        const char* name;
        std::vector<std::string> options;
        std::string out;
    } cases[] = {
        { "plugged in", { "--battery-at", "1=charging:0.5" }, activation },
        { "each charging update", { "--battery-at", "1=charging:0.5", "--battery-at", "2=charging:0.6" }, activation + activation },
        { "charging from the start", { "--battery", "charging:0.5" }, "" },
        { "full", { "--battery-at", "1=full:1" }, "" },
        { "passcode-locked", { "--passcode-locked", "--battery-at", "1=charging:0.5" }, "" },
        { "battery view hidden", { "--battery-view-hidden", "--battery-at", "1=charging:0.5" }, "" },
        { "unlocked", { "--unlock-at", "0.5", "--battery-at", "1=charging:0.5" }, "" },
        { "locked again", { "--unlock-at", "0.5", "--lock-at", "0.8", "--battery-at", "1=charging:0.5" }, activation },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto options = c.options;
        // Without this, output could also hold a `launch` line, as the next test expects; here
        // only the activations are of interest.
        options.push_back("--no-launch");
        auto result = run(options);
        EXPECT_EQ(result.exitStatus, 0) << result.err;
        EXPECT_EQ(result.out, c.out);
        EXPECT_EQ(result.err, "");
    }
}

TEST_F(SpringBoardRun, StartsTheActivatedAppsProgramInTheGivenDeviceFolder)
{
    // A device folder of one's own: the build's add-on and a stand-in app.
    auto root = m_folder / "device";
    auto addons = root / "Library/MobileSubstrate/DynamicLibraries";
    std::filesystem::create_directories(addons);
    // The add-on comes from the build's own device folder, so this test needs that folder to be
    // built first.
    for (const char* file : { "quorvel.dylib", "quorvel.plist" })
        std::filesystem::copy_file(std::filesystem::path(QUORVANE_DEVICE_DIR) / "Library/MobileSubstrate/DynamicLibraries" / file, addons / file);
    auto bundle = root / "Applications/Free.app";
    std::filesystem::create_directories(bundle);
    // The identifier must be the one that the add-on activates, and CFBundleExecutable must match
    // the name of the script written below. The stream is a temporary, closed at the end of the
    // statement, so the file is complete before the program starts.
    std::ofstream(bundle / "Info.plist") << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
                                             "<key>CFBundleIdentifier</key><string>"
                                          << settings::FreeEditionBundleIdentifier
                                          << "</string><key>CFBundleExecutable</key><string>run</string></dict></plist>\n";
    std::ofstream(bundle / "run") << "#!/bin/sh\nexit 0\n";
    // A newly written file is not executable, and the script has to be for it to be started as the
    // app's program.
    std::filesystem::permissions(bundle / "run", std::filesystem::perms::owner_all);

    auto result = run({ "--root", root.string(), "--battery-at", "1=charging:0.5" });
    EXPECT_EQ(result.exitStatus, 0) << result.err;
    std::string id = settings::FreeEditionBundleIdentifier;
    // The order matters as well as the lines: the activation is told first, then the launch of the
    // same app.
    EXPECT_EQ(result.out, "activate " + id + "\nlaunch " + id + "\n");
    EXPECT_EQ(result.err, "");
    // The given folder is used as it is, with the simulated battery written into it.
    EXPECT_TRUE(std::filesystem::exists(root / "sys/class/power_supply"));
}

TEST_F(SpringBoardRun, ScreenshotsShowTheLockScreenUntilItIsUnlocked)
{
    auto locked = m_folder / "locked.png";
    auto unlocked = m_folder / "unlocked.png";
    // The unlock and the second screenshot share the moment 1 s. The checks below hold only if the
    // unlock takes effect before the picture is taken, although both fall at the same time.
    auto result = run({ "--screenshot-at", "0=" + locked.string(), "--unlock-at", "1", "--screenshot-at", "1=" + unlocked.string(), "--no-launch" });
    ASSERT_EQ(result.exitStatus, 0) << result.err;
    EXPECT_TRUE(hasBrightPixels(locked, 50, 140)) << "the clock";
    // 0 to 568 points is the full height, so nothing bright may be left anywhere on the unlocked
    // screen.
    EXPECT_FALSE(hasBrightPixels(unlocked, 0, 568));
}

TEST_F(SpringBoardRun, ProblemsOfTheRunAreTold)
{
    // Status 2 stands for a command line that the parser refuses, status 1 for options that are
    // well formed but cannot be carried out. The expected texts are strings, not literals, because
    // they contain the test's own folder. Nothing creates `none` inside it, which makes both the
    // missing device folder and the unwritable screenshot certain.
    struct Case {
        std::vector<std::string> options;
        int exitStatus;
        std::string err;
    } cases[] = {
        { { "--until", "soon" }, 2, "quorvane-sim: springboard: --until: expected seconds, 0 or more, not 'soon'\n" },
        { { "--root", (m_folder / "none").string() }, 1, "quorvane-sim: springboard: the device folder " + (m_folder / "none").string() + " does not exist\n" },
        { { "--screenshot-at", "0=" + (m_folder / "none/shot.png").string(), "--no-launch" }, 1,
            "quorvane-sim: cannot write " + (m_folder / "none/shot.png").string() + "\n" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.err);
        auto result = run(c.options);
        EXPECT_EQ(result.exitStatus, c.exitStatus);
        EXPECT_EQ(result.err, c.err);
        EXPECT_EQ(result.out, "");
    }
}

}
}
