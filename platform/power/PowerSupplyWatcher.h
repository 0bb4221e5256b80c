#pragma once

// Tells when the power-supply tree may have changed, so the reader need not
// read every file every second. For the host's tree it listens to the
// kernel's power-supply uevents; for a folder tree (a device folder's
// simulated battery) it watches the supply folders' files, so a simulator
// rewriting them is noticed. Neither is complete (a sandbox may refuse the
// uevent socket, a tree made after the start is not watched): the caller
// keeps its own slow poll as well.
//
// The callback runs on the watcher's own thread and must not throw; a
// caller that lives on the main thread hops there itself. The destructor
// stops and joins the thread, so no callback runs once it has returned; it
// must not be called from inside the callback.

#include "FileDescriptor.h"
#include "PowerSupplyTree.h"

#include <filesystem>
#include <functional>
#include <thread>

namespace platform::power {

class PowerSupplyWatcher {
public:
    using Callback = std::function<void()>;

    enum class Source {
        None,
        KernelEvents,
        FileEvents,
    };

    // Watches are in place when the constructor returns: a change made after
    // it is noticed.
    PowerSupplyWatcher(const PowerSupplyTree& tree, Callback callback);
    ~PowerSupplyWatcher();
    PowerSupplyWatcher(const PowerSupplyWatcher&) = delete;
    PowerSupplyWatcher& operator=(const PowerSupplyWatcher&) = delete;

    // What it listens to; None leaves only the caller's poll.
    [[nodiscard]] Source source() const { return m_source; }

private:
    void openKernelEvents();
    void openFileEvents();
    void watchSupplyFolder(const std::filesystem::path& folder);
    [[nodiscard]] bool drainKernelEvents();
    [[nodiscard]] bool drainFileEvents();
    void run();

    std::filesystem::path m_supplyFolder;
    Callback m_callback;
    Source m_source { Source::None };
    FileDescriptor m_events;
    FileDescriptor m_wake;
    int m_folderWatch { -1 };
    std::thread m_thread;
};

}
