/*
 * Brings applications to the front and owns the processes started for them. An activation is first
 * reported to the observers; unless launching is off, the program is then found running or is
 * launched, and success sets the frontmost application and sends a second report. Processes are
 * kept by bundle identifier, and since an entry owns its process, removing or replacing the entry
 * ends the program.
 */
#include "SBUIController.h"

#include "platform/foundation/RunLoop.h"
#include "platform/runtime/ClassBuilder.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <system_error>

namespace platform {

PLATFORM_DEFINE_CLASS(SBUIController, [](ClassBuilder& builder) {
    builder.classMethod("sharedInstance", +[](Class, SEL) -> NSObject* { return SBUIController::sharedInstance(); })
        .method("activateApplicationAnimated:", +[](id self, SEL, NSObject* application) {
            // Null, or an object that is not an application, is ignored.
            if (auto* app = dynamic_cast<SBApplication*>(application))
                static_cast<SBUIController*>(self)->activateApplicationAnimated(*app);
        });
})

SBUIController* SBUIController::s_shared = nullptr;

Ref<SBUIController> SBUIController::create(std::filesystem::path deviceRoot, Launching launching)
{
    return adoptRef(*new SBUIController(std::move(deviceRoot), launching));
}

SBUIController::SBUIController(std::filesystem::path deviceRoot, Launching launching)
    : m_deviceRoot(std::move(deviceRoot))
    , m_launching(launching)
{
}

SBUIController::~SBUIController() = default;

void SBUIController::addObserver(SpringBoardObserver& observer)
{
    m_observers.push_back(&observer);
}

void SBUIController::removeObserver(SpringBoardObserver& observer)
{
    std::erase(m_observers, &observer);
}

bool SBUIController::isRunning(const SBApplication& application)
{
    auto found = m_running.find(application.bundleIdentifier());
    if (found == m_running.end())
        return false;
    if (found->second.isRunning())
        return true;
    // The program ended by itself since it was last asked about, so its entry is dropped and the
    // next activation launches it again.
    m_running.erase(found);
    return false;
}

void SBUIController::activateApplicationAnimated(SBApplication& application)
{
    assertIsMainThread();
    // An observer may release the last other reference while being told; this one keeps the
    // application alive until the method returns.
    Ref<SBApplication> protect(application);
    notifyObservers([&](SpringBoardObserver& observer) { observer.applicationActivated(application); });
    if (m_launching == Launching::Off)
        return;
    if (isRunning(application)) {
        // Set before the observers are told, so one that asks for the frontmost application gets
        // this one.
        m_frontmost = &application;
        notifyObservers([&](SpringBoardObserver& observer) { observer.applicationBroughtToFront(application); });
        return;
    }
    launch(application);
}

void SBUIController::launch(SBApplication& application)
{
    const auto& identifier = application.bundleIdentifier();
    const auto& executable = application.executablePath();
    std::error_code error;
    // With an error code passed in, a path that cannot be examined gives false instead of an
    // exception, and so counts as missing.
    if (!std::filesystem::exists(executable, error)) {
        std::fprintf(stderr, "SpringBoard: cannot launch %s: %s is missing\n", identifier.c_str(), executable.c_str());
        return;
    }
    auto spawned = ChildProcess::spawn(executable, m_deviceRoot);
    if (auto* failure = std::get_if<int>(&spawned)) {
        std::fprintf(stderr, "SpringBoard: cannot launch %s: %s: %s\n", identifier.c_str(), executable.c_str(), std::strerror(*failure));
        return;
    }
    auto& child = std::get<ChildProcess>(spawned);
    // Read before the move below, which leaves `child` with a pid of -1.
    pid_t pid = child.pid();
    m_running.insert_or_assign(identifier, std::move(child));
    m_frontmost = &application;
    notifyObservers([&](SpringBoardObserver& observer) { observer.applicationLaunched(application, pid); });
}

void SBUIController::terminateApplications()
{
    // Destroying an entry ends its program and waits for it, so the programs end one after
    // another.
    m_running.clear();
}

}
