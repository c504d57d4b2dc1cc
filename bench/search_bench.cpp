// Searching the 64 MiB of Pascal sources in the editor, every match walked as Show All walks
// them, beside GNU grep on the same file and a memmem loop over the same bytes; Replace All of
// a common word beside the same replacement done on a string and by sed.
#include "bench/corpus_benchmarks.h"
#include "editor/orvik.h"
#include "runtime/streams.h"
#include "runtime/sysutils.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace {

using namespace orvik;
using orvik::bench::HaveCorpus;
using orvik::bench::PascalCorpus;

const char* const Word = "begin";
// A word the corpus does not hold: the search passes the whole text without a stop.
const char* const AbsentWord = "xyzzy";
const char* const Expression = "begin.*end";

// The corpus, loaded once: the benchmarks measure the search, not the loading.
TOrvik& Corpus() {
  static const std::unique_ptr<TOrvik> Editor = [] {
    auto E = std::make_unique<TOrvik>(nullptr);
    E->LoadFromFile(PascalCorpus());
    return E;
  }();
  return *Editor;
}

const std::string& CorpusBytes() {
  static const std::string Bytes = [] {
    TMemoryStream Stream;
    Stream.LoadFromFile(PascalCorpus());
    return std::string(reinterpret_cast<const char*>(Stream.Memory()),
                       static_cast<std::size_t>(Stream.Size()));
  }();
  return Bytes;
}

// Every match from the text start, each search one character after the previous match.
std::int64_t CountMatches(TOrvik& Editor, const char* Pattern, std::uint32_t Flags) {
  std::int64_t Matches = 0;
  std::int32_t At = 0;
  Editor.SetSelection(0, 0, false);
  bool Found = Editor.FindText(Pattern, At, Flags | srFindNow);
  while (Found && At < Editor.TextLength()) {
    ++Matches;
    Editor.SetSelection(At + 1, At + 1, false);
    Found = Editor.FindNext(At);
  }
  return Matches + (Found ? 1 : 0);
}

void Find(benchmark::State& State, const char* Pattern, std::uint32_t Flags) {
  if (!HaveCorpus(State)) return;
  TOrvik& Editor = Corpus();
  std::int64_t Matches = 0;
  for (auto _ : State) Matches = CountMatches(Editor, Pattern, Flags);
  State.counters["matches"] = static_cast<double>(Matches);
  State.SetBytesProcessed(State.iterations() * Editor.TextLength());
}

void BM_FindWord(benchmark::State& State) {
  Find(State, Word, srMatchCase);
}
void BM_FindAbsentWord(benchmark::State& State) {
  Find(State, AbsentWord, srMatchCase);
}
void BM_FindWordIgnoringCase(benchmark::State& State) {
  Find(State, Word, 0);
}
void BM_FindWholeWord(benchmark::State& State) {
  Find(State, Word, srMatchCase | srWholeWord);
}
void BM_FindRegExpr(benchmark::State& State) {
  Find(State, Expression, srRegExpr);
}

// The same walk over the file's bytes with memmem.
void BM_MemmemWord(benchmark::State& State) {
  if (!HaveCorpus(State)) return;
  const std::string& Bytes = CorpusBytes();
  const std::size_t Length = std::strlen(Word);
  std::int64_t Matches = 0;
  for (auto _ : State) {
    Matches = 0;
    for (const char* At = Bytes.data();; ++At) {
      At = static_cast<const char*>(
          memmem(At, static_cast<std::size_t>(Bytes.data() + Bytes.size() - At), Word, Length));
      if (!At) break;
      ++Matches;
    }
    benchmark::DoNotOptimize(Matches);
  }
  State.counters["matches"] = static_cast<double>(Matches);
  State.SetBytesProcessed(State.iterations() * static_cast<std::int64_t>(Bytes.size()));
}

// A shell command over the corpus file, timed as a whole; its first output line is kept as a
// counter.
void RunCommand(benchmark::State& State, const std::string& Command, const char* Counter) {
  if (!HaveCorpus(State)) return;
  const std::string Line = Command + " '" + PascalCorpus() + "'";
  double Value = 0;
  for (auto _ : State) {
    std::FILE* Pipe = popen(Line.c_str(), "r");
    if (!Pipe) {
      State.SkipWithError("the command cannot be run");
      return;
    }
    char Text[64] = {};
    if (std::fgets(Text, sizeof(Text), Pipe)) Value = std::atof(Text);
    if (pclose(Pipe) == -1) State.SkipWithError("the command failed");
  }
  if (Counter) State.counters[Counter] = Value;
  State.SetBytesProcessed(State.iterations() *
                          static_cast<std::int64_t>(FileSizeOf(PascalCorpus())));
}

void BM_GrepFixed(benchmark::State& State) {
  RunCommand(State, std::string("grep -c -F ") + Word, "lines");
}
void BM_GrepFixedAbsent(benchmark::State& State) {
  RunCommand(State, std::string("grep -c -F ") + AbsentWord, "lines");
}
void BM_GrepFixedIgnoringCase(benchmark::State& State) {
  RunCommand(State, std::string("grep -c -i -F ") + Word, "lines");
}
void BM_GrepFixedWholeWord(benchmark::State& State) {
  RunCommand(State, std::string("grep -c -w -F ") + Word, "lines");
}
void BM_GrepExtended(benchmark::State& State) {
  RunCommand(State, std::string("grep -c -E '") + Expression + "'", "lines");
}

// Replace All of every "begin" by "BEGIN"; undoing it between the runs is not timed.
void BM_ReplaceAllWord(benchmark::State& State) {
  if (!HaveCorpus(State)) return;
  TOrvik& Editor = Corpus();
  std::int32_t Replaced = 0;
  for (auto _ : State) {
    Replaced = Editor.ReplaceAll(0, Word, "BEGIN", frMatchCase, false);
    State.PauseTiming();
    Editor.Undo();
    State.ResumeTiming();
  }
  State.counters["replaced"] = Replaced;
  State.SetBytesProcessed(State.iterations() * Editor.TextLength());
}

// The same replacement of every "begin" into a new string, as a plain loop would do it.
void BM_ReplaceInStringWord(benchmark::State& State) {
  if (!HaveCorpus(State)) return;
  const std::string& Bytes = CorpusBytes();
  const std::size_t Length = std::strlen(Word);
  for (auto _ : State) {
    std::string Out;
    Out.reserve(Bytes.size());
    std::size_t Copied = 0;
    for (std::size_t At = Bytes.find(Word); At != std::string::npos;
         At = Bytes.find(Word, At + Length)) {
      Out.append(Bytes, Copied, At - Copied).append("BEGIN");
      Copied = At + Length;
    }
    Out.append(Bytes, Copied);
    benchmark::DoNotOptimize(Out.data());
  }
  State.SetBytesProcessed(State.iterations() * static_cast<std::int64_t>(Bytes.size()));
}

void BM_SedWord(benchmark::State& State) {
  RunCommand(State, std::string("sed s/") + Word + "/BEGIN/g >/dev/null", nullptr);
}

} // namespace

BENCHMARK(BM_FindWord)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GrepFixed)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_MemmemWord)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindAbsentWord)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GrepFixedAbsent)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FindWordIgnoringCase)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GrepFixedIgnoringCase)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FindWholeWord)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GrepFixedWholeWord)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FindRegExpr)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GrepExtended)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ReplaceAllWord)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReplaceInStringWord)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SedWord)->Unit(benchmark::kMillisecond)->UseRealTime();
