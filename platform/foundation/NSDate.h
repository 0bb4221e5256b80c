#pragma once

// A moment in wall time, seconds since 1970. "Now" is the main run loop's
// clock, so under a virtual clock dates move with virtual time.

#include "platform/runtime/NSObject.h"

namespace platform {

class NSDate final : public NSObject {
    PLATFORM_OBJECT(NSDate, NSObject)
public:
    [[nodiscard]] static Ref<NSDate> date();
    [[nodiscard]] static Ref<NSDate> dateWithTimeIntervalSinceNow(double seconds);
    [[nodiscard]] static Ref<NSDate> dateWithTimeIntervalSince1970(double seconds);

    [[nodiscard]] double timeIntervalSince1970() const { return m_secondsSince1970; }
    // Negative for a date in the past.
    [[nodiscard]] double timeIntervalSinceNow() const;
    [[nodiscard]] double timeIntervalSinceDate(const NSDate& other) const { return m_secondsSince1970 - other.m_secondsSince1970; }

    // "2014-01-01 00:00:00 +0000"
    [[nodiscard]] std::string description() const override;

private:
    explicit NSDate(double secondsSince1970);

    double m_secondsSince1970;
};

}
