/*
 * Passes tasks to the main run loop; async asks which kind of thread is calling and picks the
 * hand-back path for pool threads, the plain one for others.
 */
#include "MainQueue.h"

#include "GlobalQueue.h"
#include "RunLoop.h"

namespace platform {

MainQueue& MainQueue::shared()
{
    static MainQueue* s_queue = new MainQueue;
    return *s_queue;
}

void MainQueue::async(Task task)
{
    if (GlobalQueue::isPoolThread())
        RunLoop::main().dispatchHandBack(std::move(task));
    else
        RunLoop::main().dispatch(std::move(task));
}

void MainQueue::after(double seconds, Task task) { RunLoop::main().dispatchAfter(seconds, std::move(task)); }

}
