/*
 * Checks that property list XML turns into the matching object types, and that bad input gives
 * null instead of an error. One document covers the element kinds; the other test covers empty
 * text, text that is not a property list, and a file that does not exist.
 */
#include "platform/foundation/PropertyList.h"

#include "platform/foundation/NSArray.h"
#include "platform/foundation/NSNumber.h"
#include "platform/foundation/NSString.h"

#include <gtest/gtest.h>

namespace platform::testing {

TEST(PropertyList, ReadsDictionariesArraysStringsAndNumbers)
{
    auto list = propertyListFromData(R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>CFBundleIdentifier</key><string>com.quorvane.QuorvaneFree</string>
  <key>kTQReviewTrollerRunCount</key><integer>5</integer>
  <key>Ratio</key><real>0.5</real>
  <key>Enabled</key><true/>
  <key>Bundles</key><array><string>com.apple.springboard</string></array>
  <key>When</key><date>2014-01-01T00:00:00Z</date>
</dict></plist>)");
    // The cast gives null for any other root type, and the assertion then ends the test before the
    // pointer is used.
    auto* dictionary = dynamic_cast<NSDictionary*>(list.get());
    ASSERT_TRUE(dictionary);
    // Casting to a reference throws on a wrong type, so each of these lines checks the type as
    // well as the value.
    EXPECT_EQ(dynamic_cast<NSString&>(*dictionary->objectForKey("CFBundleIdentifier")).string(), "com.quorvane.QuorvaneFree");
    auto& count = dynamic_cast<NSNumber&>(*dictionary->objectForKey("kTQReviewTrollerRunCount"));
    // The number has to remember that it came from an integer element, since its value alone would
    // not tell.
    EXPECT_TRUE(count.isInteger());
    EXPECT_EQ(count.intValue(), 5);
    EXPECT_EQ(dynamic_cast<NSNumber&>(*dictionary->objectForKey("Ratio")).doubleValue(), 0.5);
    EXPECT_TRUE(boolValueOf(dictionary->objectForKey("Enabled")));
    EXPECT_EQ(dynamic_cast<NSArray&>(*dictionary->objectForKey("Bundles")).count(), 1u);
    EXPECT_EQ(dictionary->objectForKey("When"), nullptr) << "dates are left out";
}

TEST(PropertyList, InvalidOrMissingGivesNull)
{
    EXPECT_FALSE(propertyListFromData(""));
    EXPECT_FALSE(propertyListFromData("this is { not a property list"));
    EXPECT_FALSE(dictionaryWithContentsOfFile("/nonexistent/Info.plist"));
}

}
