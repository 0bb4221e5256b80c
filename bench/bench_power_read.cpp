// One full read of a laptop-like power-supply tree (an energy battery with
// its uevent and single files, and a mains adapter) against the bare cost of
// opening, reading and closing the two uevent files it needs.

#include "platform/power/PowerSupplyTree.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

using platform::power::PowerSupplyTree;

// Energies, power and voltages follow the kernel's power-supply convention of millionths, so
// voltage_now is 12.195 V. The entries agree with each other: energy_now over energy_full is
// 38460000 / 51280000 = 0.75, which matches capacity 75.
const std::vector<std::pair<std::string, std::string>> batteryAttributes {
    { "type", "Battery" }, { "status", "Discharging" }, { "present", "1" }, { "technology", "Li-ion" },
    { "cycle_count", "312" }, { "voltage_min_design", "11400000" }, { "voltage_now", "12195000" },
    { "power_now", "8912000" }, { "energy_full_design", "57000000" }, { "energy_full", "51280000" },
    { "energy_now", "38460000" }, { "capacity", "75" }, { "capacity_level", "Normal" },
    { "model_name", "5B10W13930" }, { "manufacturer", "SMP" }, { "serial_number", "1234" },
};
const std::vector<std::pair<std::string, std::string>> adapterAttributes {
    { "type", "Mains" }, { "online", "0" },
};

// Writes every attribute twice, as a file of its own and as a line of uevent, so a reader gets the
// same value by either route.
void writeSupply(const std::filesystem::path& folder, const std::vector<std::pair<std::string, std::string>>& attributes)
{
    std::filesystem::create_directories(folder);
    std::string uevent = "POWER_SUPPLY_NAME=" + folder.filename().string() + "\n";
    for (const auto& [name, value] : attributes) {
        std::ofstream(folder / name) << value << "\n";
        std::string key = name;
        // The cast to unsigned char is needed because toupper is undefined for negative values
        // other than EOF. The pair cycle_count, 312 ends up as POWER_SUPPLY_CYCLE_COUNT=312.
        for (auto& character : key)
            character = static_cast<char>(std::toupper(static_cast<unsigned char>(character)));
        uevent += "POWER_SUPPLY_" + key + "=" + value + "\n";
    }
    std::ofstream(folder / "uevent") << uevent;
}

// Carries the temporary folder from main to the benchmark functions, which receive nothing but
// their State. It is an empty path until main assigns it, so that has to happen before the
// benchmarks run.
std::filesystem::path& fixtureRoot()
{
    static std::filesystem::path root;
    return root;
}

void BM_PowerSupplyTreeRead(benchmark::State& state)
{
    // Made outside the loop, so only read() is timed.
    PowerSupplyTree tree(fixtureRoot());
    for (auto _ : state)
        benchmark::DoNotOptimize(tree.read());
}
BENCHMARK(BM_PowerSupplyTreeRead);

void BM_BareUeventReads(benchmark::State& state)
{
    auto supplies = fixtureRoot() / "sys/class/power_supply";
    // The path strings are built before timing starts, which leaves just the three system calls
    // per file in the loop.
    const std::string files[] = { (supplies / "AC/uevent").string(), (supplies / "BAT0/uevent").string() };
    char buffer[4096];
    for (auto _ : state) {
        for (const auto& file : files) {
            int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
            // Both uevent files are far smaller than the buffer, so one read takes in a whole
            // file. The bytes are not parsed.
            benchmark::DoNotOptimize(::read(descriptor, buffer, sizeof buffer));
            ::close(descriptor);
        }
    }
}
BENCHMARK(BM_BareUeventReads);

}

int main(int argc, char** argv)
{
    // mkdtemp replaces the six X characters in place, so it needs a writable string and not a
    // literal.
    std::string pattern = (std::filesystem::temp_directory_path() / "bench-power-XXXXXX").string();
    fixtureRoot() = ::mkdtemp(pattern.data());
    writeSupply(fixtureRoot() / "sys/class/power_supply/BAT0", batteryAttributes);
    writeSupply(fixtureRoot() / "sys/class/power_supply/AC", adapterAttributes);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    // Comes after the run because both benchmarks read from this folder.
    std::filesystem::remove_all(fixtureRoot());
    return 0;
}
