// TWorkerThreads: a fixed set of threads that run the tasks handed to them, oldest first.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>
#include <vector>

namespace orvik {

class TWorkerThreads {
public:
  explicit TWorkerThreads(unsigned Count);
  // Runs the tasks still queued and waits for them.
  ~TWorkerThreads();
  TWorkerThreads(const TWorkerThreads&) = delete;
  TWorkerThreads& operator=(const TWorkerThreads&) = delete;

  // The task's result, or the exception it ends with, reaches the future.
  template <typename Fn> std::future<std::invoke_result_t<Fn>> Run(Fn&& Task) {
    using TResult = std::invoke_result_t<Fn>;
    auto Packaged = std::make_shared<std::packaged_task<TResult()>>(std::forward<Fn>(Task));
    std::future<TResult> Result = Packaged->get_future();
    Push([Packaged] { (*Packaged)(); });
    return Result;
  }

private:
  void Push(std::function<void()> Task);
  void Work();

  // A plain lock, condition and flag: the stop tokens of std::jthread wait on an atomic
  // semaphore that, where the system has no futex (Windows), spins and can miss its wake-up.
  std::mutex FLock;
  std::condition_variable FQueued;
  bool FStopping = false;
  std::deque<std::function<void()>> FTasks;
  std::vector<std::thread> FThreads;
};

} // namespace orvik
