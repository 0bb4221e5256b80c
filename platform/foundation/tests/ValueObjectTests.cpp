/*
 * Checks the value classes through their public calls: how numbers keep their kind, convert and
 * print, how dictionaries and arrays order and print their contents, and how strings register with
 * the runtime. The number tests run tables of cases through one loop. The container tests build
 * one object step by step, so their later expectations depend on the earlier calls.
 */
#include "platform/foundation/NSArray.h"
#include "platform/foundation/NSMutableArray.h"
#include "platform/foundation/NSMutableDictionary.h"
#include "platform/foundation/NSNumber.h"
#include "platform/foundation/NSString.h"

#include <gtest/gtest.h>

namespace platform::testing {

TEST(NSNumber, KeepsItsKindAndPrintsLikeThePlatform)
{
    struct Case {
        Ref<NSNumber> number;
        NSNumber::Kind kind;
        const char* description;
    };
    // The rows pick edges of printing: -9000000000 does not fit in 32 bits, whole doubles print
    // without a decimal point, 0.3f prints as 0.3 without the digits that widening to double would
    // add, and 0.1 + 0.2 must show all its seventeen digits.
    const Case cases[] {
        { NSNumber::numberWithInt(5), NSNumber::Kind::Integer, "5" },
        { NSNumber::numberWithInt(0), NSNumber::Kind::Integer, "0" },
        { NSNumber::numberWithLongLong(-9000000000), NSNumber::Kind::Integer, "-9000000000" },
        { NSNumber::numberWithBool(true), NSNumber::Kind::Bool, "1" },
        { NSNumber::numberWithBool(false), NSNumber::Kind::Bool, "0" },
        { NSNumber::numberWithFloat(0.3f), NSNumber::Kind::Float, "0.3" },
        { NSNumber::numberWithFloat(0.45f), NSNumber::Kind::Float, "0.45" },
        { NSNumber::numberWithDouble(0.3), NSNumber::Kind::Double, "0.3" },
        { NSNumber::numberWithDouble(1.0), NSNumber::Kind::Double, "1" },
        { NSNumber::numberWithDouble(-100), NSNumber::Kind::Double, "-100" },
        { NSNumber::numberWithDouble(1234.5), NSNumber::Kind::Double, "1234.5" },
        { NSNumber::numberWithDouble(1e20), NSNumber::Kind::Double, "1e+20" },
        { NSNumber::numberWithDouble(0.00001), NSNumber::Kind::Double, "1e-05" },
        { NSNumber::numberWithFloat(16777216.0f), NSNumber::Kind::Float, "16777216" },
        { NSNumber::numberWithDouble(1.0 / 3), NSNumber::Kind::Double, "0.3333333333333333" },
        { NSNumber::numberWithDouble(0.1 + 0.2), NSNumber::Kind::Double, "0.30000000000000004" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.description);
        EXPECT_EQ(c.number->kind(), c.kind);
        // A Bool prints as 1 or 0 yet must not count as an integer.
        EXPECT_EQ(c.number->isInteger(), c.kind == NSNumber::Kind::Integer);
        EXPECT_EQ(c.number->description(), c.description);
    }
}

TEST(NSNumber, ReadsConvertAsCDoes)
{
    EXPECT_EQ(NSNumber::numberWithDouble(2.7)->intValue(), 2);
    // Truncation goes toward zero, so -2.7 gives -2 where rounding down would give -3.
    EXPECT_EQ(NSNumber::numberWithDouble(-2.7)->intValue(), -2);
    EXPECT_FLOAT_EQ(NSNumber::numberWithInt(3)->floatValue(), 3.0f);
    EXPECT_EQ(NSNumber::numberWithFloat(0.3f)->doubleValue(), static_cast<double>(0.3f));
    // Truth is tested on the value itself; going through intValue would turn 0.1 into 0 and so
    // into false.
    EXPECT_TRUE(NSNumber::numberWithDouble(0.1)->boolValue());
    EXPECT_FALSE(NSNumber::numberWithDouble(0.0)->boolValue());
    EXPECT_TRUE(NSNumber::numberWithInt(1)->isEqualToNumber(NSNumber::numberWithDouble(1.0)));
    // Equality works across kinds, so 1 equals 1.0, but 0.3f widened to double is about
    // 0.300000012 and differs from 0.3.
    EXPECT_FALSE(NSNumber::numberWithFloat(0.3f)->isEqualToNumber(NSNumber::numberWithDouble(0.3)));
}

TEST(NSNumber, BoolValueOfTakesOnlyNumbersAsFlags)
{
    struct Case {
        const char* label;
        // RefPtr rather than Ref, because the first row holds null.
        RefPtr<NSObject> object;
        bool expected;
    };
    // Strings are false whatever they say, even YES and 1, and null is false instead of an error.
    const Case cases[] {
        { "null", nullptr, false },
        { "YES", NSNumber::numberWithBool(true), true },
        { "NO", NSNumber::numberWithBool(false), false },
        { "integer 2", NSNumber::numberWithInt(2), true },
        { "integer 0", NSNumber::numberWithInt(0), false },
        { "double 0.5", NSNumber::numberWithDouble(0.5), true },
        { "string YES", NSString::create("YES"), false },
        { "string 1", NSString::create("1"), false },
        { "dictionary", NSDictionary::create(), false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(boolValueOf(c.object.get()), c.expected);
    }
}

TEST(NSDictionary, KeepsKeysInTheOrderTheyWereFirstSet)
{
    auto dictionary = NSMutableDictionary::create();
    dictionary->setObjectForKey(NSString::create("Charging"), "ChargingState");
    dictionary->setObjectForKey(NSString::create("80 %"), "Battery Charge");
    // Setting a key again replaces its value but keeps its place and adds no entry, hence the
    // count of 3 with ChargingState still first.
    dictionary->setObjectForKey(NSString::create("Full"), "ChargingState");
    dictionary->setObjectForKey(NSNumber::numberWithInt(3), "Cycle Count");

    EXPECT_EQ(dictionary->count(), 3u);
    EXPECT_EQ(dictionary->allKeys(), (std::vector<std::string> { "ChargingState", "Battery Charge", "Cycle Count" }));
    EXPECT_EQ(dictionary->objectForKey("ChargingState")->description(), "Full");
    EXPECT_EQ(dictionary->valueForKey("Battery Charge"), dictionary->objectForKey("Battery Charge"));
    EXPECT_EQ(dictionary->objectForKey("Voltage"), nullptr);
    EXPECT_TRUE(dictionary->isKindOfClass(NSDictionary::classObject()));

    dictionary->removeObjectForKey("Battery Charge");
    // A key with a space is printed in quotes, one without is not.
    EXPECT_EQ(dictionary->description(), "{\n    ChargingState = Full;\n    \"Cycle Count\" = 3;\n}");
}

TEST(NSArray, KeepsOrderAndPrintsOneObjectALine)
{
    auto array = NSMutableArray::create();
    array->addObject(NSNumber::numberWithInt(0));
    array->addObject(NSNumber::numberWithFloat(0.3f));
    auto nested = NSArray::create({ NSString::create("a"), array });

    EXPECT_EQ(array->count(), 2u);
    // Compares addresses: both calls must give the same stored object, not merely an equal one.
    EXPECT_EQ(&array->objectAtIndex(1), array->lastObject());
    EXPECT_EQ(array->description(), "(\n    0,\n    0.3\n)");
    EXPECT_EQ(NSArray::create()->firstObject(), nullptr);
    EXPECT_EQ(nested->count(), 2u);
    EXPECT_TRUE(nested->lastObject()->isKindOfClass(NSArray::classObject()));
}

TEST(NSString, IsRegisteredWithTheRuntimeByName)
{
    auto text = NSString::create("x");
    EXPECT_EQ(objc_getClass("NSString"), NSString::classObject());
    EXPECT_STREQ(object_getClassName(text.ptr()), "NSString");
    EXPECT_EQ(text->intValue(), 0);
    // Parsing stops after the leading digits; text that has none, such as x above, gives 0.
    EXPECT_EQ(NSString::create("42 %")->intValue(), 42);
}

}
