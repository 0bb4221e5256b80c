#pragma once

// The charging display: a view that follows the platform's two battery
// notifications and shows the gauge over the pulsing halo while the device
// charges, with a one-line charging state below.
//
// Two builds share this class (see ChargingBuild.h). The add-on's overlay is
// transparent, lets touches through, shows gauge and halo only while
// charging and reuses them; the app's panel has a gradient background,
// always shows the gauge, makes a new halo on every battery notification
// and logs the level on every state-line update.

#include "Kestrow.h"
#include "VelsornLayer.h"

#include "platform/foundation/NSDate.h"
#include "platform/foundation/NSNotification.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UIView.h"

class ZQChargingView final : public platform::UIView {
public:
    [[nodiscard]] static platform::RefPtr<ZQChargingView> initWithFrame(const platform::CGRect&);
    ~ZQChargingView() override;

    void initChargingNotification();
    void initView();
    void HaloLayer();
    void checkBattery(platform::NSNotification*);
#if QUORVANE_CHARGING_ADDON
    void checkState(platform::NSNotification*);
#endif
    void batteryCharged(platform::NSNotification*);
    void updateStatusLabel();
#if QUORVANE_CHARGING_ADDON
    void openMain();
#endif

    [[nodiscard]] float prevBatteryLev() const { return m_prevBatteryLev; }
    void setPrevBatteryLev(float level) { m_prevBatteryLev = level; }
    [[nodiscard]] platform::RefPtr<platform::NSDate> startDate() const { return m_startDate; }
    void setStartDate(platform::RefPtr<platform::NSDate> date) { m_startDate = std::move(date); }
    [[nodiscard]] platform::RefPtr<VelsornLayer> halo() const { return m_halo; }
    void setHalo(platform::RefPtr<VelsornLayer> halo) { m_halo = std::move(halo); }
    [[nodiscard]] platform::RefPtr<platform::UILabel> statesLabel() const { return m_statesLabel; }
    void setStatesLabel(platform::RefPtr<platform::UILabel> label) { m_statesLabel = std::move(label); }
#if QUORVANE_CHARGING_ADDON
    [[nodiscard]] platform::RefPtr<Kestrow> batteryView() const { return m_batteryView; }
    void setBatteryView(platform::RefPtr<Kestrow> gauge) { m_batteryView = std::move(gauge); }
#else
    // The panel keeps its gauge in a plain field; this is for looking at it.
    [[nodiscard]] Kestrow* gaugeForTesting() const { return m_batteryView.get(); }
#endif

private:
    explicit ZQChargingView(const platform::CGRect&);
    void makeStateLine();
    void makePanelGradient();
    // The halo's place and size, directly behind the gauge.
    void placeHaloBehindGauge();
    [[nodiscard]] bool isCharging() const;

    platform::RefPtr<Kestrow> m_batteryView;
    float m_prevBatteryLev { 0 };
    platform::RefPtr<platform::NSDate> m_startDate;
    platform::RefPtr<VelsornLayer> m_halo;
    platform::RefPtr<platform::UILabel> m_statesLabel;
};

inline constexpr const char* TrickleChargingText = "Trickle charging";
inline constexpr const char* FastChargingText = "Fast charging";
