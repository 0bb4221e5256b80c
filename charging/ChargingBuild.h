#pragma once

// The charging display is compiled twice from one source: the add-on's
// lock-screen overlay and the app's charging panel. Everything that differs
// between the two builds is either a constant here or a branch on
// `ChargingBuild::isAddon`; CMake defines QUORVANE_CHARGING_ADDON to 1 for the
// add-on's library and 0 for the app's.

#include "platform/quartzcore/CGColor.h"

#ifndef QUORVANE_CHARGING_ADDON
#    error "QUORVANE_CHARGING_ADDON must be 0 (the app's panel) or 1 (the add-on's overlay)"
#endif

namespace ChargingBuild {

inline constexpr bool isAddon = QUORVANE_CHARGING_ADDON;

// The gauge's outline picture: the add-on opens a file by a path relative to
// SpringBoard's working directory, the app takes a picture of its bundle.
inline constexpr const char* addonOutlinePath = "Library/Application Support/Quorvel/battery@2x.png";
inline constexpr const char* appOutlineName = "battery.png";

// The halo's default colour and the radius the charging view gives it.
inline constexpr platform::CGColor haloColor = isAddon ? platform::CGColor { 0, 1, 0, 1 }
                                                       : platform::CGColor { 76 / 255.0, 217 / 255.0, 100 / 255.0, 1 };
inline constexpr double haloRadius = isAddon ? 90 : 110;

// The state line sits this far below the view's middle; the overlay sets a
// font of its own, the panel keeps the platform's default.
inline constexpr double stateLineOffset = isAddon ? 30 : 50;
inline constexpr const char* stateLineFontName = "TrebuchetMS-Bold";
inline constexpr double stateLineFontSize = 18;

// The panel's background and gradient, top to bottom.
inline constexpr platform::CGColor panelBackground { 199 / 255.0, 199 / 255.0, 204 / 255.0, 1 };
inline constexpr platform::CGColor panelGradientTop { 29 / 255.0, 98 / 255.0, 240 / 255.0, 1 };
inline constexpr platform::CGColor panelGradientBottom { 26 / 255.0, 214 / 255.0, 253 / 255.0, 1 };

}
