#pragma once

// An installed application as SpringBoard knows it: its bundle identifier,
// bundle folder and executable. "bundleIdentifier" and "displayIdentifier"
// are in the method table and give the identifier as an NSString.

#include "ApplicationBundle.h"

#include "platform/foundation/NSString.h"

namespace platform {

class SBApplication final : public NSObject {
    PLATFORM_OBJECT(SBApplication, NSObject)
public:
    [[nodiscard]] static Ref<SBApplication> create(ApplicationBundle);

    [[nodiscard]] const std::string& bundleIdentifier() const { return m_identifier->string(); }
    [[nodiscard]] NSString& bundleIdentifierString() const { return m_identifier; }
    [[nodiscard]] const std::filesystem::path& bundlePath() const { return m_bundlePath; }
    [[nodiscard]] const std::filesystem::path& executablePath() const { return m_executablePath; }

    [[nodiscard]] std::string description() const override;

private:
    explicit SBApplication(ApplicationBundle);

    Ref<NSString> m_identifier;
    std::filesystem::path m_bundlePath;
    std::filesystem::path m_executablePath;
};

}
