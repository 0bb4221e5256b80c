// The device simulator's command line; see SimulatorCommand.h.

#include "SimulatorCommand.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    std::vector<std::string> arguments(argv + 1, argv + argc);
    return sim::runSimulator(arguments, std::cout, std::cerr);
}
