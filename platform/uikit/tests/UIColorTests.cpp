/*
 * Checks the components of the named colours, and that a colour made from given components returns
 * them unchanged, both as a whole and through output pointers.
 */
#include "platform/uikit/UIColor.h"

#include <gtest/gtest.h>

namespace platform::testing {

TEST(UIColor, NamedColoursHaveThePlatformsComponents)
{
    struct Case {
        const char* name;
        // A pointer to the factory, so each colour is made inside the loop, under the trace that
        // names it.
        Ref<UIColor> (*make)();
        CGColor expected;
    } cases[] = {
        { "red", &UIColor::redColor, { 1, 0, 0, 1 } },
        { "orange", &UIColor::orangeColor, { 1, 0.5, 0, 1 } },
        { "green", &UIColor::greenColor, { 0, 1, 0, 1 } },
        { "blue", &UIColor::blueColor, { 0, 0, 1, 1 } },
        { "yellow", &UIColor::yellowColor, { 1, 1, 0, 1 } },
        { "black", &UIColor::blackColor, { 0, 0, 0, 1 } },
        { "white", &UIColor::whiteColor, { 1, 1, 1, 1 } },
        { "gray", &UIColor::grayColor, { 0.5, 0.5, 0.5, 1 } },
        { "lightGray", &UIColor::lightGrayColor, { 2 / 3.0, 2 / 3.0, 2 / 3.0, 1 } },
        { "darkGray", &UIColor::darkGrayColor, { 1 / 3.0, 1 / 3.0, 1 / 3.0, 1 } },
        { "clear", &UIColor::clearColor, { 0, 0, 0, 0 } },
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.make()->CGColor(), c.expected);
    }
}

TEST(UIColor, KeepsGivenComponentsAndHandsThemBack)
{
    auto color = UIColor::colorWithRedGreenBlueAlpha(76 / 255.0, 217 / 255.0, 100 / 255.0, 1);
    EXPECT_EQ(color->CGColor(), CGColorMake(76 / 255.0, 217 / 255.0, 100 / 255.0, 1));

    // No component used here is -1, so an output that was not written shows up in the comparisons
    // below.
    CGFloat red = -1, green = -1, alpha = -1;
    // Passing null for blue checks that a caller may leave out a channel it does not need, with
    // the others still filled in.
    EXPECT_TRUE(color->getRedGreenBlueAlpha(&red, &green, nullptr, &alpha));
    EXPECT_EQ(red, 76 / 255.0);
    EXPECT_EQ(green, 217 / 255.0);
    EXPECT_EQ(alpha, 1);
}

}
