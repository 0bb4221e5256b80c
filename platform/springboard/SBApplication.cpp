/*
 * Wraps one bundle's data in an object that can be asked for its identifier by message. The
 * identifier is turned into an NSString once, at construction, so both method-table names return
 * the same stored object instead of a new string per call.
 */
#include "SBApplication.h"

#include "platform/runtime/ClassBuilder.h"

namespace platform {

namespace {

NSObject* identifierOf(id self, SEL) { return &static_cast<SBApplication*>(self)->bundleIdentifierString(); }

}

PLATFORM_DEFINE_CLASS(SBApplication, [](ClassBuilder& builder) {
    builder.method("bundleIdentifier", &identifierOf).method("displayIdentifier", &identifierOf);
})

Ref<SBApplication> SBApplication::create(ApplicationBundle bundle)
{
    return adoptRef(*new SBApplication(std::move(bundle)));
}

SBApplication::SBApplication(ApplicationBundle bundle)
    : m_identifier(NSString::create(std::move(bundle.bundleIdentifier)))
    , m_bundlePath(std::move(bundle.bundlePath))
    , m_executablePath(std::move(bundle.executablePath))
{
}

std::string SBApplication::description() const
{
    return "<SBApplication " + bundleIdentifier() + ">";
}

}
