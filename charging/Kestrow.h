#pragma once

// The battery gauge: a square view of at most 128 × 128 points showing an
// outline picture of a battery over a horizontal fill bar. The bar's width
// follows the charge level, its colour is red, orange or green by level, and
// each new level is shown by a 2.0 s animation. The subviews, back to front:
// the bar, then the outline.

#include "platform/uikit/UIColor.h"
#include "platform/uikit/UIView.h"

class Kestrow final : public platform::UIView {
public:
    // Makes any frame with a side over 128 points 128 × 128; a frame whose
    // sides then still differ raises NSException "Kestrow frame error".
    [[nodiscard]] static platform::RefPtr<Kestrow> initWithFrame(const platform::CGRect&);

    void setBatteryLevelWithAnimation(bool animated, double value, bool inPercent);
    // Empties the bar at once and fills it again to the current level.
    void reload();
    // Null for a level that is not a number; changes nothing.
    [[nodiscard]] platform::RefPtr<platform::UIColor> setColorBasedOnBatteryLevel(double level) const;

    [[nodiscard]] platform::UIView& batteryFill() const { return *m_batteryFill; }

private:
    explicit Kestrow(const platform::CGRect&);
    void addOutline();
    void addFill();

    platform::RefPtr<platform::UIView> m_batteryFill;
};

inline constexpr const char* KestrowFrameErrorName = "Kestrow frame error";
inline constexpr const char* KestrowFrameErrorReason = "The width and the height values have to be the same";
