/*
 * Runs queued tasks on threads that sleep on one condition until there is work or the destructor
 * asks them to stop. The queue and the stop flag are touched only under FLock, while the tasks
 * themselves run with it released.
 */
#include "runtime/worker_threads.h"

namespace orvik {

TWorkerThreads::TWorkerThreads(unsigned Count) {
  FThreads.reserve(Count);
  for (unsigned I = 0; I < Count; ++I) FThreads.emplace_back([this] { Work(); });
}

TWorkerThreads::~TWorkerThreads() {
  {
    const std::lock_guard Lock(FLock);
    // Set under the lock, so that a thread between testing the condition and falling asleep cannot
    // miss the notification.
    FStopping = true;
  }
  FQueued.notify_all();
  for (std::thread& Thread : FThreads) Thread.join();
}

void TWorkerThreads::Push(std::function<void()> Task) {
  {
    const std::lock_guard Lock(FLock);
    FTasks.push_back(std::move(Task));
  }
  FQueued.notify_one();
}

void TWorkerThreads::Work() {
  for (;;) {
    std::function<void()> Task;
    {
      std::unique_lock Lock(FLock);
      FQueued.wait(Lock, [this] { return FStopping || !FTasks.empty(); });
      // Once stopping, the tasks still queued run before the thread ends.
      if (FTasks.empty()) return;
      Task = std::move(FTasks.front());
      FTasks.pop_front();
    }
    Task();
  }
}

} // namespace orvik
