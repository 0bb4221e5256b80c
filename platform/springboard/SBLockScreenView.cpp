/*
 * Builds the lock screen's views and fills them in on each layout pass. The constructor creates
 * the labels with empty frames and nests them under the foreground view; layoutSubviews() then
 * takes the frames from the current bounds and the texts from the run loop's clock. The texts do
 * not change between passes, so a new minute appears only after another layout.
 */
#include "SBLockScreenView.h"

#include "LockScreenClockText.h"

#include "platform/foundation/RunLoop.h"
#include "platform/runtime/ClassBuilder.h"

namespace platform {

PLATFORM_DEFINE_CLASS(SBLockScreenView, [](ClassBuilder& builder) {
    builder.method("layoutSubviews", +[](id self, SEL) { static_cast<SBLockScreenView*>(self)->layoutSubviews(); })
        .ivar("_foregroundLockView", PLATFORM_IVAR_OFFSET(SBLockScreenView, m_foregroundLockView));
})

namespace {

Ref<UILabel> makeLabel(const char* fontName, CGFloat fontSize, CGFloat alpha)
{
    Ref<UILabel> label = UILabel::create(CGRectZero);
    label->setFont(UIFont::fontWithNameSize(fontName, fontSize));
    label->setTextColor(UIColor::whiteColor());
    label->setTextAlignment(NSTextAlignmentCenter);
    label->setAlpha(alpha);
    return label;
}

}

Ref<SBLockScreenView> SBLockScreenView::create(const CGRect& frame)
{
    return adoptRef(*new SBLockScreenView(frame));
}

SBLockScreenView::SBLockScreenView(const CGRect& frame)
    : UIView(frame)
    , m_foregroundLockView(UIView::create(CGRectMake(0, 0, frame.size.width, frame.size.height)))
    , m_timeLabel(makeLabel("HelveticaNeue-UltraLight", 76, 1))
    , m_dateLabel(makeLabel("HelveticaNeue-Light", 18, 1))
    , m_slideToUnlockLabel(makeLabel("HelveticaNeue-Light", 24, 0.8))
{
    m_slideToUnlockLabel->setText("slide to unlock");
    m_foregroundLockView->addSubview(m_timeLabel);
    m_foregroundLockView->addSubview(m_dateLabel);
    m_foregroundLockView->addSubview(m_slideToUnlockLabel);
    addSubview(*m_foregroundLockView);
}

void SBLockScreenView::layoutSubviews()
{
    CGRect bounds = this->bounds();
    CGFloat width = bounds.size.width;
    // Someone may have emptied the field through its offset, as an add-on can.
    if (m_foregroundLockView)
        m_foregroundLockView->setFrame(CGRectMake(0, 0, width, bounds.size.height));
    // The labels are reached through their own references, so they are laid out even when the
    // foreground field is empty.
    m_timeLabel->setFrame(CGRectMake(0, 50, width, 90));
    m_dateLabel->setFrame(CGRectMake(0, 140, width, 26));
    // Measured from the bottom edge: in a view 568 high, the line runs from 478 to 512.
    m_slideToUnlockLabel->setFrame(CGRectMake(0, bounds.size.height - 90, width, 34));

    // The run loop's clock can be virtual, in which case the texts follow its time and not the
    // system's.
    double now = RunLoop::main().clock().timeIntervalSince1970();
    m_timeLabel->setText(lockScreenTimeText(now));
    m_dateLabel->setText(lockScreenDateText(now));
}

}
