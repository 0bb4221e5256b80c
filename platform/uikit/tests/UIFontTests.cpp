/*
 * Checks that a font keeps the name and size it was asked for, even when no such face exists, and
 * which names the system fonts carry.
 */
#include "platform/uikit/UIFont.h"

#include <gtest/gtest.h>

namespace platform::testing {

TEST(UIFont, AnyNameGivesAFontOfThatNameAndSize)
{
    auto known = UIFont::fontWithNameSize("TrebuchetMS-Bold", 18);
    EXPECT_EQ(known->fontName(), "TrebuchetMS-Bold");
    EXPECT_EQ(known->pointSize(), 18);

    // An unknown name is neither refused nor replaced in what the font reports, and a fractional
    // size is kept.
    auto unknown = UIFont::fontWithNameSize("NoSuchFace-Regular", 9.5);
    EXPECT_EQ(unknown->fontName(), "NoSuchFace-Regular");
    EXPECT_EQ(unknown->pointSize(), 9.5);
}

TEST(UIFont, SystemFontsAreHelveticaNeue)
{
    EXPECT_EQ(UIFont::systemFontOfSize(17)->fontName(), "HelveticaNeue");
    EXPECT_EQ(UIFont::systemFontOfSize(17)->pointSize(), 17);
    EXPECT_EQ(UIFont::boldSystemFontOfSize(12)->fontName(), "HelveticaNeue-Bold");
}

}
