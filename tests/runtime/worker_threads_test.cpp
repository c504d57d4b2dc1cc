// TWorkerThreads: every task runs once and its result or error reaches its future, also the
// tasks still queued when the threads go, and the threads end however soon they are stopped.
#include "runtime/worker_threads.h"

#include <atomic>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace orvik;

namespace {

TEST(WorkerThreads, EveryTaskRunsOnceAndItsResultOrErrorReachesItsFuture) {
  TWorkerThreads Workers(3);
  std::atomic<int> Runs = 0;
  std::vector<std::future<int>> Results;
  for (int I = 0; I < 200; ++I)
    Results.push_back(Workers.Run([&Runs, I] {
      ++Runs;
      if (I % 50 == 7) throw std::runtime_error("task " + std::to_string(I));
      return I * I;
    }));
  for (int I = 0; I < 200; ++I) {
    if (I % 50 == 7) {
      EXPECT_THROW(Results[I].get(), std::runtime_error);
    } else {
      EXPECT_EQ(Results[I].get(), I * I);
    }
  }
  EXPECT_EQ(Runs, 200);
}

TEST(WorkerThreads, GoingAwayRunsTheQueuedTasksFirst) {
  std::atomic<int> Runs = 0;
  {
    TWorkerThreads Workers(2);
    for (int I = 0; I < 100; ++I) Workers.Run([&Runs] { ++Runs; });
  }
  EXPECT_EQ(Runs, 100);
}

// Threads that start and stop at once, over and over: a stop that races with a thread going
// to sleep must still wake it (on Windows the stop tokens of std::jthread sometimes did not,
// and the program hung on the join).
TEST(WorkerThreads, ManySetsStartedAndStoppedRunTheirTasksAndEnd) {
  std::atomic<int> Runs = 0;
  int Tasks = 0;
  for (int Round = 0; Round < 50; ++Round) {
    TWorkerThreads Workers(8);
    std::vector<std::future<void>> Done;
    for (int I = 0; I < Round % 3; ++I, ++Tasks) Done.push_back(Workers.Run([&Runs] { ++Runs; }));
    for (std::future<void>& Task : Done) Task.get();
  }
  EXPECT_EQ(Runs, Tasks);
}

} // namespace
