#pragma once

// SpringBoard's application controller: "sharedInstance" (a class method)
// gives the running SpringBoard's, or null while none runs, and
// "applicationWithDisplayIdentifier:" gives the installed application with
// that bundle identifier, or null. It knows the apps of the device folder's
// "Applications" folder as they were when SpringBoard started.

#include "SBApplication.h"

#include <filesystem>
#include <vector>

namespace platform {

class SBApplicationController final : public NSObject {
    PLATFORM_OBJECT(SBApplicationController, NSObject)
public:
    [[nodiscard]] static Ref<SBApplicationController> create(const std::filesystem::path& deviceRoot);

    [[nodiscard]] static SBApplicationController* sharedInstance() { return s_shared; }
    static void setSharedInstance(SBApplicationController* controller) { s_shared = controller; }

    // applicationWithDisplayIdentifier:; borrowed, kept alive by the controller.
    [[nodiscard]] SBApplication* applicationWithDisplayIdentifier(const std::string& bundleIdentifier) const;
    [[nodiscard]] const std::vector<Ref<SBApplication>>& applications() const { return m_applications; }

private:
    explicit SBApplicationController(std::vector<Ref<SBApplication>>);

    static SBApplicationController* s_shared;
    std::vector<Ref<SBApplication>> m_applications;
};

}
