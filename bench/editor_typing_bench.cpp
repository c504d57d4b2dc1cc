// Typing one character in the middle of 64 MiB of Pascal sources, and the resident memory
// the loaded text takes.
#include "editor/orvik.h"
#include "editor_corpus.h"
#include "platform/sysutils.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <unistd.h>

namespace {

using orvik::bench::PascalCorpus;

std::int64_t ResidentBytes() {
  long Pages = 0, Resident = 0;
  std::FILE* F = std::fopen("/proc/self/statm", "r");
  if (F) {
    if (std::fscanf(F, "%ld %ld", &Pages, &Resident) != 2) Resident = 0;
    std::fclose(F);
  }
  return static_cast<std::int64_t>(Resident) * sysconf(_SC_PAGESIZE);
}

bool HaveCorpus(benchmark::State& State) {
  if (!PascalCorpus().empty() && orvik::FileExists(PascalCorpus())) return true;
  State.SkipWithError("no corpus: bench/make_corpus.sh failed");
  return false;
}

// Runs first, in a process that has not held the text yet.
void BM_ResidentMemoryPerTextByte(benchmark::State& State) {
  if (!HaveCorpus(State)) return;
  for (auto _ : State) {
    const std::int64_t Before = ResidentBytes();
    orvik::TOrvik Editor(nullptr);
    Editor.LoadFromFile(PascalCorpus());
    const std::int64_t After = ResidentBytes();
    State.counters["text_bytes"] = static_cast<double>(Editor.TextLength());
    State.counters["lines"] = static_cast<double>(Editor.LineCount());
    State.counters["rss_per_byte"] =
        static_cast<double>(After - Before) / static_cast<double>(Editor.TextLength());
  }
}

void BM_TypeCharacterInTheMiddle(benchmark::State& State) {
  if (!HaveCorpus(State)) return;
  static orvik::TOrvik* Editor = [] {
    auto* E = new orvik::TOrvik(nullptr);
    E->LoadFromFile(PascalCorpus());
    return E;
  }();
  const std::int32_t Middle = Editor->TextLength() / 2;
  Editor->SetSelection(Middle, Middle);
  for (auto _ : State) {
    Editor->ReplaceSel("x");
  }
  State.SetItemsProcessed(State.iterations());
}

} // namespace

BENCHMARK(BM_ResidentMemoryPerTextByte)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TypeCharacterInTheMiddle)->Repetitions(9)->ReportAggregatesOnly(true);
