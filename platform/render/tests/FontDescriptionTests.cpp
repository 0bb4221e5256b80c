/*
 * Checks how a font name is turned into a family, weight and slant, by running a table of names
 * through fontDescriptionForName and comparing the three fields one by one.
 */
#include "platform/render/FontDescription.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// The part before the hyphen gives the family and the part after it the style. A weight the
// description cannot express, such as Light, reads as Regular, while CondensedBold still counts as
// Bold.
TEST(FontDescription, SplitsTheFamilyIntoWordsAndReadsTheStyleSuffix)
{
    struct Case {
        const char* name;
        FontDescription expected;
    };
    // The edge cases matter most: a run of capitals such as MS stays one word, a leading dot is
    // dropped, a name that already has spaces is kept, and an empty family becomes sans-serif even
    // when a style follows.
    const Case cases[] {
        { "TrebuchetMS-Bold", { "Trebuchet MS", FontWeight::Bold, FontSlant::Upright } },
        { "TrebuchetMS", { "Trebuchet MS", FontWeight::Regular, FontSlant::Upright } },
        { "HelveticaNeue", { "Helvetica Neue", FontWeight::Regular, FontSlant::Upright } },
        { "HelveticaNeue-Italic", { "Helvetica Neue", FontWeight::Regular, FontSlant::Italic } },
        { "HelveticaNeue-BoldItalic", { "Helvetica Neue", FontWeight::Bold, FontSlant::Italic } },
        { "Helvetica-BoldOblique", { "Helvetica", FontWeight::Bold, FontSlant::Italic } },
        { "Arial-BoldMT", { "Arial", FontWeight::Bold, FontSlant::Upright } },
        { "HelveticaNeue-Light", { "Helvetica Neue", FontWeight::Regular, FontSlant::Upright } },
        { "AmericanTypewriter-CondensedBold", { "American Typewriter", FontWeight::Bold, FontSlant::Upright } },
        { ".HelveticaNeueInterface-Regular", { "Helvetica Neue Interface", FontWeight::Regular, FontSlant::Upright } },
        { "Times New Roman", { "Times New Roman", FontWeight::Regular, FontSlant::Upright } },
        { "", { "sans-serif", FontWeight::Regular, FontSlant::Upright } },
        { "-Bold", { "sans-serif", FontWeight::Bold, FontSlant::Upright } },
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        FontDescription description = fontDescriptionForName(testCase.name);
        EXPECT_EQ(description.family, testCase.expected.family);
        EXPECT_EQ(description.weight, testCase.expected.weight);
        EXPECT_EQ(description.slant, testCase.expected.slant);
    }
}

}
}
