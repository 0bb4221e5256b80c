#pragma once

// A boxed number that remembers what kind it was made from, as the
// platform's numbers do: an animation's value list of integer 0 and float
// 0.3 stays an integer and a float. Reading converts as C does.

#include "platform/runtime/NSObject.h"

namespace platform {

class NSNumber final : public NSObject {
    PLATFORM_OBJECT(NSNumber, NSObject)
public:
    enum class Kind { Integer, Bool, Float, Double };

    [[nodiscard]] static Ref<NSNumber> numberWithInt(int);
    [[nodiscard]] static Ref<NSNumber> numberWithInteger(long);
    [[nodiscard]] static Ref<NSNumber> numberWithLongLong(long long);
    [[nodiscard]] static Ref<NSNumber> numberWithBool(bool);
    [[nodiscard]] static Ref<NSNumber> numberWithFloat(float);
    [[nodiscard]] static Ref<NSNumber> numberWithDouble(double);

    [[nodiscard]] Kind kind() const { return m_kind; }
    [[nodiscard]] bool isInteger() const { return m_kind == Kind::Integer; }

    [[nodiscard]] bool boolValue() const;
    [[nodiscard]] int intValue() const { return static_cast<int>(longLongValue()); }
    [[nodiscard]] long integerValue() const { return static_cast<long>(longLongValue()); }
    [[nodiscard]] long long longLongValue() const;
    [[nodiscard]] float floatValue() const { return static_cast<float>(doubleValue()); }
    [[nodiscard]] double doubleValue() const;

    // Same value, whatever the kinds: 1 equals 1.0 and true.
    [[nodiscard]] bool isEqualToNumber(const NSNumber&) const;

    // "5", "0.3" (shortest text that reads back the same), "1" for YES.
    [[nodiscard]] std::string description() const override;

private:
    NSNumber(Kind, long long integer, double real);

    Kind m_kind;
    long long m_integer;
    double m_real;
};

// NSNumber's boolValue; false for null and for every other kind of object.
// The system reads flags such as "IsCharging" with it.
[[nodiscard]] bool boolValueOf(const NSObject*);

}
