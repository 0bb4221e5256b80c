#pragma once

// What a host or the simulator hears of SpringBoard's interface
// controller: each activation of an application, each program it starts
// and each running application it brings to the front. Called on the main
// thread, in that order for one activation; an observer removes itself
// before it goes away.

#include <sys/types.h>

namespace platform {

class SBApplication;

class SpringBoardObserver {
public:
    virtual ~SpringBoardObserver() = default;

    virtual void applicationActivated(const SBApplication&) { }
    virtual void applicationLaunched(const SBApplication&, pid_t) { }
    virtual void applicationBroughtToFront(const SBApplication&) { }
};

}
