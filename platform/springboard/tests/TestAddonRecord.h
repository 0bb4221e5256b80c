#pragma once

// What the stand-in add-on saw, read by the tests through the symbol below
// of the copy that their SpringBoard loaded.

#include <optional>
#include <vector>

namespace platform::testing {

struct TestAddonRecord {
    // At load: whether SpringBoard's classes were registered and battery
    // monitoring was on.
    bool classesFoundAtLoad { false };
    bool monitoringOnAtLoad { false };

    // One entry per layout pass: the receiver and its foreground view's
    // height, read through the field's offset (-1 when the field is null).
    std::vector<const void*> layoutReceivers;
    std::vector<double> foregroundHeights;
    // One entry per teardown: whether the receiver was still a lock-screen view.
    std::vector<bool> deallocOfLockScreenView;
    // One entry per battery-status change: "IsCharging", or none when absent.
    std::vector<std::optional<bool>> batteryStatusChanges;
    // Each answer of SpringBoard's own batteryVisible.
    std::vector<bool> batteryVisibleAnswers;
};

using TestAddonRecordFunction = TestAddonRecord* (*)();
inline constexpr const char* testAddonRecordSymbol = "springBoardTestAddonRecord";

// When set, the add-on writes "laid out" to this file, relative to the
// working directory, at the first layout pass.
inline constexpr const char* testAddonReadyFileVariable = "SPRINGBOARD_TEST_ADDON_READY_FILE";

}
