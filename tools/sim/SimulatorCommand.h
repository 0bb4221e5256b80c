#pragma once

// The simulator's command line as a whole: picks the verb from the first
// words and runs it, or prints the usage of every verb. A new verb is one
// more row in the table in SimulatorCommand.cpp.

#include <iosfwd>
#include <span>
#include <string>

namespace sim {

// `arguments` without the program's name; returns the exit status.
[[nodiscard]] int runSimulator(std::span<const std::string> arguments, std::ostream& out, std::ostream& err);

}
