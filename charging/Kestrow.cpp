/*
 * Builds a square gauge from two subviews and turns a charge level into the width and colour of
 * its bar. The factory settles the frame first, because the outline and the bar take their sizes
 * from it. Lengths are written as fractions of a 128-point design and so scale with smaller
 * gauges. Later updates touch only the bar, through the reference kept when it was made.
 */
#include "Kestrow.h"

#include "ChargingBuild.h"
#include "UIDeviceBattery.h"
#include "UIViewDorvish.h"

#include "platform/foundation/NSException.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIImageView.h"

#include <cmath>

using namespace platform;

namespace {

constexpr double maximumSide = 128;
constexpr double animationSeconds = 2.0;

RefPtr<UIImage> outlineImage()
{
    if constexpr (ChargingBuild::isAddon)
        return UIImage::imageWithContentsOfFile(ChargingBuild::addonOutlinePath);
    else
        return UIImage::imageNamed(ChargingBuild::appOutlineName);
}

}

Kestrow::Kestrow(const CGRect& frame)
    : UIView(frame)
{
}

RefPtr<Kestrow> Kestrow::initWithFrame(const CGRect& frame)
{
    Ref<Kestrow> gauge = adoptRef(*new Kestrow(frame));
    // One side over the limit resets both: 200 x 50 becomes 128 x 128. A frame of 100 x 50 is left
    // alone and fails the check below, while 100 x 100 passes.
    if (frame.size.width > maximumSide || frame.size.height > maximumSide) {
        Dorvish::setWidth(gauge, maximumSide);
        Dorvish::setHeight(gauge, maximumSide);
    }
    if (Dorvish::width(gauge) != Dorvish::height(gauge))
        throw NSException(KestrowFrameErrorName, KestrowFrameErrorReason);
    gauge->addOutline();
    gauge->addFill();
    return gauge;
}

void Kestrow::addOutline()
{
    CGFloat w = Dorvish::width(*this);
    CGFloat h = Dorvish::height(*this);
    auto outline = UIImageView::createWithImage(outlineImage());
    outline->setContentMode(UIViewContentModeScaleAspectFit);
    outline->setFrame(CGRectMake(0, 0, w, h));
    // The outline is stretched along with the gauge; the bar gets no such mask.
    outline->setAutoresizingMask(UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight);
    addSubview(outline);
}

void Kestrow::addFill()
{
    CGFloat w = Dorvish::width(*this);
    CGFloat h = Dorvish::height(*this);
    CGFloat fillHeight = h * 58 / 128;
    // At 128 points this gives x = 11, y = 64 - 29 = 35 and height 58. Half the width serves as
    // the vertical middle because the sides are equal. The width of 20 lasts only until a level is
    // set.
    Ref<UIView> fill = UIView::create(CGRectMake(w * 11 / 128, w / 2 - fillHeight / 2, 20, fillHeight));
    fill->setBackgroundColor(UIColor::greenColor());
    fill->layer().setCornerRadius(w * 8 / 128);
    m_batteryFill = fill.ptr();
    // Index 0 puts the bar behind the outline, which was added first.
    insertSubviewAtIndex(fill, 0);
}

void Kestrow::setBatteryLevelWithAnimation(bool animated, double value, bool inPercent)
{
    double level = inPercent ? value : value * 100;
    // A full bar takes 104/128 of the gauge's width: at 128 points, level 75 gives 78.
    double barWidth = level * ((Dorvish::width(*this) * 104 / 128) / 100);
    if (!animated) {
        Dorvish::setWidth(*m_batteryFill, barWidth);
        return;
    }
    // The block captures the local values by reference, so it has to run before this call returns.
    UIView::animateWithDuration(animationSeconds, [&] {
        Dorvish::setWidth(*m_batteryFill, barWidth);
        m_batteryFill->setBackgroundColor(setColorBasedOnBatteryLevel(level));
    });
}

void Kestrow::reload()
{
    // Without this the bar would grow from its old width instead of from empty.
    Dorvish::setWidth(*m_batteryFill, 0);
    setBatteryLevelWithAnimation(true, Battery::batteryLevelInPercentage(UIDevice::currentDevice()), true);
}

// Each upper bound belongs to its band: 20 is red and 30 is orange. A device level of 0.3 arrives
// as 30.0000019 and is therefore already green.
RefPtr<UIColor> Kestrow::setColorBasedOnBatteryLevel(double level) const
{
    if (level <= 20)
        return UIColor::redColor();
    if (level > 20 && level <= 30)
        return UIColor::orangeColor();
    if (level > 30)
        return UIColor::greenColor();
    return nullptr; // not a number: no band
}
