#pragma once

// The main queue: its tasks are events of the main run loop, interleaved
// with timers and delayed performs. A task sent from a global-queue thread
// is that work's hand-back, which a virtual clock waits for.

#include "DispatchQueue.h"

namespace platform {

class MainQueue final : public DispatchQueue {
public:
    [[nodiscard]] static MainQueue& shared();

    void async(Task) override;
    void after(double seconds, Task) override;

private:
    MainQueue() = default;
};

}
