/*
 * Lets tests compare what ran, and when, as plain values. Probe callbacks append a Record with the
 * probe's name and the current loop time to a log that the test owns, so the log must outlive its
 * probes.
 */
#pragma once

// Shared by the foundation tests: a fixture that gives each test a fresh
// main run loop on a virtual clock at 0, and a probe object that records
// what reached it and when.

#include "platform/foundation/NSNotification.h"
#include "platform/foundation/NSTimer.h"
#include "platform/foundation/RunLoop.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace platform::testing {

class MainRunLoopTest : public ::testing::Test {
protected:
    void SetUp() override { RunLoop::resetMainForTesting(); }
    // Resets again afterwards so that events a test left pending, such as a repeating timer, do
    // not reach the next one.
    void TearDown() override { RunLoop::resetMainForTesting(); }

    static RunLoop& loop() { return RunLoop::main(); }
    static double now() { return RunLoop::main().clock().now(); }
};

struct Record {
    std::string what;
    double time;
    // Compares times exactly, with no tolerance, which suits a virtual clock that lands on due
    // times.
    bool operator==(const Record&) const = default;
};

inline std::ostream& operator<<(std::ostream& stream, const Record& record)
{
    return stream << record.what << "@" << record.time;
}

class Probe : public NSObject {
public:
    static Ref<Probe> create(std::string name, std::vector<Record>& log) { return adoptRef(*new Probe(std::move(name), log)); }
    ~Probe() override { ++s_destroyed; }

    void timerFired(NSTimer* timer)
    {
        m_log.push_back({ m_name, RunLoop::main().clock().now() });
        // A plain pointer that keeps nothing alive, so retain counts stay undisturbed. It is set
        // before onFire runs, as is the log entry, so the callback already sees this firing
        // counted.
        lastTimer = timer;
        if (onFire)
            onFire(*timer);
    }
    void performed(NSObject* object)
    {
        m_log.push_back({ m_name, RunLoop::main().clock().now() });
        lastObject = object;
    }

    std::function<void(NSTimer&)> onFire;
    NSTimer* lastTimer { nullptr };
    NSObject* lastObject { nullptr };
    // Counts over the whole process and is not reset between tests, so compare it with a value
    // read earlier in the same test.
    static inline int s_destroyed = 0;

private:
    Probe(std::string name, std::vector<Record>& log)
        : m_name(std::move(name))
        , m_log(log)
    {
    }

    std::string m_name;
    std::vector<Record>& m_log;
};

}
