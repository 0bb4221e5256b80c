#pragma once

// Exit statuses of the simulator's verbs, and how a bad command line is told.

#include <iosfwd>
#include <string_view>

namespace sim {

inline constexpr int exitSuccess = 0;
// The verb ran but could not do its work.
inline constexpr int exitFailure = 1;
// The command line is wrong; nothing was done.
inline constexpr int exitUsage = 2;

// Writes "quorvane-sim: <message>" as one line and gives exitUsage.
int reportUsageError(std::ostream& err, std::string_view message);

}
