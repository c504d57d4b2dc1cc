// Word wrap on 64 MiB of Pascal sources: switching it on and off and re-wrapping at a new
// window width, beside loading the same text; typing into a long wrapped paragraph.
#include "bench/corpus_benchmarks.h"
#include "editor/orvik.h"
#include "runtime/sysutils.h"
#include "testing/memory_window_host.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <string>

namespace {

using orvik::bench::HaveCorpus;
using orvik::bench::PascalCorpus;

// The corpus loaded into an editor on a window 90 columns wide.
struct TLoadedEditor {
  orvik::TMemoryWindowHost Host{36 + 90 * 7, 600};
  orvik::TOrvik Editor{nullptr};
  TLoadedEditor() {
    Editor.SetHost(&Host);
    Editor.Perform(orvik::WM_SIZE, 0, 0);
    Editor.LoadFromFile(PascalCorpus());
  }
};

// The reference: loading the text itself.
void BM_LoadFromFile(benchmark::State& State) {
  orvik::bench::TimeLoadingTheCorpus(State);
}

// Word wrap switched on at the window's width (86 columns), then off again untimed.
void BM_SwitchWordWrapOn(benchmark::State& State) {
  if (!HaveCorpus(State)) return;
  TLoadedEditor Loaded;
  const std::int32_t Lines = Loaded.Editor.LineCount();
  for (auto _ : State) {
    Loaded.Editor.SetWordWrap(true);
    State.PauseTiming();
    State.counters["added lines"] = Loaded.Editor.LineCount() - Lines;
    Loaded.Editor.SetWordWrap(false);
    State.ResumeTiming();
  }
  State.SetBytesProcessed(State.iterations() * orvik::FileSizeOf(PascalCorpus()));
}

void BM_SwitchWordWrapOff(benchmark::State& State) {
  if (!HaveCorpus(State)) return;
  TLoadedEditor Loaded;
  for (auto _ : State) {
    State.PauseTiming();
    Loaded.Editor.SetWordWrap(true);
    State.ResumeTiming();
    Loaded.Editor.SetWordWrap(false);
  }
  State.SetBytesProcessed(State.iterations() * orvik::FileSizeOf(PascalCorpus()));
}

// The window made 40 columns narrower and wider again: every line re-wrapped twice.
void BM_RewrapAtANewWindowWidth(benchmark::State& State) {
  if (!HaveCorpus(State)) return;
  TLoadedEditor Loaded;
  Loaded.Editor.SetWordWrap(true);
  for (auto _ : State) {
    Loaded.Host.SetClientSize(36 + 50 * 7, 600);
    Loaded.Editor.Perform(orvik::WM_SIZE, 0, 0);
    Loaded.Host.SetClientSize(36 + 90 * 7, 600);
    Loaded.Editor.Perform(orvik::WM_SIZE, 0, 0);
  }
  State.SetBytesProcessed(State.iterations() * 2 * orvik::FileSizeOf(PascalCorpus()));
}

// One character typed in the middle of a paragraph of Range(0) bytes that wraps into rows of
// 80 columns, and taken away again.
void BM_TypeInAWrappedParagraph(benchmark::State& State) {
  orvik::TOrvik Editor(nullptr);
  Editor.SetWrapAtColumn(80);
  Editor.SetWordWrap(true);
  std::string Paragraph;
  while (Paragraph.size() < static_cast<std::size_t>(State.range(0))) Paragraph += "word ";
  Editor.SetText(Paragraph);
  const auto Middle = static_cast<std::int32_t>(Paragraph.size() / 2);
  for (auto _ : State) {
    Editor.SetSelection(Middle, Middle);
    Editor.KeyPress('x');
    Editor.DeleteCharBefore();
  }
  State.counters["rows"] = Editor.LineCount();
}

} // namespace

BENCHMARK(BM_LoadFromFile)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_SwitchWordWrapOn)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_SwitchWordWrapOff)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_RewrapAtANewWindowWidth)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_TypeInAWrappedParagraph)
    ->Arg(1 << 12)
    ->Arg(1 << 16)
    ->Arg(1 << 20)
    ->Unit(benchmark::kMicrosecond);
