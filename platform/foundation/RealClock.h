#pragma once

// The steady clock of the machine, counted from process start. Every real
// clock shares that epoch, so switching the run loop to a new real clock
// does not move time backwards.

#include "Clock.h"

#include <memory>

namespace platform {

class RealClock final : public Clock {
public:
    [[nodiscard]] static std::unique_ptr<RealClock> create();

    [[nodiscard]] double now() const override;
    [[nodiscard]] bool isVirtual() const override { return false; }

private:
    RealClock();
};

}
