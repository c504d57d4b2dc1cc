// What the benchmarks over the Pascal corpus share: the check that it is there, and loading
// it, which several of them measure as their reference.
#pragma once

#include "bench/editor_corpus.h"
#include "editor/orvik.h"
#include "runtime/sysutils.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace orvik::bench {

// Whether the Pascal corpus is there; without it the benchmark is skipped with the reason.
inline bool HaveCorpus(benchmark::State& State) {
  LabelWithSize(State, PascalCorpus());
  if (!PascalCorpus().empty() && FileExists(PascalCorpus())) return true;
  State.SkipWithError("no corpus: bench/make_corpus.sh failed");
  return false;
}

// Times loading the corpus into a new editor; making and freeing the editor are not timed.
inline void TimeLoadingTheCorpus(benchmark::State& State) {
  if (!HaveCorpus(State)) return;
  for (auto _ : State) {
    State.PauseTiming();
    auto Editor = std::make_unique<TOrvik>(nullptr);
    State.ResumeTiming();
    Editor->LoadFromFile(PascalCorpus());
    benchmark::DoNotOptimize(Editor->LineCount());
    State.PauseTiming();
    Editor.reset();
    State.ResumeTiming();
  }
  State.SetBytesProcessed(State.iterations() * FileSizeOf(PascalCorpus()));
}

} // namespace orvik::bench
