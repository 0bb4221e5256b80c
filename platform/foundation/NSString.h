#pragma once

// An immutable text, kept as UTF-8 in a std::string. stringWithFormat takes
// printf conversions plus "%@" for an object's description (see Format.h).

#include "platform/runtime/NSObject.h"

#include <string>

namespace platform {

class NSString final : public NSObject {
    PLATFORM_OBJECT(NSString, NSObject)
public:
    [[nodiscard]] static Ref<NSString> create(std::string);
    [[nodiscard]] static Ref<NSString> stringWithString(const std::string& text) { return create(text); }
    [[nodiscard]] static Ref<NSString> stringWithFormat(const char* format, ...);

    [[nodiscard]] const std::string& string() const { return m_text; }
    [[nodiscard]] const char* UTF8String() const { return m_text.c_str(); }
    [[nodiscard]] std::size_t length() const { return m_text.size(); }
    [[nodiscard]] bool isEqualToString(const std::string& other) const { return m_text == other; }

    // Leading number as strtol/strtod read it; 0 when there is none.
    [[nodiscard]] int intValue() const;
    [[nodiscard]] double doubleValue() const;
    // Always false here. The platform's strings do read "YES" or "1" as true,
    // but the system only ever takes a flag's truth from an NSNumber, and a
    // string in that place must not pass for a set flag.
    [[nodiscard]] bool boolValue() const { return false; }

    [[nodiscard]] std::string description() const override { return m_text; }

private:
    explicit NSString(std::string);

    std::string m_text;
};

}
