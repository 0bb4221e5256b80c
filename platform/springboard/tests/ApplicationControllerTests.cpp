/*
 * Checks how applications installed in the device folder are found by identifier, started, brought
 * to the front and ended with SpringBoard. Tests that need bundles write them before starting
 * SpringBoard, then look applications up and activate them by message. Where events matter, an
 * observer handed over in the options notes them with the process ids, and the expectations
 * compare its lists. The last test asks for the passcode state and finds the shared controllers
 * gone once the host has stopped.
 */
#include "SpringBoardFixture.h"

#include "platform/foundation/NSNumber.h"
#include "platform/foundation/NSString.h"
#include "platform/runtime/MessageSend.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>

namespace platform::testing {

namespace {

// An empty argument leaves its key out altogether, so a test can make a bundle without an
// identifier or an executable name. The strings go in unescaped, so they must hold no ampersands
// or angle brackets.
std::string infoPlist(const std::string& identifier, const std::string& executable)
{
    std::string body = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>";
    if (!identifier.empty())
        body += "<key>CFBundleIdentifier</key><string>" + identifier + "</string>";
    if (!executable.empty())
        body += "<key>CFBundleExecutable</key><string>" + executable + "</string>";
    return body + "</dict></plist>\n";
}

// Keeps the observer's calls as strings in the order they come, so one comparison checks both
// which calls were made and their order. Only launches add to `pids`: the first pid belongs to the
// first launch, not to the first event.
struct Activations : SpringBoardObserver {
    void applicationActivated(const SBApplication& application) override { events.push_back("activate " + application.bundleIdentifier()); }
    void applicationLaunched(const SBApplication& application, pid_t pid) override
    {
        events.push_back("launch " + application.bundleIdentifier());
        pids.push_back(pid);
    }
    void applicationBroughtToFront(const SBApplication& application) override { events.push_back("front " + application.bundleIdentifier()); }

    std::vector<std::string> events;
    std::vector<pid_t> pids;
};

// What the add-on does: everything by name, through the method table.
NSObject* applicationNamed(const std::string& identifier)
{
    // Gives null when no SpringBoard runs, so callers start one first.
    NSObject* controller = msgSendClass<NSObject*>(objc_getClass("SBApplicationController"), selector("sharedInstance"));
    Ref<NSString> name = NSString::create(identifier);
    return msgSend<NSObject*>(controller, selector("applicationWithDisplayIdentifier:"), name.ptr());
}

void activate(NSObject* application)
{
    NSObject* controller = msgSendClass<NSObject*>(objc_getClass("SBUIController"), selector("sharedInstance"));
    msgSend(controller, selector("activateApplicationAnimated:"), application);
}

}

class Applications : public SpringBoardFixture {
protected:
    // With `info` unset the bundle folder is made without an Info.plist, a different case from a
    // file whose contents cannot be read as one.
    std::filesystem::path installApp(const std::string& folder, const std::optional<std::string>& info)
    {
        auto bundle = deviceRoot() / "Applications" / folder;
        std::filesystem::create_directories(bundle);
        if (info)
            std::ofstream(bundle / "Info.plist") << *info;
        return bundle;
    }
    // The folder is Script.app whatever the identifier, so a test has one script app at a time; a
    // second call would overwrite the first one's files. The script needs its execute permission,
    // or the start fails.
    std::filesystem::path installScriptApp(const std::string& identifier, const std::string& script)
    {
        auto bundle = installApp("Script.app", infoPlist(identifier, "run"));
        std::ofstream(bundle / "run") << "#!/bin/sh\n" << script;
        std::filesystem::permissions(bundle / "run", std::filesystem::perms::owner_all);
        return bundle;
    }
    SpringBoardHost& startWatched(bool launchApplications = true)
    {
        return startSpringBoard([&](SpringBoardOptions& options) {
            options.observers = { &m_activations };
            options.launchApplications = launchApplications;
        });
    }

    // Outlives the host, as the options require: TearDown drops the host before the test object
    // and its members are destroyed.
    Activations m_activations;
};

TEST_F(Applications, AreKnownByTheIdentifierOfTheirInfoPlist)
{
    auto finder = installApp("Finder.app", infoPlist("com.example.finder", "FinderMain"));
    // Claims Finder.app's identifier a second time. The lookup must still give Finder.app, and the
    // duplicate must not add to the count below.
    installApp("Later.app", infoPlist("com.example.finder", "Other"));
    auto unnamed = installApp("Unnamed.app", infoPlist("com.example.unnamed", ""));
    // This bundle and the next two must be passed over: one whose Info.plist does not parse, one
    // without an identifier and one without the file.
    installApp("Broken.app", std::string("not a property list"));
    installApp("NoIdentifier.app", infoPlist("", "Main"));
    installApp("NoInfo.app", std::nullopt);
    startSpringBoard();

    auto* found = dynamic_cast<SBApplication*>(applicationNamed("com.example.finder"));
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->bundlePath(), finder);
    EXPECT_EQ(found->executablePath(), finder / "FinderMain");
    EXPECT_EQ(msgSend<NSObject*>(found, selector("bundleIdentifier"))->description(), "com.example.finder");
    // Without CFBundleExecutable the program is named after the bundle.
    auto* plain = dynamic_cast<SBApplication*>(applicationNamed("com.example.unnamed"));
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->executablePath(), unnamed / "Unnamed");

    EXPECT_EQ(applicationNamed("com.example.unknown"), nullptr);
    EXPECT_EQ(applicationNamed(""), nullptr);
    // The method takes its argument as an object, so a number can reach it; the answer must be
    // null, as for an unknown name.
    Ref<NSNumber> notAString = NSNumber::numberWithInt(1);
    NSObject* controller = msgSendClass<NSObject*>(objc_getClass("SBApplicationController"), selector("sharedInstance"));
    EXPECT_EQ(msgSend<NSObject*>(controller, selector("applicationWithDisplayIdentifier:"), notAString.ptr()), nullptr);
    // Six bundles were installed, but only Finder.app and Unnamed.app count.
    EXPECT_EQ(host().applicationController().applications().size(), 2u);
}

TEST_F(Applications, AMissingProgramIsReportedAndSpringBoardGoesOn)
{
    // Names a program that is never written, so its start fails because the file is missing. The
    // other app's program exists but may not be run, which must give a different line.
    auto bundle = installApp("Quorvane_Free.app", infoPlist("com.quorvane.QuorvaneFree", "Quorvane_Free"));
    installScriptApp("com.example.locked", "exit 0\n");
    // Replaces the permissions installScriptApp set, so the file is there without its execute
    // permission.
    std::filesystem::permissions(deviceRoot() / "Applications/Script.app/run", std::filesystem::perms::owner_read);
    startWatched();

    struct Case {
        const char* identifier;
        std::string line;
    } cases[] = {
        { "com.quorvane.QuorvaneFree", "SpringBoard: cannot launch com.quorvane.QuorvaneFree: " + (bundle / "Quorvane_Free").string() + " is missing\n" },
        { "com.example.locked", "SpringBoard: cannot launch com.example.locked: " + (deviceRoot() / "Applications/Script.app/run").string() + ": Permission denied\n" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.identifier);
        // One observer serves both cases; without this the second would see the first one's events
        // as well.
        m_activations.events.clear();
        // Twice: nothing runs after a failed start, so each activation tries again.
        for (int attempt = 0; attempt < 2; ++attempt) {
            ::testing::internal::CaptureStderr();
            activate(applicationNamed(c.identifier));
            EXPECT_EQ(::testing::internal::GetCapturedStderr(), c.line);
        }
        // A failed start must not be told as a launch, so two attempts leave two activate events
        // and nothing else.
        EXPECT_EQ(m_activations.events, (std::vector<std::string> { std::string("activate ") + c.identifier, std::string("activate ") + c.identifier }));
    }
    EXPECT_EQ(host().interfaceController().frontmostApplication(), nullptr);
    // SpringBoard goes on: the lock screen still follows the clock.
    loop().runUntil(60);
    // The virtual clock starts at midnight, which reads 12:00, so 60 seconds later it must read
    // 12:01.
    EXPECT_EQ(host().lockScreenView()->timeLabel().text(), "12:01");
}

TEST_F(Applications, ActivationStartsTheProgramInTheDeviceFolder)
{
    // The script writes its working directory on the first line and the variable on the second.
    // Its path is relative, so started.txt lands in the device folder only if the program was
    // started there.
    installScriptApp("com.example.script", "pwd > started.txt\necho \"$QUORVANE_DEVICE_ROOT\" >> started.txt\n");
    startWatched();
    activate(applicationNamed("com.example.script"));
    ASSERT_EQ(m_activations.events, (std::vector<std::string> { "activate com.example.script", "launch com.example.script" }));
    int status = 0;
    // Waiting makes sure the file is complete before it is read. It also reaps the child here in
    // the test, and SpringBoard must still take the program as ended at the next activation.
    ASSERT_EQ(waitpid(m_activations.pids[0], &status, 0), m_activations.pids[0]);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    std::ifstream started(deviceRoot() / "started.txt");
    std::string workingDirectory, rootVariable;
    std::getline(started, workingDirectory);
    std::getline(started, rootVariable);
    // Compared in canonical form, as pwd may print the path with symbolic links resolved. The
    // variable is expected just as the options gave the folder.
    EXPECT_EQ(std::filesystem::path(workingDirectory), std::filesystem::canonical(deviceRoot()));
    EXPECT_EQ(std::filesystem::path(rootVariable), deviceRoot());

    // It has ended, so the next activation starts it again.
    activate(applicationNamed("com.example.script"));
    EXPECT_EQ(m_activations.events.back(), "launch com.example.script");
    // Lets the second run end, so it is not still writing started.txt while the test is torn down.
    waitpid(m_activations.pids.back(), &status, 0);
}

TEST_F(Applications, ARunningAppIsBroughtToTheFrontAndEndsWithSpringBoard)
{
    // With exec the shell becomes sleep, so the pid the observer gets is the long-running
    // program's own and ending it leaves no child behind.
    installScriptApp("com.example.long", "exec sleep 60\n");
    auto& springBoard = startWatched();
    activate(applicationNamed("com.example.long"));
    // The program is still running, so this activation must add a front event and not a second
    // launch.
    activate(applicationNamed("com.example.long"));
    EXPECT_EQ(m_activations.events, (std::vector<std::string> { "activate com.example.long", "launch com.example.long", "activate com.example.long", "front com.example.long" }));
    ASSERT_NE(springBoard.interfaceController().frontmostApplication(), nullptr);
    EXPECT_EQ(springBoard.interfaceController().frontmostApplication()->bundleIdentifier(), "com.example.long");

    pid_t pid = m_activations.pids.at(0);
    stopSpringBoard();
    // Ended and reaped: no such process any more.
    EXPECT_EQ(::kill(pid, 0), -1);
}

TEST_F(Applications, WithLaunchingOffActivationStartsNothing)
{
    installScriptApp("com.example.script", "touch started.txt\n");
    auto& springBoard = startWatched(false);
    ::testing::internal::CaptureStderr();
    activate(applicationNamed("com.example.script"));
    // Launching switched off is not a failed launch, so no line may be printed.
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(m_activations.events, std::vector<std::string> { "activate com.example.script" });
    EXPECT_FALSE(springBoard.interfaceController().isRunning(*dynamic_cast<SBApplication*>(applicationNamed("com.example.script"))));
}

TEST_F(Applications, PasscodeLockIsToldByTheSharedDeviceLockController)
{
    // The second round starts a new host in the same process, so its shared controller must tell
    // the new option and not the first round's.
    for (bool locked : { false, true }) {
        SCOPED_TRACE(locked);
        startSpringBoard([&](SpringBoardOptions& options) { options.passcodeLocked = locked; });
        NSObject* controller = msgSendClass<NSObject*>(objc_getClass("SBDeviceLockController"), selector("sharedController"));
        ASSERT_NE(controller, nullptr);
        EXPECT_EQ(msgSend<bool>(controller, selector("isPasscodeLocked")), locked);
        stopSpringBoard();
    }
    // With no SpringBoard running there is no controller to ask.
    EXPECT_EQ(msgSendClass<NSObject*>(objc_getClass("SBDeviceLockController"), selector("sharedController")), nullptr);
    EXPECT_EQ(msgSendClass<NSObject*>(objc_getClass("SBUIController"), selector("sharedInstance")), nullptr);
    EXPECT_EQ(msgSendClass<NSObject*>(objc_getClass("SBApplicationController"), selector("sharedInstance")), nullptr);
}

}
