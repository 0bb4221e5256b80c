/*
 * Prints a usage error and returns its exit status.
 */
#include "CommandResult.h"

#include <ostream>

namespace sim {

int reportUsageError(std::ostream& err, std::string_view message)
{
    err << "quorvane-sim: " << message << '\n';
    return exitUsage;
}

}
