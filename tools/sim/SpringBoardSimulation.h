#pragma once

// Runs SpringBoard in this process, as the options ask: in the given device
// folder or a fresh copy of the build's, with the working directory moved
// there for the run, on the virtual clock from 0 until the options' end.
// Prints "activate BUNDLE-ID" for each activation and "launch BUNDLE-ID"
// for each program started, one line each on `out`; gives the exit status.

#include "SpringBoardSimOptions.h"

#include <iosfwd>

namespace sim {

[[nodiscard]] int runSpringBoardSimulation(const SpringBoardSimOptions&, std::ostream& out, std::ostream& err);

}
