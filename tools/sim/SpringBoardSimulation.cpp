/*
 * Plays a scripted device session from start to end on a virtual clock. runSpringBoardSimulation()
 * settles the device folder, writes the starting battery into it, moves the process there and
 * starts the host; playMoment() then applies what is scripted for each distinct moment, in rising
 * order, before the clock runs on to the end. The battery travels through files in the device
 * folder, so each write has to come before the notice that it changed. A screenshot that cannot be
 * written turns the exit status to failure but does not end the run.
 */
#include "SpringBoardSimulation.h"

#include "CommandResult.h"
#include "DeviceFolder.h"

#include "platform/springboard/SBApplication.h"
#include "platform/springboard/SpringBoardHost.h"
#include "platform/uikit/UIDevice.h"

#include <ostream>
#include <set>
#include <system_error>

namespace sim {

namespace {

using namespace platform;

// Keeps a reference to the stream, and the host is given a pointer to this object, so both must
// outlive the host.
class PrintingObserver final : public SpringBoardObserver {
public:
    explicit PrintingObserver(std::ostream& out)
        : m_out(out)
    {
    }
    // std::endl flushes, so each line leaves the stream as its event happens instead of waiting in
    // the buffer.
    void applicationActivated(const SBApplication& application) override { m_out << "activate " << application.bundleIdentifier() << std::endl; }
    void applicationLaunched(const SBApplication& application, pid_t) override { m_out << "launch " << application.bundleIdentifier() << std::endl; }

private:
    std::ostream& m_out;
};

// Moves into a folder for as long as it lives.
class WorkingDirectory {
public:
    explicit WorkingDirectory(const std::filesystem::path& folder)
        : m_previous(std::filesystem::current_path(m_error))
    {
        // Skipped when the current folder could not be read, because there would be nothing to
        // return to.
        if (!m_error)
            std::filesystem::current_path(folder, m_error);
    }
    ~WorkingDirectory()
    {
        // Goes back only if the move succeeded. The error code overload is used so that a failure
        // to return does not throw out of the destructor.
        std::error_code ignored;
        if (!m_error)
            std::filesystem::current_path(m_previous, ignored);
    }
    [[nodiscard]] bool entered() const { return !m_error; }

private:
    // Must stay declared before m_previous: members are initialised in this order, and the
    // initialiser of m_previous already writes its error here.
    std::error_code m_error;
    std::filesystem::path m_previous;
};

// Every scripted moment, in order.
std::set<double> scriptedMoments(const SpringBoardSimOptions& options)
{
    // A set both sorts and drops duplicates, so a battery change and a screenshot at 2 s give one
    // moment, and playMoment() handles both in a single call.
    std::set<double> moments;
    for (const auto& change : options.batteryChanges)
        moments.insert(change.atSeconds);
    for (const auto& screenshot : options.screenshots)
        moments.insert(screenshot.atSeconds);
    if (options.unlockAt)
        moments.insert(*options.unlockAt);
    if (options.lockAt)
        moments.insert(*options.lockAt);
    return moments;
}

// At one moment: the battery first, then unlocking and locking; what they
// set off runs before the screenshots are taken.
bool playMoment(SpringBoardHost& springBoard, const SpringBoardSimOptions& options, double moment, std::ostream& err)
{
    // Brings the clock to the moment first, so that work due earlier still runs with the old
    // battery and lock state.
    springBoard.runUntil(moment);
    for (const auto& change : options.batteryChanges) {
        // Comparing doubles exactly works because each moment is an unaltered copy of one of these
        // very values.
        if (change.atSeconds != moment)
            continue;
        power::writeSimulatedBattery(springBoard.deviceRoot(), change.battery);
        // What the kernel's uevent does for a real battery.
        UIDevice::currentDevice().batterySourceDidChange();
    }
    // An empty optional equals no moment, so an unlock that was not asked for never matches. When
    // both fall on one moment, lock() is called last.
    if (options.unlockAt == moment)
        springBoard.unlock();
    if (options.lockAt == moment)
        springBoard.lock();
    springBoard.runUntil(moment);
    bool written = true;
    for (const auto& screenshot : options.screenshots) {
        // A failed picture is reported and the loop goes on, so the other screenshots of this
        // moment are still tried.
        if (screenshot.atSeconds == moment && !springBoard.writeScreenshot(screenshot.png)) {
            err << "quorvane-sim: cannot write " << screenshot.png.string() << "\n";
            written = false;
        }
    }
    return written;
}

}

int runSpringBoardSimulation(const SpringBoardSimOptions& given, std::ostream& out, std::ostream& err)
{
    // A copy, because the screenshot paths are rewritten below. That has to happen before the
    // working directory moves, or relative names would land in the device folder.
    SpringBoardSimOptions options = given;
    // Screenshots are named from where the simulator was started.
    for (auto& screenshot : options.screenshots)
        screenshot.png = std::filesystem::absolute(screenshot.png);

    // Declared before the working directory guard and so destroyed after it: the process has left
    // the fresh folder by the time its owner goes.
    std::optional<TemporaryDeviceFolder> fresh = options.root ? std::nullopt : TemporaryDeviceFolder::copyOfBuild();
    std::filesystem::path root;
    std::error_code error;
    if (options.root) {
        root = std::filesystem::absolute(*options.root);
        if (!std::filesystem::is_directory(root, error)) {
            err << "quorvane-sim: springboard: the device folder " << root.string() << " does not exist\n";
            return exitFailure;
        }
    } else {
        if (!fresh) {
            err << "quorvane-sim: the build's device folder " << buildDeviceFolder().string() << " is missing\n";
            return exitFailure;
        }
        root = fresh->path();
    }
    // Written before the host starts, so the starting battery is already in place at 0 s. In a
    // folder given with --root this changes that folder itself.
    power::writeSimulatedBattery(root, options.battery);

    WorkingDirectory workingDirectory(root);
    if (!workingDirectory.entered()) {
        err << "quorvane-sim: cannot enter " << root.string() << "\n";
        return exitFailure;
    }
    PrintingObserver printer(out);
    SpringBoardOptions springBoardOptions;
    springBoardOptions.deviceRoot = root;
    springBoardOptions.clock = SpringBoardOptions::Clock::Virtual;
    springBoardOptions.passcodeLocked = options.passcodeLocked;
    springBoardOptions.batteryViewHidden = options.batteryViewHidden;
    springBoardOptions.launchApplications = options.launchApplications;
    springBoardOptions.observers = { &printer };
    auto springBoard = SpringBoardHost::start(std::move(springBoardOptions));

    bool allWritten = true;
    // playMoment() stands on the left of && so that it still runs after an earlier failure; the
    // other way round, one unwritten picture would skip all later moments.
    for (double moment : scriptedMoments(options))
        allWritten = playMoment(*springBoard, options, moment, err) && allWritten;
    springBoard->runUntil(options.untilSeconds);
    // Ends the host here, while the working directory is still the device folder and the printer
    // still exists.
    springBoard.reset();
    return allWritten ? exitSuccess : exitFailure;
}

}
