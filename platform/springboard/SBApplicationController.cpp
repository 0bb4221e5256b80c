/*
 * Builds the list of installed applications once and answers lookups from it. create() reads the
 * bundles, drops repeated identifiers and hands the finished list to the constructor; lookups then
 * search that list without reading the device folder again. The method-table entries forward to
 * the same C++ methods that direct callers use.
 */
#include "SBApplicationController.h"

#include "platform/runtime/ClassBuilder.h"

#include <algorithm>

namespace platform {

PLATFORM_DEFINE_CLASS(SBApplicationController, [](ClassBuilder& builder) {
    builder.classMethod("sharedInstance", +[](Class, SEL) -> NSObject* { return SBApplicationController::sharedInstance(); })
        .method("applicationWithDisplayIdentifier:", +[](id self, SEL, NSObject* identifier) -> NSObject* {
            // Null, or an object that is not an NSString, ends in a null result here.
            auto* text = dynamic_cast<NSString*>(identifier);
            if (!text)
                return nullptr;
            return static_cast<SBApplicationController*>(self)->applicationWithDisplayIdentifier(text->string());
        });
})

SBApplicationController* SBApplicationController::s_shared = nullptr;

Ref<SBApplicationController> SBApplicationController::create(const std::filesystem::path& deviceRoot)
{
    std::vector<Ref<SBApplication>> applications;
    for (auto& bundle : installedApplicationBundles(deviceRoot)) {
        // Two bundles claiming one identifier: the first in name order wins.
        bool claimed = std::any_of(applications.begin(), applications.end(),
            [&](const Ref<SBApplication>& application) { return application->bundleIdentifier() == bundle.bundleIdentifier; });
        // The bundle is moved from only when it is kept, after the comparison above has used its
        // identifier.
        if (!claimed)
            applications.push_back(SBApplication::create(std::move(bundle)));
    }
    return adoptRef(*new SBApplicationController(std::move(applications)));
}

SBApplicationController::SBApplicationController(std::vector<Ref<SBApplication>> applications)
    : m_applications(std::move(applications))
{
}

SBApplication* SBApplicationController::applicationWithDisplayIdentifier(const std::string& bundleIdentifier) const
{
    // Identifiers match exactly, including case, and are unique in the list.
    auto found = std::find_if(m_applications.begin(), m_applications.end(),
        [&](const Ref<SBApplication>& application) { return application->bundleIdentifier() == bundleIdentifier; });
    return found == m_applications.end() ? nullptr : found->ptr();
}

}
