/*
 * Builds immutable strings from plain or printf-style text and reads leading numbers back out of
 * them.
 */
#include "NSString.h"

#include "Format.h"

#include "platform/runtime/ClassBuilder.h"

#include <cstdarg>
#include <cstdlib>

namespace platform {

PLATFORM_DEFINE_CLASS(NSString)

NSString::NSString(std::string text)
    : m_text(std::move(text))
{
}

Ref<NSString> NSString::create(std::string text) { return adoptRef(*new NSString(std::move(text))); }

Ref<NSString> NSString::stringWithFormat(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    std::string text = formatString(format, arguments);
    va_end(arguments);
    return create(std::move(text));
}

// Reading stops at the first character that cannot belong to the number, so "12px" gives 12 and
// "3.7" gives 3.
int NSString::intValue() const { return static_cast<int>(std::strtol(m_text.c_str(), nullptr, 10)); }

double NSString::doubleValue() const { return std::strtod(m_text.c_str(), nullptr); }

}
