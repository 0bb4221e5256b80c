#pragma once

// SpringBoard's lock-screen view, as tall as the screen. It holds the
// foreground view in the field "_foregroundLockView" (described to the
// runtime, so an add-on reads it through its offset), and the foreground
// view holds the clock, the date and the "slide to unlock" line.
//
// Each layout pass, sent through the method table as "layoutSubviews",
// places the foreground view over the whole lock screen and sets the clock
// from the main run loop's clock, so a hook on it sees every pass. Its
// `dealloc` is the inherited one, so a hook on it sees the teardown.
// Main thread only.

#include "platform/uikit/UILabel.h"
#include "platform/uikit/UIView.h"

namespace platform {

class SBLockScreenView final : public UIView {
    PLATFORM_OBJECT(SBLockScreenView, UIView)
public:
    [[nodiscard]] static Ref<SBLockScreenView> create(const CGRect& frame);

    [[nodiscard]] UIView* foregroundLockView() const { return m_foregroundLockView.get(); }
    [[nodiscard]] const UILabel& timeLabel() const { return m_timeLabel; }
    [[nodiscard]] const UILabel& dateLabel() const { return m_dateLabel; }
    [[nodiscard]] const UILabel& slideToUnlockLabel() const { return m_slideToUnlockLabel; }

    void layoutSubviews() override;

private:
    explicit SBLockScreenView(const CGRect& frame);

    // One pointer wide: the add-on reads it through its offset as a view pointer.
    RefPtr<UIView> m_foregroundLockView;
    Ref<UILabel> m_timeLabel;
    Ref<UILabel> m_dateLabel;
    Ref<UILabel> m_slideToUnlockLabel;
};

}
