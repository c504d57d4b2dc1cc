// Typing one character in the middle of 64 MiB of Pascal sources through ReplaceSel, which
// ends with Changed; the character is taken out again outside the timing, so that every
// iteration types into the same line.
#include "editor/orvik.h"
#include "editor_corpus.h"
#include "runtime/sysutils.h"

#include <benchmark/benchmark.h>
#include <chrono>

namespace {

using orvik::bench::PascalCorpus;

void BM_TypeCharacterInTheMiddle(benchmark::State& State) {
  orvik::bench::LabelWithSize(State, PascalCorpus());
  if (PascalCorpus().empty() || !orvik::FileExists(PascalCorpus())) {
    State.SkipWithError("no corpus: bench/make_corpus.sh failed");
    return;
  }
  static orvik::TOrvik* Editor = [] {
    auto* E = new orvik::TOrvik(nullptr);
    E->LoadFromFile(PascalCorpus());
    return E;
  }();
  const std::int32_t Middle = Editor->TextLength() / 2;
  for (auto _ : State) {
    Editor->SetSelection(Middle, Middle, false);
    const auto Start = std::chrono::steady_clock::now();
    Editor->ReplaceSel("x");
    State.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count());
    Editor->SetSelection(Middle, Middle + 1, false);
    Editor->ReplaceSel("");
    Editor->ClearUndo();
  }
  State.SetItemsProcessed(State.iterations());
}

} // namespace

BENCHMARK(BM_TypeCharacterInTheMiddle)->UseManualTime()->Repetitions(9)->ReportAggregatesOnly(true);
