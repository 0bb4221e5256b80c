/*
 * Holds a number as either an integer or a double, with a kind that says which field counts; the
 * other stays zero. Accessors and comparison consult the kind before choosing a field, and
 * description() uses it to pick integer text or the shortest decimal that reads back unchanged.
 */
#include "NSNumber.h"

#include "platform/runtime/ClassBuilder.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <cstdlib>

namespace platform {

PLATFORM_DEFINE_CLASS(NSNumber)

NSNumber::NSNumber(Kind kind, long long integer, double real)
    : m_kind(kind)
    , m_integer(integer)
    , m_real(real)
{
}

Ref<NSNumber> NSNumber::numberWithInt(int value) { return numberWithLongLong(value); }

Ref<NSNumber> NSNumber::numberWithInteger(long value) { return numberWithLongLong(value); }

Ref<NSNumber> NSNumber::numberWithLongLong(long long value) { return adoptRef(*new NSNumber(Kind::Integer, value, 0)); }

Ref<NSNumber> NSNumber::numberWithBool(bool value) { return adoptRef(*new NSNumber(Kind::Bool, value ? 1 : 0, 0)); }

// Widening a float to double is exact, so casting back for printing restores the same float.
Ref<NSNumber> NSNumber::numberWithFloat(float value) { return adoptRef(*new NSNumber(Kind::Float, 0, value)); }

Ref<NSNumber> NSNumber::numberWithDouble(double value) { return adoptRef(*new NSNumber(Kind::Double, 0, value)); }

bool NSNumber::boolValue() const
{
    if (m_kind == Kind::Integer || m_kind == Kind::Bool)
        return m_integer != 0;
    return m_real != 0;
}

long long NSNumber::longLongValue() const
{
    if (m_kind == Kind::Integer || m_kind == Kind::Bool)
        return m_integer;
    // Drops the fraction toward zero: 2.9 gives 2 and -2.9 gives -2.
    return static_cast<long long>(m_real);
}

double NSNumber::doubleValue() const
{
    if (m_kind == Kind::Integer || m_kind == Kind::Bool)
        return static_cast<double>(m_integer);
    return m_real;
}

bool NSNumber::isEqualToNumber(const NSNumber& other) const
{
    // Whole numbers are compared as integers because a double cannot tell 9007199254740992 from
    // 9007199254740993.
    bool bothWhole = (m_kind == Kind::Integer || m_kind == Kind::Bool) && (other.m_kind == Kind::Integer || other.m_kind == Kind::Bool);
    if (bothWhole)
        return m_integer == other.m_integer;
    // Integer 1 equals double 1.0, but float 0.1 differs from double 0.1, since widening keeps the
    // float's rounding.
    return doubleValue() == other.doubleValue();
}

namespace {

// The fewest significant digits that read back as the same value at the
// kind's own precision, printed as "%g" does at full precision: plain
// notation while the digits before the point fit, so 100 stays "100".
template<typename Real>
std::string shortestText(Real value, int maximumDigits)
{
    char buffer[48];
    int digits = 1;
    for (; digits < maximumDigits; ++digits) {
        std::snprintf(buffer, sizeof buffer, "%.*e", digits - 1, static_cast<double>(value));
        // Compared at the kind's own precision: float 0.1 matches at one digit, though its widened
        // value is not the double 0.1.
        if (static_cast<Real>(std::strtod(buffer, nullptr)) == value)
            break;
    }
    // Printed again because a loop that runs out leaves a text one digit shorter than digits now
    // says.
    std::snprintf(buffer, sizeof buffer, "%.*e", digits - 1, static_cast<double>(value));
    const char* exponentText = std::strchr(buffer, 'e');
    int exponent = exponentText ? std::atoi(exponentText + 1) : 0;
    // For 100, digits is 1 and the exponent 2, so precision becomes 3 and prints "100"; precision
    // 1 would print "1e+02". 2.5 keeps its 2 digits, and a double 1e20 is capped at 17 and prints
    // "1e+20". Infinity has no exponent text and prints as "inf".
    int precision = std::clamp(exponent + 1, digits, maximumDigits);
    std::snprintf(buffer, sizeof buffer, "%.*g", precision, static_cast<double>(value));
    return buffer;
}

}

std::string NSNumber::description() const
{
    switch (m_kind) {
    case Kind::Integer:
    case Kind::Bool:
        // Bools print as 1 or 0, like integers.
        return std::to_string(m_integer);
    case Kind::Float:
        // Nine significant digits are enough to restore any float, and 17 any double, so the
        // limits lose nothing.
        return shortestText(static_cast<float>(m_real), 9);
    case Kind::Double:
        return shortestText(m_real, 17);
    }
    return {};
}

bool boolValueOf(const NSObject* object)
{
    // The cast gives null for a null pointer and for objects of other classes, so both count as
    // false.
    auto* number = dynamic_cast<const NSNumber*>(object);
    return number && number->boolValue();
}

}
