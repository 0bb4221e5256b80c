/*
 * Checks that an image view passes its image, the image's scale and its content mode on to its
 * layer, and that it takes its size from the image it is created with. Expectations are read from
 * the layer as well as from the view.
 */
#include "PNGFiles.h"
#include "UIKitTest.h"

#include "platform/uikit/UIImageView.h"

namespace platform::testing {

using UIImageViewTest = UIKitTest;

TEST_F(UIImageViewTest, ShowsItsImageAsTheLayersContents)
{
    TemporaryFolder folder;
    ASSERT_TRUE(writeSolidPNG(folder / "battery@2x.png", 256, 256));
    auto image = UIImage::imageWithContentsOfFile(folder / "battery@2x.png");
    ASSERT_TRUE(image);

    auto view = UIImageView::createWithImage(image);
    EXPECT_EQ(view->frame(), CGRectMake(0, 0, 128, 128)) << "sized to the image, in points";
    EXPECT_EQ(view->image(), image);
    // Compares addresses: the layer refers to the image's own picture, not to a copy of it.
    EXPECT_EQ(view->layer().contents().get(), &image->CGImage());
    EXPECT_EQ(view->layer().contentsScale(), 2);
    EXPECT_FALSE(view->isUserInteractionEnabled());

    // Clearing the image must clear the layer too, or the old picture would stay on screen.
    view->setImage(nullptr);
    EXPECT_FALSE(view->layer().contents());

    // Creating a view without an image is allowed and gives an empty frame.
    auto empty = UIImageView::createWithImage(nullptr);
    EXPECT_EQ(empty->frame(), CGRectZero);
    EXPECT_FALSE(empty->layer().contents());
}

TEST_F(UIImageViewTest, ContentModeSetsTheLayersGravity)
{
    auto view = UIImageView::create(CGRectMake(0, 0, 128, 128));
    EXPECT_EQ(view->contentMode(), UIViewContentModeScaleToFill);
    EXPECT_EQ(view->layer().contentsGravity(), CAContentsGravity::Resize);
    struct Case {
        UIViewContentMode mode;
        CAContentsGravity gravity;
    } cases[] = {
        { UIViewContentModeScaleAspectFit, CAContentsGravity::ResizeAspect },
        { UIViewContentModeScaleAspectFill, CAContentsGravity::ResizeAspectFill },
        { UIViewContentModeCenter, CAContentsGravity::Center },
        { UIViewContentModeBottomRight, CAContentsGravity::BottomRight },
        { UIViewContentModeScaleToFill, CAContentsGravity::Resize },
    };
    for (auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        view->setContentMode(c.mode);
        EXPECT_EQ(view->layer().contentsGravity(), c.gravity);
    }
}

}
