/*
 * Checks formatted text against what C's printf family gives, plus the %@ conversion for objects.
 * A table of closures goes through a small variadic wrapper to formatString, and each row compares
 * the whole result. A second test takes the path through NSString::stringWithFormat and pins down
 * how a dictionary is laid out when printed.
 */
#include "platform/foundation/Format.h"
#include "platform/foundation/NSDictionary.h"
#include "platform/foundation/NSNumber.h"
#include "platform/foundation/NSString.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstddef>
#include <functional>

namespace platform::testing {

namespace {

// Turns a normal argument list into the va_list that formatString takes. The result is a string of
// its own, built before va_end, so nothing refers to the arguments afterwards.
std::string format(const char* text, ...)
{
    va_list arguments;
    va_start(arguments, text);
    std::string result = formatString(text, arguments);
    va_end(arguments);
    return result;
}

}

TEST(Format, ConversionsGiveWhatCGives)
{
    auto text = NSString::create("battery");
    auto level = NSNumber::numberWithDouble(0.3);
    // A typed variable, so that the variadic call passes an object pointer, which is what %@
    // reads.
    NSObject* null = nullptr;
    struct Case {
        const char* label;
        // Each row wraps its whole call because the argument types differ from row to row. It also
        // delays the call until the loop below has set the label for failure messages.
        std::function<std::string()> make;
        const char* expected;
    };
    // Some rows need working out. 2.5 and 3.5 are exact ties in binary, so %.f goes to the even
    // neighbour: 2 and 4. In the same way 2.25 with one decimal gives 2.2. %hhd keeps the low 8
    // bits of 300, which is 300 - 256 = 44. A negative width passed for * means left-justify, so
    // -4 pads 42 on the right. An unknown conversion is copied and uses up no argument, so the 1
    // in "%y%d" still reaches %d. The %ld and %lu limits assume a 64-bit long.
    const Case cases[] {
        { "%@ of null", [&] { return format("[%@]", null); }, "[(null)]" },
        { "%@ of a string", [&] { return format("%@", text.ptr()); }, "battery" },
        { "%@ of a number", [&] { return format("%@", level.ptr()); }, "0.3" },
        { "%@ with width", [&] { return format("%-9@|", text.ptr()); }, "battery  |" },
        { "%.f rounds half to even down", [] { return format("%.f", 2.5); }, "2" },
        { "%.f rounds half to even up", [] { return format("%.f", 3.5); }, "4" },
        { "%.f of 0.5", [] { return format("%.f", 0.5); }, "0" },
        { "%d negative", [] { return format("%d", -42); }, "-42" },
        { "%5d", [] { return format("%5d", -42); }, "  -42" },
        { "%-5d", [] { return format("%-5d|", -42); }, "-42  |" },
        { "%05d", [] { return format("%05d", -42); }, "-0042" },
        { "%+i", [] { return format("%+i", 7); }, "+7" },
        { "%f of -1", [] { return format("%f", -1.0); }, "-1.000000" },
        { "%.2f", [] { return format("%.2f", 3.14159); }, "3.14" },
        { "%g", [] { return format("%g %g", 0.0001, 1e20); }, "0.0001 1e+20" },
        { "%e", [] { return format("%.2e", 12345.0); }, "1.23e+04" },
        { "%s", [] { return format("<%s>", "text"); }, "<text>" },
        { "%.3s", [] { return format("%.3s", "abcdef"); }, "abc" },
        { "%10s", [] { return format("%6s", "ab"); }, "    ab" },
        { "%%", [] { return format("100%%"); }, "100%" },
        { "%c", [] { return format("%c%c", 'o', 'k'); }, "ok" },
        { "%x %#X %o", [] { return format("%x %#X %o", 255, 255u, 8); }, "ff 0XFF 10" },
        { "%u", [] { return format("%u", 4000000000u); }, "4000000000" },
        { "%ld", [] { return format("%ld", LONG_MIN); }, "-9223372036854775808" },
        { "%lld", [] { return format("%lld", LLONG_MAX); }, "9223372036854775807" },
        { "%qd", [] { return format("%qd", -5LL); }, "-5" },
        { "%zu", [] { return format("%zu", std::size_t { 123456789012 }); }, "123456789012" },
        { "%hhd", [] { return format("%hhd", 300); }, "44" },
        { "%lu", [] { return format("%lu", ULONG_MAX); }, "18446744073709551615" },
        { "%Lf", [] { return format("%.1Lf", 2.25L); }, "2.2" },
        { "%*d", [] { return format("%*d", 5, 42); }, "   42" },
        { "%*d negative width", [] { return format("%*d|", -4, 42); }, "42  |" },
        { "%.*f", [] { return format("%.*f", 1, 2.25); }, "2.2" },
        { "unknown conversion kept", [] { return format("%y%d", 1); }, "%y1" },
        { "lone % at the end", [] { return format("50%"); }, "50%" },
        { "mixed", [&] { return format("%@: %d%% at %.2f V, %s (%@)", text.ptr(), 80, 3.857, "charging", null); },
            "battery: 80% at 3.86 V, charging ((null))" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(c.make(), c.expected);
    }
}

TEST(Format, StringWithFormatPrintsObjectsByDescription)
{
    // One key and one value contain a space, so the expected text shows them in quotes, while the
    // plain key and the number stand bare.
    auto details = NSDictionary::create({ { "Voltage", NSString::create("3.80 V") }, { "Cycle Count", NSNumber::numberWithInt(12) } });

    auto text = NSString::stringWithFormat("%@ / %f", details.ptr(), 0.5);

    // The trailing 0.500000 also shows that the argument after an object is still read from the
    // right place.
    EXPECT_EQ(text->string(), "{\n    Voltage = \"3.80 V\";\n    \"Cycle Count\" = 12;\n} / 0.500000");
}

}
