/*
 * Checks that a label starts with the expected defaults and that each later setting reaches the
 * text layer it draws with. The tests read both sides, the label's own properties and the layer's,
 * because the renderer sees only the layer.
 */
#include "UIKitTest.h"

#include "platform/uikit/UILabel.h"

namespace platform::testing {

using UILabelTest = UIKitTest;

TEST_F(UILabelTest, StartsWithThePlatformsDefaults)
{
    auto label = UILabel::create(CGRectMake(60, 150, 200, 50));
    EXPECT_EQ(label->frame(), CGRectMake(60, 150, 200, 50));
    EXPECT_EQ(label->text(), "");
    EXPECT_EQ(label->font()->fontName(), "HelveticaNeue");
    EXPECT_EQ(label->font()->pointSize(), 17);
    EXPECT_EQ(label->textColor()->CGColor(), CGColorMake(0, 0, 0, 1));
    EXPECT_EQ(label->textAlignment(), NSTextAlignmentLeft);
    EXPECT_FALSE(label->backgroundColor());
    // The missing colour is checked on the layer as well, so that a label without a background
    // lets what lies beneath show through.
    EXPECT_FALSE(label->layer().backgroundColor());
    EXPECT_FALSE(label->isUserInteractionEnabled());

    // What the renderer reads.
    auto& layer = label->textLayer();
    // The text layer is the view's own layer under its specific type, not an extra layer inside
    // it.
    EXPECT_EQ(&layer, &label->layer());
    EXPECT_EQ(layer.fontName(), "HelveticaNeue");
    EXPECT_EQ(layer.fontSize(), 17);
    EXPECT_EQ(layer.foregroundColor(), CGColorMake(0, 0, 0, 1));
    EXPECT_EQ(layer.alignmentMode(), CATextLayerAlignmentMode::Left);
}

TEST_F(UILabelTest, ItsTextLayerFollowsEachSetting)
{
    auto label = UILabel::create(CGRectMake(0, 0, 200, 50));
    label->setText("Trickle charging");
    label->setFont(UIFont::fontWithNameSize("TrebuchetMS-Bold", 18));
    label->setTextColor(UIColor::whiteColor());
    // One reference serves the whole test, so the label has to update this layer in place and not
    // swap it for a new one.
    auto& layer = label->textLayer();
    EXPECT_EQ(layer.string(), "Trickle charging");
    EXPECT_EQ(layer.fontName(), "TrebuchetMS-Bold");
    EXPECT_EQ(layer.fontSize(), 18);
    EXPECT_EQ(layer.foregroundColor(), CGColorMake(1, 1, 1, 1));

    struct Case {
        NSTextAlignment alignment;
        CATextLayerAlignmentMode mode;
    } cases[] = {
        { NSTextAlignmentLeft, CATextLayerAlignmentMode::Left },
        { NSTextAlignmentCenter, CATextLayerAlignmentMode::Center },
        { NSTextAlignmentRight, CATextLayerAlignmentMode::Right },
    };
    // Left is the starting alignment and would pass without any update; the centre and right cases
    // show that the setter reaches the layer.
    for (auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.alignment));
        label->setTextAlignment(c.alignment);
        EXPECT_EQ(layer.alignmentMode(), c.mode);
    }
    EXPECT_EQ(static_cast<int>(NSTextAlignmentCenter), 1) << "the phone's value";

    // Null puts the defaults back.
    label->setFont(nullptr);
    // Font and colour were changed from their defaults above, so these checks fail if null is
    // merely ignored.
    label->setTextColor(nullptr);
    EXPECT_EQ(layer.fontName(), "HelveticaNeue");
    EXPECT_EQ(layer.fontSize(), 17);
    EXPECT_EQ(layer.foregroundColor(), CGColorMake(0, 0, 0, 1));
}

}
