/*
 * Formats printf-style text, with "%@" added for objects. The main loop copies plain characters
 * and hands each conversion to a parser, which splits it into its parts; a switch on the type then
 * takes the argument with the matching C type and lets vsnprintf render that single piece. One
 * argument list is passed by reference through all these steps, so each conversion must take
 * exactly its own arguments, or the ones after it read the wrong values.
 */
#include "Format.h"

#include "platform/runtime/NSObject.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <sys/types.h>

namespace platform {

namespace {

// One conversion, given its own printf format and one argument.
void appendOne(std::string& out, const char* conversionFormat, ...)
{
    va_list arguments;
    va_start(arguments, conversionFormat);
    va_list measuring;
    // The measuring pass uses up its list, so it gets a copy and the original is left for the real
    // pass.
    va_copy(measuring, arguments);
    int size = std::vsnprintf(nullptr, 0, conversionFormat, measuring);
    va_end(measuring);
    // Zero or a negative size, which reports an encoding error, appends nothing.
    if (size > 0) {
        // One byte more than measured holds the terminator, which is not appended: 42 with "%05d"
        // measures 5, uses a buffer of 6 and adds "00042".
        std::string text(static_cast<std::size_t>(size) + 1, '\0');
        std::vsnprintf(text.data(), text.size(), conversionFormat, arguments);
        out.append(text.data(), static_cast<std::size_t>(size));
    }
    va_end(arguments);
}

// Keeps the parts as text so they can be joined again: "%-8.3ld" becomes "-", "8", ".3", "l" and
// 'd'.
struct Conversion {
    std::string flags;
    std::string width;
    std::string precision; // with its dot, or empty
    std::string length;
    char type { 0 };

    // Callers drop the length where it does not apply to the argument they pass, and may swap the
    // type, as objects do when printed as 's'.
    [[nodiscard]] std::string conversionFormat(char asType, bool withLength = true) const
    {
        return "%" + flags + width + precision + (withLength ? length : std::string()) + asType;
    }
};

// Reads flags, width, precision and length after a '%'; '*' takes its number
// from the arguments as printf does. Leaves `cursor` on the conversion.
Conversion parseConversion(const char*& cursor, va_list& arguments)
{
    Conversion conversion;
    // The test for the end is needed because strchr also finds the terminating zero, and the loop
    // would run past the string.
    while (*cursor && std::strchr("-+ #0'", *cursor))
        conversion.flags += *cursor++;
    if (*cursor == '*') {
        ++cursor;
        int width = va_arg(arguments, int);
        // As in printf, a negative width means left-aligned: -8 becomes the flag '-' and the width
        // 8.
        if (width < 0) {
            conversion.flags += '-';
            width = -width;
        }
        conversion.width = std::to_string(width);
    } else {
        while (*cursor >= '0' && *cursor <= '9')
            conversion.width += *cursor++;
    }
    if (*cursor == '.') {
        ++cursor;
        if (*cursor == '*') {
            ++cursor;
            int precision = va_arg(arguments, int);
            // A negative precision counts as none given, but its argument has been taken all the
            // same.
            if (precision >= 0)
                conversion.precision.append(1, '.').append(std::to_string(precision));
        } else {
            // The dot is kept even without digits, because "%.f" means precision zero and not the
            // default of six.
            conversion.precision.assign(1, '.');
            while (*cursor >= '0' && *cursor <= '9')
                conversion.precision += *cursor++;
        }
    }
    while (*cursor && std::strchr("hlLqjzt", *cursor)) {
        // The platform's "q" is "ll".
        conversion.length += *cursor == 'q' ? std::string("ll") : std::string(1, *cursor);
        ++cursor;
    }
    // Zero if the format ends inside the conversion; the caller stops on that.
    conversion.type = *cursor;
    return conversion;
}

// Arguments shorter than int arrive as int and are read so, but the length stays in the format and
// narrows the value: 300 with "%hhd" prints 44.
void appendSigned(std::string& out, const Conversion& conversion, va_list& arguments)
{
    std::string conversionFormat = conversion.conversionFormat(conversion.type);
    const std::string& length = conversion.length;
    if (length == "l")
        appendOne(out, conversionFormat.c_str(), va_arg(arguments, long));
    else if (length == "ll")
        appendOne(out, conversionFormat.c_str(), va_arg(arguments, long long));
    else if (length == "j")
        appendOne(out, conversionFormat.c_str(), va_arg(arguments, std::intmax_t));
    else if (length == "z")
        appendOne(out, conversionFormat.c_str(), va_arg(arguments, ssize_t));
    else if (length == "t")
        appendOne(out, conversionFormat.c_str(), va_arg(arguments, std::ptrdiff_t));
    else // none, "h", "hh": promoted to int
        appendOne(out, conversionFormat.c_str(), va_arg(arguments, int));
}

void appendUnsigned(std::string& out, const Conversion& conversion, va_list& arguments)
{
    std::string conversionFormat = conversion.conversionFormat(conversion.type);
    const std::string& length = conversion.length;
    if (length == "l")
        appendOne(out, conversionFormat.c_str(), va_arg(arguments, unsigned long));
    else if (length == "ll")
        appendOne(out, conversionFormat.c_str(), va_arg(arguments, unsigned long long));
    else if (length == "j")
        appendOne(out, conversionFormat.c_str(), va_arg(arguments, std::uintmax_t));
    else if (length == "z")
        appendOne(out, conversionFormat.c_str(), va_arg(arguments, std::size_t));
    else if (length == "t")
        appendOne(out, conversionFormat.c_str(), va_arg(arguments, std::ptrdiff_t));
    else
        appendOne(out, conversionFormat.c_str(), va_arg(arguments, unsigned));
}

// The description is printed as a string, so width and precision work on it: "%.3@" keeps its
// first three bytes. A null object prints as "(null)".
void appendObject(std::string& out, const Conversion& conversion, va_list& arguments)
{
    auto* object = va_arg(arguments, NSObject*);
    std::string text = object ? object->description() : "(null)";
    appendOne(out, conversion.conversionFormat('s', false).c_str(), text.c_str());
}

// Appends one conversion; false when the type is not one we know.
bool appendConversion(std::string& out, const Conversion& conversion, va_list& arguments)
{
    switch (conversion.type) {
    case 'd':
    case 'i':
        appendSigned(out, conversion, arguments);
        return true;
    case 'u':
    case 'o':
    case 'x':
    case 'X':
        appendUnsigned(out, conversion, arguments);
        return true;
    case 'f':
    case 'F':
    case 'e':
    case 'E':
    case 'g':
    case 'G':
    case 'a':
    case 'A':
        // Only 'L' changes the argument type; a float arrives as double, and 'l' has no effect
        // here.
        if (conversion.length == "L")
            appendOne(out, conversion.conversionFormat(conversion.type).c_str(), va_arg(arguments, long double));
        else
            appendOne(out, conversion.conversionFormat(conversion.type, false).c_str(), va_arg(arguments, double));
        return true;
    case 'c':
        if (conversion.length == "l")
            appendOne(out, conversion.conversionFormat('c').c_str(), va_arg(arguments, std::wint_t));
        else
            appendOne(out, conversion.conversionFormat('c', false).c_str(), va_arg(arguments, int));
        return true;
    case 's':
        if (conversion.length == "l")
            appendOne(out, conversion.conversionFormat('s').c_str(), va_arg(arguments, const wchar_t*));
        else
            appendOne(out, conversion.conversionFormat('s', false).c_str(), va_arg(arguments, const char*));
        return true;
    case 'p':
        appendOne(out, conversion.conversionFormat('p', false).c_str(), va_arg(arguments, void*));
        return true;
    case 'n':
        // Writing back through a pointer has no use here; the argument is
        // still taken so later conversions read theirs.
        (void)va_arg(arguments, void*);
        return true;
    case '@':
        appendObject(out, conversion, arguments);
        return true;
    default:
        // Takes no argument for the unknown type itself, though a '*' has already taken its number
        // during parsing.
        return false;
    }
}

}

std::string formatString(const char* format, va_list arguments)
{
    std::string out;
    if (!format)
        return out;
    va_list remaining;
    // The caller's list stays untouched and is the caller's to end. A local list is also needed
    // because, where va_list is an array type, a parameter has become a pointer and cannot bind to
    // va_list&.
    va_copy(remaining, arguments);
    const char* cursor = format;
    while (*cursor) {
        if (*cursor != '%') {
            out += *cursor++;
            continue;
        }
        // Remembers the percent sign, so the conversion can be copied back whole if it cannot be
        // formatted.
        const char* start = cursor++;
        if (*cursor == '%') {
            out += '%';
            ++cursor;
            continue;
        }
        Conversion conversion = parseConversion(cursor, remaining);
        // The format ended too early, so what was read is copied as it is: "50%" stays "50%".
        if (!conversion.type) {
            out.append(start, cursor);
            break;
        }
        // Steps over the type before the attempt, so that copying an unknown conversion includes
        // its letter.
        ++cursor;
        // An unknown conversion is copied as written, as the platform does.
        if (!appendConversion(out, conversion, remaining))
            out.append(start, cursor);
    }
    va_end(remaining);
    return out;
}

}
