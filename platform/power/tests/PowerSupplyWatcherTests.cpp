/*
 * Checks that the watcher reports changes from its own thread, and that uevent messages are sorted
 * by subsystem. The watcher tests hand it a counting callback, change the tree on disk and wait
 * for the count to rise. A rewrite may bring more than one callback, so they wait for at least a
 * number and take the count again before the next change. The message tests need no thread and
 * feed the parser raw bytes.
 */
#include "TemporaryPowerSupplyTree.h"

#include "platform/power/PowerSupplyWatcher.h"
#include "platform/power/UeventMessage.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace platform::power::testing {

namespace {

using namespace std::string_view_literals;

// Counts callbacks from the watcher's thread; waiting is synchronisation
// with that thread, with a timeout only so a lost event fails instead of hanging.
class CallbackCounter {
public:
    // The callback keeps a pointer to this counter, so the counter must outlive the watcher. The
    // tests ensure it by declaring the counter first, as locals are destroyed in reverse order.
    PowerSupplyWatcher::Callback callback()
    {
        return [this] {
            std::lock_guard lock(m_mutex);
            ++m_count;
            m_changed.notify_all();
        };
    }
    [[nodiscard]] bool waitFor(int count)
    {
        std::unique_lock lock(m_mutex);
        // The predicate is tested before sleeping, so a callback that came before the wait still
        // counts.
        return m_changed.wait_for(lock, std::chrono::seconds(30), [&] { return m_count >= count; });
    }
    [[nodiscard]] int count()
    {
        std::lock_guard lock(m_mutex);
        return m_count;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    // Written on the watcher's thread and read on the test's, so it is touched only under m_mutex.
    int m_count { 0 };
};

}

TEST(PowerSupplyWatcher, CallsBackWhenASimulatorRewritesAFile)
{
    TemporaryPowerSupplyTree tree;
    tree.uevent("BAT0", { { "type", "Battery" }, { "status", "Discharging" }, { "capacity", "50" } });
    CallbackCounter counter;
    PowerSupplyWatcher watcher(tree.tree(), counter.callback());
    // Asserted before any change: without file events the waits below would run their full 30
    // seconds.
    ASSERT_EQ(watcher.source(), PowerSupplyWatcher::Source::FileEvents);

    tree.uevent("BAT0", { { "type", "Battery" }, { "status", "Charging" }, { "capacity", "51" } });
    ASSERT_TRUE(counter.waitFor(1));

    // Written aside, outside the watched folders, and renamed into place, as
    // a careful simulator does.
    int seen = counter.count();
    // The temporary stream is destroyed at the end of this statement, so the file is flushed and
    // closed before the rename.
    std::ofstream(tree.root() / "capacity.new") << "52\n";
    std::filesystem::rename(tree.root() / "capacity.new", tree.supplyFolder() / "BAT0/capacity");
    EXPECT_TRUE(counter.waitFor(seen + 1));
}

TEST(PowerSupplyWatcher, WatchesASupplyFolderThatAppearsLater)
{
    TemporaryPowerSupplyTree tree;
    CallbackCounter counter;
    PowerSupplyWatcher watcher(tree.tree(), counter.callback());

    // The folder is created empty and awaited first. The file written later lies inside it, so
    // seeing that one takes a watch on the new folder, not just on its parent.
    std::filesystem::create_directory(tree.supplyFolder() / "BAT1");
    ASSERT_TRUE(counter.waitFor(1));
    int seen = counter.count();
    tree.files("BAT1", { { "capacity", "20" } });
    EXPECT_TRUE(counter.waitFor(seen + 1));
}

TEST(PowerSupplyWatcher, StopsPromptlyOnTheHostTree)
{
    // The sandbox may refuse the uevent socket; either way the watcher must
    // start and stop without waiting for an event that never comes.
    CallbackCounter counter;
    PowerSupplyWatcher watcher(PowerSupplyTree::host(), counter.callback());
    EXPECT_NE(watcher.source(), PowerSupplyWatcher::Source::FileEvents);
}

TEST(PowerSupplyWatcher, LeavesAMissingTreeToTheCallersPoll)
{
    TemporaryPowerSupplyTree tree;
    // The tree must be gone before the watcher is constructed, since its source is checked
    // straight afterwards.
    std::filesystem::remove_all(tree.root() / "sys");
    CallbackCounter counter;
    PowerSupplyWatcher watcher(tree.tree(), counter.callback());
    EXPECT_EQ(watcher.source(), PowerSupplyWatcher::Source::None);
}

TEST(UeventMessage, PicksPowerSupplyEventsByTheirSubsystemField)
{
    struct Case {
        const char* name;
        std::string_view message;
        bool isPowerSupply;
    };
    // The sv suffix keeps the length of each literal, including its inner NULs; built from a plain
    // pointer, a view would end at the header. Two cases guard against loose matching:
    // power_supply_extra must fail because the whole field is compared, and a power_supply in the
    // path must not count when the subsystem is acpi.
    const Case cases[] = {
        { "battery change", "change@/devices/LNXSYSTM:00/PNP0C0A:00/power_supply/BAT0\0ACTION=change\0DEVPATH=/devices/LNXSYSTM:00/PNP0C0A:00/power_supply/BAT0\0SUBSYSTEM=power_supply\0POWER_SUPPLY_NAME=BAT0\0"sv, true },
        { "field last, no final NUL", "change@/x\0ACTION=change\0SUBSYSTEM=power_supply"sv, true },
        { "another subsystem", "add@/devices/usb1\0ACTION=add\0SUBSYSTEM=usb\0"sv, false },
        { "longer subsystem name", "add@/x\0SUBSYSTEM=power_supply_extra\0"sv, false },
        { "the name only in the path", "change@/class/power_supply/BAT0\0ACTION=change\0SUBSYSTEM=acpi\0"sv, false },
        { "empty", ""sv, false },
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        EXPECT_EQ(isPowerSupplyUevent(testCase.message), testCase.isPowerSupply);
    }
}

}
