/*
 * Builds the backdrop in two coats: a view with a solid colour and, when a gradient layer can be
 * had, that gradient over it.
 */
#include "Wallpaper.h"

#include "platform/quartzcore/CAGradientLayer.h"

namespace platform {

Ref<UIView> makeWallpaperView(const CGRect& frame)
{
    Ref<UIView> wallpaper = UIView::create(frame);
    // The solid colour shows should the gradient not be drawn.
    wallpaper->setBackgroundColor(UIColor::colorWithRedGreenBlueAlpha(12 / 255.0, 18 / 255.0, 40 / 255.0, 1));
    if (RefPtr<CAGradientLayer> gradient = CAGradientLayer::layer()) {
        // Layer frames are in the view's own coordinates, so this one starts at 0, 0 whatever the
        // origin of `frame`.
        gradient->setFrame(CGRectMake(0, 0, frame.size.width, frame.size.height));
        gradient->setColors({ CGColorMake(28 / 255.0, 44 / 255.0, 92 / 255.0, 1), CGColorMake(6 / 255.0, 8 / 255.0, 18 / 255.0, 1) });
        wallpaper->layer().insertSublayer(*gradient, 0);
    }
    return wallpaper;
}

}
