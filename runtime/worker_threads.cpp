#include "runtime/worker_threads.h"

namespace orvik {

TWorkerThreads::TWorkerThreads(unsigned Count) {
  FThreads.reserve(Count);
  for (unsigned I = 0; I < Count; ++I)
    FThreads.emplace_back([this](std::stop_token Stop) { Work(Stop); });
}

TWorkerThreads::~TWorkerThreads() {
  for (std::jthread& Thread : FThreads) Thread.request_stop();
  FThreads.clear();
}

void TWorkerThreads::Push(std::function<void()> Task) {
  {
    const std::lock_guard Lock(FLock);
    FTasks.push_back(std::move(Task));
  }
  FQueued.notify_one();
}

void TWorkerThreads::Work(std::stop_token Stop) {
  for (;;) {
    std::function<void()> Task;
    {
      std::unique_lock Lock(FLock);
      // Once stopping, the wait returns at once: true while tasks are left.
      if (!FQueued.wait(Lock, Stop, [this] { return !FTasks.empty(); })) return;
      Task = std::move(FTasks.front());
      FTasks.pop_front();
    }
    Task();
  }
}

} // namespace orvik
