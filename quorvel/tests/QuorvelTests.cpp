// The real add-on, loaded by the hooking framework's loader into a
// SpringBoard host running in this process on the virtual clock.
#include "platform/foundation/DeviceRoot.h"
#include "platform/foundation/NSDictionary.h"
#include "platform/foundation/NSNotification.h"
#include "platform/foundation/RunLoop.h"
#include "platform/power/SimulatedBattery.h"
#include "platform/runtime/MessageSend.h"
#include "platform/springboard/SBApplication.h"
#include "platform/springboard/SpringBoardHost.h"
#include "platform/uikit/UIDevice.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "BuildSettings.h"

namespace quorvel::testing {

using namespace platform;

// Notes the order of events by taking a snapshot of the battery view's text at the moment of each
// activation. An empty text in the snapshot means the activation came before SpringBoard had
// handled the battery change.
class ActivationRecorder final : public SpringBoardObserver {
public:
    void applicationActivated(const SBApplication& application) override
    {
        activations.push_back(application.bundleIdentifier());
        // The pointer is null until watch() runs, which is after the first host has started, so an
        // activation during that start records its identifier but no text.
        if (m_controller)
            batteryViewAtActivation.push_back(m_controller->batteryView().text());
    }
    void watch(SBLockScreenBatteryChargingViewController& controller) { m_controller = &controller; }

    std::vector<std::string> activations;
    std::vector<std::string> batteryViewAtActivation;

private:
    SBLockScreenBatteryChargingViewController* m_controller { nullptr };
};

// Boots a host in a device folder that the whole process shares, from a known state: run loop and
// device reset, battery unplugged at 0.5. A test calls start() first, then drives the host through
// changeBattery() or the host's own methods. cv() needs a started host, because it searches that
// host's loaded libraries.
class QuorvelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // One device folder per process: the add-on library loads once, from
        // one path, however many tests this process runs.
        m_root = std::filesystem::temp_directory_path() / ("quorvel-tests-" + std::to_string(::getpid()));
        // The copy below skips files that already exist, so without this removal anything a
        // previous test left under sys would carry over. The other files stay where the first test
        // put them.
        std::filesystem::remove_all(m_root / "sys");
        std::filesystem::copy(QUORVANE_DEVICE_DIR, m_root, std::filesystem::copy_options::recursive | std::filesystem::copy_options::skip_existing);
        m_previousDirectory = std::filesystem::current_path();
        std::filesystem::current_path(m_root);
        RunLoop::resetMainForTesting();
        UIDevice::currentDevice().resetForTesting();
        setDeviceRoot(m_root);
        // Comes after the copy, so that the starting value is written over the folder's own
        // contents and not the other way round.
        setBattery(power::BatteryState::Unplugged, 0.5f);
    }
    void TearDown() override
    {
        // The host goes first, while the device and run loop it uses are still as it left them. It
        // also holds a pointer to m_recorder, which is declared after m_host and so would be
        // destroyed before it.
        m_host.reset();
        UIDevice::currentDevice().resetForTesting();
        RunLoop::resetMainForTesting();
        std::filesystem::current_path(m_previousDirectory);
    }
    // Runs once, after the last test, because all tests share the folder. The name must be built
    // just as in SetUp. The error-code overload keeps a failed removal from throwing.
    static void TearDownTestSuite()
    {
        std::error_code ignored;
        std::filesystem::remove_all(std::filesystem::temp_directory_path() / ("quorvel-tests-" + std::to_string(::getpid())), ignored);
    }

    // Returns once the work due at the start time has run. A test that starts several hosts resets
    // m_host itself between them, because the assignment below would otherwise build the new host
    // while the old one is still alive.
    SpringBoardHost& start(bool passcodeLocked = false, bool batteryViewHidden = false)
    {
        SpringBoardOptions options;
        options.deviceRoot = m_root;
        options.clock = SpringBoardOptions::Clock::Virtual;
        options.passcodeLocked = passcodeLocked;
        options.batteryViewHidden = batteryViewHidden;
        options.launchApplications = false;
        options.observers = { &m_recorder };
        m_host = SpringBoardHost::start(options);
        // The controller belongs to the host, so it can be watched only after the start, and must
        // be watched anew for each host.
        m_recorder.watch(m_host->batteryChargingController());
        settle();
        return *m_host;
    }

    void setBattery(power::BatteryState state, float level) { power::writeSimulatedBattery(m_root, { state, level }); }
    // Writing the battery alone tells nobody. The device has to be told that its source changed,
    // and the run loop then has to deliver what follows, before a test can look at the result.
    void changeBattery(power::BatteryState state, float level)
    {
        setBattery(state, level);
        UIDevice::currentDevice().batterySourceDidChange();
        settle();
    }
    // Runs what is due at the present virtual time without moving the clock forward.
    static void settle() { RunLoop::main().runUntil(RunLoop::main().clock().now()); }

    // The add-on's exported charging view.
    [[nodiscard]] UIView* cv() const
    {
        for (auto& library : m_host->loadedLibraries()) {
            // dlsym gives the address of the exported pointer variable, not of the view, hence the
            // extra dereference. The result is the value at this moment, so tests call cv() again
            // after each lock or unlock.
            if (library.path.filename() == "quorvel.dylib")
                return *static_cast<UIView**>(dlsym(library.handle, "cv"));
        }
        ADD_FAILURE() << "quorvel.dylib was not loaded";
        return nullptr;
    }

    std::filesystem::path m_root;
    std::filesystem::path m_previousDirectory;
    std::unique_ptr<SpringBoardHost> m_host;
    ActivationRecorder m_recorder;
};

// Runs once per battery state, since the overlay must be laid the same way whether or not the
// device is charging at the first layout.
TEST_F(QuorvelTest, FirstLayoutLaysTheChargingViewOverTheForegroundView)
{
    for (auto state : { power::BatteryState::Unplugged, power::BatteryState::Charging }) {
        SCOPED_TRACE(power::batteryStateName(state));
        setBattery(state, 0.95f);
        auto& host = start();
        UIView* view = cv();
        ASSERT_TRUE(view);
        UIView* foreground = host.lockScreenView()->foregroundLockView();
        EXPECT_EQ(view->frame(), CGRectMake(0, 0, 320, 568));
        EXPECT_EQ(view->superview(), foreground);
        EXPECT_EQ(foreground->subviews().back().ptr(), view) << "in front of the foreground view's own subviews";
        EXPECT_FALSE(view->isUserInteractionEnabled());
        // The next round needs a lock screen that has never been laid out, and so a new host.
        m_host.reset();
        UIDevice::currentDevice().resetForTesting();
    }
}

TEST_F(QuorvelTest, LaterLayoutPassesLeaveTheOneViewAlone)
{
    auto& host = start();
    UIView* view = cv();
    ASSERT_TRUE(view);
    auto* foreground = host.lockScreenView()->foregroundLockView();
    // Shrinks the foreground view from the height of 568 to 400, so that a later pass that sized
    // the overlay again from it would show up in the frame check below.
    foreground->setFrame(CGRectMake(0, 0, 320, 400));
    host.lockScreenView()->setNeedsLayout();
    host.lockScreenView()->layoutIfNeeded();
    RunLoop::main().runUntil(125); // the clock's minute updates lay the lock screen out again
    EXPECT_EQ(cv(), view);
    EXPECT_EQ(view->frame(), CGRectMake(0, 0, 320, 568));
    // Counts the entries that are this very view, so 1 means it is still attached and was not
    // added twice. A replacement view is caught by the cv() comparison above.
    int overlays = 0;
    for (auto& subview : host.lockScreenView()->foregroundLockView()->subviews())
        overlays += subview->frame().size.width == 320 && subview.ptr() == view;
    EXPECT_EQ(overlays, 1);
}

TEST_F(QuorvelTest, TeardownGivesTheViewUpAndTheNextLockScreenGetsANewOne)
{
    auto& host = start();
    // The counted references keep both old views alive past the unlock. This makes the superview
    // check possible, and it also stops the next charging view from reusing the old address, which
    // would make the EXPECT_NE below meaningless.
    RefPtr<UIView> first = cv();
    RefPtr<UIView> oldForeground = host.lockScreenView()->foregroundLockView();
    host.unlock();
    EXPECT_EQ(cv(), nullptr);
    EXPECT_EQ(first->superview(), oldForeground.get()) << "the add-on never removes it";

    // Teardown with no view held releases nothing.
    { auto stray = SBLockScreenView::create(CGRectMake(0, 0, 320, 568)); }
    EXPECT_EQ(cv(), nullptr);

    host.lock();
    settle();
    ASSERT_TRUE(cv());
    EXPECT_NE(cv(), first.get());
    EXPECT_EQ(cv()->superview(), host.lockScreenView()->foregroundLockView());
}

TEST_F(QuorvelTest, NullForegroundViewStillMakesAViewShownNowhere)
{
    auto& host = start();
    // Unlocking makes the add-on give up its view, so the lock screen built by hand below is the
    // one whose first layout creates the next.
    host.unlock();
    auto lockScreen = SBLockScreenView::create(CGRectMake(0, 0, 320, 568));
    // The foreground view is emptied through the runtime, by field name and offset, before the
    // first layout gets to see it.
    Ivar field = class_getInstanceVariable(object_getClass(lockScreen.ptr()), "_foregroundLockView");
    ASSERT_TRUE(field);
    *reinterpret_cast<RefPtr<UIView>*>(reinterpret_cast<char*>(lockScreen.ptr()) + ivar_getOffset(field)) = nullptr;
    lockScreen->setNeedsLayout();
    lockScreen->layoutIfNeeded();
    ASSERT_TRUE(cv());
    // With no foreground view the height comes out as 0, while the width is still 320.
    EXPECT_EQ(cv()->frame(), CGRectMake(0, 0, 320, 0));
    EXPECT_EQ(cv()->superview(), nullptr);
}

TEST_F(QuorvelTest, ChargingWhileTheBatteryViewShowsBringsTheAppForwardFirst)
{
    start();
    changeBattery(power::BatteryState::Charging, 0.95f);
    EXPECT_EQ(m_recorder.activations, std::vector<std::string> { settings::FreeEditionBundleIdentifier });
    EXPECT_EQ(m_recorder.batteryViewAtActivation, std::vector<std::string> { "" }) << "before SpringBoard's own handling";
    EXPECT_EQ(m_host->batteryChargingController().batteryView().text(), "Charging");

    // A second charging report, with only the level changed from 0.95 to 0.96, raises the count
    // from 1 to 2. The unplugged report after it leaves the count at 2.
    changeBattery(power::BatteryState::Charging, 0.96f);
    EXPECT_EQ(m_recorder.activations.size(), 2u) << "every such change activates again";
    changeBattery(power::BatteryState::Unplugged, 0.96f);
    EXPECT_EQ(m_recorder.activations.size(), 2u);
}

TEST_F(QuorvelTest, NoActivationWhenHiddenLockedOrNotCharging)
{
    // Each row breaks just one of the conditions for an activation: a visible battery view, no
    // passcode lock, and a charging state.
    struct Case {
        const char* name;
        bool passcodeLocked;
        bool batteryViewHidden;
        power::BatteryState state;
    } cases[] = {
        { "battery view hidden", false, true, power::BatteryState::Charging },
        { "passcode-locked", true, false, power::BatteryState::Charging },
        { "full", false, false, power::BatteryState::Full },
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The recorder outlives the hosts, so activations from an earlier row would be counted
        // against this one.
        m_recorder.activations.clear();
        start(c.passcodeLocked, c.batteryViewHidden);
        changeBattery(c.state, 0.9f);
        EXPECT_TRUE(m_recorder.activations.empty());
        EXPECT_EQ(m_host->batteryChargingController().batteryView().text(), c.state == power::BatteryState::Charging ? "Charging" : "")
            << "SpringBoard's own handling runs all the same";
        m_host.reset();
        UIDevice::currentDevice().resetForTesting();
        // The next host must start unplugged, so that its row's state arrives as a change.
        setBattery(power::BatteryState::Unplugged, 0.5f);
    }
}

TEST_F(QuorvelTest, NotificationWithoutUsableUserInfoActivatesNothing)
{
    auto& host = start();
    auto& controller = host.batteryChargingController();
    SEL changed = selector("_batteryStatusChanged:");
    // A string under the key does not count as charging, even when it reads "YES".
    auto notChargingText = NSString::create("YES");
    std::vector<Ref<NSNotification>> notifications {
        NSNotification::create("SBUIBatteryStatusChanged", nullptr, nullptr),
        NSNotification::create("SBUIBatteryStatusChanged", nullptr, NSDictionary::create()),
        NSNotification::create("SBUIBatteryStatusChanged", nullptr, NSDictionary::create({ { "IsCharging", notChargingText } })),
    };
    for (auto& notification : notifications)
        msgSend(&controller, changed, notification.ptr());
    EXPECT_TRUE(m_recorder.activations.empty());
    // A well-formed notification sent the same way does activate, which proves that the silence
    // above came from the contents and not from a message that went astray.
    msgSend(&controller, changed, SBLockScreenBatteryChargingViewController::batteryStatusNotification(true).ptr());
    EXPECT_EQ(m_recorder.activations.size(), 1u);
}

// The add-on replaces this method but must not alter its answer: true only while the battery view
// is not hidden and the device is still locked.
TEST_F(QuorvelTest, BatteryVisiblePassesSpringBoardsAnswerThrough)
{
    for (bool hidden : { false, true }) {
        auto& host = start(false, hidden);
        auto& controller = host.batteryChargingController();
        EXPECT_EQ(msgSend<bool>(&controller, selector("batteryVisible")), !hidden);
        host.unlock();
        EXPECT_FALSE(msgSend<bool>(&controller, selector("batteryVisible")));
        m_host.reset();
    }
}

TEST_F(QuorvelTest, AddsOpenMainAndExportsOnlyTheChargingView)
{
    start();
    Class controller = objc_getClass("SBLockScreenBatteryChargingViewController");
    // Looks at the class's own methods, so an inherited openMain would not satisfy the test. The
    // encoding "v@:" means no result and no arguments beyond the receiver and selector.
    Method openMain = class_getOwnInstanceMethod(controller, selector("openMain"));
    ASSERT_TRUE(openMain);
    EXPECT_STREQ(method_getTypeEncoding(openMain), "v@:");
    for (auto& library : m_host->loadedLibraries()) {
        if (library.path.filename() != "quorvel.dylib")
            continue;
        EXPECT_TRUE(dlsym(library.handle, "cv"));
        // A C++ member function of the view serves as the sample of a symbol that must stay
        // hidden.
        EXPECT_FALSE(dlsym(library.handle, "_ZN14ZQChargingView13initWithFrameERKN8platform6CGRectE"));
    }
}

}
