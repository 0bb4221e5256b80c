#pragma once

// A raised error with a name and a reason, as `[NSException raise:format:]`
// gives. The system raises only one (the gauge's frame check); nothing in
// the platform raises it.

#include <stdexcept>
#include <string>

namespace platform {

class NSException : public std::runtime_error {
public:
    NSException(std::string name, std::string reason)
        : std::runtime_error(name + ": " + reason)
        , m_name(std::move(name))
        , m_reason(std::move(reason))
    {
    }

    [[nodiscard]] const std::string& name() const { return m_name; }
    [[nodiscard]] const std::string& reason() const { return m_reason; }

private:
    std::string m_name;
    std::string m_reason;
};

}
