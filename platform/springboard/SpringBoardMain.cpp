// SpringBoard: runs in the device folder it is started in (the add-ons open
// their pictures by paths relative to it) on the real clock, until it is
// sent SIGTERM or SIGINT, when it ends the programs it started.

#include "SpringBoardHost.h"

#include <csignal>
#include <filesystem>
#include <thread>

using namespace platform;

int main()
{
    // The first thread to touch the run loop is its main thread.
    RunLoop& loop = RunLoop::main();
    // Termination is heard on a thread of its own, which asks the run loop
    // to stop; the signals stay blocked everywhere else. Started programs
    // get an empty signal mask back.
    sigset_t termination;
    sigemptyset(&termination);
    sigaddset(&termination, SIGTERM);
    sigaddset(&termination, SIGINT);
    pthread_sigmask(SIG_BLOCK, &termination, nullptr);
    std::thread([termination, &loop] {
        int signal = 0;
        sigwait(&termination, &signal);
        loop.stop();
    }).detach();

    SpringBoardOptions options;
    options.deviceRoot = std::filesystem::current_path();
    options.clock = SpringBoardOptions::Clock::Real;
    auto host = SpringBoardHost::start(std::move(options));
    host->run();
    return 0;
}
