#pragma once

// A SpringBoard on the virtual clock in a fresh device folder, with the
// stand-in add-on installed beside a filter file that admits SpringBoard.
// Time reads in UTC, so the virtual clock's first moment is
// Wednesday, January 1, 2014, 0:00.

#include "TestAddonRecord.h"

#include "platform/springboard/SpringBoardHost.h"
#include "platform/testing/DeviceFixture.h"

#include <dlfcn.h>
#include <fstream>
#include <functional>
#include <string>

namespace platform::testing {

class SpringBoardFixture : public DeviceFixture {
protected:
    void SetUp() override
    {
        DeviceFixture::SetUp();
        setenv("TZ", "UTC", 1);
        tzset();
    }

    void TearDown() override
    {
        m_host.reset();
        DeviceFixture::TearDown();
    }

    SpringBoardHost& startSpringBoard(const std::function<void(SpringBoardOptions&)>& adjust = nullptr)
    {
        installFreshAddon();
        SpringBoardOptions options;
        options.deviceRoot = deviceRoot();
        options.clock = SpringBoardOptions::Clock::Virtual;
        if (adjust)
            adjust(options);
        m_host = SpringBoardHost::start(std::move(options));
        m_record = nullptr;
        for (auto& library : m_host->loadedLibraries()) {
            if (auto record = reinterpret_cast<TestAddonRecordFunction>(dlsym(library.handle, testAddonRecordSymbol)))
                m_record = record();
        }
        return *m_host;
    }
    void stopSpringBoard() { m_host.reset(); }

    SpringBoardHost& host() const { return *m_host; }
    // The stand-in add-on's record; fails the test when it was not loaded.
    const TestAddonRecord& record() const
    {
        EXPECT_NE(m_record, nullptr) << "the test add-on was not loaded";
        static const TestAddonRecord s_empty;
        return m_record ? *m_record : s_empty;
    }

    // Runs what is due now, such as the battery hand-over task.
    static void runPending() { loop().runUntil(now()); }

private:
    // A library stays loaded for the life of the process, so each start
    // gets a copy under a new name, with a record of its own.
    void installFreshAddon()
    {
        auto folder = substrateLibraryFolder(deviceRoot());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        std::string name = "TestAddon" + std::to_string(++m_addonCopies);
        std::filesystem::copy_file(SPRINGBOARD_TEST_ADDON, folder / (name + ".dylib"));
        std::ofstream(folder / (name + ".plist")) << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                                    "<plist version=\"1.0\"><dict><key>Filter</key><dict><key>Bundles</key>"
                                                    "<array><string>com.apple.springboard</string></array></dict></dict></plist>\n";
    }

    std::unique_ptr<SpringBoardHost> m_host;
    int m_addonCopies { 0 };
    TestAddonRecord* m_record { nullptr };
};

}
