#pragma once

// `quorvane-sim springboard`: its options, parsed and checked, then handed
// to runSpringBoardSimulation().

#include "Arguments.h"
#include "SpringBoardSimOptions.h"

#include <iosfwd>
#include <span>
#include <string>

namespace sim {

[[nodiscard]] Parsed<SpringBoardSimOptions> parseSpringBoardOptions(std::span<const std::string> words);

[[nodiscard]] int runSpringBoardCommand(std::span<const std::string> words, std::ostream& out, std::ostream& err);

}
